/*
 * Replaces the load cases of an existing project file with those converted from a CSV load report.
 * The project is read first, then the report, whose text is split into rows, given its units and
 * converted. Every check comes before the single write at the end, so an import that stops early
 * leaves the project file untouched. Messages go out through PrintError, and the returned status
 * tells a failure from a misuse of the options.
 */
#include "cli/cases_import.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "cli/command_forms.h"
#include "cli/import_units.h"
#include "cli/options.h"
#include "cli/output.h"
#include "document/import/import_file.h"
#include "document/import/import_rows.h"
#include "document/import/load_import.h"
#include "document/messages.h"
#include "document/output/file_writing.h"
#include "document/output/system_error.h"
#include "document/project/project_contents.h"
#include "document/project/project_reading.h"

namespace {

int Fail(const QString& message) {
    PrintError(message);
    return 1;
}

QString NothingWritten(const QString& project) {
    return QStringLiteral("nada foi gravado em \"%1\"").arg(project);
}

}  // namespace

int RunCasesImport(const CommandOptions& options, char localeSeparator) {
    // The list of files must not be empty, since first() needs an element.
    const QString& csv = options.files.first();
    const QString& project = options.into;
    // --decimal-separator is the report's; the project keeps the one its own numbers use.
    const char decimalSeparator = options.decimalSeparator.value_or(localeSeparator);
    // Writing the project would otherwise replace the report it came from. Standard input has no
    // path to compare, so for "-" the file behind it is checked, as when the project itself is
    // redirected into the command.
    if (IsSameFile(csv, project) || (csv == QLatin1String("-") && IsStandardInputFile(project))) {
        return ReportUsageError(
            QStringLiteral("o arquivo de cargas \"%1\" é o projeto \"%2\": escolha outro").arg(csv, project));
    }
    const QString csvName = csv == QLatin1String("-") ? QStringLiteral("entrada padrão") : csv;

    // Reading the project before the report means a bad project is reported without consuming
    // standard input.
    ProjectReading reading = ReadProjectFile(project);
    if (!reading.error.isEmpty()) {
        return Fail(reading.error);
    }
    const ImportFileReading report =
        csv == QLatin1String("-") ? ReadImportDescriptor(STDIN_FILENO, csvName) : ReadImportFile(csv);
    if (!report.error.isEmpty()) {
        return Fail(report.error);
    }
    const QString& text = report.text;
    // The decimal separator limits what may part the fields: with ',' as the decimal, splitting at
    // commas would cut 12,5 into 12 and 5. No result means no usable separator was found, so the
    // import stops before splitting.
    const std::optional<QChar> separator = ImportFieldSeparator(text, decimalSeparator);
    if (!separator) {
        return Fail(
            QStringLiteral("\"%1\": com o separador decimal \",\" os campos se separam por \";\" ou por "
                           "tabulação, e o arquivo não tem nenhum; para campos separados por \",\" "
                           "use --decimal-separator .")
                .arg(csvName));
    }

    const std::vector<ImportRow> rows = SplitImportText(text, *separator).rows;
    // The options are const, so the mapping is copied before the decimal separator is set. That
    // must happen before the mapping is used to settle the units and convert the rows.
    ImportMapping mapping = options.mapping;
    mapping.decimalSeparator = decimalSeparator;
    // A missing unit is a usage error with status 2, not a failed import.
    if (const QString missing =
            TakeReportUnits(mapping, options.forceUnitGiven, options.momentUnitGiven, rows, csvName);
        !missing.isEmpty()) {
        return ReportUsageError(missing);
    }
    // Two separators are in play: the mapping's reads the report and this one writes the loads. A
    // report's 12.5 becomes 12,5 in a project that uses the comma.
    const char projectSeparator = ProjectNumberSeparator(reading.contents, localeSeparator);
    const LoadImport imported = ImportLoadCases(rows, mapping, projectSeparator);
    if (!imported.error.isEmpty()) {
        return Fail(imported.error + QLatin1Char(' ') + NothingWritten(project));
    }
    if (mapping.pillar.isEmpty() && imported.pillars.size() > 1) {
        // One project is one caisson: a report of several pillars gives one of them.
        return Fail(QStringLiteral("\"%1\" tem %2 pilares (%3): escolha um com --pillar; ")
                        .arg(csvName)
                        .arg(imported.pillars.size())
                        .arg(imported.pillars.join(QStringLiteral(", "))) +
                    NothingWritten(project));
    }
    // Every row that does not convert is named, with its line, so the report can be mended in one pass.
    for (const SkippedRow& row : imported.skipped) {
        PrintError(QStringLiteral("%1, linha %2: %3%4")
                       .arg(csvName)
                       .arg(row.line)
                       .arg(row.why, options.skipBadRows ? QStringLiteral(" (linha ignorada)") : QString()));
    }
    // This test waits until the loop has named every bad row. With --skip-bad-rows the import goes
    // on with the rows that did convert.
    if (!imported.skipped.empty() && !options.skipBadRows) {
        const std::size_t count = imported.skipped.size();
        return Fail(NothingWritten(project) +
                    (count == 1
                         ? QStringLiteral(": 1 linha não foi convertida (use --skip-bad-rows para ignorá-la)")
                         : QStringLiteral(": %1 linhas não foram convertidas (use --skip-bad-rows para "
                                          "ignorá-las)")
                               .arg(count)));
    }
    // Without this stop, a report with no usable row, for instance when all were skipped, would
    // empty the project's list of cases.
    if (imported.cases.empty()) {
        return Fail(QStringLiteral("nenhum caso de carga em \"%1\": ").arg(csvName) +
                    NothingWritten(project));
    }

    // A renamed case is only a notice and does not change the exit status.
    for (const RenamedCase& renamed : imported.renamed) {
        PrintError(QStringLiteral("%1, linha %2: o nome \"%3\" já foi usado; o caso se chama \"%4\"")
                       .arg(csvName)
                       .arg(renamed.line)
                       .arg(renamed.from, renamed.to));
    }
    // Only the cases are replaced; the rest of the contents goes back as it was read. Encoding is
    // done wholly in memory, so its two kinds of failure below are caught before the file is
    // touched.
    reading.contents.cases = imported.cases;
    const EncodedProjectContents encoded = EncodeProjectContents(reading.contents);
    if (!encoded.blockError.isEmpty()) {
        return Fail(encoded.blockError);
    }
    // A negative field number means every character could be encoded. The message gives the
    // character's code in hexadecimal, padded to four digits, so 960 appears as U+03c0.
    if (encoded.unencodableField >= 0) {
        // Only a text read from the project can be the cause: the cases' own texts were checked by the
        // import.
        return Fail(
            QStringLiteral("o caractere \"%1\" (U+%2) do projeto não pode ser guardado em Windows-1252: ")
                .arg(QString(encoded.unencodableChar))
                .arg(encoded.unencodableChar.unicode(), 4, 16, QLatin1Char('0')) +
            NothingWritten(project));
    }
    if (const QString error = WriteWholeFile(project, encoded.bytes); !error.isEmpty()) {
        return Fail(error);
    }

    // The project is written: the status says so whatever becomes of the confirmation, which goes with the
    // other messages to standard error and leaves standard output to the forms' results.
    const std::size_t count = imported.cases.size();
    PrintError(count == 1 ? QStringLiteral("1 caso de carga gravado em \"%1\"").arg(project)
                          : QStringLiteral("%1 casos de carga gravados em \"%2\"").arg(count).arg(project));
    return 0;
}

#include "cli/command_forms.h"

#include "cli/building_form.h"
#include "cli/drawing_form.h"

#include <QLocale>

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "cli/batch.h"
#include "cli/cases_import.h"
#include "cli/export_formats.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/project_cases.h"
#include "cli/project_job.h"
#include "cli/project_workbook.h"
#include "cli/study_form.h"
#include "document/messages.h"
#include "document/number_format.h"
#include "document/program_locale.h"
#include "document/report/check_texts.h"
#include "document/report/report_texts.h"
#include "document/report/report_texts_cases.h"

namespace {

// Text on standard output; a failed write (a full disk, a closed pipe) says why and fails the form.
int PrintText(const QString& text) {
    if (const QString failure = WriteOutput(QString{}, text.toUtf8()); !failure.isEmpty()) {
        PrintError(failure);
        return 1;
    }
    return 0;
}

// The output must not be one of the inputs: "-o *.vrd" would write over a project.
QString OutputReplacingInput(const CommandOptions& options) {
    for (const QString& file : options.files) {
        if (IsSameFile(options.output, file)) {
            return QStringLiteral("o arquivo de saída \"%1\" é o projeto \"%2\": escolha outro nome")
                .arg(options.output, file);
        }
        if (file == QLatin1String("-") && IsStandardInputFile(options.output)) {
            return QStringLiteral(
                       "o arquivo de saída \"%1\" é o projeto lido da entrada padrão: escolha outro nome")
                .arg(options.output);
        }
    }
    return {};
}

int Report(const CommandOptions& options, char decimalSeparator) {
    const JobSettings settings = ReportJobSettings(options, decimalSeparator);
    const ProjectOutcome outcome = RunProjectJob(options.files.first(), settings);
    if (!outcome.error.isEmpty()) {
        PrintError(outcome.error);
        return 1;
    }
    QStringList lines;
    try {
        lines = ReportTextLines(OutcomeReportTexts(outcome, settings.scanSteps, decimalSeparator));
    } catch (const ArithmeticFailure&) {
        PrintError(CheckValuesMessage());
        return 1;
    }
    OutputFile output(options.output);
    if (!output.open()) {
        PrintError(output.error());
        return 1;
    }
    QByteArray text = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (output.isTerminal()) {
        text = TerminalSafe(text);
    }
    if (!output.write(text) || !output.finish()) {
        PrintError(output.error());
        return 1;
    }
    return 0;
}

// One project's workbook: every case solved on every core, the file written whole or not at all. A case
// that fails is in the workbook and on standard error, and fails the form, as in the other formats.
int ExportWorkbook(const CommandOptions& options, char decimalSeparator, unsigned threads) {
    const JobSettings settings = WorkbookJobSettings(JobSettingsFor(options, decimalSeparator));
    const QString& project = options.files.first();
    ProjectOutcome outcome = RunProjectJob(project, settings);
    if (!outcome.error.isEmpty()) {
        PrintError(project + QStringLiteral(": ") + outcome.error);
        return 1;
    }
    SolveEveryCase(outcome, settings, threads);
    QString error;
    const QByteArray bytes = ProjectWorkbook(outcome, settings.scanSteps, &error);
    if (bytes.isEmpty()) {
        PrintError(error);
        return 1;
    }
    if (const QString failure = WriteOutput(options.output, bytes); !failure.isEmpty()) {
        PrintError(failure);
        return 1;
    }
    const std::vector<QString> failures = OtherCaseFailures(outcome);
    for (const QString& failure : failures) {
        PrintError(project + QStringLiteral(": ") + failure);
    }
    return failures.empty() ? 0 : 1;
}

int Export(const CommandOptions& options, char decimalSeparator, unsigned threads) {
    if (options.format == ExportFormat::Xlsx) {
        return ExportWorkbook(options, decimalSeparator, threads);
    }
    const bool json = options.format == ExportFormat::Json;
    JobSettings settings = JobSettingsFor(options, decimalSeparator);
    settings.sectionValues = json;  // a CSV row has no place for them
    OutputFile output(options.output);
    if (!output.open()) {
        PrintError(output.error());
        return 1;
    }
    output.write(json ? QByteArray("[\n") : CsvHeader(decimalSeparator));

    bool anyFailed = false;
    bool written = true;
    auto format = [&](const ProjectOutcome& outcome) {
        return json ? JsonObject(outcome) : CsvRows(outcome, decimalSeparator);
    };
    // A single project's cases take every core; in a batch the files already do.
    const unsigned caseThreads = options.files.size() == 1 ? threads : 1;
    RunBatch(
        std::size_t(options.files.size()),
        [&](std::size_t i) {
            ProjectOutcome outcome = RunProjectJob(options.files[qsizetype(i)], settings);
            SolveEveryCase(outcome, settings, caseThreads);
            QStringList failures = outcome.error.isEmpty() ? QStringList() : QStringList{outcome.error};
            for (const QString& failure : OtherCaseFailures(outcome)) {
                failures.append(failure);
            }
            return BatchItem{format(outcome), failures.join(QLatin1Char('\n'))};
        },
        [&](std::size_t i, const BatchItem& item) {
            if (!item.error.isEmpty()) {
                anyFailed = true;
                // The project's own failure, then each case's that differs, one message a line.
                for (const QString& failure : item.error.split(QLatin1Char('\n'))) {
                    PrintError(options.files[qsizetype(i)] + QStringLiteral(": ") + failure);
                }
            }
            QByteArray text = item.output;
            if (text.isEmpty()) {
                // A job that failed before it could write (memory ran out): its object or row still stands
                // in its place, with the reason, so the output stays whole.
                ProjectOutcome failed;
                failed.file = options.files[qsizetype(i)];
                failed.error = item.error.section(QLatin1Char('\n'), 0, 0);
                text = format(failed);
            }
            if (written) {
                written = output.write((json && i > 0 ? QByteArray(",\n") : QByteArray()) + text);
            }
        },
        isatty(STDERR_FILENO) == 1, threads);
    if (!written || !output.write(json ? QByteArray("\n]\n") : QByteArray()) || !output.finish()) {
        PrintError(output.error());
        return 1;
    }
    return anyFailed ? 1 : 0;
}

}  // namespace

char UseCommandLocale(std::optional<char> wanted) {
    // The system's reasons in the user's language, as the windows give them; the C library's numbers
    // stay in the C locale.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    QLocale locale = ProgramLocaleFor(QLocale::system());
    QLocale::setDefault(locale);
    if (wanted && DecimalSeparator() != *wanted) {
        QLocale::setDefault(*wanted == ',' ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                           : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    return DecimalSeparator();
}

int ReportUsageError(const QString& why) {
    PrintError(why);
    std::fputs("Veja \"tubulao --help\".\n", stderr);
    return 2;
}

int RunCommandForm(const QStringList& arguments, const CommandEnvironment& environment) {
    return RunCommandForm(ParseCommand(arguments), environment);
}

int RunCommandForm(const ParsedCommand& parsed, const CommandEnvironment& environment) {
    if (!parsed.usageError.isEmpty()) {
        return ReportUsageError(parsed.usageError);
    }
    const CommandOptions& options = parsed.options;
    if (const QString clash = OutputReplacingInput(options); !clash.isEmpty()) {
        return ReportUsageError(clash);
    }
    switch (options.form) {
        case CommandForm::Help:
            return PrintText(HelpText());
        case CommandForm::Version:
            return PrintText(VersionText());
        case CommandForm::Report:
            return Report(options, UseCommandLocale(options.decimalSeparator));
        case CommandForm::Export:
            return Export(options, UseCommandLocale(options.decimalSeparator), environment.threads);
        case CommandForm::Study:
            return RunStudyForm(options, UseCommandLocale(options.decimalSeparator));
        case CommandForm::Building:
            return RunBuildingForm(options.buildingWords, environment.threads, environment.buildingPdf,
                                   environment.drawings);
        case CommandForm::Drawing:
            return RunDrawingForm(options.drawingWords, environment.drawings);
        case CommandForm::CasesImport:
            // The option is the report's separator alone, never the project's.
            return RunCasesImport(options, UseCommandLocale(std::nullopt));
        case CommandForm::Pdf:
            break;
    }
    if (environment.pdf == nullptr) {
        PrintError(QStringLiteral("o comando pdf não está disponível aqui"));
        return 1;
    }
    UseCommandLocale(options.decimalSeparator);
    return environment.pdf(options, environment.argv0);
}

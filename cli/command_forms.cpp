#include "cli/command_forms.h"

#include <QLocale>

#include <unistd.h>

#include <cstdio>

#include "cli/batch.h"
#include "cli/export_formats.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/project_job.h"
#include "cli/study_form.h"
#include "document/messages.h"
#include "document/number_format.h"
#include "document/program_locale.h"
#include "document/report_texts.h"

namespace {

// The report and the export show numbers as the windows would: in the locale the windows use, or in
// one that has the decimal point asked for.
char UseCommandLocale(std::optional<char> wanted) {
    QLocale locale = ProgramLocaleFor(QLocale::system());
    QLocale::setDefault(locale);
    if (wanted && DecimalSeparator() != *wanted) {
        QLocale::setDefault(*wanted == ',' ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                           : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    return DecimalSeparator();
}

void PrintText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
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
        lines = ReportTextLines(ComputeReportTexts(outcome.texts, outcome.state, outcome.sectionCount,
                                                   outcome.tadm, settings.scanSteps));
    } catch (const ArithmeticFailure&) {
        PrintError(CheckValuesMessage());
        return 1;
    }
    CommandOutput output(options.output);
    if (!output.open() || !output.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n') || !output.finish()) {
        PrintError(output.error());
        return 1;
    }
    return 0;
}

int Export(const CommandOptions& options, char decimalSeparator, unsigned threads) {
    const bool json = options.format == ExportFormat::Json;
    JobSettings settings = JobSettingsFor(options, decimalSeparator);
    settings.sectionValues = json;  // a CSV row has no place for them
    CommandOutput output(options.output);
    if (!output.open()) {
        PrintError(output.error());
        return 1;
    }
    output.write(json ? QByteArray("[\n") : CsvHeader(decimalSeparator));

    bool anyFailed = false;
    bool written = true;
    auto format = [&](const ProjectOutcome& outcome) {
        return json ? JsonObject(outcome) : CsvRow(outcome, decimalSeparator);
    };
    RunBatch(
        std::size_t(options.files.size()),
        [&](std::size_t i) {
            const ProjectOutcome outcome = RunProjectJob(options.files[qsizetype(i)], settings);
            return BatchItem{format(outcome), outcome.error};
        },
        [&](std::size_t i, const BatchItem& item) {
            if (!item.error.isEmpty()) {
                anyFailed = true;
                PrintError(options.files[qsizetype(i)] + QStringLiteral(": ") + item.error);
            }
            QByteArray text = item.output;
            if (text.isEmpty()) {
                // A job that failed before it could write (memory ran out): its object or row still stands
                // in its place, with the reason, so the output stays whole.
                ProjectOutcome failed;
                failed.file = options.files[qsizetype(i)];
                failed.error = item.error;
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

int RunCommandForm(const QStringList& arguments, const CommandEnvironment& environment) {
    const ParsedCommand parsed = ParseCommand(arguments);
    if (!parsed.usageError.isEmpty()) {
        PrintError(parsed.usageError);
        PrintText(stderr, QStringLiteral("Veja \"tubulao --help\".\n"));
        return 2;
    }
    const CommandOptions& options = parsed.options;
    switch (options.form) {
        case CommandForm::Help:
            PrintText(stdout, HelpText());
            return 0;
        case CommandForm::Version:
            PrintText(stdout, VersionText());
            return 0;
        case CommandForm::Report:
            return Report(options, UseCommandLocale(options.decimalSeparator));
        case CommandForm::Export:
            return Export(options, UseCommandLocale(options.decimalSeparator), environment.threads);
        case CommandForm::Study:
            return RunStudyForm(options, UseCommandLocale(options.decimalSeparator));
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

bool IsPdfForm(const QStringList& arguments) {
    const ParsedCommand parsed = ParseCommand(arguments);
    return parsed.usageError.isEmpty() && parsed.options.form == CommandForm::Pdf;
}

/*
 * Takes a project from its file or from memory to solved, scanned and tabulated results.
 * RunProjectJob reads the file and passes on to RunProjectContents, which puts the command line's
 * texts into the project's lines, picks the case, evaluates it, then fills in maxima, sections and
 * allowable stress. A step that fails sets the error and returns, leaving what earlier steps
 * filled in, so callers look at the error first. OutcomeReportTexts works on an outcome that ended
 * without one. JobSettingsFor and ReportJobSettings build the settings beforehand.
 */
#include "cli/project_job.h"

#include <unistd.h>

#include "cli/case_choice.h"
#include "cli/options.h"
#include "document/messages.h"
#include "document/project/project_fields.h"
#include "document/project/project_reading.h"
#include "document/report/check_texts.h"
#include "document/report/report_texts.h"
#include "document/report/report_texts_cases.h"
#include "document/report/result_cells.h"

ProjectReading ReadCommandProject(const QString& path) {
    if (path == QLatin1String("-")) {
        return ReadProjectDescriptor(STDIN_FILENO, QStringLiteral("entrada padrão"));
    }
    return ReadProjectFile(path);
}

QString SolveFailureText(const QStringList& texts, char decimalSeparator) {
    const QString field = UnreadableFieldMessage(texts, decimalSeparator);
    return field.isEmpty() ? SolveFailureMessage(decimalSeparator) : field;
}

QString InDecimalSeparator(QString typed, char decimalSeparator) {
    typed.replace(QLatin1Char(decimalSeparator == ',' ? '.' : ','), QLatin1Char(decimalSeparator));
    return typed;
}

ProjectOutcome RunProjectJob(const QString& path, const JobSettings& settings) {
    ProjectReading reading = ReadCommandProject(path);
    if (!reading.error.isEmpty()) {
        ProjectOutcome outcome;
        outcome.file = path;
        // read stays false and texts empty, which makes SolveEveryCase stop before it uses them.
        outcome.error = reading.error;
        return outcome;
    }
    return RunProjectContents(std::move(reading.contents), path, settings);
}

ProjectOutcome RunProjectContents(ProjectContents contents, const QString& file,
                                  const JobSettings& settings) {
    ProjectOutcome outcome;
    outcome.file = file;
    outcome.read = true;
    outcome.texts = std::move(contents.texts);
    outcome.cases = std::move(contents.cases);
    outcome.checks = std::move(contents.checks);
    if (settings.sectionsText) {
        outcome.texts[kSectionCountLine] = *settings.sectionsText;
    }
    if (settings.tadmText) {
        outcome.texts[kAllowableStressLine] = *settings.tadmText;
    }
    // Only the value is kept: without an allowable stress the evaluation still runs, and the job
    // fails for it further down only when needsTadm is set.
    outcome.checksTadm = AllowableStressFor(settings.tadm, outcome.texts, settings.decimalSeparator).value;
    if (settings.caseChoice) {
        const CaseChoice choice = ChooseCase(outcome.cases, *settings.caseChoice);
        if (!choice.index) {
            outcome.error = choice.error;
            return outcome;
        }
        outcome.caseIndex = *choice.index;
        // EvaluateCase takes the loads from these texts, so the chosen case's loads must be in
        // them before it runs.
        outcome.texts = WithFirstCaseLoads(outcome.texts, {outcome.cases[outcome.caseIndex]});
    }

    // A project without cases leaves caseIndex 0 past the end and is evaluated as a service load.
    const CaseKind kind =
        outcome.caseIndex < outcome.cases.size() ? outcome.cases[outcome.caseIndex].kind : CaseKind::Service;
    outcome.evaluation = EvaluateCase(SolverTexts(outcome.texts), settings.decimalSeparator, kind,
                                      {outcome.checks, outcome.checksTadm, settings.scanSteps});
    outcome.state = outcome.evaluation.state;
    const CaissonState& state = outcome.state;
    if (outcome.evaluation.failure == CaseFailure::Solve) {
        outcome.error = SolveFailureText(outcome.texts, settings.decimalSeparator);
        return outcome;
    }
    // Set before the checks below, so an outcome can be solved and still carry an error; FirstCase
    // then keeps the evaluation's own failure.
    outcome.solved = true;
    outcome.isShort = IsShortCaisson(state);
    if (!outcome.isShort) {
        // The windows show no results for a caisson the model does not describe.
        outcome.error = EnlargeShaftMessage();
        return outcome;
    }
    if (outcome.evaluation.failure == CaseFailure::Results) {
        outcome.error = CheckValuesMessage();
        return outcome;
    }

    try {
        // The maxima are dereferenced untested: EvaluateCase has to fill all three whenever it
        // reports no failure.
        outcome.maxima = {*outcome.evaluation.maxMoment, *outcome.evaluation.maxShear,
                          *outcome.evaluation.maxStress};

        std::optional<std::uint16_t> count = settings.sections;
        const QString& countText = outcome.texts[kSectionCountLine];
        // Only an output that holds sections may fail on a count that does not read.
        const bool countNeeded = settings.sectionValues || settings.defaultSections;
        if (!count && countNeeded && !countText.isEmpty()) {
            count = SectionCountFromText(countText);
            if (!count) {
                outcome.error = CheckValuesMessage();
                return outcome;
            }
        }
        if (!count && settings.defaultSections) {
            count = settings.defaultSections;
            outcome.texts[kSectionCountLine] = QString::number(*count);
        }
        if (count) {
            outcome.sectionCount = *count;
        }
        if (count && settings.sectionValues) {
            outcome.sections.reserve(std::size_t(*count) + 1);
            // Both ends get a row: 10 sections give 11, with i from 0 to 10. i is wider than the
            // 16-bit count, so a count of 65535 does not wrap into an endless loop.
            for (unsigned i = 0; i <= *count; ++i) {
                const Extended y = SectionDepth(state, i, *count);
                outcome.sections.push_back({y, StressAt(state, y), ShearAt(state, y), MomentAt(state, y)});
            }
        }

        if (!settings.needsTadm) {
            return outcome;
        }
        const AllowableStress tadm =
            AllowableStressFor(settings.tadm, outcome.texts, settings.decimalSeparator);
        if (!tadm.value) {
            outcome.error = tadm.error;
            return outcome;
        }
        outcome.tadm = *tadm.value;
    } catch (const ArithmeticFailure&) {
        outcome.error = CheckValuesMessage();
    }
    return outcome;
}

AllowableStress AllowableStressFor(const std::optional<Extended>& given, const QStringList& texts,
                                   char decimalSeparator) {
    if (given) {
        return {given, {}};
    }
    // value() gives an empty text when the list has no such line, so that case gets the same
    // message as an empty line.
    const QString line = texts.value(kAllowableStressLine);
    if (line.isEmpty()) {
        return {std::nullopt,
                QStringLiteral("Falta a tensão admissível do solo na base: a linha 23 do projeto "
                               "está vazia; informe-a com --tadm.")};
    }
    const std::optional<Extended> parsed = ParseNumber(line.toStdString(), decimalSeparator);
    return {parsed, parsed ? QString() : CheckValuesMessage()};
}

JobSettings JobSettingsFor(const CommandOptions& options, char decimalSeparator) {
    JobSettings settings;
    settings.decimalSeparator = decimalSeparator;
    settings.sections = options.sections;
    settings.sectionsText = options.sectionsText;
    settings.tadm = options.tadm;
    if (options.tadmText) {
        settings.tadmText = InDecimalSeparator(*options.tadmText, decimalSeparator);
    }
    return settings;
}

JobSettings ReportJobSettings(const CommandOptions& options, char decimalSeparator) {
    JobSettings settings = JobSettingsFor(options, decimalSeparator);
    settings.defaultSections = 10;
    settings.needsTadm = true;
    settings.caseChoice = options.caseChoice;
    return settings;
}

ReportTexts OutcomeReportTexts(const ProjectOutcome& outcome, unsigned scanSteps, char decimalSeparator) {
    // Needs an outcome whose error is empty: tadm, for one, keeps its initial 0 until the job's
    // last step.
    ReportTexts texts = ComputeReportTexts(outcome.texts, outcome.state, outcome.sectionCount, outcome.tadm,
                                           scanSteps, outcome.evaluation.kind);
    // The checks of the case printed, as the "Verificações" tab shows them: the project's limits, the
    // allowable stress in effect.
    const auto checks = CheckRows(outcome.evaluation.checks, &outcome.state.input);
    texts.checks.assign(checks.begin(), checks.end());
    texts.casesPage = SolveCasesPage(outcome.texts, outcome.cases, outcome.caseIndex, decimalSeparator,
                                     outcome.tadm, outcome.checks, scanSteps);
    return texts;
}

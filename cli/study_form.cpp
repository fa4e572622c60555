/*
 * Runs a design study from the command line: it reads the project, parses its numbers and load
 * cases, settles the limits and the range, then sweeps and writes the rows. Each step that can
 * fail prints its message and returns before the next one, so the sweep only sees inputs that
 * parsed. The later dereferences of optional values rely on those early returns.
 */
#include "cli/study_form.h"

#include "cli/options.h"
#include "cli/output.h"
#include "cli/project_job.h"
#include "cli/study_output.h"
#include "document/messages.h"
#include "document/project/project_fields.h"
#include "document/project/project_reading.h"
#include "document/report/study_texts.h"
#include "engine/sweep_range.h"

int RunStudyForm(const CommandOptions& options, char decimalSeparator) {
    // At least one file must be present in the options, since first() needs a non-empty list.
    const ProjectReading reading = ReadCommandProject(options.files.first());
    if (!reading.error.isEmpty()) {
        PrintError(reading.error);
        return 1;
    }
    const std::array<std::string, 18> texts = SolverTexts(reading.contents.texts);
    const SweepBase base = ParseSweepBase(texts, decimalSeparator, options.vary);
    const std::optional<Extended> current =
        ParseNumber(texts[SweepFieldIndex(options.vary)], decimalSeparator);
    // The current value is needed only to derive the default range, so its check is skipped when a
    // range was typed. This test is also what makes *current valid further down.
    if (!base.ok() || (!options.varyRange && !current)) {
        PrintError(SolveFailureText(reading.contents.texts, decimalSeparator));
        return 1;
    }
    // Every case of the project, as the tab studies them; the first case's loads are lines 14–16.
    const std::vector<LoadCase>& projectCases = reading.contents.cases;
    const SweepCases cases = ParseSweepCases(EngineCaseLoads(projectCases), decimalSeparator);
    if (!cases.ok()) {
        PrintError(CaseLoadsNotNumberText(CaseDisplayName(projectCases, *cases.badCase)));
        return 1;
    }
    const QStringList caseNames = StudyCaseNames(projectCases);

    SweepCriteria criteria;
    criteria.shortCaisson = true;
    // One set of limits judges every face: the project's, unless the command line names a factor.
    criteria.minSafetyFactor = options.minSafety.value_or(reading.contents.checks.minSafetyFactor);
    criteria.maxTopDisplacementMm = options.maxDisplacementMm;
    const AllowableStress tadm = AllowableStressFor(options.tadm, reading.contents.texts, decimalSeparator);
    if (!tadm.value) {
        PrintError(tadm.error);
        return 1;
    }
    // The same stress serves the base stress criterion and, through checksTadm, the design checks,
    // so the two cannot disagree on it.
    criteria.allowableStress = tadm.value;
    criteria.designChecks = options.checks;
    criteria.checkLimits = reading.contents.checks;
    criteria.checksTadm = tadm.value;

    StudyRange range;
    if (options.varyRange) {
        range = {(*options.varyRange)[0], (*options.varyRange)[1], (*options.varyRange)[2]};
    } else {
        range = DefaultStudyRange(options.vary, *current);
    }
    const SweepRange values = SweepValues(range.from, range.to, range.step);
    if (values.error != SweepRangeError::None) {
        PrintError(SweepRangeErrorText(values.error));
        // A typed range that gives no values is a usage error, 2; a default range that gives none
        // comes from the project's own data and returns 1.
        return options.varyRange ? 2 : 1;
    }

    SweepOptions sweepOptions;
    sweepOptions.concretePrice = options.price;
    if (options.keepAngle) {
        const auto typed = [&](std::size_t field) { return ParseNumber(texts[field], decimalSeparator); };
        // The bell to keep is worked out once from the project's own Db, Df and height, before the
        // sweep varies any of them.
        sweepOptions.keptBell =
            KeptBellFor(typed(SweepFieldIndex(SweepQuantity::Db)), typed(SweepFieldIndex(SweepQuantity::Df)),
                        typed(kBellHeightField), reading.contents.checks.minBellAngle);
    }
    const SweepResult result =
        RunSweep(base.input, cases.loads, options.vary, values.values, criteria, sweepOptions);

    const QByteArray bytes = options.format == ExportFormat::Json
                                 ? StudyJson(result, options.vary, caseNames)
                                 : StudyCsv(result, decimalSeparator, caseNames);
    if (const QString failure = WriteOutput(options.output, bytes); !failure.isEmpty()) {
        PrintError(failure);
        return 1;
    }
    // This comes after the output is written and leaves the status at 0: it is advice on a
    // finished study, not a failure.
    if (RecommendedAtRangeEnd(result)) {
        // A better value may lie outside the range: said where a person reads, whatever the format.
        PrintError(RecommendationText(result, options.vary));
    }
    return 0;
}

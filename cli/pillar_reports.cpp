/*
 * Runs each scheduled pillar's project in memory and collects its report texts; a failed job or a
 * failed report only skips that pillar, so positions in the result need not match the schedule's
 * rows.
 */
#include "cli/pillar_reports.h"

#include "cli/project_job.h"
#include "document/building/pillar_project.h"
#include "engine/checked.h"

std::vector<ReportTexts> PillarReports(const Schedule& schedule, const Building& building) {
    // PillarProject, the job and the report texts must be given the same separator, or the numbers
    // would be misread.
    constexpr char kSeparator = ',';
    JobSettings settings;
    settings.decimalSeparator = kSeparator;
    settings.defaultSections = 10;  // as `report` gives a project that names no count
    settings.needsTadm = true;
    std::vector<ReportTexts> reports;
    for (const SchedulePillar& row : schedule.pillars) {
        const Pillar& pillar = building.pillars[row.index];
        const ProjectOutcome outcome =
            RunProjectContents(PillarProject(building, row.index, kSeparator), pillar.name, settings);
        if (!outcome.error.isEmpty()) {
            continue;
        }
        try {
            reports.push_back(OutcomeReportTexts(outcome, settings.scanSteps, kSeparator));
        } catch (const ArithmeticFailure&) {
            continue;  // as `report` refuses it
        }
    }
    return reports;
}

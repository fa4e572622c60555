#pragma once
// Each pillar's printed report, as `tubulao report` prints the pillar's own project: the texts the
// schedule's PDF lays out after the schedule with --pillar-pages.

#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"
#include "document/report/report_layout.h"

// In the schedule's order of pillars; a pillar whose project does not solve (not sized yet, no Tadm to
// judge the base by) has no report, its page of cases says why.
std::vector<ReportTexts> PillarReports(const Schedule& schedule, const Building& building);

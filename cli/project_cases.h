#pragma once
// Every load case of a project the export writes: the first case is the project's own solve (its loads
// are lines 14–16), the others are solved each in a state of its own, and each failure is said the way
// the project's own would be, naming the case when its loads are the cause.

#include <QString>

#include <vector>

#include "cli/project_job.h"

// Fills outcome.caseResults and outcome.caseErrors for a project that was read; the cases after the first
// on up to `threads` threads (0: one per core).
void SolveEveryCase(ProjectOutcome& outcome, const JobSettings& settings, unsigned threads);

// The failures of the cases after the first whose message is not the project's own (which a shared
// cause, such as a field that does not read, makes every case repeat), each "caso "NAME": message" on
// one line.
std::vector<QString> OtherCaseFailures(const ProjectOutcome& outcome);

#pragma once
// Which load case the results window shows, from the selector's choice (a case or the envelope) and how
// the cases solved: plain rules, kept apart from the widgets so they are tested on their own.

#include <cstddef>
#include <span>

#include "engine/load_cases.h"

// The selector's choice of the envelope; any other choice is a case's index.
inline constexpr int kEnvelopeChoice = -1;

// Whether the envelope takes the place of the case's tables: chosen, and there is more than one case.
bool ShowsEnvelope(std::size_t caseCount, int choice);

// The case whose solution becomes the current one: the case chosen, whether it solved or not (a failure
// is what it then shows); with the envelope chosen, the first case that solved (the first case when none
// did), whose tables and header stand behind the envelope. 0 for a choice past the cases.
std::size_t ShownCaseIndex(std::span<const CaseResult> results, int choice);

// The choice after a new analysis: the one before while it still names something, except that a chosen
// case that failed to solve gives way to the first case that solved, so an analysis opens on results
// rather than on a failure when any case has them. With no case solved the choice stays.
int ChoiceAfterSolve(std::span<const CaseResult> results, int choice);

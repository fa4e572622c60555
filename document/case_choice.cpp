#include "document/case_choice.h"

namespace {

bool SolveFailed(const CaseResult& result) {
    return result.failure == CaseFailure::Solve;
}

// The first case whose solve succeeded (a long caisson or a failed scan still has a solution to show).
std::optional<std::size_t> FirstSolved(std::span<const CaseResult> results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!SolveFailed(results[i])) {
            return i;
        }
    }
    return std::nullopt;
}

bool NamesCase(std::span<const CaseResult> results, int choice) {
    return choice >= 0 && std::size_t(choice) < results.size();
}

}  // namespace

bool ShowsEnvelope(std::size_t caseCount, int choice) {
    return caseCount > 1 && choice == kEnvelopeChoice;
}

std::size_t ShownCaseIndex(std::span<const CaseResult> results, int choice) {
    if (NamesCase(results, choice)) {
        return std::size_t(choice);
    }
    if (choice == kEnvelopeChoice) {
        return FirstSolved(results).value_or(0);
    }
    return 0;
}

int ChoiceAfterSolve(std::span<const CaseResult> results, int choice) {
    if (ShowsEnvelope(results.size(), choice)) {
        return choice;
    }
    if (!NamesCase(results, choice)) {
        return 0;  // the envelope of a single case, or a case no longer there: the first case
    }
    const std::optional<std::size_t> first = FirstSolved(results);
    return SolveFailed(results[std::size_t(choice)]) && first ? int(*first) : choice;
}

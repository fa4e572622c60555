// Which case the results window shows: the chosen case after a solve, a chosen case that fails giving
// way to the first that solved, the envelope and the case standing behind it, a choice past the cases.

#include <gtest/gtest.h>

#include <vector>

#include "document/case_choice.h"

namespace {

constexpr CaseFailure S = CaseFailure::Solve;
constexpr CaseFailure N = CaseFailure::None;
constexpr CaseFailure L = CaseFailure::Long;
constexpr CaseFailure R = CaseFailure::Results;
constexpr int E = kEnvelopeChoice;

std::vector<CaseResult> Cases(std::initializer_list<CaseFailure> failures) {
    std::vector<CaseResult> results;
    for (CaseFailure failure : failures) {
        results.emplace_back().failure = failure;
    }
    return results;
}

struct Choice {
    std::initializer_list<CaseFailure> cases;
    int choice;
    bool envelope;      // ShowsEnvelope
    std::size_t shown;  // ShownCaseIndex
    int afterSolve;     // ChoiceAfterSolve
};

TEST(CaseChoice, TheShownCaseFollowsTheChoiceAndHowTheCasesSolved) {
    const Choice table[] = {
        {{N}, 0, false, 0, 0},        // one case: as the window always was
        {{N}, E, false, 0, 0},        // no envelope of a single case
        {{N, N, N}, 2, false, 2, 2},  // a case chosen stays chosen
        {{N, S, N}, 1, false, 1, 0},  // chosen and failing: shown as it is, a new solve opens on case 0
        {{S, S, N}, 0, false, 0, 2},  // the first that solved, not the first case
        {{S, L, N}, 0, false, 0, 1},  // a long caisson solved: it has results to show
        {{S, R, N}, 0, false, 0, 1},  // so has a case whose scans failed
        {{S, S}, 1, false, 1, 1},     // nothing solved: the choice stays
        {{N, N}, E, true, 0, E},      // the envelope stays, the first case behind it
        {{S, N, N}, E, true, 1, E},   // behind the envelope, the first case that solved
        {{S, S}, E, true, 0, E},      // none solved: the first case
        {{N, N}, 5, false, 0, 0},     // a case no longer there: the first
        {{}, 0, false, 0, 0},         // no cases at all
    };
    for (const Choice& row : table) {
        const std::vector<CaseResult> results = Cases(row.cases);
        SCOPED_TRACE(testing::Message() << results.size() << " cases, choice " << row.choice);
        EXPECT_EQ(ShowsEnvelope(results.size(), row.choice), row.envelope);
        EXPECT_EQ(ShownCaseIndex(results, row.choice), row.shown);
        EXPECT_EQ(ChoiceAfterSolve(results, row.choice), row.afterSolve);
    }
}

}  // namespace

// One evaluation of a load case, in the order the notable values table shows its quantities.

#include "engine/case_evaluation.h"

#include "engine/checked.h"

namespace {

// Call this last: JudgeCase reads the failure, the moment scan and the kind already stored in the
// evaluation.
void Judge(CaseEvaluation& evaluation, const EvaluationSettings& settings) {
    evaluation.checks = JudgeCase(evaluation, settings.limits, settings.tadm);
}

// Expects a solved state. Every way out passes through Judge, so the checks match the failure and
// scans finally stored.
void Complete(CaseEvaluation& evaluation, const EvaluationSettings& settings) {
    // A Z of exactly 4 still counts as short; 4.2 stops here, before the rotation and the scans.
    if (!IsShortCaisson(evaluation.state)) {
        evaluation.failure = CaseFailure::Long;
        Judge(evaluation, settings);
        return;
    }
    try {
        evaluation.rotationDegrees = RotationDegrees(evaluation.state);
        // Checks runs the moment scan alone, Full runs all three, and NoScans leaves every
        // optional empty.
        if (settings.scope != EvaluationScope::NoScans) {
            evaluation.maxMoment = ScanMaxAbs(evaluation.state, Profile::Moment, settings.scanSteps);
        }
        if (settings.scope == EvaluationScope::Full) {
            evaluation.maxShear = ScanMaxAbs(evaluation.state, Profile::Shear, settings.scanSteps);
            evaluation.maxStress = ScanMaxAbs(evaluation.state, Profile::Stress, settings.scanSteps);
        }
    } catch (const ArithmeticFailure&) {
        // A throw can come midway, for instance in the shear scan after the moment was stored.
        // Clearing everything keeps a failed case from showing part of its results, and the checks
        // are then judged without a moment.
        evaluation.rotationDegrees = 0;
        evaluation.maxMoment = evaluation.maxShear = evaluation.maxStress = std::nullopt;
        evaluation.failure = CaseFailure::Results;
    }
    Judge(evaluation, settings);
}

}  // namespace

CaseEvaluation EvaluateCase(const CaissonInput& input, CaseKind kind, const EvaluationSettings& settings) {
    CaseEvaluation evaluation;
    evaluation.kind = kind;
    if (!SolveParsedCaisson(input, evaluation.state)) {
        evaluation.failure = CaseFailure::Solve;
        Judge(evaluation, settings);
        return evaluation;
    }
    Complete(evaluation, settings);
    return evaluation;
}

// A text that does not parse ends as a Solve failure too, just like a failed calculation.
CaseEvaluation EvaluateCase(const std::array<std::string, 18>& texts, char decimalSeparator, CaseKind kind,
                            const EvaluationSettings& settings) {
    CaseEvaluation evaluation;
    evaluation.kind = kind;
    if (!SolveCaisson(texts, decimalSeparator, evaluation.state)) {
        evaluation.failure = CaseFailure::Solve;
        Judge(evaluation, settings);
        return evaluation;
    }
    Complete(evaluation, settings);
    return evaluation;
}

// Copies the state and takes the caller's word in `solved`; nothing is solved again.
CaseEvaluation EvaluateSolved(const CaissonState& state, bool solved, CaseKind kind,
                              const EvaluationSettings& settings) {
    CaseEvaluation evaluation;
    evaluation.state = state;
    evaluation.kind = kind;
    if (!solved) {
        evaluation.failure = CaseFailure::Solve;
        Judge(evaluation, settings);
        return evaluation;
    }
    Complete(evaluation, settings);
    return evaluation;
}

// Only a Solve failure hands over a null state. Long and Results cases keep theirs, so checks that
// need no scan can still be judged.
std::array<CheckResult, kCheckCount> JudgeCase(const CaseEvaluation& evaluation, const CheckLimits& limits,
                                               std::optional<Extended> tadm) {
    const CheckSubject subject{evaluation.failure == CaseFailure::Solve ? nullptr : &evaluation.state,
                               evaluation.maxMoment, tadm, evaluation.kind};
    return RunDesignChecks(subject, limits);
}

// Compares signed values: with A at 18000 and B at 23000 this gives B. The strict comparison
// leaves ties to A.
EdgeStress LargerEdgeStress(const CaissonSolution& solution) {
    return solution.StressB > solution.StressA ? EdgeStress{solution.StressB, BaseEdge::B}
                                               : EdgeStress{solution.StressA, BaseEdge::A};
}

// Ties go to B here, so with equal stresses the two functions still name different edges.
EdgeStress SmallerEdgeStress(const CaissonSolution& solution) {
    return solution.StressA < solution.StressB ? EdgeStress{solution.StressA, BaseEdge::A}
                                               : EdgeStress{solution.StressB, BaseEdge::B};
}

#pragma once
// The one evaluation of a load case that every face uses (the windows, report, export, pdf, the study and
// the sizing): the solve, whether the caisson is short, the rotation in degrees, the three scans of the
// notable values and the design checks by the case's kind. A plain value, computed in a state of its own.

#include <array>
#include <optional>
#include <string>

#include "engine/caisson.h"
#include "engine/case_kind.h"
#include "engine/design_checks.h"
#include "engine/profiles.h"

enum class CaseFailure {
    None,
    Solve,    // the solver fails for these loads, as SolveCaisson would
    Long,     // the solve succeeds but Z > 4: the model does not describe the caisson, no results shown
    Results,  // the solve succeeds but a result derived from it fails: the rotation in degrees or a scan
};

// How much of a case a face needs: everything the windows show; the checks alone (the moment's scan is the
// only one they read); or the checks that need no scan (a cheap first pass, leaving the shaft's concrete
// not computed).
enum class EvaluationScope { Full, Checks, NoScans };

struct EvaluationSettings {
    CheckLimits limits;
    std::optional<Extended> tadm;  // kgf/cm²; absent when not typed or not a number
    unsigned scanSteps = 1000;     // the resolution of the scans, as the results window uses
    EvaluationScope scope = EvaluationScope::Full;
};

struct CaseEvaluation {
    CaissonState state{};  // what the solver left, also when it failed
    CaseKind kind = CaseKind::Service;
    CaseFailure failure = CaseFailure::None;
    // Present when failure is None: the rotation in degrees and ScanMaxAbs of the profiles the scope asks.
    Extended rotationDegrees = 0;
    std::optional<ScanResult> maxMoment, maxShear, maxStress;
    // Judged also for a long caisson (the rigid model's Z fails its check; no scans, so the shaft's
    // concrete is not computed); all NotComputable when the solve failed.
    std::array<CheckResult, kCheckCount> checks = UnsolvedChecks();

    bool solved() const { return failure == CaseFailure::None; }
    // The case's verdict, the same everywhere it is shown.
    bool passes() const { return solved() && PassesChecks(checks); }
};

CaseEvaluation EvaluateCase(const CaissonInput& input, CaseKind kind, const EvaluationSettings& settings);
// The same from the eighteen typed texts, parsed by the one parsing rule.
CaseEvaluation EvaluateCase(const std::array<std::string, 18>& texts, char decimalSeparator, CaseKind kind,
                            const EvaluationSettings& settings);

// The evaluation of a state solved already (the windows' current solution): the same steps after the
// solve. `solved` false stands for a solve that failed.
CaseEvaluation EvaluateSolved(const CaissonState& state, bool solved, CaseKind kind,
                              const EvaluationSettings& settings);

// The design checks of an evaluation judged again under other limits or another allowable stress, as
// the windows do when those change without a new solve.
std::array<CheckResult, kCheckCount> JudgeCase(const CaseEvaluation& evaluation, const CheckLimits& limits,
                                               std::optional<Extended> tadm);

// The base stresses are two edges: which one is larger depends on the sense of the rotation, so a
// verdict takes the larger and the smaller and says which edge each is.
enum class BaseEdge { A, B };
struct EdgeStress {
    Extended value = 0;  // kgf/m²
    BaseEdge edge = BaseEdge::A;
};
EdgeStress LargerEdgeStress(const CaissonSolution& solution);   // a among equals
EdgeStress SmallerEdgeStress(const CaissonSolution& solution);  // b among equals

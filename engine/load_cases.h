#pragma once
// Load cases: the same caisson under several combinations of H, M and N, each solved in a state of its
// own (never the process-wide one) on as many threads as asked for, and the envelope: for each notable
// quantity the most unfavourable value among the cases that solved and the case that gives it.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/caisson.h"
#include "engine/case_kind.h"
#include "engine/profiles.h"

// One case's loads as typed (UTF-8): they replace the H, M and N of the eighteen texts.
struct CaseLoads {
    std::string H, M, N;
    CaseKind kind = CaseKind::Service;
};

enum class CaseFailure {
    None,
    Solve,    // the solver fails for these loads, as SolveCaisson would
    Long,     // the solve succeeds but Z > 4: the model does not describe the caisson, no results shown
    Results,  // the solve succeeds but a result derived from it fails: the rotation in degrees or a scan
};

struct CaseResult {
    CaissonState state{};  // what SolveCaisson left, also when it failed
    CaseFailure failure = CaseFailure::None;
    // Present when failure is None: the rotation in degrees and ScanMaxAbs of the three profiles.
    Extended rotationDegrees = 0;
    std::optional<ScanResult> maxMoment, maxShear, maxStress;
};

struct LoadCaseOptions {
    unsigned threads = 0;       // 0: one per core; otherwise at most this many
    unsigned scanSteps = 1000;  // the resolution of the scans, as the results window uses
};

// The results in the order of the cases. Throws only when memory runs out.
std::vector<CaseResult> SolveLoadCases(const std::array<std::string, 18>& texts,
                                       std::span<const CaseLoads> cases, char decimalSeparator,
                                       const LoadCaseOptions& options = {});

// The value of one quantity that governs, the index of the case that gives it and, for the three
// maxima of the profiles, the depth where that case reaches it.
struct EnvelopeValue {
    Extended value = 0;
    std::size_t caseIndex = 0;
    Extended depth = 0;
};

// Each entry is absent when no case solved. Among cases that give equal values the first case governs.
struct LoadEnvelope {
    // The case's own signed value of largest magnitude; for the three profiles, the scans' magnitudes,
    // as the notable values show them.
    std::optional<EnvelopeValue> rotationDegrees, topDisplacement, settlement, stressA, maxMoment, maxShear,
        maxStress;
    // The smallest value: the least stress at b (uplift first), the least safety factor.
    std::optional<EnvelopeValue> stressB, safetyFactor;
    // The smallest depth: the rotation point nearest the top, where the shaft leaves the least soil
    // above it pushing back.
    std::optional<EnvelopeValue> zeroStressDepth;
};

LoadEnvelope EnvelopeOf(std::span<const CaseResult> results);

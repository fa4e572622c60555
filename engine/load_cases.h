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
#include "engine/case_evaluation.h"
#include "engine/case_kind.h"
#include "engine/profiles.h"

// One case's loads as typed (UTF-8): they replace the H, M and N of the eighteen texts.
struct CaseLoads {
    std::string H, M, N;
    CaseKind kind = CaseKind::Service;
};

// A case's result is its one evaluation.
using CaseResult = CaseEvaluation;

struct LoadCaseOptions {
    unsigned threads = 0;  // 0: one per core; otherwise at most this many
    EvaluationSettings evaluation;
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
    BaseEdge edge = BaseEdge::A;  // for the base stresses: the edge where that case reaches it
};

// Each entry is absent when no case solved (or, for the depth and the safety factor, when no case has
// one). Among cases that give equal values the first case governs. Every solved case takes part,
// whatever its kind: these are the quantities; the verdicts come from the checks' envelope.
struct LoadEnvelope {
    // The case's own signed value of largest magnitude; for the three profiles, the scans' magnitudes,
    // as the notable values show them.
    std::optional<EnvelopeValue> rotationDegrees, topDisplacement, settlement, maxMoment, maxShear, maxStress;
    // The largest and the smallest edge stress of the base, each with its case and edge.
    std::optional<EnvelopeValue> maxBaseStress, minBaseStress;
    // The least safety factor.
    std::optional<EnvelopeValue> safetyFactor;
    // The smallest depth: the rotation point nearest the top, where the shaft leaves the least soil
    // above it pushing back.
    std::optional<EnvelopeValue> zeroStressDepth;
};

LoadEnvelope EnvelopeOf(std::span<const CaseResult> results);

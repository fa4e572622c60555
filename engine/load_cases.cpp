// Load cases solved each in a state of its own, as the design study solves its values: the cases do not
// depend on one another, so the order in which threads take them changes nothing in the results.

#include "engine/load_cases.h"

#include <atomic>
#include <cmath>
#include <exception>

#include "engine/checked.h"
#include "engine/worker_threads.h"

namespace {

constexpr std::size_t kHText = 15, kMText = 16, kNText = 17;  // in CaissonInput order

CaseResult SolveCase(std::array<std::string, 18> texts, const CaseLoads& loads, char decimalSeparator,
                     const EvaluationSettings& settings) {
    texts[kHText] = loads.H;
    texts[kMText] = loads.M;
    texts[kNText] = loads.N;
    return EvaluateCase(texts, decimalSeparator, loads.kind, settings);
}

// Keeps the first case among equals: a later case governs only when strictly worse.
void Govern(std::optional<EnvelopeValue>& entry, Extended value, std::size_t caseIndex, bool worse,
            Extended depth = 0) {
    if (!entry || worse) {
        entry = EnvelopeValue{value, caseIndex, depth};
    }
}

void LargestMagnitude(std::optional<EnvelopeValue>& entry, Extended value, std::size_t caseIndex,
                      Extended depth = 0) {
    Govern(entry, value, caseIndex, entry && std::fabs(value) > std::fabs(entry->value), depth);
}

void Smallest(std::optional<EnvelopeValue>& entry, Extended value, std::size_t caseIndex) {
    if (IsApplicable(value)) {
        Govern(entry, value, caseIndex, entry && value < entry->value);
    }
}

void Edge(std::optional<EnvelopeValue>& entry, EdgeStress stress, std::size_t caseIndex, bool worse) {
    if (!entry || worse) {
        entry = EnvelopeValue{stress.value, caseIndex, 0, stress.edge};
    }
}

}  // namespace

std::vector<CaseResult> SolveLoadCases(const std::array<std::string, 18>& texts,
                                       std::span<const CaseLoads> cases, char decimalSeparator,
                                       const LoadCaseOptions& options) {
    std::vector<CaseResult> results(cases.size());
    std::atomic<std::size_t> next{0};
    // Cases cost about the same, so they are handed out one at a time.
    auto work = [&](std::exception_ptr& error) noexcept {
        try {
            for (std::size_t i = next.fetch_add(1, std::memory_order_relaxed); i < cases.size();
                 i = next.fetch_add(1, std::memory_order_relaxed)) {
                results[i] = SolveCase(texts, cases[i], decimalSeparator, options.evaluation);
            }
        } catch (...) {
            error = std::current_exception();  // memory exhausted: handed to the caller after the join
        }
    };
    const unsigned threads = WorkerThreadCount(options.threads, cases.size());
    std::vector<std::exception_ptr> errors(threads);
    RunOnWorkerThreads(threads, [&](unsigned t) { work(errors[t]); });
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
    return results;
}

LoadEnvelope EnvelopeOf(std::span<const CaseResult> results) {
    LoadEnvelope envelope;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CaseResult& r = results[i];
        if (r.failure != CaseFailure::None) {
            continue;
        }
        const CaissonSolution& s = r.state.solution;
        LargestMagnitude(envelope.rotationDegrees, r.rotationDegrees, i);
        LargestMagnitude(envelope.topDisplacement, s.TopDisplacement, i);
        LargestMagnitude(envelope.settlement, s.Settlement, i);
        const EdgeStress larger = LargerEdgeStress(s), smaller = SmallerEdgeStress(s);
        Edge(envelope.maxBaseStress, larger, i,
             envelope.maxBaseStress && larger.value > envelope.maxBaseStress->value);
        Edge(envelope.minBaseStress, smaller, i,
             envelope.minBaseStress && smaller.value < envelope.minBaseStress->value);
        LargestMagnitude(envelope.maxMoment, r.maxMoment->value, i, r.maxMoment->depth);
        LargestMagnitude(envelope.maxShear, r.maxShear->value, i, r.maxShear->depth);
        LargestMagnitude(envelope.maxStress, r.maxStress->value, i, r.maxStress->depth);
        Smallest(envelope.safetyFactor, s.SafetyFactor, i);
        Smallest(envelope.zeroStressDepth, s.ZeroStressDepth, i);
    }
    return envelope;
}

#pragma once
// Sizing a building's caissons: each pillar gets the caisson of least concrete, on a grid of shaft and base
// diameters with the bell at the steepest angle allowed, that passes every one of its load cases under
// every check asked, each case under its kind. A pillar whose geometry the engineer fixed is checked, not
// resized. Pure and thread-safe: every case is evaluated in a state of its own by the one evaluation, so
// the pillars are spread over the cores.
//
// The answer is the one an exhaustive search of the grid gives: the candidates are taken in order of
// volume (ties: smaller Df, then smaller Db) and the first that passes is the answer. The shortcuts keep
// that exact: a base too small for the heaviest service load (its mean stress worked out from the shape)
// is rejected before any case is solved; a candidate is left at its first failing case, the cases asked
// in the order the last candidates failed them; and the checks that need no scan of the shaft are asked
// of every case before the shaft's concrete is scanned in any.

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/caisson.h"
#include "engine/case_evaluation.h"
#include "engine/case_kind.h"
#include "engine/design_checks.h"

struct CaissonGeometry {
    Extended Df = 0, Db = 0, s = 0;  // m
    friend bool operator==(const CaissonGeometry&, const CaissonGeometry&) = default;
};

// The grid of candidates: Df from the least shaft diameter the limits allow to maxDf, Db from Df to maxDb,
// both in steps of `step`, each value the decimal itself, not a running sum; s the least height that
// keeps the bell at the limits' angle, rounded up to `sRounding`.
struct SizingGrid {
    Extended maxDf = 3, maxDb = 6, step = 0.05L;  // m
    Extended sRounding = 0.01L;                   // m: 0,01 or 0,05
};

// One caisson of the grid with its concrete volume (m³) for the pillar's L and d.
struct SizingCandidate {
    CaissonGeometry geometry;
    Extended volume = 0;
};

// The least bell height (m) for these diameters at the limit's angle, rounded up to the step; 0 when
// Db ≤ Df.
Extended BellHeightFor(Extended Df, Extended Db, Extended minAngleDegrees, Extended sRounding);

// The grid's candidates for a pillar of length L and foot d, in the order the search takes them: by
// volume, then Df, then Db. A candidate whose s exceeds the bell-height limit, or whose s + d reaches L,
// is none.
std::vector<SizingCandidate> SizingCandidates(const SizingGrid& grid, const CheckLimits& limits, Extended d,
                                              Extended L);

// Which checks a caisson must pass; the default is every check but the shaft's tension, which calls for
// reinforcement rather than a larger caisson and is reported apart.
using SizingChecks = std::array<bool, kCheckCount>;
SizingChecks DefaultSizingChecks();

// One load case of a pillar, in kgf and kgf·m.
struct PillarLoads {
    Extended H = 0, M = 0, N = 0;
    CaseKind kind = CaseKind::Service;
};

struct SizingPillar {
    CaissonInput base{};  // the pillar's soil, materials, L and d; Df, Db, s, H, M and N are replaced
    std::vector<PillarLoads> cases;
    std::optional<Extended> tadm;          // kgf/cm²; absent when not typed
    std::optional<CaissonGeometry> fixed;  // the engineer's caisson: checked, not resized
};

struct SizingSettings {
    SizingGrid grid;
    CheckLimits limits;
    SizingChecks checks = DefaultSizingChecks();
    unsigned scanSteps = 1000;  // the resolution of the moment's scan, as the windows use
};

enum class SizingStatus {
    Sized,        // the least-volume passing candidate
    Fixed,        // the engineer's geometry, checked (it may fail)
    NoSolution,   // no candidate passes: checked at the largest caisson of the grid
    NoCandidate,  // the grid has no caisson for this L and d (or the pillar has no case)
    Cancelled,    // not sized: the sizing was cancelled first
};

// A check some case fails, with the case that fails it worst; no case for a soil check failed because no
// case is a service case.
struct FailingCheck {
    CheckKey key{};
    std::optional<std::size_t> caseIndex;
    friend bool operator==(const FailingCheck&, const FailingCheck&) = default;
};

struct PillarSizing {
    SizingStatus status = SizingStatus::Cancelled;
    CaissonGeometry geometry;  // meaningful unless NoCandidate or Cancelled
    Extended volume = 0;       // m³, the solver's Volume of that caisson
    // Every case evaluated at that caisson (the checks' scope: the moment's scan), in the pillar's order.
    std::vector<CaseEvaluation> cases;
    // The checks' envelope over the cases, and the asked checks it fails, in the table's order.
    std::array<CheckEnvelopeRow, kCheckCount> envelope{};
    std::vector<FailingCheck> failing;
    // The case closest to failing, or failing worst: of the asked checks that depend on the loads, the one
    // used most (value over limit, or limit over value), and its governing case.
    std::optional<std::size_t> governingCase;
    // The shaft in tension in some case (the first such case), whatever the checks asked.
    std::optional<std::size_t> tensionCase;

    bool hasGeometry() const {
        return status != SizingStatus::NoCandidate && status != SizingStatus::Cancelled;
    }
    bool passes() const { return hasGeometry() && failing.empty(); }
};

// The pillar's cases at one caisson, judged under the asked checks. The building's checks use it, and so
// does the exhaustive search a test compares the sizing with.
PillarSizing CheckPillarAt(const SizingPillar& pillar, const CaissonGeometry& geometry,
                           const SizingSettings& settings);

// One pillar: its fixed geometry checked, or the search. `cancel`, when set by another thread, stops the
// search between candidates (the result is then Cancelled).
PillarSizing SizePillar(const SizingPillar& pillar, const SizingSettings& settings,
                        const std::atomic<bool>* cancel = nullptr);
// The same over candidates made already (SizingCandidates for the pillar's d and L), shared by pillars.
PillarSizing SizePillar(const SizingPillar& pillar, const SizingSettings& settings,
                        std::span<const SizingCandidate> candidates,
                        const std::atomic<bool>* cancel = nullptr);

struct BuildingSizingOptions {
    unsigned threads = 0;  // 0: one per core
    const std::atomic<bool>* cancel = nullptr;
    // Called on a worker thread as each pillar finishes (its index); must be thread-safe.
    std::function<void(std::size_t)> finished;
};

// Every pillar, handed out one at a time to the cores; the results in the pillars' order. Pillars not
// finished when `cancel` is set are Cancelled; those done are kept.
std::vector<PillarSizing> SizePillars(std::span<const SizingPillar> pillars, const SizingSettings& settings,
                                      const BuildingSizingOptions& options = {});

#pragma once
// The design study: one of L, Df or Db takes each value of a list while every other input stays as
// typed; each value is solved in its own state, tested against the chosen criteria and costed, and the
// passing value with the smallest volume is recommended. Pure and thread-safe: it never reads or writes
// CurrentCaisson(), so the values can be spread over the cores.
//
// A long caisson (Z > 4) still solves and fills every quantity, so its row carries the solution's values
// and every criterion is tested on them (it fails the short-caisson test when that is asked for). It gets
// no profile scans: the rigid-body profiles do not describe a long caisson and the program never shows
// them for one, so a study does not either.
//
// With several load cases a value passes only when it passes for every case: each case is evaluated
// alone, exactly as a one-case study evaluates its value, and the row keeps for each figure the value
// of the case it is worst for, and which case that is.

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/caisson.h"
#include "engine/case_evaluation.h"
#include "engine/load_cases.h"
#include "engine/profiles.h"
#include "engine/sweep_bell.h"
#include "engine/sweep_criteria.h"

enum class SweepQuantity { L, Df, Db };

// Index of the quantity's text among the eighteen typed texts (CaissonInput order).
std::size_t SweepFieldIndex(SweepQuantity quantity);

// The typed inputs a study starts from, every text parsed by the one parsing rule except the varied
// quantity's own, which the sweep replaces and so may be anything (even empty).
struct SweepBase {
    CaissonInput input{};                 // the varied quantity is left 0
    std::optional<std::size_t> badField;  // the first text that does not parse, in CaissonInput order
    bool ok() const { return !badField; }
};
SweepBase ParseSweepBase(const std::array<std::string, 18>& texts, char decimalSeparator,
                         SweepQuantity quantity);

struct SweepOptions {
    std::optional<Extended> concretePrice;  // per m³; cost = Volume × price
    unsigned threads = 0;                   // 0: one per core; otherwise at most this many
    unsigned scanSteps = 1000;              // the resolution of the scans, as the results window uses
    // Set by another thread when the sweep's answer is no longer wanted (its fields changed again): the
    // values not begun yet are left unsolved and the result says it was cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // Set: a study of Db or Df gives each value the bell height that keeps this steepness (a study of L
    // leaves s as typed). Unset: s stays as typed whatever the diameters.
    std::optional<KeptBell> keptBell;
};

// One load case's H, M and N, which replace the base input's.
struct SweepLoads {
    Extended H = 0, M = 0, N = 0;
    CaseKind kind = CaseKind::Service;
};

// The cases' typed loads parsed by the one parsing rule; the first case whose loads do not parse.
struct SweepCases {
    std::vector<SweepLoads> loads;
    std::optional<std::size_t> badCase;
    bool ok() const { return !badCase; }
};
SweepCases ParseSweepCases(std::span<const CaseLoads> cases, char decimalSeparator);

enum class SweepFailure {
    None,
    Solve,    // the solver fails for this value, as SolveCaisson would
    Results,  // the solve succeeds but a result derived from it fails: the rotation in degrees, a scan
              // of the profiles, the cost, or a criterion whose limit leaves the extended range
};

// The case (index into the cases) whose figure a row shows, for each figure that depends on the loads:
// the least safety factor, the largest and the least edge stress of the base, the largest magnitudes of
// the top displacement, the rotation and the three profiles. The soil's figures (safety factor, base
// stresses, top displacement) come from service cases only. Z, the volume and the cost are the same
// for every case. Among cases that give equal figures the first one governs.
inline constexpr std::size_t kNoGoverningCase = std::size_t(-1);  // a soil figure no service case gives

struct SweepGoverning {
    std::size_t Z = 0, SafetyFactor = 0, MaxBaseStress = 0, MinBaseStress = 0, TopDisplacement = 0,
                RotationDegrees = 0, maxMoment = 0, maxShear = 0, maxStress = 0;
    friend bool operator==(const SweepGoverning&, const SweepGoverning&) = default;
};

// One value of the study. When failure is not None only value, failure and failureCase mean anything:
// every number is 0, nothing passes and no criterion is listed. A soil figure no case gives (only
// ultimate cases, or no lateral load for the safety factor) is kNotApplicable.
struct SweepRow {
    Extended value = 0;
    Extended s = 0;  // the bell height this value was solved with, also when it failed
    SweepFailure failure = SweepFailure::None;
    Extended Z = 0, SafetyFactor = 0, TopDisplacement = 0, RotationDegrees = 0, Volume = 0;
    EdgeStress MaxBaseStress, MinBaseStress;
    // ScanMaxAbs of the three profiles, as the notable values show them; absent for a long caisson.
    std::optional<ScanResult> maxMoment, maxShear, maxStress;
    std::optional<Extended> cost;  // present when a price is given
    bool passes = false;
    std::vector<Criterion> failing;       // failed by at least one case, in the order of Criterion
    std::vector<CheckKey> failingChecks;  // the design checks asked for that a case fails, in table order
    std::vector<std::size_t> failingCheckCases;  // for each of failingChecks, the first case failing it
    SweepGoverning governing;                    // all 0 with one case
    std::size_t failureCase = 0;                 // the first case whose evaluation failed
};

// The case that fails `criterion` worst in a row that fails it: the case governing its figure (each
// criterion is a bound on one figure, so the worst figure fails whenever any case fails);
// kNoGoverningCase for a soil criterion failed for want of a service case.
std::size_t FailingCase(const SweepRow& row, Criterion criterion);

// One case at one value: the input solved in its own state, scanned, costed and tested. Every row of a
// study, whatever its number of cases, is made of these.
SweepRow EvaluateSweepCase(const CaissonInput& input, CaseKind kind, const SweepCriteria& criteria,
                           const SweepOptions& options);

struct SweepResult {
    std::vector<SweepRow> rows;              // one per value, in the order of the values
    std::optional<std::size_t> recommended;  // index into rows: the passing value with the smallest
                                             // volume; among equal volumes the smallest value
    // The criteria failed by every value that solved: why nothing passes. Empty when a value passes or
    // when no value solved.
    std::vector<Criterion> failingEverywhere;
    // Likewise the design checks asked for, in the order of the checks' table.
    std::vector<CheckKey> checksFailingEverywhere;
    // The decimals that write every value exactly (a value of 0,45 needs 2): the study shows each value
    // with these, so what it shows reads back as what it checked.
    unsigned valueDecimals = 0;
    bool cancelled = false;    // stopped by SweepOptions::cancel: the rows mean nothing
    bool bellFollows = false;  // s follows the varied diameter: the rows' s differ, so they are shown
};

// Every value under every case: the cases' loads replace the base's H, M and N (no cases: the base's
// own loads are the one case).
SweepResult RunSweep(const CaissonInput& base, std::span<const SweepLoads> cases, SweepQuantity quantity,
                     std::span<const Extended> values, const SweepCriteria& criteria,
                     const SweepOptions& options = {});
// The study of one case, the base's loads.
SweepResult RunSweep(const CaissonInput& base, SweepQuantity quantity, std::span<const Extended> values,
                     const SweepCriteria& criteria, const SweepOptions& options = {});

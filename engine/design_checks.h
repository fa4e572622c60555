#pragma once
// The checks a reviewer makes of a short caisson against the rules of practice: the bell's shape, the
// shaft's diameter, the stresses under the base, how much of the base stays compressed and the stress in
// the plain-concrete shaft. Each one a pure function of the solved state, the largest moment along the
// shaft, the allowable stress and the project's limits; the limits are the engineer's, these are defaults.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/caisson.h"
#include "engine/case_kind.h"
#include "engine/constants.h"
#include "engine/profiles.h"

// In the order of the table.
enum class CheckKey {
    ShaftDiameter,   // Df ≥ limit (m)
    BellHeight,      // s ≤ limit (m)
    FootStep,        // d ≥ limit (m)
    BellAngle,       // atan(s / ((Db − Df)/2)) ≥ limit (degrees)
    MeanBaseStress,  // (N + CaissonWeight + SoilWeight) / BaseArea ≤ factor × Tadm (kgf/m²)
    EdgeBaseStress,  // max(StressA, StressB) ≤ factor × Tadm (kgf/m²)
    CompressedBase,  // compressed share of the base's circle ≥ limit (0–1)
    ShaftCompression,  // concrete stress at the largest moment ≤ 0,85 · fck / (γf · γc), ELU: / γc (kgf/m²)
    ShaftTension,  // least concrete stress at the largest moment ≥ limit (kgf/m²)
    ShortCaisson,  // Z ≤ limit
    SafetyFactor,  // SafetyFactor ≥ limit
};
inline constexpr std::size_t kCheckCount = 11;

// Whether a check's value must reach its limit from above or stay below it. The limit itself passes.
enum class CheckBound { AtLeast, AtMost };
CheckBound BoundOf(CheckKey key);

// The project's limits, in the units a user types them; the defaults are common Brazilian practice.
struct CheckLimits {
    Extended minShaftDiameter = 0.9L;  // m: workers go down the shaft to open the bell
    Extended maxBellHeight = 1.8L;     // m
    Extended minFootStep = 0.2L;       // m
    Extended minBellAngle = 60;        // degrees from the horizontal
    Extended meanStressFactor = 1;     // of Tadm
    Extended edgeStressFactor = 1.3L;  // of Tadm
    Extended minCompressedShare = kTwoThirds;
    Extended fck = 200;                   // kgf/cm²
    Extended gammaF = 1.4L;               // load factor
    Extended gammaC = 1.8L;               // concrete factor of a plain-concrete shaft cast in the ground
    Extended longDurationFactor = 0.85L;  // of fck, for loads that last
    Extended minShaftStress = 0;          // kgf/cm²: 0 allows no tension in the unreinforced shaft
    Extended maxZ = 4;
    Extended minSafetyFactor = 1.5L;
    friend bool operator==(const CheckLimits&, const CheckLimits&) = default;
};

// NotApplicable: the check does not judge this case (a soil check under ultimate loads, the safety factor
// of a case with no lateral load); it neither passes nor fails the case.
enum class CheckStatus { Passes, Fails, NotComputable, NotApplicable };

// Why a check fails in a way of its own, or why it cannot be computed.
enum class CheckNote {
    None,
    NoSolution,         // nothing solved, or the value's arithmetic fails
    NoAllowableStress,  // Tadm empty or not a number
    BaseSmallerThanShaft,
    ShaftInTension,
    UltimateCase,   // not applicable: the soil is judged under service loads only
    NoLateralLoad,  // not applicable: nothing overturns the caisson
    NoServiceCase,  // a soil check failed because no case is a service case
};

// Whether a check judges the soil, and so applies to service cases only.
bool JudgesSoil(CheckKey key);

// A section of the shaft: its depth (m), the bending moment there (kgm) and the normal force (kgf).
struct ShaftSection {
    Extended depth = 0, moment = 0, normal = 0;
    friend bool operator==(const ShaftSection&, const ShaftSection&) = default;
};

struct CheckResult {
    CheckKey key{};
    std::optional<Extended> value;  // in the units of CheckKey's comment
    std::optional<Extended> limit;  // likewise; absent when it cannot be computed
    CheckStatus status = CheckStatus::NotComputable;
    CheckNote note = CheckNote::NoSolution;
    // A bell angle that fails: the least s that reaches the limit with this Db, and the largest Db that
    // reaches it with this s.
    std::optional<Extended> minBellHeight, maxBaseDiameter;
    // The shaft's tension: where it is judged, so a designer can reinforce that section.
    std::optional<ShaftSection> section;
};

struct CheckSubject {
    const CaissonState* state = nullptr;  // null when nothing solved
    std::optional<ScanResult> maxMoment;  // the scan's largest |moment| (kgm) and its depth
    std::optional<Extended> tadm;         // kgf/cm²; absent when not typed or not a number
    CaseKind kind = CaseKind::Service;
};

std::array<CheckResult, kCheckCount> RunDesignChecks(const CheckSubject& subject, const CheckLimits& limits);
// The checks of nothing solved: every one NotComputable. Made once, so a value that starts empty costs nothing.
const std::array<CheckResult, kCheckCount>& UnsolvedChecks();

// The share (0–1) of a circular base that stays compressed when the stress varies linearly across it
// from stressA at one edge to stressB at the opposite one; compression is positive.
Extended CompressedShare(Extended stressA, Extended stressB);

// The bell's angle with the horizontal in degrees: 90 without a bell (Db = Df); absent when Db < Df.
std::optional<Extended> BellAngleDegrees(const CaissonInput& input);

// One row of the checks' envelope over every load case.
struct CheckEnvelopeRow {
    // The governing case's result: of the cases the check applies to and that compute it, the one whose value
    // lies furthest on the failing side of the limit (a failure without a value before any value); the first
    // case wins a tie. Without any case computing it, the first applicable case's result; without any case it
    // applies to, NotApplicable, or for a soil check with no service case among the cases, a failure
    // (NoServiceCase).
    CheckResult result;
    std::optional<std::size_t> caseIndex;  // the governing case; absent when no case computes the check
    bool dependsOnLoads = true;            // false for the geometry and Z: every case gives the one value
    std::vector<std::size_t> notComputed;  // the cases it applies to that cannot compute it while another can
    // Every case it applies to passes (or it applies to none).
    bool passesEvery() const {
        return (result.status == CheckStatus::Passes || result.status == CheckStatus::NotApplicable) &&
               notComputed.empty();
    }
};

// Whether a check's value changes with the loads; the shaft's and the bell's shape and Z do not.
bool DependsOnLoads(CheckKey key);

// The envelope of the checks of every case, in the order of the table; `perCase` and `kinds` in the order
// of the cases (no kinds: every case a service case).
std::array<CheckEnvelopeRow, kCheckCount> CheckEnvelope(
    std::span<const std::array<CheckResult, kCheckCount>> perCase, std::span<const CaseKind> kinds = {});

// A case's verdict is its checks' verdict: it passes when every check but the shaft's tension passes or
// does not apply. Tension asks for reinforcement, not a larger caisson, so it is reported apart.
bool CountsInVerdict(CheckKey key);
bool PassesChecks(const std::array<CheckResult, kCheckCount>& checks);

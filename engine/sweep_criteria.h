#pragma once
// The tests a design study applies to each solved value, each one optional, and the one comparison of
// the base stress with the allowable stress that the notable values table also makes.

#include <array>
#include <optional>
#include <vector>

#include "engine/caisson.h"
#include "engine/design_checks.h"

// In the order a verdict lists them.
enum class Criterion {
    ShortCaisson,     // Z ≤ the project's largest Z
    SafetyFactor,     // SafetyFactor ≥ the minimum
    BaseStress,       // the larger edge stress / 10000 ≤ the project's edge factor × Tadm (kgf/cm²)
    TopDisplacement,  // |TopDisplacement| × 1000 ≤ the limit in mm
    NoUplift,         // the smaller edge stress ≥ 0
};

// Whether a criterion judges the soil, and so applies to service cases only.
bool IsSoilCriterion(Criterion criterion);

// Every test is off unless asked for. The limits are the project's (checkLimits), the same that judge
// the "Verificações" tab and the export.
struct SweepCriteria {
    bool shortCaisson = false;
    std::optional<Extended> minSafetyFactor;
    std::optional<Extended> allowableStress;  // Tadm, kgf/cm²
    std::optional<Extended> maxTopDisplacementMm;
    bool noUplift = false;
    // The design checks asked for, by CheckKey, judged against these limits; one that fails or cannot
    // be judged (no Tadm for a stress check, no moment scan for a long caisson) keeps the value out.
    std::array<bool, kCheckCount> designChecks{};
    CheckLimits checkLimits;
    // Tadm (kgf/cm²) of the stress checks: apart from allowableStress, since the base stress criterion
    // can be off while a stress check is asked for.
    std::optional<Extended> checksTadm;
};

// The checks a study asks for unless told otherwise: the shape of the shaft and of the bell, which no
// load changes and which an engineer may not build otherwise.
std::array<bool, kCheckCount> GeometricDesignChecks();

// The larger edge stress / 10000 ≤ factor × tadm, computed as the notable values table computes its
// "Aumente Base" test, so both always agree on the boundary. Fails (throws ArithmeticFailure) when
// factor × tadm leaves the extended range.
bool BaseStressWithinAllowable(const CaissonState& state, Extended tadm, Extended factor = 1.3L);

// The soil criteria asked for, in the order of Criterion.
std::vector<Criterion> SoilCriteriaAsked(const SweepCriteria& criteria);

// The criteria the solved state fails, in the order of Criterion; empty when it passes them all. The
// soil's criteria judge service cases only. The displacement limit applies to the magnitude: a load in
// the other direction moves the top as far. A case with no lateral load has no safety factor to fail.
// Fails (throws ArithmeticFailure) when a limit or the displacement in mm leaves the extended range.
std::vector<Criterion> FailingCriteria(const CaissonState& state, CaseKind kind,
                                       const SweepCriteria& criteria);
inline std::vector<Criterion> FailingCriteria(const CaissonState& state, const SweepCriteria& criteria) {
    return FailingCriteria(state, CaseKind::Service, criteria);
}

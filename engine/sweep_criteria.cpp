// The tests of a design study on one solved state.

#include "engine/sweep_criteria.h"

#include <cmath>

#include "engine/checked.h"

bool BaseStressWithinAllowable(const CaissonState& state, Extended tadm) {
    return !((Checked(state.solution.StressA) / 10000).value() > (Checked(1.3L) * tadm).value());
}

std::array<bool, kCheckCount> GeometricDesignChecks() {
    std::array<bool, kCheckCount> checks{};
    for (const CheckKey key :
         {CheckKey::ShaftDiameter, CheckKey::BellHeight, CheckKey::FootStep, CheckKey::BellAngle}) {
        checks[std::size_t(key)] = true;
    }
    return checks;
}

std::vector<Criterion> FailingCriteria(const CaissonState& state, const SweepCriteria& criteria) {
    const CaissonSolution& s = state.solution;
    std::vector<Criterion> failing;
    if (criteria.shortCaisson && !IsShortCaisson(state)) {
        failing.push_back(Criterion::ShortCaisson);
    }
    if (criteria.minSafetyFactor && !(s.SafetyFactor >= *criteria.minSafetyFactor)) {
        failing.push_back(Criterion::SafetyFactor);
    }
    if (criteria.allowableStress && !BaseStressWithinAllowable(state, *criteria.allowableStress)) {
        failing.push_back(Criterion::BaseStress);
    }
    if (criteria.maxTopDisplacementMm &&
        !((Checked(std::fabs(s.TopDisplacement)) * 1000).value() <= *criteria.maxTopDisplacementMm)) {
        failing.push_back(Criterion::TopDisplacement);
    }
    if (criteria.noUplift && !(s.StressB >= 0)) {
        failing.push_back(Criterion::NoUplift);
    }
    return failing;
}

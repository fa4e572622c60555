// The tests of a design study on one solved state.

#include "engine/sweep_criteria.h"

#include <cmath>

#include "engine/case_evaluation.h"
#include "engine/checked.h"
#include "engine/constants.h"

// Equality passes. With tadm 4 and factor 1.3 the limit is 5.2 kgf/cm²: an edge stress of 50000
// becomes 5 and passes, 53000 becomes 5.3 and fails.
bool BaseStressWithinAllowable(const CaissonState& state, Extended tadm, Extended factor) {
    const Extended larger = LargerEdgeStress(state.solution).value;
    return !((Checked(larger) / kSquareCentimetresPerSquareMetre).value() > (Checked(factor) * tadm).value());
}

// A criterion added to the enum counts as a soil one unless it is excluded here.
bool IsSoilCriterion(Criterion criterion) {
    return criterion != Criterion::ShortCaisson;
}

std::vector<Criterion> SoilCriteriaAsked(const SweepCriteria& criteria) {
    std::vector<Criterion> asked;
    if (criteria.minSafetyFactor) {
        asked.push_back(Criterion::SafetyFactor);
    }
    if (criteria.allowableStress) {
        asked.push_back(Criterion::BaseStress);
    }
    if (criteria.maxTopDisplacementMm) {
        asked.push_back(Criterion::TopDisplacement);
    }
    if (criteria.noUplift) {
        asked.push_back(Criterion::NoUplift);
    }
    return asked;
}

std::array<bool, kCheckCount> GeometricDesignChecks() {
    std::array<bool, kCheckCount> checks{};
    for (const CheckKey key :
         {CheckKey::ShaftDiameter, CheckKey::BellHeight, CheckKey::FootStep, CheckKey::BellAngle}) {
        // The key's numeric value is the index, so each key listed must stay below kCheckCount.
        checks[std::size_t(key)] = true;
    }
    return checks;
}

std::vector<Criterion> FailingCriteria(const CaissonState& state, CaseKind kind,
                                       const SweepCriteria& criteria) {
    const CaissonSolution& s = state.solution;
    std::vector<Criterion> failing;
    // Written as a negated bound so that a Z that is not a number fails too.
    if (criteria.shortCaisson && !(s.Z <= criteria.checkLimits.maxZ)) {
        failing.push_back(Criterion::ShortCaisson);
    }
    // A case of any other kind can fail only the test above.
    if (kind != CaseKind::Service) {
        return failing;
    }
    // A safety factor that does not apply is skipped before the comparison, so its marker value is
    // never measured against the minimum.
    if (criteria.minSafetyFactor && IsApplicable(s.SafetyFactor) &&
        !(s.SafetyFactor >= *criteria.minSafetyFactor)) {
        failing.push_back(Criterion::SafetyFactor);
    }
    if (criteria.allowableStress &&
        !BaseStressWithinAllowable(state, *criteria.allowableStress, criteria.checkLimits.edgeStressFactor)) {
        failing.push_back(Criterion::BaseStress);
    }
    // Metres become millimetres: a displacement of -0.012 counts as 12 and fails a limit of 10.
    if (criteria.maxTopDisplacementMm &&
        !((Checked(std::fabs(s.TopDisplacement)) * 1000).value() <= *criteria.maxTopDisplacementMm)) {
        failing.push_back(Criterion::TopDisplacement);
    }
    // An edge stress of exactly zero still passes.
    if (criteria.noUplift && !(SmallerEdgeStress(s).value >= 0)) {
        failing.push_back(Criterion::NoUplift);
    }
    return failing;
}

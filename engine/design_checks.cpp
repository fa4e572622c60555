// The design checks of a solved short caisson.

#include "engine/design_checks.h"

#include <algorithm>
#include <cmath>

#include "engine/checked.h"

namespace {

Extended Degrees(Extended radians) {
    return (Checked(radians) * 180 / kPi).value();
}

Extended Radians(Extended degrees) {
    return (Checked(degrees) * kPi / 180).value();
}

bool Within(CheckKey key, Extended value, Extended limit) {
    return BoundOf(key) == CheckBound::AtLeast ? value >= limit : value <= limit;
}

CheckResult Judged(CheckKey key, Extended value, Extended limit, CheckNote failing = CheckNote::None) {
    CheckResult result{key, value, limit, CheckStatus::Passes, CheckNote::None, {}, {}, {}};
    if (!Within(key, value, limit)) {
        result.status = CheckStatus::Fails;
        result.note = failing;
    }
    return result;
}

CheckResult NotComputable(CheckKey key, CheckNote why, std::optional<Extended> limit = {}) {
    return {key, std::nullopt, limit, CheckStatus::NotComputable, why, {}, {}, {}};
}

// Runs one check's arithmetic; a value that leaves the extended range or divides by zero cannot be judged.
template <typename Compute>
CheckResult Guarded(CheckKey key, Compute compute) {
    try {
        return compute();
    } catch (const ArithmeticFailure&) {
        return NotComputable(key, CheckNote::NoSolution);
    }
}

CheckResult BellAngle(const CaissonInput& in, const CheckLimits& limits) {
    const std::optional<Extended> angle = BellAngleDegrees(in);
    if (!angle) {
        CheckResult result =
            NotComputable(CheckKey::BellAngle, CheckNote::BaseSmallerThanShaft, limits.minBellAngle);
        result.status = CheckStatus::Fails;
        return result;
    }
    CheckResult result = Judged(CheckKey::BellAngle, *angle, limits.minBellAngle);
    if (result.status == CheckStatus::Fails && in.Db > in.Df && limits.minBellAngle > 0 &&
        limits.minBellAngle < 90) {
        const Checked slope = std::tan(Radians(limits.minBellAngle));
        result.minBellHeight = ((Checked(in.Db) - in.Df) / 2 * slope).value();
        if (in.s > 0) {  // a flat cone has no base wider than the shaft that passes
            result.maxBaseDiameter = (Checked(in.Df) + Checked(in.s) * 2 / slope).value();
        }
    }
    return result;
}

// The concrete of the shaft at the depth of the largest moment, on its section (also where that depth
// lies in the bell, which only makes the check safer): the axial stress and the bending stress at the edge.
struct ShaftStresses {
    Extended compression, tension;
};

// Under ultimate loads the loads already carry their factor; the shaft's own weight takes it here.
ShaftStresses ShaftStressesAt(const CaissonState& state, const ScanResult& maxMoment, CaseKind kind,
                              const CheckLimits& limits) {
    const CaissonInput& in = state.input;
    const Checked area = Square(in.Df) * kPiOver4;
    const Checked bending = Abs(maxMoment.value) * (Checked(in.Df) / 2) / state.solution.Inertia;
    const Checked weightFactor = kind == CaseKind::Ultimate ? Checked(limits.gammaF) : Checked(1);
    const Checked compression =
        (Checked(in.N) + weightFactor * in.Pv * area * maxMoment.depth) / area + bending;
    const Checked tension = Checked(in.N) / area - bending;
    return {compression.value(), tension.value()};
}

// 0,85 · fck / (γf · γc) against service loads, 0,85 · fck / γc against design loads (kgf/m²).
Extended ShaftCompressionLimit(CaseKind kind, const CheckLimits& limits) {
    const Checked resistance =
        Checked(limits.longDurationFactor) * limits.fck * kSquareCentimetresPerSquareMetre;
    return (kind == CaseKind::Ultimate ? resistance / limits.gammaC
                                       : resistance / (Checked(limits.gammaF) * limits.gammaC))
        .value();
}

CheckResult NotApplicable(CheckKey key, CheckNote why) {
    return {key, std::nullopt, std::nullopt, CheckStatus::NotApplicable, why, {}, {}, {}};
}

}  // namespace

CheckBound BoundOf(CheckKey key) {
    switch (key) {
        case CheckKey::BellHeight:
        case CheckKey::MeanBaseStress:
        case CheckKey::EdgeBaseStress:
        case CheckKey::ShaftCompression:
        case CheckKey::ShortCaisson:
            return CheckBound::AtMost;
        default:
            return CheckBound::AtLeast;
    }
}

Extended CompressedShare(Extended stressA, Extended stressB) {
    const Extended high = std::max(stressA, stressB), low = std::min(stressA, stressB);
    if (low >= 0) {
        return 1;
    }
    if (high <= 0) {
        return 0;
    }
    // The neutral line across the circle of unit radius, at t from the centre towards the tension edge's
    // opposite: the compressed part is the segment beyond it.
    const Checked t = -(Checked(high) + low) / (Checked(high) - low);
    const Extended tv = std::clamp(t.value(), -1.0L, 1.0L);
    return (std::acos(tv) - tv * std::sqrt(1 - tv * tv)) / kPi;
}

std::optional<Extended> BellAngleDegrees(const CaissonInput& input) {
    if (input.Db < input.Df) {
        return std::nullopt;
    }
    if (input.Db == input.Df) {
        return 90;
    }
    const Checked halfWidth = (Checked(input.Db) - input.Df) / 2;
    return Degrees(std::atan2(input.s, halfWidth.value()));
}

std::array<CheckResult, kCheckCount> RunDesignChecks(const CheckSubject& subject, const CheckLimits& limits) {
    std::array<CheckResult, kCheckCount> results;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        results[i] = NotComputable(CheckKey(i), CheckNote::NoSolution);
    }
    if (subject.state == nullptr) {
        return results;
    }
    const CaissonInput& in = subject.state->input;
    const CaissonSolution& out = subject.state->solution;
    auto set = [&](CheckKey key, auto compute) { results[std::size_t(key)] = Guarded(key, compute); };

    set(CheckKey::ShaftDiameter,
        [&] { return Judged(CheckKey::ShaftDiameter, in.Df, limits.minShaftDiameter); });
    set(CheckKey::BellHeight, [&] { return Judged(CheckKey::BellHeight, in.s, limits.maxBellHeight); });
    set(CheckKey::FootStep, [&] { return Judged(CheckKey::FootStep, in.d, limits.minFootStep); });
    set(CheckKey::BellAngle, [&] { return BellAngle(in, limits); });

    for (const auto& [key, factor] : {std::pair{CheckKey::MeanBaseStress, limits.meanStressFactor},
                                      std::pair{CheckKey::EdgeBaseStress, limits.edgeStressFactor}}) {
        set(key, [&, key = key, factor = factor] {
            // The solver's own grouping of the load on the base, so the value is its Q to the last bit.
            const Extended value =
                key == CheckKey::MeanBaseStress
                    ? (((Checked(in.N) + out.CaissonWeight) + out.SoilWeight) / out.BaseArea).value()
                    : std::max(out.StressA, out.StressB);
            if (!subject.tadm) {
                CheckResult result = NotComputable(key, CheckNote::NoAllowableStress);
                result.value = value;
                return result;
            }
            return Judged(key, value,
                          (Checked(factor) * *subject.tadm * kSquareCentimetresPerSquareMetre).value());
        });
    }
    set(CheckKey::CompressedBase, [&] {
        return Judged(CheckKey::CompressedBase, CompressedShare(out.StressA, out.StressB),
                      limits.minCompressedShare);
    });
    if (subject.maxMoment) {
        set(CheckKey::ShaftCompression, [&] {
            return Judged(
                CheckKey::ShaftCompression,
                ShaftStressesAt(*subject.state, *subject.maxMoment, subject.kind, limits).compression,
                ShaftCompressionLimit(subject.kind, limits));
        });
        set(CheckKey::ShaftTension, [&] {
            CheckResult result =
                Judged(CheckKey::ShaftTension,
                       ShaftStressesAt(*subject.state, *subject.maxMoment, subject.kind, limits).tension,
                       (Checked(limits.minShaftStress) * kSquareCentimetresPerSquareMetre).value(),
                       CheckNote::ShaftInTension);
            // The tension's own terms: the largest moment against the normal force alone.
            result.section = ShaftSection{subject.maxMoment->depth, subject.maxMoment->value, in.N};
            return result;
        });
    }
    set(CheckKey::ShortCaisson, [&] { return Judged(CheckKey::ShortCaisson, out.Z, limits.maxZ); });
    if (IsApplicable(out.SafetyFactor)) {
        set(CheckKey::SafetyFactor,
            [&] { return Judged(CheckKey::SafetyFactor, out.SafetyFactor, limits.minSafetyFactor); });
    } else {
        results[std::size_t(CheckKey::SafetyFactor)] =
            NotApplicable(CheckKey::SafetyFactor, CheckNote::NoLateralLoad);
    }
    if (subject.kind == CaseKind::Ultimate) {
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            if (JudgesSoil(CheckKey(i))) {
                results[i] = NotApplicable(CheckKey(i), CheckNote::UltimateCase);
            }
        }
    }
    return results;
}

const std::array<CheckResult, kCheckCount>& UnsolvedChecks() {
    static const std::array<CheckResult, kCheckCount> unsolved = RunDesignChecks({}, CheckLimits{});
    return unsolved;
}

bool JudgesSoil(CheckKey key) {
    switch (key) {
        case CheckKey::MeanBaseStress:
        case CheckKey::EdgeBaseStress:
        case CheckKey::CompressedBase:
        case CheckKey::SafetyFactor:
            return true;
        default:
            return false;
    }
}

bool CountsInVerdict(CheckKey key) {
    return key != CheckKey::ShaftTension;
}

bool PassesChecks(const std::array<CheckResult, kCheckCount>& checks) {
    return std::all_of(checks.begin(), checks.end(), [](const CheckResult& r) {
        return !CountsInVerdict(r.key) || r.status == CheckStatus::Passes ||
               r.status == CheckStatus::NotApplicable;
    });
}

bool DependsOnLoads(CheckKey key) {
    switch (key) {
        case CheckKey::ShaftDiameter:
        case CheckKey::BellHeight:
        case CheckKey::FootStep:
        case CheckKey::BellAngle:
        case CheckKey::ShortCaisson:
            return false;
        default:
            return true;
    }
}

namespace {

// How far a computed value lies on the failing side of its limit (negative while it passes). The limit can
// differ between cases (the shaft's concrete under service and under design loads), so the values alone do
// not say which case is nearer to failing. Value and limit both computed.
Extended FailingExcess(const CheckResult& r) {
    return BoundOf(r.key) == CheckBound::AtLeast ? *r.limit - *r.value : *r.value - *r.limit;
}

// Whether `a` lies further than `b` on the failing side of their check's limit; both computed.
bool LessFavourable(const CheckResult& a, const CheckResult& b) {
    if (!b.value) {
        return false;  // a failure without a value (a base smaller than the shaft) is the worst there is
    }
    if (!a.value) {
        return true;
    }
    if (!a.limit || !b.limit) {
        return BoundOf(a.key) == CheckBound::AtLeast ? *a.value < *b.value : *a.value > *b.value;
    }
    return FailingExcess(a) > FailingExcess(b);
}

}  // namespace

std::array<CheckEnvelopeRow, kCheckCount> CheckEnvelope(
    std::span<const std::array<CheckResult, kCheckCount>> perCase, std::span<const CaseKind> kinds) {
    const auto kindOf = [&](std::size_t k) { return k < kinds.size() ? kinds[k] : CaseKind::Service; };
    bool anyService = false;
    for (std::size_t k = 0; k < perCase.size(); ++k) {
        anyService = anyService || kindOf(k) == CaseKind::Service;
    }
    std::array<CheckEnvelopeRow, kCheckCount> rows;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        CheckEnvelopeRow& row = rows[i];
        row.result = NotComputable(CheckKey(i), CheckNote::NoSolution);
        std::vector<std::size_t> notComputed;
        std::optional<std::size_t> firstApplicable;
        for (std::size_t k = 0; k < perCase.size(); ++k) {
            const CheckResult& r = perCase[k][i];
            if (r.status == CheckStatus::NotApplicable) {
                continue;
            }
            if (!firstApplicable) {
                firstApplicable = k;
            }
            if (r.status == CheckStatus::NotComputable) {
                notComputed.push_back(k);
            } else if (!row.caseIndex || LessFavourable(r, row.result)) {
                row.result = r;
                row.caseIndex = k;
            }
        }
        if (perCase.empty()) {
            continue;
        }
        row.dependsOnLoads = DependsOnLoads(CheckKey(i));
        if (row.caseIndex) {
            row.notComputed = std::move(notComputed);
        } else if (firstApplicable) {
            row.result = perCase[*firstApplicable][i];
        } else if (JudgesSoil(CheckKey(i)) && !anyService) {
            row.result = NotComputable(CheckKey(i), CheckNote::NoServiceCase);
            row.result.status = CheckStatus::Fails;
        } else {
            row.result = perCase[0][i];
        }
    }
    return rows;
}

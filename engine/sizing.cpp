// The search for each pillar's least caisson over the grid.

#include "engine/sizing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "engine/checked.h"
#include "engine/constants.h"
#include "engine/sweep_range.h"
#include "engine/worker_threads.h"

namespace {

// The decimals of a grid setting, so a rounded value is the decimal a person types.
unsigned GridDecimals(Extended value) {
    return std::max(2U, DecimalsNeeded(value));
}

bool Asked(const SizingChecks& checks, CheckKey key) {
    return checks[std::size_t(key)];
}

// Only the shaft's concrete reads the moment's scan.
bool NeedsScan(CheckKey key) {
    return key == CheckKey::ShaftCompression || key == CheckKey::ShaftTension;
}

bool Holds(const CheckResult& result) {
    return result.status == CheckStatus::Passes || result.status == CheckStatus::NotApplicable;
}

// Whether a case passes the asked checks this pass judges (those without the scan, or all of them).
bool CasePasses(const CaseEvaluation& evaluation, const SizingChecks& checks, bool withScan) {
    for (const CheckResult& result : evaluation.checks) {
        if (Asked(checks, result.key) && (withScan || !NeedsScan(result.key)) && !Holds(result)) {
            return false;
        }
    }
    return true;
}

CaissonInput InputFor(const SizingPillar& pillar, const CaissonGeometry& geometry, const PillarLoads& loads) {
    CaissonInput input = pillar.base;
    input.Df = geometry.Df;
    input.Db = geometry.Db;
    input.s = geometry.s;
    input.H = loads.H;
    input.M = loads.M;
    input.N = loads.N;
    return input;
}

EvaluationSettings SettingsFor(const SizingPillar& pillar, const SizingSettings& settings,
                               EvaluationScope scope) {
    return {settings.limits, pillar.tadm, settings.scanSteps, scope};
}

bool AnyServiceCase(const SizingPillar& pillar) {
    return std::any_of(pillar.cases.begin(), pillar.cases.end(),
                       [](const PillarLoads& c) { return c.kind == CaseKind::Service; });
}

bool AsksSoil(const SizingChecks& checks) {
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        if (checks[i] && JudgesSoil(CheckKey(i))) {
            return true;
        }
    }
    return false;
}

// How much of its limit a computed check uses: above 1 it fails.
std::optional<Extended> Use(const CheckResult& result) {
    if (!result.value || !result.limit) {
        return std::nullopt;
    }
    const Extended value = *result.value, limit = *result.limit;
    if (BoundOf(result.key) == CheckBound::AtMost) {
        return limit > 0 ? std::optional(value / limit) : std::nullopt;
    }
    return value > 0 ? std::optional(limit / value) : std::nullopt;
}

// The mean base stress of the pillar's heaviest service case from the caisson's shape alone, so a base
// too small for it is rejected before any case is solved. The check computes it as
// ((N + caisson's weight) + soil's weight)/base's area from the solver's own WeightsOnBase, and it grows
// with N, so the heaviest case fails first; the edge stress, the mean plus or minus the rotation's share,
// is at least the mean. The same steps give the same bits, but a slack of a millionth of a millionth of
// the terms' size is kept all the same: the sieve must never reject a caisson that passes.
class BaseStressSieve {
public:
    BaseStressSieve(const SizingPillar& pillar, const SizingSettings& settings) : m_shape(pillar.base) {
        for (const PillarLoads& loads : pillar.cases) {
            if (loads.kind == CaseKind::Service && (!m_heaviest || loads.N > *m_heaviest)) {
                m_heaviest = loads.N;
            }
        }
        for (const auto& [key, factor] :
             {std::pair{CheckKey::MeanBaseStress, settings.limits.meanStressFactor},
              std::pair{CheckKey::EdgeBaseStress, settings.limits.edgeStressFactor}}) {
            if (Asked(settings.checks, key) && pillar.tadm) {
                const Extended limit = factor * *pillar.tadm * kSquareCentimetresPerSquareMetre;
                m_limit = m_limit ? std::min(*m_limit, limit) : limit;
            }
        }
    }

    bool Rejects(const CaissonGeometry& g) {
        if (!m_heaviest || !m_limit) {
            return false;
        }
        m_shape.Df = g.Df;
        m_shape.Db = g.Db;
        m_shape.s = g.s;
        BaseWeights w;
        try {
            w = WeightsOnBase(m_shape);
        } catch (const ArithmeticFailure&) {
            return false;
        }
        // The mean stress of the check, grouped as it is, under the heaviest service load.
        const Extended stress = ((*m_heaviest + w.caissonWeight) + w.soilWeight) / w.baseArea;
        const Extended slack =
            1e-12L *
            ((std::abs(*m_heaviest) + std::abs(w.caissonWeight) + std::abs(w.soilWeight)) / w.baseArea +
             std::abs(*m_limit));
        return stress > *m_limit + slack;
    }

private:
    CaissonInput m_shape;                // the pillar's L and d, with each candidate's Df, Db and s
    std::optional<Extended> m_heaviest;  // kgf: the largest N of a service case
    std::optional<Extended> m_limit;     // kgf/m²: the least limit of the asked base stresses
};

// The candidate search for one pillar. A candidate is left at its first failing case, so the cases are
// asked in the order most likely to fail: neighbouring caissons usually fail the same way. The checks
// that need no scan are asked of every case before any shaft is scanned, the case that failed them last
// first; the shafts are scanned in the order of how close each came to its limit when last scanned.
class CandidateSearch {
public:
    CandidateSearch(const SizingPillar& pillar, const SizingSettings& settings)
        : m_pillar(pillar),
          m_settings(settings),
          m_sieve(pillar, settings),
          m_scanned(pillar.cases.size()),
          m_scanUse(pillar.cases.size(), std::nullopt) {
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            m_scanAsked = m_scanAsked || (settings.checks[i] && NeedsScan(CheckKey(i)));
        }
        for (std::size_t k = 0; k < pillar.cases.size(); ++k) {
            m_cheapOrder.push_back(k);
            m_scanOrder.push_back(k);
        }
    }

    bool Passes(const CaissonGeometry& geometry) {
        if (m_sieve.Rejects(geometry)) {
            return false;
        }
        m_depth.assign(m_pillar.cases.size(), Depth::None);
        // Most candidates fail where the last ones did: the case that failed the cheap checks last, then,
        // once a shaft has failed, the shaft that came closest to its limit, scanned at once (a candidate
        // that fails elsewhere seldom gets that far).
        if (!Judge(geometry, m_cheapOrder.front(), Depth::Cheap)) {
            return false;
        }
        if (m_shaftFailed && !Judge(geometry, m_scanOrder.front(), Depth::Scanned)) {
            return ShaftFailed();
        }
        for (auto k = m_cheapOrder.begin(); k != m_cheapOrder.end(); ++k) {
            if (!Judge(geometry, *k, Depth::Cheap)) {
                std::rotate(m_cheapOrder.begin(), k, k + 1);
                return false;
            }
        }
        if (!m_scanAsked) {
            return true;
        }
        for (std::size_t i = 0; i < m_scanOrder.size(); ++i) {
            if (!Judge(geometry, m_scanOrder[i], Depth::Scanned)) {
                return ShaftFailed();
            }
        }
        return true;
    }

    // The evaluations at the checks' depth of the candidate that just passed, when the scan was asked (every
    // case was scanned then, last of all for that candidate); otherwise empty.
    std::vector<CaseEvaluation> passedEvaluations() {
        return m_scanAsked ? std::move(m_scanned) : std::vector<CaseEvaluation>();
    }

private:
    // A scanned case failed the candidate: the shafts are scanned from now on in the order of how much of
    // their limits they used last (a case not scanned yet after those that were, in its own order).
    bool ShaftFailed() {
        m_shaftFailed = true;
        std::stable_sort(m_scanOrder.begin(), m_scanOrder.end(), [&](std::size_t a, std::size_t b) {
            return m_scanUse[a].value_or(-1) > m_scanUse[b].value_or(-1);
        });
        return false;
    }

    // How far a case of the candidate was judged: a case judged with the scan was judged in full.
    enum class Depth { None, Cheap, Scanned };

    // Whether the case passes the checks of that depth, judged at most once a candidate.
    bool Judge(const CaissonGeometry& geometry, std::size_t k, Depth depth) {
        if (m_depth[k] >= depth) {
            return true;  // judged deeper already, and passed (a failure leaves the candidate)
        }
        m_depth[k] = depth;
        return Evaluate(geometry, k,
                        depth == Depth::Scanned ? EvaluationScope::Checks : EvaluationScope::NoScans);
    }

    bool Evaluate(const CaissonGeometry& geometry, std::size_t k, EvaluationScope scope) {
        const PillarLoads& loads = m_pillar.cases[k];
        CaseEvaluation evaluation = EvaluateCase(InputFor(m_pillar, geometry, loads), loads.kind,
                                                 SettingsFor(m_pillar, m_settings, scope));
        const bool passes = CasePasses(evaluation, m_settings.checks, scope != EvaluationScope::NoScans);
        if (scope == EvaluationScope::Checks) {
            m_scanUse[k] = ScanUse(evaluation);
            m_scanned[k] = std::move(evaluation);
        }
        return passes;
    }

    // The most any asked check of the scan uses of its limit in this case; a failure without a value is
    // the most there is.
    Extended ScanUse(const CaseEvaluation& evaluation) const {
        Extended most = 0;
        for (const CheckResult& result : evaluation.checks) {
            if (Asked(m_settings.checks, result.key) && NeedsScan(result.key)) {
                const std::optional<Extended> use = Use(result);
                most = std::max(most, use             ? *use
                                      : Holds(result) ? 0
                                                      : std::numeric_limits<Extended>::infinity());
            }
        }
        return most;
    }

    const SizingPillar& m_pillar;
    const SizingSettings& m_settings;
    BaseStressSieve m_sieve;
    std::vector<std::size_t> m_cheapOrder, m_scanOrder;
    std::vector<CaseEvaluation> m_scanned;  // by case, the last evaluation at the checks' depth
    std::vector<std::optional<Extended>> m_scanUse;
    std::vector<Depth> m_depth;  // by case, for the candidate being judged
    bool m_scanAsked = false, m_shaftFailed = false;
};

}  // namespace

namespace {

// The bell heights of a grid: the least height at the limits' angle, rounded up to the step. The height
// is the decimal of a whole number of steps, written out and read back, so each count is worked out once.
class BellHeights {
public:
    BellHeights(Extended minAngleDegrees, Extended sRounding)
        : m_slope(std::tan(minAngleDegrees * std::numbers::pi_v<Extended> / 180)),
          m_sRounding(sRounding),
          m_decimals(GridDecimals(sRounding)) {}

    Extended For(Extended Df, Extended Db) {
        if (!(Db > Df)) {
            return 0;
        }
        const Extended steps = std::ceil((Db - Df) / 2 * m_slope / m_sRounding);
        if (!std::isfinite(steps)) {
            return RoundedDecimal(steps * m_sRounding, m_decimals);
        }
        const auto known = m_byStepCount.find(steps);
        if (known != m_byStepCount.end()) {
            return known->second;
        }
        const Extended s = RoundedDecimal(steps * m_sRounding, m_decimals);
        m_byStepCount.emplace(steps, s);
        return s;
    }

private:
    Extended m_slope, m_sRounding;
    unsigned m_decimals;
    std::map<Extended, Extended> m_byStepCount;
};

}  // namespace

Extended BellHeightFor(Extended Df, Extended Db, Extended minAngleDegrees, Extended sRounding) {
    return BellHeights(minAngleDegrees, sRounding).For(Df, Db);
}

std::vector<SizingCandidate> SizingCandidates(const SizingGrid& grid, const CheckLimits& limits, Extended d,
                                              Extended L) {
    std::vector<SizingCandidate> candidates;
    const SweepRange shafts = SweepValues(limits.minShaftDiameter, grid.maxDf, grid.step);
    BellHeights bellHeights(limits.minBellAngle, grid.sRounding);
    for (const Extended Df : shafts.values) {
        const SweepRange bases = SweepValues(Df, grid.maxDb, grid.step);
        for (const Extended Db : bases.values) {
            const Extended s = bellHeights.For(Df, Db);
            if (s > limits.maxBellHeight || !(s + d < L)) {
                continue;
            }
            CaissonInput input{};
            input.Df = Df;
            input.Db = Db;
            input.s = s;
            input.d = d;
            input.L = L;
            try {
                candidates.push_back({{Df, Db, s}, ConcreteVolume(input)});
            } catch (const ArithmeticFailure&) {
                // A caisson whose volume cannot be computed is no candidate.
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const SizingCandidate& a, const SizingCandidate& b) {
        if (a.volume != b.volume) {
            return a.volume < b.volume;
        }
        if (a.geometry.Df != b.geometry.Df) {
            return a.geometry.Df < b.geometry.Df;
        }
        return a.geometry.Db < b.geometry.Db;
    });
    return candidates;
}

SizingChecks DefaultSizingChecks() {
    SizingChecks checks{};
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        checks[i] = CountsInVerdict(CheckKey(i));
    }
    return checks;
}

namespace {

// The pillar judged from its cases' evaluations at one caisson (the checks' depth).
PillarSizing JudgedAt(const SizingPillar& pillar, const CaissonGeometry& geometry,
                      const SizingSettings& settings, std::vector<CaseEvaluation> cases) {
    PillarSizing result;
    result.status = SizingStatus::Fixed;
    result.geometry = geometry;
    result.cases = std::move(cases);
    std::vector<std::array<CheckResult, kCheckCount>> perCase;
    std::vector<CaseKind> kinds;
    for (std::size_t k = 0; k < pillar.cases.size(); ++k) {
        perCase.push_back(result.cases[k].checks);
        kinds.push_back(pillar.cases[k].kind);
    }
    CaissonInput shape = pillar.base;
    shape.Df = geometry.Df;
    shape.Db = geometry.Db;
    shape.s = geometry.s;
    try {
        result.volume = ConcreteVolume(shape);
    } catch (const ArithmeticFailure&) {
        result.volume = 0;
    }
    result.envelope = CheckEnvelope(perCase, kinds);
    std::optional<Extended> mostUsed;
    for (const CheckEnvelopeRow& row : result.envelope) {
        const CheckKey key = row.result.key;
        if (!Asked(settings.checks, key)) {
            continue;
        }
        if (!row.passesEvery()) {
            const std::optional<std::size_t> worst =
                row.result.status == CheckStatus::Fails || row.notComputed.empty()
                    ? row.caseIndex
                    : std::optional(row.notComputed.front());
            result.failing.push_back({key, worst});
        }
        if (!row.dependsOnLoads || !row.caseIndex) {
            continue;
        }
        const std::optional<Extended> use = Use(row.result);
        if (use && (!mostUsed || *use > *mostUsed)) {
            mostUsed = use;
            result.governingCase = row.caseIndex;
        }
    }
    // A failing caisson is governed by the first check in the table that fails it through the loads.
    for (const FailingCheck& failing : result.failing) {
        if (DependsOnLoads(failing.key) && failing.caseIndex) {
            result.governingCase = failing.caseIndex;
            break;
        }
    }
    for (std::size_t k = 0; k < result.cases.size(); ++k) {
        if (result.cases[k].checks[std::size_t(CheckKey::ShaftTension)].status == CheckStatus::Fails) {
            result.tensionCase = k;
            break;
        }
    }
    return result;
}

}  // namespace

PillarSizing CheckPillarAt(const SizingPillar& pillar, const CaissonGeometry& geometry,
                           const SizingSettings& settings) {
    std::vector<CaseEvaluation> cases;
    for (const PillarLoads& loads : pillar.cases) {
        cases.push_back(EvaluateCase(InputFor(pillar, geometry, loads), loads.kind,
                                     SettingsFor(pillar, settings, EvaluationScope::Checks)));
    }
    return JudgedAt(pillar, geometry, settings, std::move(cases));
}

PillarSizing SizePillar(const SizingPillar& pillar, const SizingSettings& settings,
                        const std::atomic<bool>* cancel) {
    if (pillar.fixed || pillar.cases.empty()) {
        return SizePillar(pillar, settings, {}, cancel);
    }
    return SizePillar(pillar, settings,
                      SizingCandidates(settings.grid, settings.limits, pillar.base.d, pillar.base.L), cancel);
}

PillarSizing SizePillar(const SizingPillar& pillar, const SizingSettings& settings,
                        std::span<const SizingCandidate> candidates, const std::atomic<bool>* cancel) {
    if (pillar.fixed) {
        return CheckPillarAt(pillar, *pillar.fixed, settings);
    }
    PillarSizing none;
    none.status = SizingStatus::NoCandidate;
    if (pillar.cases.empty()) {
        return none;
    }
    if (candidates.empty()) {
        return none;
    }
    // With no service case the soil is never judged, so no candidate can pass the soil's checks.
    const bool searchable = AnyServiceCase(pillar) || !AsksSoil(settings.checks);
    if (searchable) {
        CandidateSearch search(pillar, settings);
        for (const SizingCandidate& candidate : candidates) {
            if (cancel != nullptr && cancel->load()) {
                PillarSizing cancelled;
                cancelled.status = SizingStatus::Cancelled;
                return cancelled;
            }
            if (search.Passes(candidate.geometry)) {
                // The search scanned every case of the answer already; without the scan asked, it did not.
                std::vector<CaseEvaluation> evaluations = search.passedEvaluations();
                PillarSizing sized = evaluations.empty() ? CheckPillarAt(pillar, candidate.geometry, settings)
                                                         : JudgedAt(pillar, candidate.geometry, settings,
                                                                    std::move(evaluations));
                sized.status = SizingStatus::Sized;
                return sized;
            }
        }
    }
    PillarSizing failed = CheckPillarAt(pillar, candidates.back().geometry, settings);
    failed.status = SizingStatus::NoSolution;
    return failed;
}

std::vector<PillarSizing> SizePillars(std::span<const SizingPillar> pillars, const SizingSettings& settings,
                                      const BuildingSizingOptions& options) {
    std::vector<PillarSizing> results(pillars.size());
    // Pillars on the same L and d share their grid, made once before the cores start.
    std::map<std::pair<Extended, Extended>, std::vector<SizingCandidate>> grids;
    for (const SizingPillar& pillar : pillars) {
        const auto key = std::pair(pillar.base.d, pillar.base.L);
        if (!pillar.fixed && grids.find(key) == grids.end()) {
            grids.emplace(key,
                          SizingCandidates(settings.grid, settings.limits, pillar.base.d, pillar.base.L));
        }
    }
    std::atomic<std::size_t> next{0};
    const unsigned threads = WorkerThreadCount(options.threads, pillars.size());
    RunOnWorkerThreads(threads, [&](unsigned) {
        for (std::size_t i = next++; i < pillars.size(); i = next++) {
            if (options.cancel != nullptr && options.cancel->load()) {
                continue;  // left Cancelled
            }
            const auto grid = grids.find(std::pair(pillars[i].base.d, pillars[i].base.L));
            results[i] = SizePillar(pillars[i], settings,
                                    grid == grids.end() ? std::span<const SizingCandidate>() : grid->second,
                                    options.cancel);
            if (results[i].status != SizingStatus::Cancelled && options.finished) {
                options.finished(i);
            }
        }
    });
    return results;
}

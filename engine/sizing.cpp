// The search for each pillar's least caisson over the grid.

#include "engine/sizing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/checked.h"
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

// The candidate search for one pillar, leaving each candidate at its first failing case and starting the
// next candidate with the case that failed last: neighbouring caissons usually fail the same way.
class CandidateSearch {
public:
    CandidateSearch(const SizingPillar& pillar, const SizingSettings& settings)
        : m_pillar(pillar), m_settings(settings), m_order(pillar.cases.size()) {
        for (std::size_t k = 0; k < m_order.size(); ++k) {
            m_order[k] = k;
        }
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            m_scanAsked = m_scanAsked || (settings.checks[i] && NeedsScan(CheckKey(i)));
        }
    }

    bool Passes(const CaissonGeometry& geometry) {
        return PassesAll(geometry, EvaluationScope::NoScans) &&
               (!m_scanAsked || PassesAll(geometry, EvaluationScope::Checks));
    }

private:
    bool PassesAll(const CaissonGeometry& geometry, EvaluationScope scope) {
        const bool withScan = scope != EvaluationScope::NoScans;
        for (std::size_t position = 0; position < m_order.size(); ++position) {
            const std::size_t k = m_order[position];
            const PillarLoads& loads = m_pillar.cases[k];
            const CaseEvaluation evaluation = EvaluateCase(InputFor(m_pillar, geometry, loads), loads.kind,
                                                           SettingsFor(m_pillar, m_settings, scope));
            if (!CasePasses(evaluation, m_settings.checks, withScan)) {
                std::rotate(m_order.begin(), m_order.begin() + std::ptrdiff_t(position),
                            m_order.begin() + std::ptrdiff_t(position) + 1);
                return false;
            }
        }
        return true;
    }

    const SizingPillar& m_pillar;
    const SizingSettings& m_settings;
    std::vector<std::size_t> m_order;
    bool m_scanAsked = false;
};

}  // namespace

Extended BellHeightFor(Extended Df, Extended Db, Extended minAngleDegrees, Extended sRounding) {
    if (!(Db > Df)) {
        return 0;
    }
    const Extended slope = std::tan(minAngleDegrees * std::numbers::pi_v<Extended> / 180);
    const Extended steps = std::ceil((Db - Df) / 2 * slope / sRounding);
    return RoundedDecimal(steps * sRounding, GridDecimals(sRounding));
}

std::vector<SizingCandidate> SizingCandidates(const SizingGrid& grid, const CheckLimits& limits, Extended d,
                                              Extended L) {
    std::vector<SizingCandidate> candidates;
    const SweepRange shafts = SweepValues(limits.minShaftDiameter, grid.maxDf, grid.step);
    for (const Extended Df : shafts.values) {
        const SweepRange bases = SweepValues(Df, grid.maxDb, grid.step);
        for (const Extended Db : bases.values) {
            const Extended s = BellHeightFor(Df, Db, limits.minBellAngle, grid.sRounding);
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

PillarSizing CheckPillarAt(const SizingPillar& pillar, const CaissonGeometry& geometry,
                           const SizingSettings& settings) {
    PillarSizing result;
    result.status = SizingStatus::Fixed;
    result.geometry = geometry;
    std::vector<std::array<CheckResult, kCheckCount>> perCase;
    std::vector<CaseKind> kinds;
    for (const PillarLoads& loads : pillar.cases) {
        result.cases.push_back(EvaluateCase(InputFor(pillar, geometry, loads), loads.kind,
                                            SettingsFor(pillar, settings, EvaluationScope::Checks)));
        perCase.push_back(result.cases.back().checks);
        kinds.push_back(loads.kind);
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
            const std::size_t worst = row.result.status == CheckStatus::Fails || row.notComputed.empty()
                                          ? row.caseIndex.value_or(0)
                                          : row.notComputed.front();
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
        if (DependsOnLoads(failing.key)) {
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

PillarSizing SizePillar(const SizingPillar& pillar, const SizingSettings& settings,
                        const std::atomic<bool>* cancel) {
    if (pillar.fixed) {
        return CheckPillarAt(pillar, *pillar.fixed, settings);
    }
    PillarSizing none;
    none.status = SizingStatus::NoCandidate;
    if (pillar.cases.empty()) {
        return none;
    }
    const std::vector<SizingCandidate> candidates =
        SizingCandidates(settings.grid, settings.limits, pillar.base.d, pillar.base.L);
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
                PillarSizing sized = CheckPillarAt(pillar, candidate.geometry, settings);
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
    std::atomic<std::size_t> next{0};
    const unsigned threads = WorkerThreadCount(options.threads, pillars.size());
    RunOnWorkerThreads(threads, [&](unsigned) {
        for (std::size_t i = next++; i < pillars.size(); i = next++) {
            if (options.cancel != nullptr && options.cancel->load()) {
                continue;  // left Cancelled
            }
            results[i] = SizePillar(pillars[i], settings, options.cancel);
            if (results[i].status != SizingStatus::Cancelled && options.finished) {
                options.finished(i);
            }
        }
    });
    return results;
}

// The design study: each value solved in a state of its own, on as many threads as asked for. The rows
// do not depend on one another, so the order in which threads take them changes nothing in the result.

#include "engine/sweep.h"
#include "engine/worker_threads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <iterator>
#include <system_error>

#include "engine/checked.h"
#include "engine/sweep_range.h"

namespace {

Extended CaissonInput::*SweepField(SweepQuantity quantity) {
    switch (quantity) {
        case SweepQuantity::Df:
            return &CaissonInput::Df;
        case SweepQuantity::Db:
            return &CaissonInput::Db;
        case SweepQuantity::L:
            break;
    }
    return &CaissonInput::L;
}

SweepRow FailedRow(SweepFailure failure) {
    SweepRow row;
    row.failure = failure;
    return row;
}

// Keeps the first case among equals: a later case governs only when strictly worse. A figure the worst
// so far does not have (an ultimate case's soil figure) takes any case's figure that exists.
void Govern(Extended& worst, std::size_t& governing, Extended value, std::size_t caseIndex, bool worse) {
    if (!IsApplicable(value)) {
        return;
    }
    if (worse || !IsApplicable(worst)) {
        worst = value;
        governing = caseIndex;
    }
}

void Largest(Extended& worst, std::size_t& governing, Extended value, std::size_t caseIndex) {
    Govern(worst, governing, value, caseIndex, value > worst);
}

void Smallest(Extended& worst, std::size_t& governing, Extended value, std::size_t caseIndex) {
    Govern(worst, governing, value, caseIndex, value < worst);
}

void LargestMagnitude(Extended& worst, std::size_t& governing, Extended value, std::size_t caseIndex) {
    Govern(worst, governing, value, caseIndex, std::fabs(value) > std::fabs(worst));
}

void LargestEdge(EdgeStress& worst, std::size_t& governing, EdgeStress next, std::size_t caseIndex) {
    const Extended before = worst.value;
    Largest(worst.value, governing, next.value, caseIndex);
    if (worst.value != before || (IsApplicable(worst.value) && governing == caseIndex)) {
        worst.edge = next.edge;
    }
}

void SmallestEdge(EdgeStress& worst, std::size_t& governing, EdgeStress next, std::size_t caseIndex) {
    const Extended before = worst.value;
    Smallest(worst.value, governing, next.value, caseIndex);
    if (worst.value != before || (IsApplicable(worst.value) && governing == caseIndex)) {
        worst.edge = next.edge;
    }
}

void LargestMagnitude(std::optional<ScanResult>& worst, std::size_t& governing,
                      const std::optional<ScanResult>& scan, std::size_t caseIndex) {
    if (scan && (!worst || std::fabs(scan->value) > std::fabs(worst->value))) {
        worst = scan;
        governing = caseIndex;
    }
}

// Folds a further case's row into the worst of the cases before it. Each figure takes the direction its
// criterion bounds it in, so the figure shown is the one a criterion fails on first.
void FoldCase(SweepRow& worst, const SweepRow& next, std::size_t caseIndex) {
    SweepGoverning& g = worst.governing;
    Largest(worst.Z, g.Z, next.Z, caseIndex);
    Smallest(worst.SafetyFactor, g.SafetyFactor, next.SafetyFactor, caseIndex);
    LargestEdge(worst.MaxBaseStress, g.MaxBaseStress, next.MaxBaseStress, caseIndex);
    SmallestEdge(worst.MinBaseStress, g.MinBaseStress, next.MinBaseStress, caseIndex);
    LargestMagnitude(worst.TopDisplacement, g.TopDisplacement, next.TopDisplacement, caseIndex);
    LargestMagnitude(worst.RotationDegrees, g.RotationDegrees, next.RotationDegrees, caseIndex);
    LargestMagnitude(worst.maxMoment, g.maxMoment, next.maxMoment, caseIndex);
    LargestMagnitude(worst.maxShear, g.maxShear, next.maxShear, caseIndex);
    LargestMagnitude(worst.maxStress, g.maxStress, next.maxStress, caseIndex);
    std::vector<Criterion> failing;
    std::set_union(worst.failing.begin(), worst.failing.end(), next.failing.begin(), next.failing.end(),
                   std::back_inserter(failing));
    worst.failing = std::move(failing);
    // The checks failed so far keep the case that failed them first; a check failed only now is this case's.
    std::vector<CheckKey> checks;
    std::vector<std::size_t> checkCases;
    std::size_t w = 0, n = 0;
    while (w < worst.failingChecks.size() || n < next.failingChecks.size()) {
        const bool fromWorst =
            n == next.failingChecks.size() ||
            (w < worst.failingChecks.size() && worst.failingChecks[w] <= next.failingChecks[n]);
        if (fromWorst) {
            if (n < next.failingChecks.size() && next.failingChecks[n] == worst.failingChecks[w]) {
                ++n;
            }
            checks.push_back(worst.failingChecks[w]);
            checkCases.push_back(w < worst.failingCheckCases.size() ? worst.failingCheckCases[w] : 0);
            ++w;
        } else {
            checks.push_back(next.failingChecks[n++]);
            checkCases.push_back(caseIndex);
        }
    }
    worst.failingChecks = std::move(checks);
    worst.failingCheckCases = std::move(checkCases);
    worst.passes = worst.failing.empty() && worst.failingChecks.empty();
}

SweepRow SolveRow(const CaissonInput& base, std::span<const SweepLoads> cases, Extended CaissonInput::*field,
                  Extended value, const SweepCriteria& criteria, const SweepOptions& options) {
    CaissonInput input = base;
    input.*field = value;
    if (options.keptBell && field != &CaissonInput::L) {
        input.s = KeptBellHeight(*options.keptBell, input.Db, input.Df);
    }
    SweepRow worst;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        input.H = cases[i].H;
        input.M = cases[i].M;
        input.N = cases[i].N;
        SweepRow row = EvaluateSweepCase(input, cases[i].kind, criteria, options);
        row.value = value;
        row.s = input.s;
        if (row.failure != SweepFailure::None) {
            row.failureCase = i;
            return row;
        }
        if (i == 0) {
            worst = std::move(row);
        } else {
            FoldCase(worst, row, i);
        }
    }
    const bool anyService = std::any_of(cases.begin(), cases.end(),
                                        [](const SweepLoads& c) { return c.kind == CaseKind::Service; });
    if (!anyService) {
        // The soil is judged by service loads only: without one, its criteria and its checks cannot pass,
        // as the checks' envelope fails them, and no case governs its figures.
        std::vector<Criterion> failing = worst.failing;
        for (const Criterion c : SoilCriteriaAsked(criteria)) {
            failing.push_back(c);
        }
        std::sort(failing.begin(), failing.end());
        failing.erase(std::unique(failing.begin(), failing.end()), failing.end());
        worst.failing = std::move(failing);
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            const CheckKey key = CheckKey(i);
            if (!criteria.designChecks[i] || !JudgesSoil(key)) {
                continue;
            }
            const auto at = std::lower_bound(worst.failingChecks.begin(), worst.failingChecks.end(), key);
            if (at == worst.failingChecks.end() || *at != key) {
                const auto place = at - worst.failingChecks.begin();
                worst.failingChecks.insert(at, key);
                worst.failingCheckCases.insert(worst.failingCheckCases.begin() + place, kNoGoverningCase);
            }
        }
        SweepGoverning& g = worst.governing;
        g.SafetyFactor = g.MaxBaseStress = g.MinBaseStress = g.TopDisplacement = kNoGoverningCase;
        worst.passes = worst.failing.empty() && worst.failingChecks.empty();
    }
    return worst;
}

// Rows are handed out in small chunks from a shared counter rather than split in fixed halves: long
// caissons cost no scans, so one end of a sweep can be far cheaper than the other, and on a shared
// machine one core may be busy with something else. A chunk holds about this many solves: a value with
// many load cases is a chunk of its own, so a short range of many cases still spreads over the cores.
constexpr std::size_t kChunkSolves = 8;

std::optional<std::size_t> Recommended(const std::vector<SweepRow>& rows) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].passes) {
            continue;
        }
        if (!best || rows[i].Volume < rows[*best].Volume ||
            (rows[i].Volume == rows[*best].Volume && rows[i].value < rows[*best].value)) {
            best = i;
        }
    }
    return best;
}

std::vector<Criterion> FailingEverywhere(const std::vector<SweepRow>& rows) {
    const auto solved = [](const SweepRow& row) { return row.failure == SweepFailure::None; };
    std::vector<Criterion> everywhere;
    if (std::none_of(rows.begin(), rows.end(), solved)) {
        return everywhere;
    }
    for (const Criterion c : {Criterion::ShortCaisson, Criterion::SafetyFactor, Criterion::BaseStress,
                              Criterion::TopDisplacement, Criterion::NoUplift}) {
        const bool failsEverywhere = std::all_of(rows.begin(), rows.end(), [&](const SweepRow& row) {
            return !solved(row) || std::find(row.failing.begin(), row.failing.end(), c) != row.failing.end();
        });
        if (failsEverywhere) {
            everywhere.push_back(c);
        }
    }
    return everywhere;
}

std::vector<CheckKey> ChecksFailingEverywhere(const std::vector<SweepRow>& rows) {
    const auto solved = [](const SweepRow& row) { return row.failure == SweepFailure::None; };
    std::vector<CheckKey> everywhere;
    if (std::none_of(rows.begin(), rows.end(), solved)) {
        return everywhere;
    }
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckKey key = CheckKey(i);
        const bool failsEverywhere = std::all_of(rows.begin(), rows.end(), [&](const SweepRow& row) {
            return !solved(row) || std::find(row.failingChecks.begin(), row.failingChecks.end(), key) !=
                                       row.failingChecks.end();
        });
        if (failsEverywhere) {
            everywhere.push_back(key);
        }
    }
    return everywhere;
}

// Grows with the values: a value that reads back from the decimals found so far needs no more, so most
// values cost one rounding.
unsigned ValueDecimals(std::span<const Extended> values) {
    unsigned decimals = 0;
    for (const Extended value : values) {
        while (decimals < kMaxSweepDecimals && RoundedDecimal(value, decimals) != value) {
            ++decimals;
        }
    }
    return decimals;
}

// The design checks asked for that the evaluation does not pass: the same verdicts as the
// "Verificações" tab, since both are the one evaluation's. A check that does not apply to the case
// (a soil check under ultimate loads) keeps nothing out.
std::vector<CheckKey> FailingChecks(const CaseEvaluation& evaluation, const SweepCriteria& criteria) {
    std::vector<CheckKey> failing;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckStatus status = evaluation.checks[i].status;
        if (criteria.designChecks[i] && status != CheckStatus::Passes &&
            status != CheckStatus::NotApplicable) {
            failing.push_back(CheckKey(i));
        }
    }
    return failing;
}

}  // namespace

SweepRow EvaluateSweepCase(const CaissonInput& input, CaseKind kind, const SweepCriteria& criteria,
                           const SweepOptions& options) {
    EvaluationSettings settings{criteria.checkLimits, criteria.checksTadm, options.scanSteps};
    // A long caisson has no scans, but the study still tables and judges it.
    const CaseEvaluation evaluation = EvaluateCase(input, kind, settings);
    if (evaluation.failure == CaseFailure::Solve) {
        return FailedRow(SweepFailure::Solve);
    }
    if (evaluation.failure == CaseFailure::Results) {
        return FailedRow(SweepFailure::Results);
    }
    const CaissonState& state = evaluation.state;
    const CaissonSolution& s = state.solution;
    const bool service = kind == CaseKind::Service;
    SweepRow row;
    row.Z = s.Z;
    row.SafetyFactor = service ? s.SafetyFactor : kNotApplicable;
    row.MaxBaseStress = LargerEdgeStress(s);
    row.MinBaseStress = SmallerEdgeStress(s);
    row.TopDisplacement = service ? s.TopDisplacement : kNotApplicable;
    if (!service) {
        row.MaxBaseStress.value = row.MinBaseStress.value = kNotApplicable;
    }
    row.Volume = s.Volume;
    try {
        row.RotationDegrees = RotationDegrees(state);
        row.maxMoment = evaluation.maxMoment;
        row.maxShear = evaluation.maxShear;
        row.maxStress = evaluation.maxStress;
        if (options.concretePrice) {
            row.cost = (Checked(s.Volume) * *options.concretePrice).value();
        }
        row.failing = FailingCriteria(state, kind, criteria);
        row.failingChecks = FailingChecks(evaluation, criteria);
        row.failingCheckCases.assign(row.failingChecks.size(), 0);  // the caller numbers the cases
    } catch (const ArithmeticFailure&) {
        return FailedRow(SweepFailure::Results);
    }
    row.passes = row.failing.empty() && row.failingChecks.empty();
    return row;
}

std::size_t FailingCase(const SweepRow& row, Criterion criterion) {
    switch (criterion) {
        case Criterion::SafetyFactor:
            return row.governing.SafetyFactor;
        case Criterion::BaseStress:
            return row.governing.MaxBaseStress;
        case Criterion::TopDisplacement:
            return row.governing.TopDisplacement;
        case Criterion::NoUplift:
            return row.governing.MinBaseStress;
        case Criterion::ShortCaisson:
            break;
    }
    return row.governing.Z;
}

SweepCases ParseSweepCases(std::span<const CaseLoads> cases, char decimalSeparator) {
    SweepCases parsed;
    parsed.loads.reserve(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto h = ParseNumber(cases[i].H, decimalSeparator),
                   m = ParseNumber(cases[i].M, decimalSeparator),
                   n = ParseNumber(cases[i].N, decimalSeparator);
        if (!h || !m || !n) {
            parsed.badCase = i;
            parsed.loads.clear();
            return parsed;
        }
        parsed.loads.push_back({*h, *m, *n, cases[i].kind});
    }
    return parsed;
}

std::size_t SweepFieldIndex(SweepQuantity quantity) {
    const auto field = SweepField(quantity);
    return static_cast<std::size_t>(
        std::find(std::begin(kCaissonInputFields), std::end(kCaissonInputFields), field) -
        std::begin(kCaissonInputFields));
}

SweepBase ParseSweepBase(const std::array<std::string, 18>& texts, char decimalSeparator,
                         SweepQuantity quantity) {
    SweepBase base;
    const std::size_t varied = SweepFieldIndex(quantity);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == varied) {
            continue;
        }
        const std::optional<Extended> value = ParseNumber(texts[i], decimalSeparator);
        if (!value) {
            base.badField = i;
            return base;
        }
        base.input.*kCaissonInputFields[i] = *value;
    }
    return base;
}

SweepResult RunSweep(const CaissonInput& base, SweepQuantity quantity, std::span<const Extended> values,
                     const SweepCriteria& criteria, const SweepOptions& options) {
    return RunSweep(base, {}, quantity, values, criteria, options);
}

SweepResult RunSweep(const CaissonInput& base, std::span<const SweepLoads> cases, SweepQuantity quantity,
                     std::span<const Extended> values, const SweepCriteria& criteria,
                     const SweepOptions& options) {
    const auto field = SweepField(quantity);
    const SweepLoads ownLoads{base.H, base.M, base.N};
    if (cases.empty()) {
        cases = std::span(&ownLoads, 1);
    }
    const std::size_t chunk = std::max<std::size_t>(1, kChunkSolves / cases.size());
    SweepResult result;
    result.rows.resize(values.size());

    std::atomic<std::size_t> nextChunk{0};
    auto work = [&](std::exception_ptr& error) noexcept {
        try {
            for (;;) {
                const std::size_t begin = nextChunk.fetch_add(chunk, std::memory_order_relaxed);
                if (begin >= values.size()) {
                    return;
                }
                const std::size_t end = std::min(values.size(), begin + chunk);
                for (std::size_t i = begin; i < end; ++i) {
                    if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
                        return;
                    }
                    result.rows[i] = SolveRow(base, cases, field, values[i], criteria, options);
                }
            }
        } catch (...) {
            error = std::current_exception();  // memory exhausted: handed to the caller after the join
        }
    };

    const unsigned threads = WorkerThreadCount(options.threads, values.size());
    std::vector<std::exception_ptr> errors(threads);
    RunOnWorkerThreads(threads, [&](unsigned t) { work(errors[t]); });
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }

    if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
        result.cancelled = true;
        return result;
    }
    result.recommended = Recommended(result.rows);
    result.failingEverywhere = FailingEverywhere(result.rows);
    result.checksFailingEverywhere = ChecksFailingEverywhere(result.rows);
    result.valueDecimals = ValueDecimals(values);
    result.bellFollows = options.keptBell && quantity != SweepQuantity::L;
    return result;
}

// The design study: each value solved in a state of its own, on as many threads as asked for. The rows
// do not depend on one another, so the order in which threads take them changes nothing in the result.

#include "engine/sweep.h"
#include "engine/worker_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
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

SweepRow FailedRow(Extended value, SweepFailure failure) {
    SweepRow row;
    row.value = value;
    row.failure = failure;
    return row;
}

SweepRow SolveRow(const CaissonInput& base, Extended CaissonInput::*field, Extended value,
                  const SweepCriteria& criteria, const SweepOptions& options) {
    CaissonInput input = base;
    input.*field = value;
    CaissonState state{};
    if (!SolveParsedCaisson(input, state)) {
        return FailedRow(value, SweepFailure::Solve);
    }
    const CaissonSolution& s = state.solution;
    SweepRow row;
    row.value = value;
    row.Z = s.Z;
    row.SafetyFactor = s.SafetyFactor;
    row.StressA = s.StressA;
    row.StressB = s.StressB;
    row.TopDisplacement = s.TopDisplacement;
    row.Volume = s.Volume;
    try {
        row.RotationDegrees = RotationDegrees(state);
        if (IsShortCaisson(state)) {
            // In the order the notable values table runs them.
            row.maxMoment = ScanMaxAbs(state, Profile::Moment, options.scanSteps);
            row.maxShear = ScanMaxAbs(state, Profile::Shear, options.scanSteps);
            row.maxStress = ScanMaxAbs(state, Profile::Stress, options.scanSteps);
        }
        if (options.concretePrice) {
            row.cost = (Checked(s.Volume) * *options.concretePrice).value();
        }
        row.failing = FailingCriteria(state, criteria);
    } catch (const ArithmeticFailure&) {
        return FailedRow(value, SweepFailure::Results);
    }
    row.passes = row.failing.empty();
    return row;
}

// Rows are handed out in small chunks from a shared counter rather than split in fixed halves: long
// caissons cost no scans, so one end of a sweep can be far cheaper than the other, and on a shared
// machine one core may be busy with something else.
constexpr std::size_t kChunk = 8;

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

}  // namespace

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
    const auto field = SweepField(quantity);
    SweepResult result;
    result.rows.resize(values.size());

    std::atomic<std::size_t> nextChunk{0};
    auto work = [&](std::exception_ptr& error) noexcept {
        try {
            for (;;) {
                const std::size_t begin = nextChunk.fetch_add(kChunk, std::memory_order_relaxed);
                if (begin >= values.size()) {
                    return;
                }
                const std::size_t end = std::min(values.size(), begin + kChunk);
                for (std::size_t i = begin; i < end; ++i) {
                    if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
                        return;
                    }
                    result.rows[i] = SolveRow(base, field, values[i], criteria, options);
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
    result.valueDecimals = ValueDecimals(values);
    return result;
}

// The schedule of caissons in numbers.

#include "document/building/schedule.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "document/building/pillar_project.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "engine/checked.h"
#include "engine/constants.h"
#include "engine/worker_threads.h"

namespace {

std::optional<Extended> Number(const QString& text) {
    // A blank text is an absent value here, not an error: positions, levels and Tadm may be left
    // out.
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ParseNumber(text.toStdString(), '.');
}

// A pillar checked at its caisson, or searched when it has none: a search that finds one says only that
// the pillar is not sized yet, since the building holds no caisson for it.
PillarSizing CheckedPillar(const Building& building, const BuildingSizingInputs& inputs, std::size_t p,
                           const std::atomic<bool>* cancel) {
    const Pillar& pillar = building.pillars[p];
    const SizingPillar& sizing = inputs.pillars[p];
    if (const std::optional<CaissonGeometry> caisson = PillarCaisson(pillar)) {
        PillarSizing checked = CheckPillarAt(sizing, *caisson, inputs.settings);
        // The pillar's own flag decides between Fixed and Sized, whatever status the check
        // returned.
        checked.status = pillar.geometry.fixed ? SizingStatus::Fixed : SizingStatus::Sized;
        return checked;
    }
    PillarSizing searched = SizePillar(sizing, inputs.settings, cancel);
    // Cancelled is what StandingOf turns into NotSized. A search that finds nothing keeps its
    // status, so the schedule can still say that the pillar has no solution.
    if (searched.status == SizingStatus::Sized) {
        searched.status = SizingStatus::Cancelled;
    }
    return searched;
}

// Both kinds of caisson are judged alike by their checks: a fixed one can fail.
PillarStanding StandingOf(const PillarSizing& sizing) {
    switch (sizing.status) {
        case SizingStatus::Sized:
        case SizingStatus::Fixed:
            return sizing.passes() ? PillarStanding::Passes : PillarStanding::Fails;
        case SizingStatus::NoSolution:
        case SizingStatus::NoCandidate:
            return PillarStanding::NoSolution;
        case SizingStatus::Cancelled:
            break;
    }
    return PillarStanding::NotSized;
}

// Tells whether the row's geometry is a real caisson; types and distances between bases are worked
// out for these rows alone.
bool HasCaisson(PillarStanding standing) {
    return standing == PillarStanding::Passes || standing == PillarStanding::Fails;
}

void FillServiceFigures(SchedulePillar& row, const SizingPillar& pillar) {
    // The first value is taken as it is, so a largest value can be negative: -12 and then -5 gives
    // -5, where starting from zero would give 0.
    const auto larger = [](std::optional<Extended>& into, Extended value) {
        if (!into || value > *into) {
            into = value;
        }
    };
    // k numbers the same case in the pillar and in the sizing's evaluations, so both lists must
    // share one order.
    for (std::size_t k = 0; k < pillar.cases.size(); ++k) {
        // Tested before the kind is looked at, so a case of any kind with a negative N is listed
        // as uplift.
        if (pillar.cases[k].N < 0) {
            row.upliftCases.push_back(k);
        }
        if (pillar.cases[k].kind != CaseKind::Service) {
            continue;
        }
        // Needs no evaluation, so it is filled even for a pillar whose cases were not evaluated;
        // the stresses and the settlement below are not.
        larger(row.largestServiceN, pillar.cases[k].N);
        if (k >= row.sizing.cases.size()) {
            continue;
        }
        const CaseEvaluation& evaluation = row.sizing.cases[k];
        // A case that could not be solved has no results to compare.
        if (evaluation.failure == CaseFailure::Solve) {
            continue;
        }
        const CheckResult& mean = evaluation.checks[std::size_t(CheckKey::MeanBaseStress)];
        const CheckResult& edge = evaluation.checks[std::size_t(CheckKey::EdgeBaseStress)];
        if (mean.value) {
            // From a force per m² to the same force per cm²: 50 000 becomes 5.
            larger(row.meanStress, *mean.value / kSquareCentimetresPerSquareMetre);
        }
        if (edge.value) {
            larger(row.edgeStress, *edge.value / kSquareCentimetresPerSquareMetre);
        }
        larger(row.settlement, evaluation.state.solution.Settlement);
    }
}

void FillTension(SchedulePillar& row) {
    if (!row.sizing.tensionCase) {
        return;
    }
    // tensionCase is an index into the same sizing's cases. When that check has no section, the
    // row is left without a tension.
    const std::size_t k = *row.sizing.tensionCase;
    const CheckResult& tension = row.sizing.cases[k].checks[std::size_t(CheckKey::ShaftTension)];
    if (tension.section) {
        row.tension =
            ScheduleTension{k, tension.section->depth, tension.section->moment, tension.section->normal};
    }
}

// Two bases closer than the clear distance: both are flagged, each naming the other.
void FlagNeighbours(Schedule& schedule, const Building& building, Extended clearDistance) {
    for (std::size_t i = 0; i < schedule.pillars.size(); ++i) {
        SchedulePillar& a = schedule.pillars[i];
        // A pillar without a caisson has no base to measure, and one missing either coordinate has
        // no position.
        if (!HasCaisson(a.standing) || !a.x || !a.y) {
            continue;
        }
        // Starting at i + 1 visits each pair once, so no name is listed twice for the same pair.
        for (std::size_t j = i + 1; j < schedule.pillars.size(); ++j) {
            SchedulePillar& b = schedule.pillars[j];
            if (!HasCaisson(b.standing) || !b.x || !b.y) {
                continue;
            }
            const Extended centres = std::hypot(*a.x - *b.x, *a.y - *b.y);
            // Half of each base is taken from the distance between centres: centres 3.00 m apart
            // with bases of 2.80 and 2.70 leave 0.25 m, flagged when 0.30 m is asked. Overlapping
            // bases give a negative distance and are flagged as well.
            const Extended clear = centres - (a.sizing.geometry.Db + b.sizing.geometry.Db) / 2;
            if (clear < clearDistance) {
                a.tooClose << building.pillars[b.index].name;
                b.tooClose << building.pillars[a.index].name;
            }
        }
    }
}

QStringList Notes(const Building& building, const Schedule& schedule) {
    QStringList notes;
    const QString tadm = building.site.count(QStringLiteral("Tadm")) != 0
                             ? building.site.at(QStringLiteral("Tadm")).trimmed()
                             : QString();
    // A Tadm that is missing, blank or unreadable gives the same note, that the soil is not
    // checked.
    const std::optional<Extended> siteTadm = Number(tadm);
    notes << (siteTadm
                  ? QStringLiteral("Tensão admissível adotada: %1 kgf/cm².").arg(FormatDecimals(*siteTadm, 2))
                  : QStringLiteral("Tensão admissível não informada: o solo não é verificado."));
    QStringList own;
    for (const SchedulePillar& row : schedule.pillars) {
        const Pillar& pillar = building.pillars[row.index];
        // The own entry is tested as well because row.tadm is also filled for pillars that take
        // the site's value. An own text that does not read is not listed.
        if (pillar.own.count(QStringLiteral("Tadm")) != 0 && row.tadm) {
            own << QStringLiteral("%1: %2").arg(pillar.name, FormatDecimals(*row.tadm, 2));
        }
    }
    if (!own.isEmpty()) {
        notes
            << QStringLiteral("Tensão admissível própria (kgf/cm²): %1.").arg(own.join(QStringLiteral("; ")));
    }
    const CheckLimits& limits = building.limits;
    // The arguments follow the markers in order, so a limit that is moved or added must change in
    // both places. The compressed share is held as a fraction and shown as a percentage: 0.5 gives
    // 50.
    notes << QStringLiteral(
                 "Limites: Df ≥ %1 m; s ≤ %2 m; d ≥ %3 m; ângulo da base ≥ %4°; tensão média ≤ %5 × "
                 "Tadm; tensão na borda ≤ %6 × Tadm; base comprimida ≥ %7 %; Z ≤ %8; "
                 "coeficiente de segurança ≥ %9.")
                 .arg(FormatDecimals(limits.minShaftDiameter, 2), FormatDecimals(limits.maxBellHeight, 2),
                      FormatDecimals(limits.minFootStep, 2), FormatDecimals(limits.minBellAngle, 0),
                      FormatDecimals(limits.meanStressFactor, 2), FormatDecimals(limits.edgeStressFactor, 2),
                      FormatDecimals(limits.minCompressedShare * 100, 1), FormatDecimals(limits.maxZ, 2),
                      FormatDecimals(limits.minSafetyFactor, 2));
    notes << QStringLiteral("Inspecionar a base de cada tubulão antes da concretagem.");
    return notes;
}

}  // namespace

Schedule BuildSchedule(const Building& building, const BuildingSizingOptions& options) {
    const BuildingSizingInputs inputs = SizingInputsOf(building);
    // Returned before any thread starts: one unreadable value anywhere in the building leaves a
    // schedule that holds nothing but the error.
    if (!inputs.ok()) {
        Schedule failed;
        failed.error = inputs.error;
        return failed;
    }
    // Given its full length beforehand, so that each worker writes to its own element and the
    // vector never moves under them.
    std::vector<PillarSizing> sizings(building.pillars.size());
    std::atomic<std::size_t> next{0};
    RunOnWorkerThreads(WorkerThreadCount(options.threads, sizings.size()), [&](unsigned) {
        // The shared counter hands each pillar to exactly one worker, and a worker busy with a
        // long search does not hold up the rest. `cancel` goes to the searches only; pillars with
        // a caisson are still checked after it is set.
        for (std::size_t p = next++; p < sizings.size(); p = next++) {
            sizings[p] = CheckedPillar(building, inputs, p, options.cancel);
            if (options.finished) {
                // Called on the worker threads, possibly several at once and not in the building's
                // order, so the callback must cope with both.
                options.finished(p);
            }
        }
    });
    return BuildSchedule(building, inputs, std::move(sizings));
}

// Takes sizings already made. `inputs` must come from this same building, since its pillars are
// read by the building's indexes.
Schedule BuildSchedule(const Building& building, const BuildingSizingInputs& inputs,
                       std::vector<PillarSizing> sizings) {
    Schedule schedule;
    if (!inputs.ok()) {
        schedule.error = inputs.error;
        return schedule;
    }
    // Missing sizings become blank ones and surplus ones are dropped, so the loop can index them
    // freely.
    sizings.resize(building.pillars.size());
    for (std::size_t p = 0; p < building.pillars.size(); ++p) {
        const Pillar& pillar = building.pillars[p];
        const SizingPillar& sized = inputs.pillars[p];
        SchedulePillar row;
        row.index = p;
        row.sizing = std::move(sizings[p]);
        row.standing = StandingOf(row.sizing);
        row.L = sized.base.L;
        row.d = sized.base.d;
        row.x = Number(pillar.x);
        row.y = Number(pillar.y);
        row.cutoff = Number(pillar.level);
        if (row.cutoff) {
            // The shaft goes down from the cutoff level: a cutoff of 100.00 with L of 12.00 founds
            // at 88.00. Without a level there is no founding level.
            row.founding = *row.cutoff - row.L;
        }
        row.tadm = sized.tadm;
        // This and FillTension read row.sizing, so they come after it is moved in.
        FillServiceFigures(row, sized);
        FillTension(row);
        schedule.pillars.push_back(std::move(row));
    }
    std::vector<PillarSizing> withCaisson;
    for (const SchedulePillar& row : schedule.pillars) {
        // Rows without a caisson get a blank sizing instead of being skipped, so the pillar
        // numbers in the types are still those of the schedule.
        withCaisson.push_back(HasCaisson(row.standing) ? row.sizing : PillarSizing{});
    }
    const std::vector<CaissonType> types = GroupTypes(inputs.pillars, withCaisson);
    for (std::size_t t = 0; t < types.size(); ++t) {
        // Types are numbered from T1 in the order GroupTypes returns them, while row.type holds
        // the index from 0.
        schedule.types.push_back({QStringLiteral("T%1").arg(t + 1), types[t]});
        for (const std::size_t p : types[t].pillars) {
            schedule.pillars[p].type = t;
        }
        // Volumes are summed over the types, so a pillar in no type adds no concrete, though it is
        // counted in totals.pillars.
        schedule.totals.shaftVolume += types[t].shaftVolume;
        schedule.totals.bellVolume += types[t].volume - types[t].shaftVolume;
    }
    schedule.totals.pillars = building.pillars.size();
    if (inputs.price) {
        // Needs the volumes summed above; without a price the cost stays unset.
        schedule.totals.cost = schedule.totals.volume() * *inputs.price;
    }
    for (const SchedulePillar& row : schedule.pillars) {
        const Pillar& pillar = building.pillars[row.index];
        // `sized` holds the caisson a pillar had before uniformising gave it a larger one, so
        // other pillars add nothing to this total.
        if (!row.type || !pillar.sized) {
            continue;
        }
        if (const std::optional<Extended> Df = Number(pillar.sized->Df), Db = Number(pillar.sized->Db),
            s = Number(pillar.sized->s);
            Df && Db && s) {
            // The length and the shaft come from the pillar's current inputs and just the three
            // saved dimensions are put back: 12.0 m³ now against 10.5 m³ before adds 1.5.
            CaissonInput before = inputs.pillars[row.index].base;
            before.Df = *Df;
            before.Db = *Db;
            before.s = *s;
            // ConcreteVolume can throw, and does so before the total is changed: that pillar is
            // left out of the sum and the rest of the schedule is kept.
            try {
                schedule.totals.uniformisingVolume += row.sizing.volume - ConcreteVolume(before);
            } catch (const ArithmeticFailure&) {
            }
        }
    }
    // Runs once the rows are complete, as it reads their standing, position and base diameter.
    FlagNeighbours(schedule, building, inputs.clearDistance);
    schedule.notes = Notes(building, schedule);
    return schedule;
}

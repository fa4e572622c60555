#pragma once
// The schedule of caissons ("quadro de tubulões"): every pillar checked at its caisson, the types with
// their volumes, the pillars with their levels, stresses, governing case and verdict, the notes and the
// totals. Built once, in numbers, for every face that shows it (the building window, the PDF, CSV,
// JSON); schedule_texts.h turns it into cells.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "document/building/building.h"
#include "document/building/building_sizing.h"
#include "engine/sizing.h"
#include "engine/sizing_types.h"

// Where a pillar stands in the schedule.
enum class PillarStanding {
    Passes,      // its caisson passes every case under every asked check
    Fails,       // its caisson (fixed, or moved by hand) fails some check
    NoSolution,  // no caisson of the grid passes
    NotSized,    // no caisson yet: "Dimensionar" finds one
};

struct ScheduleTension {
    std::size_t caseIndex = 0;
    Extended depth = 0, moment = 0, normal = 0;  // m, kgf·m, kgf: where the shaft's edge is in tension
};

struct SchedulePillar {
    std::size_t index = 0;  // into the building's pillars
    PillarStanding standing = PillarStanding::NotSized;
    PillarSizing sizing;              // the pillar checked at its caisson (or at the grid's largest)
    std::optional<std::size_t> type;  // into Schedule::types
    Extended L = 0, d = 0;
    std::optional<Extended> x, y, cutoff, founding;  // m; founding = cut-off − L
    std::optional<Extended> tadm;                    // kgf/cm²
    std::optional<Extended> largestServiceN;         // kgf
    std::optional<Extended> meanStress, edgeStress;  // kgf/cm², the largest over the service cases
    std::optional<Extended> settlement;              // m, the largest over the service cases
    std::optional<ScheduleTension> tension;
    std::vector<std::size_t> upliftCases;  // cases with N < 0
    QStringList tooClose;                  // pillars whose bases come closer than the clear distance
};

struct ScheduleType {
    QString name;  // T1, T2, …
    CaissonType type;
};

struct ScheduleTotals {
    std::size_t pillars = 0;
    Extended shaftVolume = 0, bellVolume = 0;  // m³ of the pillars that have a caisson
    std::optional<Extended> cost;              // at the building's price per m³
    Extended uniformisingVolume = 0;           // m³ that moving pillars to larger types added
    Extended volume() const { return shaftVolume + bellVolume; }
};

struct Schedule {
    std::vector<ScheduleType> types;
    std::vector<SchedulePillar> pillars;  // in the building's order
    ScheduleTotals totals;
    QStringList notes;
    QString error;  // the building's values do not read; nothing else is filled
};

// Every pillar checked at its caisson (a pillar with none is searched, to tell "sem solução" from not
// sized yet), on the cores; `finished` as in SizePillars.
Schedule BuildSchedule(const Building& building, const BuildingSizingOptions& options = {});
// The same from sizings already made (the building window's, the command line's `size`).
Schedule BuildSchedule(const Building& building, const BuildingSizingInputs& inputs,
                       std::vector<PillarSizing> sizings);

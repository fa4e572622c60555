/*
 * Builds the list afresh from the pillars' own caissons, in the building's order, and takes from
 * the previous list just the failed searches.
 */
#include "building_window/checked_schedule.h"

std::vector<PillarSizing> CheckedSizings(const Building& building, const BuildingSizingInputs& inputs,
                                         const std::vector<PillarSizing>& last) {
    if (!inputs.ok()) {
        return {};
    }
    std::vector<PillarSizing> sizings(building.pillars.size());
    for (std::size_t p = 0; p < building.pillars.size(); ++p) {
        const Pillar& pillar = building.pillars[p];
        if (const std::optional<CaissonGeometry> caisson = PillarCaisson(pillar)) {
            sizings[p] = CheckPillarAt(inputs.pillars[p], *caisson, inputs.settings);
            // Set from the fixed flag alone, whatever status the check gave.
            sizings[p].status = pillar.geometry.fixed ? SizingStatus::Fixed : SizingStatus::Sized;
        } else if (p < last.size() && (last[p].status == SizingStatus::NoSolution ||
                                       last[p].status == SizingStatus::NoCandidate)) {
            // Matched by position; a pillar that meets neither branch keeps a default
            // PillarSizing.
            sizings[p] = last[p];
        }
    }
    return sizings;
}

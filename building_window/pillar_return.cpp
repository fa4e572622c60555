/*
 * Rebuilds the pillar from the project, then puts back what the building keeps for it.
 */
#include "building_window/pillar_return.h"

#include "document/building/pillar_project.h"

Pillar ReturnedPillar(const Building& building, std::size_t index, const ProjectContents& project,
                      char decimalSeparator) {
    const Pillar& before = building.pillars[index];
    Pillar pillar = PillarFromProject(project, before.name, building, decimalSeparator);
    pillar.x = before.x;
    pillar.y = before.y;
    pillar.level = before.level;
    // Compared as texts, so "1.5" and "1.50" count as different caissons. With a difference, the
    // fixed flag and `sized` stay as PillarFromProject set them.
    const bool sameCaisson = pillar.geometry.Df == before.geometry.Df &&
                             pillar.geometry.Db == before.geometry.Db &&
                             pillar.geometry.s == before.geometry.s;
    if (sameCaisson) {
        // Opening a pillar and saving it back is no decision about its caisson.
        pillar.geometry.fixed = before.geometry.fixed;
        pillar.sized = before.sized;
    }
    return pillar;
}

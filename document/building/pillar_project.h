#pragma once
// A pillar as a plain project and a project as a pillar, so today's windows and command forms work on
// a pillar unchanged. Pure functions.
//
// A building keeps numbers with "."; a project with the decimal separator it is typed with. Numeric
// texts change separator by swapping "." and that separator, character for character, so every text
// comes back as it was and a text that reads with neither stays one that does not read.

#include <QString>

#include <cstddef>

#include "document/building/building.h"
#include "document/project/project_contents.h"

// The pillar's project: the site's texts with the pillar's own over them, its geometry on the lines of
// Df, Db and s, its cases (the first case's loads on lines 14–16), the building's limits. The caisson
// line is the pillar's own caisson text, else its name. A pillar without cases gives one unnamed case of
// empty loads, as a project always has a case. `pillar` indexes building.pillars.
ProjectContents PillarProject(const Building& building, std::size_t pillar, char decimalSeparator);

// A new building on the site of a project: every site key from its lines, its limits; its Df, Db, s and
// loads are not kept. The sizing's settings are the defaults, and it has no pillars.
Building NewBuilding(const ProjectContents& site, char decimalSeparator);

// A project as a pillar named `name` (the caller gives the file's base name): its geometry fixed as
// typed (not fixed when Df, Db and s are all empty), each site value that differs from the building's
// kept as its own (the caisson line not when it is the name), its cases; one unnamed case of empty loads
// is no case. The project's limits are
// not the pillar's: a building has one set (compare site.checks with building.limits to tell a user).
Pillar PillarFromProject(const ProjectContents& project, const QString& name, const Building& building,
                         char decimalSeparator);

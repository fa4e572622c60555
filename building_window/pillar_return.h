#pragma once
// A pillar that comes back from the data window, where it was edited as a project: what the project
// holds over what the building held. Its place stays; a site value changed there becomes the pillar's own;
// its geometry becomes fixed only when Df, Db or s was changed there.

#include "document/building/building.h"
#include "document/project/project_contents.h"

// `index` is the pillar's place in `building`; `project` is typed with `decimalSeparator`.
Pillar ReturnedPillar(const Building& building, std::size_t index, const ProjectContents& project,
                      char decimalSeparator);

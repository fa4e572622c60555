#pragma once
// The building's command forms: `building new` (a building on a site project), `import` (a load report or a
// location table into it), `add` (projects as pillars), `size` (every pillar's caisson), `schedule` (the
// schedule of caissons as CSV, JSON or PDF, or the building's drawing as DXF or SVG) and `split` (one project
// a pillar). Each reads its own words.

#include <QStringList>

#include "cli/command_forms.h"

// The exit status: 0 when all went well, 1 when a file could not be read or written or (size) a pillar has
// no solution, 2 when the words are no valid use. `pdf` writes the schedule as PDF; it is given only where
// Qt Gui is linked (the window module), which is where a schedule in PDF is run.
// `drawings` likewise draws the SVG and the PDF with the drawing's page.
int RunBuildingForm(const QStringList& words, unsigned threads, BuildingPdfWriter pdf,
                    const DrawingWriters& drawings = {});

// Whether the words ask for the schedule as PDF or the drawing as SVG, which run in the window module.
bool IsBuildingPdf(const QStringList& words);

#pragma once
// A load report (or a location table) read into a building. Each pillar named in the report's pillar
// column gets the cases of its rows in place of its own (a pillar not in the building is created); the
// pillars the report does not name stay as they were. Columns x, y and level place each pillar. A table
// with a pillar column and places but no loads sets the places alone.

#include <QString>
#include <QStringList>

#include <vector>

#include "document/building/building.h"
#include "document/import/import_rows.h"
#include "document/import/load_import.h"

struct BuildingImport {
    Building building;                // the building with the report in it
    QStringList created, replaced;    // pillars whose cases came from the report, new or already there
    QStringList untouched;            // the building's pillars the report does not name
    QStringList placed;               // pillars whose x, y or level the report set
    std::vector<SkippedRow> skipped;  // rows that do not convert, with their lines
    std::vector<RenamedCase> renamed;
    QString error;  // the mapping cannot give pillars (no pillar column), or the result is no building
                    // its file keeps; then nothing else is filled
};

// Whether the mapping reads a location table: a pillar column and places (x, y or level) but no loads.
bool MapsPlacesAlone(const ImportMapping& mapping);

// `mapping.pillar` is ignored: every pillar is taken. With `deriveService`, each ultimate case is
// followed by its service case (loads ÷ γf of the building's limits).
BuildingImport ImportIntoBuilding(const Building& building, const std::vector<ImportRow>& rows,
                                  ImportMapping mapping, bool deriveService);

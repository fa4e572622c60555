#pragma once
// "Importar cargas…": a load report read into the building, through the load import's mapping step with
// the pillar role, the units its heading names and the offer to derive service cases.

#include <QString>

#include <optional>

#include "document/building/building.h"

class QWidget;

struct ImportedLoads {
    Building building;
    QString said;  // what was imported, skipped or left as it was, for the window's status line
};

// Asks for the report and its mapping; nothing when the user gives up or the report does not go in
// (its error already told).
std::optional<ImportedLoads> ImportLoads(QWidget* parent, const Building& building, const QString& folder);

#pragma once
// "Adicionar projetos…": project files taken in as pillars, one a file, named after it; a pillar of the
// same name is replaced.

#include <QString>
#include <QStringList>

#include <optional>

#include "document/building/building.h"

class QWidget;

struct AddedProjects {
    Building building;
    QStringList otherLimits;  // the projects whose checks' limits are not the building's
};

// Asks for the files; nothing when none is chosen or one of them does not go in (its error already told).
std::optional<AddedProjects> AddProjects(QWidget* parent, const Building& building, const QString& folder);
// Says which projects had limits of their own, which the building's replace; nothing when none had.
void TellOtherLimits(const QStringList& projects);

#pragma once
// The building window's fixed texts that depend on the open building: its title and its save question.

#include <QString>

// The name the building is known by: its file's name, "SemNome.obra" before it has one.
QString BuildingDisplayName(const QString& path);
// "Obra — predio.obra", with Qt's place for the unsaved-changes mark.
QString BuildingWindowTitle(const QString& path);
// The data window's save question, naming the building.
QString SaveBuildingQuestion(const QString& path);
// "P12 — 12 de 60": the pillar that just finished, and how far the sizing is.
QString SizingProgressText(const QString& pillar, std::size_t done, std::size_t total);
// Asked when the building is closed while "Dimensionar" runs.
QString StopSizingQuestion();
// "P12 — predio.obra": the data window's title while one of the building's pillars is open in it.
QString PillarWindowTitle(const QString& pillar, const QString& buildingPath);

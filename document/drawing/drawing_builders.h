#pragma once
// The drawings the program gives: a building's sheet (the location plan, a detail of each caisson type
// and the schedule's table with its totals, side by side) and a single project's caisson detail. Plain
// functions of the schedule or the project, in metres, so the layout is tested without any viewer.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"
#include "document/drawing/drawing.h"
#include "document/project/project_contents.h"

// Text heights that read as 2,5 mm letters (3,5 mm titles) on paper: details plotted at 1:50, the plan
// and the table at 1:100.
inline constexpr double kDetailTextHeight = 0.125;
inline constexpr double kDetailTitleHeight = 0.175;
inline constexpr double kPlanTextHeight = 0.25;
inline constexpr double kPlanTitleHeight = 0.35;

// One caisson's shape, m. L may differ among the pillars of a type: from `L` to `longestL`.
struct CaissonDetail {
    QString title;     // "Tipo T1 — escala 1:50"
    QString subtitle;  // "Pilares: P1, P2" (may be empty)
    double Df = 0, Db = 0, s = 0, d = 0, L = 0, longestL = 0;
};

// The elevation (ground line, shaft, cone, foot step, axis) above the plan (two circles), with Df, Db, s, d
// and L dimensioned as lines and texts; the ground line at y = 0 on the axis x = 0.
Drawing CaissonDetailDrawing(const CaissonDetail& detail);

// The dimension texts of a detail, as drawn: "Df = 0,80", "L = 4,00" or "L = 4,00 a 5,50", …
QStringList DetailDimensionTexts(const CaissonDetail& detail);

// Each pillar with coordinates at its X, Y: its shaft's and its base's circles, its axes, its name and
// its type; pillars without coordinates (or whose coordinates do not read) are named in a note.
Drawing LocationPlanDrawing(const Schedule& schedule, const Building& building);
// "Pilares sem coordenadas (não desenhados): P9, P10", or empty when every pillar has its place.
QString UnplacedPillarsNote(const Schedule& schedule, const Building& building);

// The types' table and the totals, as lines and texts.
Drawing ScheduleTableDrawing(const Schedule& schedule, const Building& building);

// The building's sheet and the boxes of its parts in order (the plan, each type's detail, the table):
// the plan where its coordinates put it, the table to its right, the details in a row below them, no two
// parts overlapping.
struct BuildingSheet {
    Drawing drawing;
    std::vector<DrawingBox> parts;
};
BuildingSheet BuildingDrawing(const Schedule& schedule, const Building& building);

// A single project's caisson detail, or nothing with `error` set when its Df, Db, s, d and L make no
// caisson.
std::optional<Drawing> ProjectDrawing(const ProjectContents& project, char decimalSeparator, QString* error);

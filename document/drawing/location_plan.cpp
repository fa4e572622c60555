// The location plan: every pillar with coordinates where they put it, every other one named in a note
// rather than drawn at 0, 0, where it would sit on a real pillar.

#include "document/drawing/drawing_builders.h"

namespace {

constexpr double kAxisBeyond = 0.3;  // axes run past the base's circle
constexpr double kBlank = 0.4;       // a pillar not yet sized: the half-cross of its axes

}  // namespace

QString UnplacedPillarsNote(const Schedule& schedule, const Building& building) {
    QStringList names;
    for (const SchedulePillar& row : schedule.pillars) {
        if (!row.x || !row.y) {
            names << building.pillars[row.index].name;
        }
    }
    return names.isEmpty() ? QString()
                           : QStringLiteral("Pilares sem coordenadas (não desenhados): ") +
                                 names.join(QStringLiteral(", "));
}

Drawing LocationPlanDrawing(const Schedule& schedule, const Building& building) {
    Drawing d;
    const double h = kPlanTextHeight;
    for (const SchedulePillar& row : schedule.pillars) {
        if (!row.x || !row.y) {
            continue;
        }
        const DrawingPoint at{double(*row.x), double(*row.y)};
        double reach = kBlank;
        QString typeName;
        if (row.type) {
            const ScheduleType& type = schedule.types[*row.type];
            d.circle(DrawingLayer::Base, at, double(type.type.geometry.Db) / 2);
            d.circle(DrawingLayer::Fuste, at, double(type.type.geometry.Df) / 2);
            reach = double(type.type.geometry.Db) / 2 + kAxisBeyond;
            typeName = type.name;
        }
        d.line(DrawingLayer::Eixos, {at.x - reach, at.y}, {at.x + reach, at.y});
        d.line(DrawingLayer::Eixos, {at.x, at.y - reach}, {at.x, at.y + reach});
        const double textX = at.x + reach + 0.05;
        d.text(DrawingLayer::Textos, {textX, at.y + 0.1}, h, building.pillars[row.index].name);
        if (!typeName.isEmpty()) {
            d.text(DrawingLayer::Textos, {textX, at.y - 0.1 - h}, h, typeName);
        }
    }
    const DrawingBox box = d.extent();
    const double left = box.empty ? 0 : box.left;
    const double top = box.empty ? 0 : box.top;
    const double bottom = box.empty ? 0 : box.bottom;
    d.text(DrawingLayer::Textos, {left, top + 0.5}, kPlanTitleHeight,
           QStringLiteral("Planta de locação — escala 1:100"));
    if (const QString note = UnplacedPillarsNote(schedule, building); !note.isEmpty()) {
        d.text(DrawingLayer::Textos, {left, bottom - 0.5 - h}, h, note);
    }
    return d;
}

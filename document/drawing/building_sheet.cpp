// The building's sheet (the plan, the table beside it, the details below) and a single project's detail.

#include <algorithm>

#include "document/building/schedule_texts.h"
#include "document/drawing/drawing_builders.h"
#include "document/project/project_fields.h"
#include "engine/caisson.h"

namespace {

constexpr double kSheetGap = 2.0;  // m between two parts of the sheet
// Metres, left on both sides of a cell's text.
constexpr double kCellPadding = 0.12;

// A table's rows of cells from its top-left corner down; returns its bottom.
double Table(Drawing& d, DrawingPoint corner, const QStringList& headings,
             const std::vector<QStringList>& rows) {
    // With the plan's 0.25 m letters a row is 0.25 + 0.24 + 0.1 = 0.59 m high.
    const double h = kPlanTextHeight, rowHeight = h + 2 * kCellPadding + 0.1;
    std::vector<double> widths(std::size_t(headings.size()), 0);
    const auto measure = [&](const QStringList& cells) {
        // The headings fix the number of columns: cells beyond them are neither measured nor
        // drawn. A four-letter cell asks for 4 × 0.25 × 0.75 + 0.24 = 0.99 m.
        for (qsizetype c = 0; c < cells.size() && std::size_t(c) < widths.size(); ++c) {
            widths[std::size_t(c)] =
                std::max(widths[std::size_t(c)], TextWidth(cells[c], h) + 2 * kCellPadding);
        }
    };
    measure(headings);
    std::for_each(rows.begin(), rows.end(), measure);
    double right = corner.x;
    for (const double w : widths) {
        right += w;
    }
    std::vector<QStringList> all{headings};
    all.insert(all.end(), rows.begin(), rows.end());
    double y = corner.y;
    d.line(DrawingLayer::Quadro, {corner.x, y}, {right, y});
    for (const QStringList& cells : all) {
        double x = corner.x;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // value() gives an empty string past the end of a short row, so missing cells stay
            // blank while the column still advances.
            if (const QString text = cells.value(qsizetype(c)); !text.isEmpty()) {
                // The baseline lies 0.42 m below the row's top, so the text's box, from 0.495 to
                // 0.095 m below that top, stays between the two rules.
                d.text(DrawingLayer::Quadro, {x + kCellPadding, y - rowHeight + kCellPadding + 0.05}, h,
                       text);
            }
            x += widths[c];
        }
        y -= rowHeight;
        d.line(DrawingLayer::Quadro, {corner.x, y}, {right, y});
    }
    double x = corner.x;
    // The vertical rules wait until the rows are laid out, because only then is `y` the table's
    // bottom.
    d.line(DrawingLayer::Quadro, {x, corner.y}, {x, y});
    for (const double w : widths) {
        x += w;
        d.line(DrawingLayer::Quadro, {x, corner.y}, {x, y});
    }
    return y;
}

// Gives the greatest L among the type's pillars when `longest` is true and the least when it is
// false. The type must have at least one pillar, since the search starts from the first; starting
// from zero would spoil the minimum.
double Longest(const Schedule& schedule, const CaissonType& type, bool longest) {
    double L = double(schedule.pillars[type.pillars.front()].L);
    for (const std::size_t p : type.pillars) {
        L = longest ? std::max(L, double(schedule.pillars[p].L)) : std::min(L, double(schedule.pillars[p].L));
    }
    return L;
}

}  // namespace

Drawing ScheduleTableDrawing(const Schedule& schedule, const Building& building) {
    Drawing d;
    d.text(DrawingLayer::Quadro, {0, 0.3}, kPlanTitleHeight, ScheduleTitle(building));
    const ScheduleTable types = TypesTable(schedule, building);
    // The table hangs down from y = 0, under the title at 0.3; its returned bottom places the
    // totals 1 m lower, however many types there are.
    double bottom = Table(d, {0, 0}, types.headings, types.rows);
    const ScheduleTable totals = TotalsTable(schedule);
    Table(d, {0, bottom - 1.0}, totals.headings, totals.rows);
    return d;
}

BuildingSheet BuildingDrawing(const Schedule& schedule, const Building& building) {
    BuildingSheet sheet;
    std::vector<Drawing> parts{LocationPlanDrawing(schedule, building)};
    for (const ScheduleType& t : schedule.types) {
        QStringList names;
        for (const std::size_t p : t.type.pillars) {
            // The same index reaches building.pillars here and schedule.pillars in Longest, so the
            // two lists must keep the same order.
            names << building.pillars[p].name;
        }
        const CaissonGeometry& g = t.type.geometry;
        // The names are joined with a comma and a space because CaissonDetailDrawing splits the
        // subtitle there to wrap it.
        parts.push_back(
            CaissonDetailDrawing({QStringLiteral("Tipo %1 — escala 1:50").arg(t.name),
                                  QStringLiteral("Pilares: ") + names.join(QStringLiteral(", ")),
                                  double(g.Df), double(g.Db), double(g.s), double(t.type.d),
                                  Longest(schedule, t.type, false), Longest(schedule, t.type, true)}));
    }
    parts.push_back(ScheduleTableDrawing(schedule, building));

    // The plan stays at its coordinates with the table to its right, tops aligned; the details follow in a
    // row below both, so the sheet keeps near the proportions of a sheet of paper.
    const DrawingBox plan = parts.front().extent();
    // This reference points into `parts`, so nothing may be added to the vector from here on.
    Drawing& table = parts.back();
    const DrawingBox tableBox = table.extent();
    table.translate(plan.right + kSheetGap - tableBox.left, plan.top - tableBox.top);
    // Measured after the table has moved, since its bottom counts only in sheet coordinates: a
    // plan ending at -1 and a table ending at -6 put the details' tops at -8.
    const double rowTop = std::min(plan.bottom, table.extent().bottom) - kSheetGap;
    double cursor = plan.left;
    // Skips the plan at the front and the table at the back, leaving the details. Each starts 2 m
    // after the previous one's right edge, so a box 5 m wide moves the cursor by 7.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        const DrawingBox box = parts[i].extent();
        parts[i].translate(cursor - box.left, rowTop - box.top);
        cursor += box.width() + kSheetGap;
    }
    for (const Drawing& part : parts) {
        // Boxes are recorded only now that each part is in its final place, in the same order as
        // `parts`.
        sheet.parts.push_back(part.extent());
        sheet.drawing.append(part);
    }
    return sheet;
}

// On failure `error` is written through directly, so it must point to a string; on success it is
// left as it was.
std::optional<Drawing> ProjectDrawing(const ProjectContents& project, char decimalSeparator, QString* error) {
    const auto number = [&](int line) {
        return ParseNumber(project.texts.value(line).trimmed().toStdString(), decimalSeparator);
    };
    // This order must match the names unpacked from `v` below; changing one alone would swap
    // dimensions without a compile error.
    const std::array<int, 5> lines{kInputLines[12], kInputLines[11], kInputLines[14], kInputLines[13],
                                   kInputLines[10]};  // Df, Db, s, d, L
    std::array<double, 5> v{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<Extended> value = number(lines[i]);
        if (!value) {
            *error = QStringLiteral("o projeto não tem Df, Db, s, d e L numéricos para o desenho");
            return std::nullopt;
        }
        v[i] = double(*value);
    }
    const auto [Df, Db, s, d, L] = v;
    // L must strictly exceed s + d so some shaft remains above the cone: L = 4, s = 1 and d = 0.2
    // leave 2.8 m. Db equal to Df, and s or d of zero, are accepted.
    if (!(Df > 0) || Db < Df || s < 0 || d < 0 || !(L > s + d)) {
        *error = QStringLiteral("o tubulão do projeto não se desenha: é preciso Df > 0, Db ≥ Df e L > s + d");
        return std::nullopt;
    }
    const QString name = project.texts.value(kCaissonLine).trimmed();
    const QString work = project.texts.value(kWorkLine).trimmed();
    // L is passed as both the shortest and the longest, so the dimension shows one value and no
    // range.
    return CaissonDetailDrawing({name.isEmpty() ? QStringLiteral("Tubulão — escala 1:50")
                                                : QStringLiteral("Tubulão %1 — escala 1:50").arg(name),
                                 work.isEmpty() ? QString() : QStringLiteral("Obra: ") + work, Df, Db, s, d,
                                 L, L});
}

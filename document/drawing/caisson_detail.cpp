// A caisson's detail: the elevation over the plan, dimensioned with lines and texts that every viewer
// shows (a DIMENSION entity is left out: some viewers draw nothing for it).

#include <algorithm>
#include <utility>

#include "document/drawing/drawing_builders.h"
#include "document/number_format.h"

namespace {

constexpr double kTick = 0.05;     // half the slash that ends a dimension line
constexpr double kOffset = 0.35;   // from the caisson to a dimension line
constexpr double kTextGap = 0.06;  // from a dimension line to its text
constexpr double kPartGap = 0.45;  // between the elevation, its label and the plan
constexpr DrawingLayer kCotas = DrawingLayer::Cotas;

QString Metres(double value) {
    return FormatDecimals(Extended(value), 2);
}

void Tick(Drawing& d, DrawingPoint p) {
    d.line(kCotas, {p.x - kTick, p.y - kTick}, {p.x + kTick, p.y + kTick});
}

// A horizontal dimension at height y between x1 and x2, measured on a feature at height `from`; its text
// above the line or below it.
void Horizontal(Drawing& d, double x1, double x2, double y, double from, const QString& text, bool above) {
    d.line(kCotas, {x1, y}, {x2, y});
    for (const double x : {x1, x2}) {
        Tick(d, {x, y});
        d.line(kCotas, {x, from}, {x, y + (y > from ? kTick : -kTick)});
    }
    const double base = above ? y + kTextGap : y - kTextGap - kDetailTextHeight;
    d.text(kCotas, {(x1 + x2) / 2, base}, kDetailTextHeight, text, TextAlign::Centre);
}

// A vertical dimension at x between heights y1 > y2, measured on features at x `from1` and `from2`; its
// text beside the line, to the right or to the left, at `textY`.
void Vertical(Drawing& d, double y1, double y2, double x, double from1, double from2, const QString& text,
              bool right, double textY) {
    d.line(kCotas, {x, y1}, {x, y2});
    for (const auto& [y, from] : {std::pair{y1, from1}, std::pair{y2, from2}}) {
        Tick(d, {x, y});
        d.line(kCotas, {from, y}, {x + (x > from ? kTick : -kTick), y});
    }
    d.text(kCotas, {right ? x + kTextGap : x - kTextGap, textY}, kDetailTextHeight, text,
           right ? TextAlign::Left : TextAlign::Right);
}

// `text` in lines of at most `width` (m) at `height`, broken after its commas; a single item wider than
// that keeps a line of its own.
QStringList WrappedAfterCommas(const QString& text, double width, double height) {
    QStringList lines;
    if (text.isEmpty()) {
        return lines;
    }
    const QStringList items = text.split(QStringLiteral(", "));
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString item = items[i] + (i + 1 < items.size() ? QStringLiteral(",") : QString());
        const QString longer = line.isEmpty() ? item : line + QLatin1Char(' ') + item;
        if (!line.isEmpty() && TextWidth(longer, height) > width) {
            lines << line;
            line = item;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines;
}

}  // namespace

QStringList DetailDimensionTexts(const CaissonDetail& detail) {
    const QString L = detail.longestL > detail.L
                          ? QStringLiteral("L = %1 a %2").arg(Metres(detail.L), Metres(detail.longestL))
                          : QStringLiteral("L = %1").arg(Metres(detail.L));
    return {QStringLiteral("Df = %1").arg(Metres(detail.Df)),
            QStringLiteral("Db = %1").arg(Metres(detail.Db)), QStringLiteral("s = %1").arg(Metres(detail.s)),
            QStringLiteral("d = %1").arg(Metres(detail.d)), L};
}

Drawing CaissonDetailDrawing(const CaissonDetail& detail) {
    Drawing d;
    const double rf = detail.Df / 2, rb = detail.Db / 2, L = detail.L;
    const double coneTop = -(L - detail.s - detail.d), footTop = -(L - detail.d);
    const QStringList texts = DetailDimensionTexts(detail);
    const double h = kDetailTextHeight;

    // Ground, axis, shaft, cone and foot.
    d.line(DrawingLayer::Eixos, {-rb - 0.8, 0}, {rb + 0.8, 0});
    // The axis stops short of Df's dimension, whose text it would cross.
    d.line(DrawingLayer::Eixos, {0, kOffset - 0.1}, {0, -L - 0.2});
    d.line(DrawingLayer::Fuste, {-rf, 0}, {-rf, coneTop});
    d.line(DrawingLayer::Fuste, {rf, 0}, {rf, coneTop});
    d.polylines.push_back(
        {DrawingLayer::Base,
         {{-rf, coneTop}, {-rb, footTop}, {-rb, -L}, {rb, -L}, {rb, footTop}, {rf, coneTop}},
         false});
    d.line(DrawingLayer::Base, {-rf, coneTop}, {rf, coneTop});

    Horizontal(d, -rf, rf, kOffset, 0, texts[0], true);
    Horizontal(d, -rb, rb, -L - kOffset, -L, texts[1], false);
    const double left = -rb - kOffset;
    const double sMiddle = (coneTop + footTop) / 2 - h / 2;
    // The foot step is often shorter than a letter: its text goes below the bell's when they would touch.
    const double dMiddle = std::min((footTop - L) / 2 - h / 2, sMiddle - 1.6 * h);
    Vertical(d, coneTop, footTop, left, -rf, -rb, texts[2], false, sMiddle);
    Vertical(d, footTop, -L, left, -rb, -rb, texts[3], false, dMiddle);
    Vertical(d, 0, -L, rb + kOffset, rf, rb, texts[4], true, -L / 2 - h / 2);

    const double elevationLabel = std::min(-L - kOffset - kTextGap - h, dMiddle) - kPartGap;
    d.text(DrawingLayer::Textos, {0, elevationLabel}, h, QStringLiteral("Elevação"), TextAlign::Centre);

    // The plan below: the base's and the shaft's circles on their axes.
    const double centre = elevationLabel - kPartGap - rb;
    d.circle(DrawingLayer::Base, {0, centre}, rb);
    d.circle(DrawingLayer::Fuste, {0, centre}, rf);
    d.line(DrawingLayer::Eixos, {-rb - 0.2, centre}, {rb + 0.2, centre});
    d.line(DrawingLayer::Eixos, {0, centre - rb - 0.2}, {0, centre + rb + 0.2});
    d.text(DrawingLayer::Textos, {0, centre - rb - 0.2 - kPartGap / 2 - h}, h, QStringLiteral("Planta"),
           TextAlign::Centre);

    // The title over everything, from the left edge.
    const DrawingBox box = d.extent();
    double top = box.top + 0.25;
    // A long list of pillars is broken after its commas into lines no wider than the detail, so one type
    // of many pillars does not push the next detail away; the last line is lowest.
    const QStringList lines = WrappedAfterCommas(detail.subtitle, std::max(box.width(), 3.0), h);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        d.text(DrawingLayer::Textos, {box.left, top}, h, *line);
        top += 1.3 * h + 0.12;
    }
    d.text(DrawingLayer::Textos, {box.left, top}, kDetailTitleHeight, detail.title);
    return d;
}

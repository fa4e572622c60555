// The drawing's entities and their extent.

#include "document/drawing/drawing.h"

#include <algorithm>

// LayerStyle indexes this table with the enum's value, so the rows must follow the order of
// DrawingLayer. The table is static, which keeps the returned reference valid after the call.
const std::array<DrawingLayerStyle, kDrawingLayerCount>& DrawingLayers() {
    // Red shafts and blue bases stand apart from the black texts and table, green dimensions and grey axes,
    // in the colours a CAD office expects of each.
    static const std::array<DrawingLayerStyle, kDrawingLayerCount> layers = {{
        {"fuste", 1, 0xc00000},
        {"base", 5, 0x0000c0},
        {"textos", 7, 0x000000},
        {"cotas", 3, 0x007f00},
        {"eixos", 8, 0x808080},
        {"quadro", 7, 0x000000},
    }};
    return layers;
}

const DrawingLayerStyle& LayerStyle(DrawingLayer layer) {
    return DrawingLayers()[std::size_t(layer)];
}

void DrawingBox::add(DrawingPoint p) {
    // The first point sets all four edges; comparing it with the initial zeros would stretch a box
    // around (5, 7) back to the origin.
    if (empty) {
        left = right = p.x;
        bottom = top = p.y;
        empty = false;
        return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
}

// Two opposite corners are enough to cover the other box. An empty one is skipped because its zero
// edges are not a real place.
void DrawingBox::merge(const DrawingBox& box) {
    if (!box.empty) {
        add({box.left, box.bottom});
        add({box.right, box.top});
    }
}

bool DrawingBox::overlaps(const DrawingBox& other) const {
    // Strict comparisons let boxes share an edge: one ending at x = 2 and one starting there do
    // not overlap.
    return !empty && !other.empty && left < other.right && other.left < right && bottom < other.top &&
           other.bottom < top;
}

double TextWidth(const QString& text, double height) {
    // An estimate from the character count, not from font metrics: eight characters at 0.125 m
    // count as 0.75 m.
    return double(text.size()) * height * kTextWidthFactor;
}

DrawingBox TextBox(const DrawingText& text) {
    const double width = TextWidth(text.text, text.height);
    double left = text.at.x;
    if (text.align == TextAlign::Centre) {
        // Moves from the anchor to the left edge: a centred text 0.75 m wide at x = 0 starts at
        // -0.375.
        left -= width / 2;
    } else if (text.align == TextAlign::Right) {
        left -= width;
    }
    DrawingBox box;
    // Descenders below the baseline, accents above the capitals.
    box.add({left, text.at.y - 0.3 * text.height});
    box.add({left + width, text.at.y + 1.3 * text.height});
    return box;
}

// Rebuilt from the entities at each call, so a box taken before translate() or a later addition is
// out of date. A drawing with no entities gives an empty box.
DrawingBox Drawing::extent() const {
    DrawingBox box;
    for (const DrawingLine& l : lines) {
        box.add(l.a);
        box.add(l.b);
    }
    for (const DrawingCircle& c : circles) {
        box.add({c.centre.x - c.radius, c.centre.y - c.radius});
        box.add({c.centre.x + c.radius, c.centre.y + c.radius});
    }
    for (const DrawingPolyline& p : polylines) {
        for (const DrawingPoint& point : p.points) {
            box.add(point);
        }
    }
    for (const DrawingText& t : texts) {
        box.merge(TextBox(t));
    }
    return box;
}

// Only positions move; radii and text heights stay, so the extent shifts by the same amount and
// keeps its size.
void Drawing::translate(double dx, double dy) {
    const auto move = [dx, dy](DrawingPoint& p) {
        p.x += dx;
        p.y += dy;
    };
    for (DrawingLine& l : lines) {
        move(l.a);
        move(l.b);
    }
    for (DrawingCircle& c : circles) {
        move(c.centre);
    }
    for (DrawingPolyline& p : polylines) {
        std::for_each(p.points.begin(), p.points.end(), move);
    }
    for (DrawingText& t : texts) {
        move(t.at);
    }
}

// Coordinates are copied as they stand, so a part must be translated to its place before it is
// appended.
void Drawing::append(const Drawing& other) {
    lines.insert(lines.end(), other.lines.begin(), other.lines.end());
    circles.insert(circles.end(), other.circles.begin(), other.circles.end());
    polylines.insert(polylines.end(), other.polylines.begin(), other.polylines.end());
    texts.insert(texts.end(), other.texts.begin(), other.texts.end());
}

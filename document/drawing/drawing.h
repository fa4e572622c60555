#pragma once
// A drawing as a draughtsman keeps it: lines, circles, polylines and texts in metres on named layers
// (fuste, base, textos, cotas, eixos, quadro), with nothing of a file format or a screen in it. The
// builders (drawing_builders.h) make it from a building or a project; the DXF writer and the painter
// (the SVG and the PDF's pages) only turn it into their own terms.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

enum class DrawingLayer { Fuste, Base, Textos, Cotas, Eixos, Quadro };
inline constexpr std::size_t kDrawingLayerCount = 6;

struct DrawingLayerStyle {
    const char* name;
    int aciColour;      // the CAD colour index a DXF layer takes
    std::uint32_t rgb;  // the same colour on white paper
};
// Every layer in order, so a file lists them all even when one holds nothing.
const std::array<DrawingLayerStyle, kDrawingLayerCount>& DrawingLayers();
const DrawingLayerStyle& LayerStyle(DrawingLayer layer);

struct DrawingPoint {
    double x = 0, y = 0;  // m; y upwards
    friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

struct DrawingBox {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;
    void add(DrawingPoint p);
    void merge(const DrawingBox& box);
    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool overlaps(const DrawingBox& other) const;
};

struct DrawingLine {
    DrawingLayer layer;
    DrawingPoint a, b;
};

struct DrawingCircle {
    DrawingLayer layer;
    DrawingPoint centre;
    double radius = 0;
};

struct DrawingPolyline {
    DrawingLayer layer;
    std::vector<DrawingPoint> points;
    bool closed = false;
};

enum class TextAlign { Left, Centre, Right };

// A text on one line whose baseline starts (Left), is centred (Centre) or ends (Right) at `at`.
struct DrawingText {
    DrawingLayer layer;
    DrawingPoint at;
    double height = 0;  // m, of a capital letter
    QString text;
    TextAlign align = TextAlign::Left;
};

// The width a text is taken to have when parts are laid out: wide enough for a capital-heavy text in the
// drawing's text style, so no neighbour is placed over it in any viewer.
inline constexpr double kTextWidthFactor = 0.75;
double TextWidth(const QString& text, double height);
DrawingBox TextBox(const DrawingText& text);

struct Drawing {
    std::vector<DrawingLine> lines;
    std::vector<DrawingCircle> circles;
    std::vector<DrawingPolyline> polylines;
    std::vector<DrawingText> texts;

    void line(DrawingLayer layer, DrawingPoint a, DrawingPoint b) { lines.push_back({layer, a, b}); }
    void circle(DrawingLayer layer, DrawingPoint centre, double radius) {
        circles.push_back({layer, centre, radius});
    }
    void text(DrawingLayer layer, DrawingPoint at, double height, const QString& text,
              TextAlign align = TextAlign::Left) {
        texts.push_back({layer, at, height, text, align});
    }
    // Everything drawn, texts by their TextBox.
    DrawingBox extent() const;
    // Everything moved by (dx, dy).
    void translate(double dx, double dy);
    // Another drawing's entities added to this one.
    void append(const Drawing& other);
};

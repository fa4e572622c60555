#pragma once
// The texts of an SVG figure taken out of it and drawn with the painter's own text drawing. Qt's SVG
// renderer draws each text as outlines of a font enlarged a hundredfold, which made the caisson figure's
// thirty labels most of the data window's first paint; drawn by the painter they come from the glyph
// cache. Only what the program's figures use is understood: x and y of the baseline, a translate and a
// scale on the text, fill, font-family, font-size (user units), font-weight and font-style, set on the
// text or on a group around it.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTransform>

class QPainter;

struct FigureLabel {
    QString text;
    QPointF baseline;      // where the text starts, in the figure's user units
    QTransform transform;  // the text's own, applied before the figure's
    QString family;
    qreal size = 16;  // font size in user units
    bool bold = false;
    bool italic = false;
    QColor fill = Qt::black;
    friend bool operator==(const FigureLabel&, const FigureLabel&) = default;
};

struct FigureParts {
    QByteArray shapes;  // the SVG without its text elements
    QList<FigureLabel> labels;
};

// Splits an SVG document; a document that does not read is returned whole as shapes, with no labels.
FigureParts SplitFigureLabels(const QByteArray& svg);

// Draws the labels on a painter whose transform maps the figure's user units to the device.
void DrawFigureLabels(QPainter& painter, const QList<FigureLabel>& labels);

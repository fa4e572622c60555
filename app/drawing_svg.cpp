/*
 * Paints a drawing into an SVG held in memory: its extent in metres is scaled to dots, widened by
 * a margin and painted over a white background.
 */
#include "app/drawing_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "document/drawing/drawing_painter.h"

namespace {

constexpr int kDotsPerInch = 96;
// 96 / 25.4 * 1000 / 50 is about 75.6 dots to a metre, so the margin is about 37.8 dots.
constexpr double kDotsPerMetre = kDotsPerInch / 25.4 * 1000 / 50;  // at 1:50
constexpr double kMarginMetres = 0.5;

}  // namespace

QByteArray DrawingSvg(const Drawing& drawing, const QString& title) {
    const DrawingBox box = drawing.extent();
    // A margin around the drawing, so no viewer's own font runs a text off the edge.
    const double margin = kMarginMetres * kDotsPerMetre;
    const QSizeF inside = box.empty ? QSizeF(1, 1) : QSizeF(box.width(), box.height()) * kDotsPerMetre;
    const QSizeF size = inside + QSizeF(2 * margin, 2 * margin);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(kDotsPerInch);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Tubulão Curto"));
    QPainter painter(&svg);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    PaintDrawing(painter, drawing, QRectF(QPointF(margin, margin), inside));
    // The generator writes the document when painting ends, so bytes must not be read before this.
    painter.end();
    return bytes;
}

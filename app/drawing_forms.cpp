/*
 * Draws the SVG under a GUI application and reports empty bytes through error, which must then not
 * be null.
 */
#include "app/drawing_forms.h"

#include "app/drawing_svg.h"
#include "app/offscreen_gui.h"

QByteArray WriteDrawingSvg(const Drawing& drawing, const QString& title, QString* error) {
    const QByteArray bytes = WithOffscreenGui([&] { return DrawingSvg(drawing, title); });
    if (bytes.isEmpty()) {
        *error = QStringLiteral("não foi possível gerar o SVG");
    }
    return bytes;
}

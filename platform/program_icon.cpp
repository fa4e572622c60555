/*
 * Supplies the window icon from ready-made PNG resources, and can render the SVG into an image.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>

const QIcon& ProgramIcon() {
    static const QIcon icon = [] {
        QIcon made;
        for (const int size : kProgramIconSizes) {
            made.addFile(QStringLiteral(":/figures/mainicon-%1.png").arg(size), QSize(size, size));
        }
        return made;
    }();
    return icon;
}

QImage DrawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels; unfilled, the parts the SVG leaves undrawn
    // would show garbage.
    image.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/figures/MAINICON.svg"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

#include "app/drawing_forms.h"

#include "app/drawing_svg.h"
#include "app/offscreen_gui.h"
#include "document/building/schedule_paper.h"

QByteArray WriteDrawingSvg(const Drawing& drawing, const QString& title, QString* error) {
    const QByteArray bytes = WithOffscreenGui([&] { return DrawingSvg(drawing, title); });
    if (bytes.isEmpty()) {
        *error = QStringLiteral("não foi possível gerar o SVG");
    }
    return bytes;
}

QByteArray WriteBuildingPdfWithDrawing(const Schedule& schedule, const Building& building, bool pillarPages,
                                       const Drawing& drawing, QString* error) {
    return WithOffscreenGui([&] { return SchedulePdf(schedule, building, pillarPages, error, &drawing); });
}

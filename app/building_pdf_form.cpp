#include "app/building_pdf_form.h"

#include <QGuiApplication>

#include <memory>

#include "cli/output.h"
#include "document/building/schedule_paper.h"

QByteArray WriteBuildingPdf(const Schedule& schedule, const Building& building, bool pillarPages,
                            QString* error) {
    // The PDF's fonts come with a GUI application; none is shown, so the offscreen platform does.
    std::unique_ptr<QGuiApplication> fonts;
    if (QGuiApplication::instance() == nullptr) {
        static char program[] = "tubulao", platformOption[] = "-platform", platform[] = "offscreen";
        static char* arguments[] = {program, platformOption, platform, nullptr};
        static int count = 3;
        // The offscreen platform's remarks (no runtime folder) are no concern of whoever asked for a PDF.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                PrintError(text);
            }
        });
        fonts = std::make_unique<QGuiApplication>(count, arguments);
    }
    const QByteArray bytes = SchedulePdf(schedule, building, pillarPages, error);
    fonts.reset();
    qInstallMessageHandler(nullptr);
    return bytes;
}

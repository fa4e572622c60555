/*
 * Runs a drawing callback under the GUI application already present, or under one made for the
 * call and destroyed once the bytes are drawn.
 */
#include "app/offscreen_gui.h"

#include <QGuiApplication>

#include <memory>

#include "cli/output.h"

QByteArray WithOffscreenGui(const std::function<QByteArray()>& draw) {
    std::unique_ptr<QGuiApplication> fonts;
    if (QGuiApplication::instance() == nullptr) {
        // Static because Qt refers to the count and the arguments while the application lives.
        static char program[] = "tubulao", platformOption[] = "-platform", platform[] = "offscreen";
        static char* arguments[] = {program, platformOption, platform, nullptr};
        static int count = 3;
        // The offscreen platform's remarks (no runtime folder) are no concern of whoever asked for a file.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                PrintError(text);
            }
        });
        fonts = std::make_unique<QGuiApplication>(count, arguments);
    }
    const QByteArray bytes = draw();
    if (fonts) {
        // Destroyed before the handler is removed, so remarks made during its teardown are
        // filtered too.
        fonts.reset();
        qInstallMessageHandler(nullptr);
    }
    return bytes;
}

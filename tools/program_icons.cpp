// Draws the program icon's pictures from its SVG into the folder given (resources/icons/program): run by
// `make icons` after the SVG changes; a test holds the pictures to the SVG.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "platform/program_icon.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: program_icons PASTA\n");
        return 2;
    }
    Q_INIT_RESOURCE(tubulao);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : kProgramIconSizes) {
        const QString file = folder.filePath(QStringLiteral("mainicon-%1.png").arg(size));
        if (!DrawProgramIcon(size).save(file)) {
            std::fprintf(stderr, "program_icons: não foi possível gravar %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

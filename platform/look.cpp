/*
 * Pins font density through an environment variable Qt reads at start-up, and sets style and
 * fonts.
 */
#include "platform/look.h"

#include <QApplication>
#include <QtGlobal>

#include "platform/fonts.h"

void UseLayoutDensity() {
    qputenv("QT_FONT_DPI", "96");
}

void InstallProgramLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutes();
}

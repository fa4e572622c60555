// Start-up: the application, Qt's own Portuguese texts for its dialogs, the font substitutes, the two
// windows, then the event loop until the main window closes.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/forms.h"
#include "data_window/form_dados.h"
#include "platform/fonts.h"

int main(int argc, char* argv[]) {
    // The layout is drawn at 96 pixels per inch; keep point sizes at that density on every display.
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tubulão Curto"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }
    InstallFontSubstitutes();

    CreateForms();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/figures/MAINICON.svg")));
    FormDados->showMaximized();
    return QApplication::exec();
}

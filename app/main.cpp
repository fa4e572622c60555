// Start-up: the application, Qt's own Portuguese texts for its dialogs, the font substitutes, the two
// windows, the project named on the command line, then the event loop until the main window closes.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/forms.h"
#include "data_window/form_dados.h"
#include "data_window/project_argument.h"
#include "platform/look.h"

int main(int argc, char* argv[]) {
    // The platform's own scaling for the screen's font size stays on: the layout is drawn at 96 dpi and
    // Qt scales it on a denser screen before anything below runs.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tubulão Curto"));
    QApplication::setDesktopFileName(QStringLiteral(TUBULAO_APP_ID));

    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }
    InstallProgramLook();

    CreateForms();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/figures/MAINICON.svg")));
    FormDados->showMaximized();
    OpenProjectArgument(*FormDados, QApplication::arguments());
    return QApplication::exec();
}

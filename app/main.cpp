// Start-up: a command form when the first word asks for one (no windows, no display); otherwise the
// application, Qt's own Portuguese texts for its dialogs, the font substitutes, the two windows, the
// project named on the command line, then the event loop until the main window closes.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/forms.h"
#include "cli/command_forms.h"
#include "cli/options.h"
#include "data_window/form_dados.h"
#include "data_window/project_argument.h"
#include "document/program_locale.h"
#include "platform/look.h"

int main(int argc, char* argv[]) {
    QStringList words;
    for (int i = 1; i < argc; ++i) {
        words.append(QString::fromLocal8Bit(argv[i]));
    }
    if (IsCommandForm(words)) {
        return RunCommandForm(words, argv[0]);
    }

    // The platform's own scaling for the screen's font size stays on: the layout is drawn at 96 dpi and
    // Qt scales it on a denser screen before anything below runs.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tubulão Curto"));
    UseProgramLocale();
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

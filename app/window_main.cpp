// The window module's entry: the pdf form, or the application with Qt's own Portuguese texts for its
// dialogs, the font substitutes, the two windows and the project named after the program, then the
// event loop until the main window closes.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/building_pdf_form.h"
#include "app/drawing_forms.h"
#include "app/forms.h"
#include "app/pdf_form.h"
#include "app/window_module.h"
#include "cli/command_forms.h"
#include "cli/options.h"
#include "data_window/form_dados.h"
#include "data_window/project_argument.h"
#include "document/program_locale.h"
#include "platform/look.h"
#include "platform/program_icon.h"

extern "C" Q_DECL_EXPORT int TubulaoWindowMain(int argc, char* argv[], const StartRequest& request) {
    if (request.kind == StartRequest::Kind::Command) {
        CommandEnvironment environment;
        environment.argv0 = argv[0];
        environment.pdf = &RunPdfForm;
        environment.buildingPdf = &WriteBuildingPdf;
        environment.drawings = {.svg = &WriteDrawingSvg};
        return RunCommandForm(request.command, environment);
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
    QApplication::setWindowIcon(ProgramIcon());
    FormDados->showMaximized();
    // "tubulao FILE.vrd": the file opened as "Abrir..." would open it; "tubulao FILE.obra" in the building
    // window, beside the data window.
    if (IsBuildingPath(request.project)) {
        OpenBuildingWindow(request.project);
    } else if (!request.project.isEmpty()) {
        OpenProjectArgument(*FormDados, {QApplication::arguments().value(0), request.project});
    }
    return QApplication::exec();
}

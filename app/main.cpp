// Start-up: the words after the program's name are read once, here. The command forms that need no
// display run in this process, which loads Qt Core alone, so a batch or a script pays nothing for
// widgets; the windows and the pdf form live in the window module, loaded only for them.

#include <QFileInfo>
#include <QStringList>

#include "app/window_module.h"
#include "cli/building_form.h"
#include "cli/command_forms.h"
#include "cli/drawing_form.h"
#include "cli/options.h"
#include "cli/output.h"

int main(int argc, char* argv[]) {
    QStringList words;
    for (int i = 1; i < argc; ++i) {
        words.append(QString::fromLocal8Bit(argv[i]));
    }
    const StartRequest request = ClassifyStart(
        words, [](const QString& word) { return QFileInfo(word).isFile(); }, &IsSameFile);
    switch (request.kind) {
        case StartRequest::Kind::UsageError:
            return ReportUsageError(request.command.usageError);
        case StartRequest::Kind::Command:
            // The forms that draw a PDF or an SVG run in the window module, which links Qt Gui.
            if (request.command.options.form != CommandForm::Pdf &&
                !(request.command.options.form == CommandForm::Building &&
                  IsBuildingPdf(request.command.options.buildingWords)) &&
                !(request.command.options.form == CommandForm::Drawing &&
                  IsDrawingSvg(request.command.options.drawingWords))) {
                CommandEnvironment environment;
                environment.argv0 = argv[0];
                return RunCommandForm(request.command, environment);
            }
            break;
        case StartRequest::Kind::Windows:
            if (const QString note = IgnoredProjectsNote(request); !note.isEmpty()) {
                PrintError(note);
            }
            break;
    }
    return RunWindowModule(argc, argv, request);
}

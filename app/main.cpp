// Start-up: the command forms that need no display run here, in a process that loads Qt Core alone, so
// a batch or a script pays nothing for widgets; the windows and the pdf form live in the window module,
// loaded only for them.

#include <QStringList>

#include "app/window_module.h"
#include "cli/command_forms.h"
#include "cli/options.h"

int main(int argc, char* argv[]) {
    QStringList words;
    for (int i = 1; i < argc; ++i) {
        words.append(QString::fromLocal8Bit(argv[i]));
    }
    if (IsCommandForm(words) && !IsPdfForm(words)) {
        CommandEnvironment environment;
        environment.argv0 = argv[0];
        return RunCommandForm(words, environment);
    }
    return RunWindowModule(argc, argv);
}

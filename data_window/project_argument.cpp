#include "data_window/project_argument.h"

#include <QFileInfo>

#include "data_window/form_dados.h"

bool OpenProjectArgument(TFormDados& window, const QStringList& arguments) {
    if (arguments.size() != 2) {
        return false;
    }
    // The project keeps its full path, as the open dialog gives it, so that later saves do not depend
    // on the folder the program was started from.
    return window.LoadProjectFile(QFileInfo(arguments[1]).absoluteFilePath());
}

#pragma once
// The project named on the command line (`tubulao FILE.vrd`, as a file manager or the menu entry
// starts the program): opened once the windows exist, exactly as "Abrir..." opens a chosen file.

#include <QStringList>

class TFormDados;

// `arguments` are the program's (QCoreApplication::arguments(), the program itself first). With one
// argument after the program, opens it in `window` and returns whether it was read; a failure shows
// the same error box as "Abrir..." and leaves the project unnamed. Any other count opens nothing.
bool OpenProjectArgument(TFormDados& window, const QStringList& arguments);

#include "document/program_locale.h"

QLocale ProgramLocaleFor(const QLocale& system) {
    // Qt maps both "C" and "POSIX" (and their .UTF-8 forms) to the C language.
    if (system.language() == QLocale::C) {
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
    return system;
}

void UseProgramLocale() {
    QLocale::setDefault(ProgramLocaleFor(QLocale::system()));
}

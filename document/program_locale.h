#pragma once
// The number conventions of the whole program: the user's own locale when one was chosen; Brazilian
// Portuguese when the process runs under the C/POSIX locale, where nobody chose anything (a fresh
// machine, a container), since every text of the program is Brazilian Portuguese.

#include <QLocale>

// The locale the program's numbers follow, given the process's own.
QLocale ProgramLocaleFor(const QLocale& system);
// Makes ProgramLocaleFor(QLocale::system()) the default QLocale. Call once, after the application object.
void UseProgramLocale();

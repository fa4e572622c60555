#pragma once
// The program's command forms: report, export, pdf, --help and --version. main() hands them the words
// after the program's name when IsCommandForm says they ask for one.

#include <QStringList>

// Runs the form and returns the exit status: 0 when all went well, 1 when a project could not be read,
// solved or written, 2 when the words are no valid use of the program. argv0 is the program's own path.
int RunCommandForm(const QStringList& arguments, const char* argv0);

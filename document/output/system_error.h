#pragma once
// The system's own words for a failed call, in the language the user chose (LC_MESSAGES), as the windows
// show Qt's file errors: "Arquivo ou diretório inexistente" under pt_BR, "No such file or directory"
// under C.

#include <QString>

QString SystemReason(int errorNumber);

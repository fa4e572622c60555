#pragma once
// What --help and --version print.

#include <QString>

QString HelpText();
QString VersionText();  // "tubulao 1.0.x"

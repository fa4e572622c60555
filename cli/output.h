#pragma once
// What the command forms write besides their output: texts made safe for a terminal, and messages on
// standard error.

#include <QByteArray>
#include <QString>

#include "document/output/output_file.h"

// Text from a project made safe for a terminal: control characters (an escape sequence could move the
// cursor, retitle the window or worse) shown in caret notation, "^[" for ESC; line feeds and tabs kept.
QByteArray TerminalSafe(const QByteArray& utf8);

// Standard error, one message a time: "tubulao: " then the message with its lone carriage returns (the
// windows' line ends) made line feeds, made safe for a terminal as TerminalSafe does.
void PrintError(const QString& message);

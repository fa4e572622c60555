#pragma once
// Lines of Windows-1252 text read by the project file's own rule, for every reader of bytes that the
// program or a spreadsheet wrote in that code page: the lines after a project's fields, an imported CSV.

#include <QByteArray>
#include <QStringList>

// Every line of `bytes`: a line ends at LF, a CR in it is not part of the text, and a last line without
// its line end counts only when it holds something, as DecodeProject reads the fields.
QStringList DecodeWindows1252Lines(const QByteArray& bytes);

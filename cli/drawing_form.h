#pragma once
// The drawing form, `tubulao drawing P.vrd --format dxf|svg -o P.dxf` (the project's caisson detail),
// and the drawing's formats that the building's schedule shares with it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "cli/command_forms.h"

struct Drawing;

// The exit status: 0 when written, 1 when the project could not be read or drawn or the file written, 2
// when the words are no valid use. The SVG is drawn only where `writers` has it (the window module).
int RunDrawingForm(const QStringList& words, const DrawingWriters& writers);

// Whether the words ask for the drawing as SVG, which runs in the window module.
bool IsDrawingSvg(const QStringList& words);

// "dxf" and "svg": the formats of a drawing.
bool IsDrawingFormat(const QString& format);
// The drawing in one of them, or empty with `error` set.
QByteArray DrawingBytes(const QString& format, const Drawing& drawing, const QString& title,
                        const DrawingWriters& writers, QString* error);

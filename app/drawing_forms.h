#pragma once
// The drawing's SVG for the command line, in the window module where Qt Gui and Qt SVG are linked, drawn
// on Qt's offscreen platform.

#include "cli/command_forms.h"

QByteArray WriteDrawingSvg(const Drawing& drawing, const QString& title, QString* error);

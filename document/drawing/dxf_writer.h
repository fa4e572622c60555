#pragma once
// A drawing as an AutoCAD 2000 (AC1015) ASCII DXF file: the header with its units in metres
// ($INSUNITS 6), the tables (the drawing's layers, a text style), the model and paper space blocks, the
// entities and the root dictionary, with every number written in full with '.' whatever the locale.
// Written by the program itself: libdime, the only DXF library of a licence this program can link, writes
// R12 files without a header, in six digits and the C library's locale.

#include <QByteArray>

#include "document/drawing/drawing.h"

// Texts in Windows-1252 ($DWGCODEPAGE ANSI_1252), a character outside it as \U+XXXX.
QByteArray DxfBytes(const Drawing& drawing);

#pragma once
// The fixed reference tables of typical soil parameters shown in place of the figure.

#include <QString>

QString ReferenceValuesText();  // 102 lines separated by "\n", no line end after the last

#pragma once
// What a site value is called where a person reads it: the data window's caption of its field ("Ka
// (adimensional)"), or the results window's for the section count and Tadm; the building window's
// "Terreno e regras" and the spreadsheet's "Terreno" both name the values so.

#include <QString>

#include "document/building/building.h"

QString SiteFieldCaption(const SiteField& field);

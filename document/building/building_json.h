#pragma once
// The building file's bytes both ways: UTF-8 JSON, every value a JSON string as typed with "." as the
// decimal separator.
//
//   {"format": "tubulao-obra", "version": 1,
//    "site": {"fields": {SITE KEY: TEXT, ...}, "limits": {LIMIT KEY: TEXT, ...}},
//    "sizing": {"maxDf", "maxDb", "step", "sRounding", "clearDistance", "price", "checks": [KEY, ...],
//               "types"},
//    "pillars": [{"name", "x", "y", "level", "own": {SITE KEY: TEXT, ...},
//                 "geometry": {"Df", "Db", "s", "fixed": true|false}, "sized": {"Df", "Db", "s"},
//                 "cases": [{"name", "H", "M", "N", "kind": "ELS"|"ELU"}, ...]}, ...]}
//
// "limits" holds the limits that differ from their defaults, as the project's "[verificações]" block
// does, by the same keys; "sized" is there only when the pillar has one. Every other key is required.
// A key unknown among site values, a pillar's own values or the limits is refused, since a value typed
// under a misspelt key would be lost; elsewhere an unknown key is passed over.

#include <QByteArray>
#include <QString>

#include "document/building/building.h"

inline constexpr int kBuildingFormatVersion = 1;
// A building of 10 000 pillars of 1 000 cases would not fit; no real one comes near.
inline constexpr qsizetype kLargestBuildingBytes = qsizetype(64) * 1024 * 1024;

// The same building gives the same bytes: keys in the order above (site keys in the order of the
// project's lines), two blanks a level, a case a line, a line feed at the end.
QByteArray EncodeBuilding(const Building& building);

struct BuildingDecoding {
    Building building;  // when read
    QString error;      // empty when read; else the one fault, naming the key and the pillar
};

// Refuses bytes over kLargestBuildingBytes, bad JSON, another format, a newer version (said as such), a
// key missing or of another JSON type, a limit or own key unknown, and every fault of BuildingFault.
BuildingDecoding DecodeBuilding(const QByteArray& bytes);

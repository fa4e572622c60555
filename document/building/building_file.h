#pragma once
// A building file on disk: read with limits, written whole or not at all.

#include <QString>

#include "document/building/building.h"

struct BuildingReading {
    Building building;  // when read
    QString error;      // empty when read; the whole message, naming the file, else
};

// Reads at most kLargestBuildingBytes (a device or a huge file is refused, not loaded) and decodes it;
// a file that does not open or read says so in the system's words.
BuildingReading ReadBuildingFile(const QString& path);

// Writes the building's bytes in place of the file only when complete, never a half-written file;
// refuses, writing nothing, a building its file would not open (BuildingFault, or larger than
// kLargestBuildingBytes). Returns the message that says why it was not written, empty when written.
QString SaveBuildingFile(const QString& path, const Building& building);

#pragma once
// A file of loads to import (a structural program's CSV report) read whole, or why it could not be,
// in the words the program uses for a project that cannot be read.

#include <QString>

// Far beyond the thousand cases a project holds: a larger file is not a load report, and a device
// or a huge file is not read into memory.
inline constexpr qsizetype kLargestImportBytes = 16 * 1024 * 1024;

struct ImportFileReading {
    QString text;   // decoded as DecodeImportBytes does
    QString error;  // empty when read; then names the file and the system's reason
};

ImportFileReading ReadImportFile(const QString& path);
// The same from a descriptor already open (standard input), named `name` in messages; not closed.
ImportFileReading ReadImportDescriptor(int fd, const QString& name);

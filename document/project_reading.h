#pragma once
// Reading a project file from disk: its 23 texts, or the message that says why it could not be read.

#include <QString>
#include <QStringList>

struct ProjectReading {
    QStringList texts;  // kProjectFieldCount texts when read
    QString error;      // empty when read
};

// Reads no further than the last line a project holds, so a file that never ends (a device) or holds a
// huge tail cannot hang or exhaust the program; a line itself may be of any length.
ProjectReading ReadProjectFile(const QString& path);

#pragma once
// Reading a project file from disk: its 23 texts, or the message that says why it could not be read.

#include <QString>
#include <QStringList>

struct ProjectReading {
    QStringList texts;  // kProjectFieldCount texts when read
    QString error;      // empty when read
};

// A real project is well under 1 KiB; nothing larger is one.
inline constexpr qsizetype kLargestProjectBytes = 1024 * 1024;

// Reads no further than the last line a project holds, and refuses a file whose lines run past
// kLargestProjectBytes, so a file that never ends (a device) or a huge binary cannot hang or exhaust the
// program, and nothing of it is loaded.
ProjectReading ReadProjectFile(const QString& path);
// The same from a descriptor already open (standard input), named `name` in messages.
ProjectReading ReadProjectDescriptor(int fd, const QString& name);

#pragma once
// Reading a project file from disk: its texts and blocks, or the message that says why it could not be read.

#include <QString>
#include <QStringList>

#include "document/project/project_contents.h"

struct ProjectReading {
    ProjectContents contents;  // its kProjectFieldCount texts, cases and blocks when read
    QString error;             // empty when read; nothing of the file is in contents then
};

// Reads the whole file and refuses one larger than kLargestProjectBytes, so a file that never ends (a
// device) or a huge binary cannot hang or exhaust the program, and nothing of it is loaded. A file whose
// fields end within the limit and whose line 24 opens no block is still read as its fields, as before
// blocks existed, whatever follows them. A block that does not read refuses the whole file.
ProjectReading ReadProjectFile(const QString& path);
// The same from a descriptor already open (standard input), named `name` in messages.
ProjectReading ReadProjectDescriptor(int fd, const QString& name);

#pragma once
// Writing a whole file (a project, an exported table) without ever leaving a half-written file in place
// of a good one.

#include <QByteArray>
#include <QString>

// A regular file: written beside the old one and renamed over it only when complete; where the folder
// takes no new file but the file itself is writable, written in place. A device or pipe is written as it
// is. Returns the message that says why it could not be written (the system's reason in the user's
// language), empty when written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

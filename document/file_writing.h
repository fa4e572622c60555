#pragma once
// Writing a whole file (a project, an exported table) without ever leaving a half-written file in place
// of a good one.

#include <QByteArray>
#include <QString>

// Writes beside the old file and renames over it only when complete; where the folder takes no new
// file but the file itself is writable, writes it in place. Returns the message that says why it could
// not be written, empty when written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

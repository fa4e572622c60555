/*
 * Writes through a QSaveFile, which replaces the target at commit; a failed open, short write or
 * failed commit returns the message.
 */
#include "document/file_writing.h"

#include <QSaveFile>

#include "document/messages.h"

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return WriteFailureMessage(path, file.errorString());
    }
    return {};
}

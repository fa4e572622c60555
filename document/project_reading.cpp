#include "document/project_reading.h"

#include <QFile>

#include "document/messages.h"
#include "document/project_file.h"

namespace {

QByteArray ReadProjectLines(QFile& file) {
    QByteArray bytes;
    int lineEnds = 0;
    while (lineEnds < kProjectFieldCount) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty()) {
            break;  // end of file, or an error the caller reports
        }
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            if (chunk[i] == '\n' && ++lineEnds == kProjectFieldCount) {
                bytes.append(chunk.left(i + 1));
                return bytes;
            }
        }
        bytes.append(chunk);
    }
    return bytes;
}

}  // namespace

ProjectReading ReadProjectFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, OpenFailureMessage(path, file.errorString())};
    }
    const QByteArray bytes = ReadProjectLines(file);
    if (file.error() != QFileDevice::NoError) {
        return {{}, ReadFailureMessage(path, file.errorString())};
    }
    return {DecodeProject(bytes), {}};
}

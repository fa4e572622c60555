#include "document/project_reading.h"

#include <QFile>

#include <algorithm>

#include "document/messages.h"
#include "document/project_file.h"

namespace {

QByteArray ReadProjectLines(QFile& file) {
    // Read straight into the result, a block at a time, without Qt's own buffer: a batch reads
    // thousands of these small files.
    constexpr qsizetype kBlock = 4096;
    QByteArray bytes;
    int lineEnds = 0;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kBlock);
        const qint64 got = file.read(bytes.data() + start, kBlock);
        bytes.resize(start + std::max<qint64>(got, 0));
        if (got <= 0) {
            return bytes;  // end of file, or an error the caller reports
        }
        for (qsizetype i = start; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' && ++lineEnds == kProjectFieldCount) {
                bytes.truncate(i + 1);
                return bytes;
            }
        }
    }
}

}  // namespace

ProjectReading ReadProjectFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {{}, OpenFailureMessage(path, file.errorString())};
    }
    const QByteArray bytes = ReadProjectLines(file);
    if (file.error() != QFileDevice::NoError) {
        return {{}, ReadFailureMessage(path, file.errorString())};
    }
    return {DecodeProject(bytes), {}};
}

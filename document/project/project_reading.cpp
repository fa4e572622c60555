#include "document/project/project_reading.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "document/messages.h"
#include "document/output/system_error.h"
#include "document/project/project_blocks.h"
#include "document/project/project_file.h"

namespace {

struct ReadLines {
    QByteArray bytes;
    int errorNumber = 0;
    bool tooLarge = false;
};

// Where the fields end: the byte after the kProjectFieldCount-th line end, or -1.
qsizetype FieldsEnd(const QByteArray& bytes) {
    int lineEnds = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && ++lineEnds == kProjectFieldCount) {
            return i + 1;
        }
    }
    return -1;
}

// A file too large for a project that still holds one: its fields, and a line 24 that opens no block.
bool FieldsWithStrayLines(QByteArray& bytes) {
    const qsizetype end = FieldsEnd(bytes);
    if (end < 0) {
        return false;
    }
    const qsizetype lineEnd = bytes.indexOf('\n', end);
    const QStringList line24 = DecodeProject(bytes.mid(end, lineEnd < 0 ? -1 : lineEnd + 1 - end));
    if (lineEnd < 0 || IsBlockHeader(line24.first())) {
        return false;
    }
    bytes.truncate(end);
    return true;
}

ReadLines ReadProjectLines(int fd) {
    // Read straight into the result, a block at a time, without a buffer of its own: a batch reads
    // thousands of these small files.
    constexpr qsizetype kBlock = 4096;
    ReadLines read;
    QByteArray& bytes = read.bytes;
    for (;;) {
        if (bytes.size() > kLargestProjectBytes) {
            if (!FieldsWithStrayLines(bytes)) {
                read.tooLarge = true;
                bytes.clear();
            }
            return read;
        }
        const qsizetype start = bytes.size();
        bytes.resize(start + kBlock);
        const ssize_t got = ::read(fd, bytes.data() + start, kBlock);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        bytes.resize(start + (got > 0 ? got : 0));
        if (got < 0) {
            read.errorNumber = errno;
            return read;
        }
        if (got == 0) {
            return read;
        }
    }
}

}  // namespace

ProjectReading ReadProjectDescriptor(int fd, const QString& name) {
    const ReadLines read = ReadProjectLines(fd);
    if (read.errorNumber != 0) {
        return {{}, ReadFailureMessage(name, SystemReason(read.errorNumber))};
    }
    if (read.tooLarge) {
        return {{}, TooLargeProjectMessage(name)};
    }
    ProjectContentsReading decoded = DecodeProjectContents(read.bytes);
    if (!decoded.error.isEmpty()) {
        return {{}, UnreadProjectMessage(name, decoded.error)};
    }
    return {std::move(decoded.contents), {}};
}

ProjectReading ReadProjectFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {{}, OpenFailureMessage(path, SystemReason(errno))};
    }
    ProjectReading reading = ReadProjectDescriptor(fd, path);
    ::close(fd);
    return reading;
}

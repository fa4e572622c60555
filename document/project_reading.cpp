/*
 * Loads a project's fields from a path or an open descriptor and turns each failure into a
 * message. The raw read stops at the last field's line end, at the end of the input, on an error
 * or at the size limit; DecodeProject then makes the texts, filling up a short file with empty
 * ones.
 */
#include "document/project_reading.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "document/messages.h"
#include "document/project_file.h"
#include "document/system_error.h"

namespace {

struct ReadLines {
    QByteArray bytes;
    int errorNumber = 0;
    bool tooLarge = false;
};

ReadLines ReadProjectLines(int fd) {
    // Read straight into the result, a block at a time, without a buffer of its own: a batch reads
    // thousands of these small files.
    constexpr qsizetype kBlock = 4096;
    ReadLines read;
    QByteArray& bytes = read.bytes;
    int lineEnds = 0;
    for (;;) {
        if (bytes.size() >= kLargestProjectBytes) {
            read.tooLarge = true;
            bytes.clear();
            return read;
        }
        const qsizetype start = bytes.size();
        bytes.resize(start + kBlock);
        const ssize_t got = ::read(fd, bytes.data() + start, kBlock);
        if (got < 0 && errno == EINTR) {
            // Takes back the unfilled block; otherwise the retry would append after 4096 bytes
            // that were not read.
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
        // Only the new bytes are scanned, as lineEnds carries over between blocks. What follows
        // the last field's line is cut off.
        for (qsizetype i = start; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' && ++lineEnds == kProjectFieldCount) {
                bytes.truncate(i + 1);
                return read;
            }
        }
    }
}

}  // namespace

// The descriptor stays open for the caller, and may stand up to a block past the last line kept.
ProjectReading ReadProjectDescriptor(int fd, const QString& name) {
    const ReadLines read = ReadProjectLines(fd);
    if (read.errorNumber != 0) {
        return {{}, ReadFailureMessage(name, SystemReason(read.errorNumber))};
    }
    if (read.tooLarge) {
        return {{}, TooLargeProjectMessage(name)};
    }
    return {DecodeProject(read.bytes), {}};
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

/*
 * Reads a load report into memory in blocks up to a size limit and decodes it once the end is
 * reached, so no character is split between blocks. ReadImportFile opens and closes the descriptor
 * around ReadImportDescriptor, which does the reading for both.
 */
#include "document/import/import_file.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "document/import/import_rows.h"
#include "document/messages.h"
#include "document/output/system_error.h"

ImportFileReading ReadImportDescriptor(int fd, const QString& name) {
    constexpr qsizetype kBlock = 64 * 1024;
    QByteArray bytes;
    ImportFileReading reading;
    for (;;) {
        // Checked before each read, so memory passes the limit by one block at most; a file of
        // exactly 16 MiB is still accepted.
        if (bytes.size() > kLargestImportBytes) {
            reading.error = QStringLiteral(
                                "Não foi possível ler \"%1\": o arquivo passa de 16 MiB, e um "
                                "relatório de cargas não chega a tanto.")
                                .arg(name);
            return reading;
        }
        const qsizetype start = bytes.size();
        bytes.resize(start + kBlock);
        const ssize_t got = ::read(fd, bytes.data() + start, kBlock);
        // Kept at once, since the resize below may change errno.
        const int error = errno;
        bytes.resize(start + (got > 0 ? got : 0));
        // A signal interrupted the read before any data came; it is simply tried again.
        if (got < 0 && error == EINTR) {
            continue;
        }
        if (got < 0) {
            reading.error = ReadFailureMessage(name, SystemReason(error));
            return reading;
        }
        if (got == 0) {
            reading.text = DecodeImportBytes(bytes);
            return reading;
        }
    }
}

ImportFileReading ReadImportFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {{}, OpenFailureMessage(path, SystemReason(errno))};
    }
    ImportFileReading reading = ReadImportDescriptor(fd, path);
    ::close(fd);
    return reading;
}

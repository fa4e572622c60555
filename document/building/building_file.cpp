/*
 * Moves a building between disk and memory under one size limit. Reading collects the bytes block
 * by block, closes the file, and only then sorts out failures and hands the bytes to
 * DecodeBuilding. Saving runs the other way: BuildingFault first, then EncodeBuilding, then the
 * size check, and WriteWholeFile last, so a refused building never reaches the disk.
 */
#include "document/building/building_file.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "document/building/building_check.h"
#include "document/building/building_json.h"
#include "document/building/building_messages.h"
#include "document/messages.h"
#include "document/output/file_writing.h"
#include "document/output/system_error.h"

namespace {

struct ReadBytes {
    QByteArray bytes;
    // Zero means that no read failed; otherwise the errno of the failed read, kept here so that
    // the later close cannot overwrite it.
    int errorNumber = 0;
    bool tooLarge = false;
};

// Up to `most` bytes; one more means the file is too large, and nothing of it is kept.
ReadBytes ReadAtMost(int fd, qsizetype most) {
    constexpr qsizetype kBlock = 1 << 16;
    ReadBytes read;
    QByteArray& bytes = read.bytes;
    // The "<=" gives a file of exactly `most` bytes one more read to find its end. At 64 MiB, 1024
    // full blocks fill the limit; the next read returns 0 and the file is accepted, or returns
    // data and it is too large.
    while (bytes.size() <= most) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kBlock);
        const ssize_t got = ::read(fd, bytes.data() + start, std::size_t(kBlock));
        // Cuts the block down to what arrived; a failed read adds nothing.
        bytes.resize(start + (got > 0 ? got : 0));
        // A signal interrupted the read before any data came, so it is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.errorNumber = errno;
            return read;
        }
        if (got == 0) {
            return read;
        }
    }
    read.tooLarge = true;
    bytes.clear();
    return read;
}

}  // namespace

BuildingReading ReadBuildingFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {{}, OpenFailureMessage(path, SystemReason(errno))};
    }
    const ReadBytes read = ReadAtMost(fd, kLargestBuildingBytes);
    ::close(fd);
    if (read.errorNumber != 0) {
        return {{}, ReadFailureMessage(path, SystemReason(read.errorNumber))};
    }
    if (read.tooLarge) {
        return {{},
                UnreadBuildingMessage(path, QStringLiteral("O arquivo passa de 64 MiB, o maior tamanho de "
                                                           "obra que o programa abre."))};
    }
    BuildingDecoding decoding = DecodeBuilding(read.bytes);
    if (!decoding.error.isEmpty()) {
        return {{}, UnreadBuildingMessage(path, decoding.error)};
    }
    return {std::move(decoding.building), {}};
}

QString SaveBuildingFile(const QString& path, const Building& building) {
    if (const QString fault = BuildingFault(building); !fault.isEmpty()) {
        return WriteFailureMessage(path, fault);
    }
    const QByteArray bytes = EncodeBuilding(building);
    // The limit is the one DecodeBuilding applies, so the two must change together.
    if (bytes.size() > kLargestBuildingBytes) {
        return WriteFailureMessage(path,
                                   QStringLiteral("a obra ocuparia %1 bytes, e o programa só abre obras de "
                                                  "até 64 MiB.")
                                       .arg(bytes.size()));
    }
    return WriteWholeFile(path, bytes);
}

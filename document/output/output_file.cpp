#include "document/output/output_file.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "document/messages.h"
#include "document/output/system_error.h"

namespace {

bool IsStandardOutput(const QString& path) {
    return path.isEmpty() || path == QLatin1String("-");
}

bool SameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The rename itself reaches the disk only with its folder; a folder that cannot be flushed (some network
// file systems) leaves the file renamed all the same.
void SyncFolder(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

OutputFile::OutputFile(const QString& path) : m_path(path) {}

OutputFile::~OutputFile() {
    restoreOriginal();
    removeTemporary();
    if (m_ownsFd && m_fd >= 0) {
        ::close(m_fd);
    }
}

void OutputFile::fail(int errorNumber) {
    if (!m_error.isEmpty()) {
        return;  // the first failure is the one that explains
    }
    const QString reason = SystemReason(errorNumber);
    m_reason = reason;
    m_error =
        IsStandardOutput(m_path) ? StandardOutputFailureMessage(reason) : WriteFailureMessage(m_path, reason);
}

void OutputFile::removeTemporary() {
    if (m_temporary.isEmpty()) {
        return;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    ::unlink(m_temporary.constData());
    m_temporary.clear();
}

bool OutputFile::open() {
    if (IsStandardOutput(m_path)) {
        m_fd = STDOUT_FILENO;
        return true;
    }
    const QByteArray name = QFile::encodeName(m_path);
    struct stat existing {};
    if (::stat(name.constData(), &existing) == 0) {
        struct stat standardOutput {};
        if (::fstat(STDOUT_FILENO, &standardOutput) == 0 && SameInode(existing, standardOutput)) {
            // "-o /dev/stdout" and the like: the descriptor the shell opened, with its ">>" appending.
            m_fd = STDOUT_FILENO;
            return true;
        }
        if (!S_ISREG(existing.st_mode)) {
            // A device, a pipe, a terminal, a socket: written as it is, never removed or replaced.
            m_fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (m_fd < 0) {
                fail(errno);
                return false;
            }
            m_ownsFd = true;
            return true;
        }
        char resolved[PATH_MAX];
        if (::realpath(name.constData(), resolved) == nullptr) {
            fail(errno);
            return false;
        }
        m_target = resolved;  // a link keeps leading to the file it names
        m_mode = existing.st_mode & 07777;
    } else if (errno == ENOENT) {
        m_target = name;
        m_mode = 0666 & ~CurrentUmask();
    } else {
        fail(errno);
        return false;
    }

    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : m_target.left(slash + 1);
    const QByteArray base = slash < 0 ? m_target : m_target.mid(slash + 1);
    QByteArray temporary = (slash < 0 ? QByteArray() : folder) + '.' + base + ".XXXXXX";
    m_fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (m_fd >= 0) {
        m_temporary = temporary;
        m_ownsFd = true;
        return true;
    }
    const int why = errno;
    if (S_ISREG(existing.st_mode) && openInPlace()) {
        return true;
    }
    fail(why);
    return false;
}

namespace {

// Larger files are not worth the memory their old bytes would take: they are refused in such a folder.
constexpr off_t kLargestInPlaceBytes = 64 * 1024 * 1024;

// The whole of `size` bytes from the file's start, read (pread) or written (pwrite), past interruptions;
// false on a failure or a file that ends first.
template <typename Bytes, typename Transfer>
bool TransferWhole(int fd, Bytes* data, qsizetype size, Transfer transfer) {
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = transfer(fd, data + done, std::size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

bool ReadAll(int fd, QByteArray& bytes, off_t size) {
    bytes.resize(qsizetype(size));
    return TransferWhole(fd, bytes.data(), bytes.size(), ::pread);
}

bool WriteAllAt(int fd, const QByteArray& bytes) {
    return TransferWhole(fd, bytes.constData(), bytes.size(), ::pwrite);
}

}  // namespace

// A folder that takes no new file, with the file itself readable and writable: written in place, as the
// windows save a project there, but only once its old bytes are held so that a failure can restore them.
bool OutputFile::openInPlace() {
    const int fd = ::open(m_target.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_size > kLargestInPlaceBytes ||
        !ReadAll(fd, m_original, now.st_size)) {
        ::close(fd);
        m_original.clear();
        return false;
    }
    m_fd = fd;
    m_ownsFd = true;
    m_inPlace = true;
    return true;
}

void OutputFile::restoreOriginal() {
    if (!m_inPlace) {
        return;
    }
    m_inPlace = false;
    if (m_fd < 0) {
        return;
    }
    // The old bytes fit where they were; what was written beyond them is cut off.
    if (WriteAllAt(m_fd, m_original)) {
        if (::ftruncate(m_fd, off_t(m_original.size())) == 0) {
            ::fsync(m_fd);
        }
    }
    ::close(m_fd);
    m_fd = -1;
    m_ownsFd = false;
    m_original.clear();
}

bool OutputFile::write(const QByteArray& bytes) {
    if (!m_error.isEmpty() || m_fd < 0) {
        return false;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool OutputFile::finish() {
    if (!m_error.isEmpty() || m_fd < 0) {
        restoreOriginal();
        removeTemporary();
        return false;
    }
    if (m_inPlace) {
        // Saved only when the new bytes, and nothing after them, are on the disk.
        const off_t size = ::lseek(m_fd, 0, SEEK_CUR);
        if (size < 0 || ::ftruncate(m_fd, size) != 0 || (::fsync(m_fd) != 0 && errno != EINVAL)) {
            fail(errno);
            restoreOriginal();
            return false;
        }
        m_inPlace = false;
        m_original.clear();
        const int closed = ::close(m_fd);
        m_fd = -1;
        m_ownsFd = false;
        if (closed != 0) {
            fail(errno);
            return false;
        }
        return true;
    }
    if (m_temporary.isEmpty()) {
        if (m_ownsFd) {
            const int closed = ::close(m_fd);
            m_fd = -1;
            if (closed != 0) {
                fail(errno);
                return false;
            }
        }
        return true;
    }
    // A disk that filled up may only say so when the data is flushed; the old file stays until then.
    if ((::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) || ::fchmod(m_fd, m_mode) != 0) {
        fail(errno);
        removeTemporary();
        return false;
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0 || ::rename(m_temporary.constData(), m_target.constData()) != 0) {
        fail(errno);
        removeTemporary();
        return false;
    }
    m_temporary.clear();
    SyncFolder(m_target);
    return true;
}

void OutputFile::discard() {
    restoreOriginal();
    removeTemporary();
    if (m_ownsFd && m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_ownsFd = false;
}

bool OutputFile::isTerminal() const {
    return m_fd >= 0 && ::isatty(m_fd) == 1;
}

bool IsSameFile(const QString& first, const QString& second) {
    if (IsStandardOutput(first) || IsStandardOutput(second)) {
        return false;
    }
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && S_ISREG(a.st_mode) && SameInode(a, b);
}

bool IsStandardInputFile(const QString& path) {
    if (IsStandardOutput(path)) {
        return false;
    }
    struct stat named {};
    struct stat input {};
    return ::fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode) &&
           ::stat(QFile::encodeName(path).constData(), &named) == 0 && SameInode(named, input);
}

QString WriteOutput(const QString& path, const QByteArray& bytes) {
    OutputFile file(path);
    if (!file.open() || !file.write(bytes) || !file.finish()) {
        return file.error();
    }
    return {};
}

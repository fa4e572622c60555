/*
 * Sends bytes to standard output, to a device or pipe, or through a temporary file that replaces
 * the target. The order is open(), then write() as often as needed, then finish(); open() picks
 * the route, and an empty m_temporary later tells finish() that the bytes went out directly. The
 * first error is kept and makes later writes and finish() return false. Without a successful
 * finish(), discard() or the destructor deletes the temporary file and the target stays as it was.
 */
#include "document/output_file.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "document/messages.h"
#include "document/system_error.h"

namespace {

bool IsStandardOutput(const QString& path) {
    return path.isEmpty() || path == QLatin1String("-");
}

bool SameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// umask() reports the mask only by setting a new one, so the second call puts the old one back at
// once.
mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

OutputFile::OutputFile(const QString& path) : m_path(path) {}

// removeTemporary() goes first: it closes the descriptor and sets m_fd to -1, so the close below
// is reached only for a file or device written directly.
OutputFile::~OutputFile() {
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
        // The link is resolved because rename() over a link would replace the link itself, not the
        // file behind it.
        char resolved[PATH_MAX];
        if (::realpath(name.constData(), resolved) == nullptr) {
            fail(errno);
            return false;
        }
        m_target = resolved;  // a link keeps leading to the file it names
        m_mode = existing.st_mode & 07777;
    } else if (errno == ENOENT) {
        m_target = name;
        // The mode a plainly created file would get: with a mask of 022, 0666 becomes 0644.
        m_mode = 0666 & ~CurrentUmask();
    } else {
        fail(errno);
        return false;
    }

    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : m_target.left(slash + 1);
    const QByteArray base = slash < 0 ? m_target : m_target.mid(slash + 1);
    // The temporary file sits in the target's own folder because rename() cannot cross file
    // systems. For "/a/b.txt" the pattern is "/a/.b.txt.XXXXXX", whose last six characters
    // mkostemp() fills in.
    QByteArray temporary = (slash < 0 ? QByteArray() : folder) + '.' + base + ".XXXXXX";
    m_fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (m_fd >= 0) {
        m_temporary = temporary;
        m_ownsFd = true;
        return true;
    }
    // Kept because access() and open() below overwrite errno; if the fallback fails too, the error
    // names why the temporary file could not be created.
    const int why = errno;
    // For a new file `existing` is still zeroed, so S_ISREG is false and the fallback is skipped.
    if (S_ISREG(existing.st_mode) && ::access(m_target.constData(), W_OK) == 0) {
        // A folder that takes no new file, with the file itself writable: written in place, as the
        // windows save a project there.
        m_fd = ::open(m_target.constData(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (m_fd >= 0) {
            m_ownsFd = true;
            return true;
        }
    }
    fail(why);
    return false;
}

bool OutputFile::write(const QByteArray& bytes) {
    if (!m_error.isEmpty() || m_fd < 0) {
        return false;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take only part of the bytes, so the loop moves on by what was taken; a call
    // interrupted by a signal is repeated.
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
        removeTemporary();
        return false;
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
    // The temporary name no longer exists after the rename; clearing it keeps the destructor from
    // trying to unlink it.
    m_temporary.clear();
    return true;
}

void OutputFile::discard() {
    // Only a directly written descriptor is still open after this call; standard output is not
    // owned, so it is let go without being closed.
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
    // Testing one file's type is enough, since an equal device and inode make it the same file;
    // two names for one device give false.
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && S_ISREG(a.st_mode) && SameInode(a, b);
}

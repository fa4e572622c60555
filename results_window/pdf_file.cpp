#include "results_window/pdf_file.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// The system's own words for an error number, in the user's language. (Qt's texts for a few common
// errors are English whatever the language.)
QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

// Sits between the PDF engine, which writes and never looks back, and the file: it keeps the first
// failure with the system's reason and writes nothing after it. It writes to the temporary file's
// descriptor itself, so the reason is the system's for that very write; a short write is carried on
// until the system says why it stopped.
class PdfFile::CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(const QString& path) : m_file(path) {}

    bool openFile() {
        if (QFileInfo(m_file.fileName()).isDir()) {
            m_error = SystemReason(EISDIR);
            return false;
        }
        errno = 0;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_error = errno != 0 ? SystemReason(errno) : m_file.errorString();
            return false;
        }
        return QIODevice::open(QIODevice::WriteOnly);
    }

    bool finish() {
        flushBuffer();
        // A disk may only report that it is full when the data reaches it.
        if (m_error.isEmpty() && ::fsync(m_file.handle()) != 0) {
            m_error = SystemReason(errno);
        }
        close();
        if (!m_error.isEmpty()) {
            m_file.cancelWriting();
            return false;
        }
        errno = 0;
        if (!m_file.commit()) {
            m_error = errno != 0 ? SystemReason(errno) : m_file.errorString();
            return false;
        }
        return true;
    }

    void discard() {
        m_buffer.clear();
        close();
        m_file.cancelWriting();
    }

    const QString& error() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override {
        if (!m_error.isEmpty()) {
            return -1;
        }
        m_buffer.append(data, length);
        if (m_buffer.size() >= kChunk && !flushBuffer()) {
            return -1;
        }
        return length;
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    bool flushBuffer() {
        const int descriptor = m_file.handle();
        qsizetype done = 0;
        while (m_error.isEmpty() && done < m_buffer.size()) {
            const ssize_t written =
                ::write(descriptor, m_buffer.constData() + done, std::size_t(m_buffer.size() - done));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                m_error = SystemReason(written < 0 ? errno : ENOSPC);
            } else {
                done += qsizetype(written);
            }
        }
        m_buffer.clear();
        return m_error.isEmpty();
    }

    QSaveFile m_file;
    QByteArray m_buffer;
    QString m_error;
};

PdfFile::PdfFile(const QString& path) : m_path(path) {}

PdfFile::~PdfFile() {
    discard();
}

bool PdfFile::open(const QPageLayout& layout, int resolution, const QString& title) {
    discard();
    m_device = std::make_unique<CheckedDevice>(m_path);
    if (!m_device->openFile()) {
        return false;
    }
    m_writer = std::make_unique<QPdfWriter>(m_device.get());
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(layout);
    m_writer->setTitle(title);
    return true;
}

QPdfWriter& PdfFile::writer() {
    return *m_writer;
}

bool PdfFile::commit() {
    if (!m_device) {
        return false;
    }
    m_writer.reset();
    const bool written = m_device->finish();
    if (written) {
        m_device.reset();
    }
    return written;
}

void PdfFile::discard() {
    m_writer.reset();
    if (m_device) {
        m_device->discard();
        m_device.reset();
    }
}

QString PdfFile::errorString() const {
    return m_device ? m_device->error() : QString();
}

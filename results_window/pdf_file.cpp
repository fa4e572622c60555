#include "results_window/pdf_file.h"

#include <QIODevice>
#include <QPdfWriter>

#include "document/output/output_file.h"

// Sits between the PDF engine, which writes and never looks back, and the file: the engine's small
// writes are gathered into large ones, and the first failure, with the system's reason, ends the
// writing. The file itself follows the program's one rule for whole files.
class PdfFile::CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(const QString& path) : m_file(path) {}

    bool openFile() { return m_file.open() && QIODevice::open(QIODevice::WriteOnly); }

    bool finish() {
        const bool written = flushBuffer() && m_file.finish();
        close();
        return written;
    }

    void discard() {
        m_buffer.clear();
        close();
        m_file.discard();
    }

    QString error() const { return m_file.reason(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override {
        if (!m_file.error().isEmpty()) {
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
        const bool written = m_file.write(m_buffer);
        m_buffer.clear();
        return written;
    }

    OutputFile m_file;
    QByteArray m_buffer;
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

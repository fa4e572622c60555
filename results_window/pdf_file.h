#pragma once
// A PDF document written to a file that appears only whole. Qt's PDF engine ignores failed writes, so a
// full disk would leave a truncated file behind a document that "succeeded"; here every write is
// checked, the document goes to a temporary file beside the target and replaces it only once complete,
// and a failure keeps the system's reason. What every PDF the program writes (the print commands sent
// to a file, the study's page, the command line's pdf form) goes through.

#include <QPageLayout>
#include <QString>

#include <memory>

class QPdfWriter;

class PdfFile {
public:
    explicit PdfFile(const QString& path);
    ~PdfFile();  // a document never committed is discarded: the old file, if any, stays as it was
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Opens the temporary file and the writer for pages of `layout` at `resolution` dots per inch.
    // False (with the reason in errorString()) when the file cannot be created there.
    bool open(const QPageLayout& layout, int resolution, const QString& title);
    // The device to paint on; valid after a successful open().
    QPdfWriter& writer();
    // After the painter on the writer has ended: puts the complete file in place. False when any byte
    // did not reach the disk, and then nothing of the document is left behind.
    bool commit();
    // Drops the document written so far.
    void discard();

    const QString& path() const { return m_path; }
    // Why the file could not be opened or written, in the system's words.
    QString errorString() const;

private:
    class CheckedDevice;

    QString m_path;
    std::unique_ptr<CheckedDevice> m_device;
    std::unique_ptr<QPdfWriter> m_writer;
};

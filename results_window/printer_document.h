#pragma once
// One document on a printer: begun, turned page by page and ended, with every failure reported through
// the error box in the printer's or the system's words. What every printed page of the program goes
// through. A printer that prints to a file writes through a PdfFile: the file appears only complete.

#include <QPageLayout>
#include <QPainter>

#include <memory>

class PdfFile;
class QPagedPaintDevice;
class QPrinter;

// A failure is reported through the error box and ends the document; a document left unfinished (a
// failure, a cancel, an early return) is aborted, never sent as it stands.
class PrinterDocument {
public:
    explicit PrinterDocument(QPrinter& printer);
    ~PrinterDocument();
    PrinterDocument(const PrinterDocument&) = delete;
    PrinterDocument& operator=(const PrinterDocument&) = delete;

    bool isOpen() const { return m_painter.isActive(); }
    QPainter& painter() { return m_painter; }
    // What the pages are drawn on: the printer, or the PDF file it prints to. Its width and height are
    // the current page's, in its dots.
    QPagedPaintDevice& device();

    bool begin();
    // The page that the next drawing goes on: the current one while it is still blank, else a new one.
    bool startPage();
    // The orientation of the pages started from now on, on the printer and the file alike.
    void setPageOrientation(QPageLayout::Orientation orientation);
    bool end();
    // Stops the document. A file is dropped whole. Qt's CUPS engine cannot abort: ending the document is
    // then the only way to let go of the device, and a queue still receives the pages drawn before the
    // stop (Qt offers no way to withdraw a spooled job).
    void abandon();

private:
    QPrinter& m_printer;
    std::unique_ptr<PdfFile> m_file;  // while printing to a file
    QPainter m_painter;
    bool m_pageInUse = false;
};

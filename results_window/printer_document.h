#pragma once
// One document on a printer: begun, turned page by page and ended, with every failure reported through
// the error box in the printer's or the system's words. What every printed page of the program goes
// through.

#include <QPainter>

class QPrinter;

// A failure is reported through the error box and ends the document; a document left unfinished (a
// failure, a cancel, an early return) is aborted, never sent as it stands.
class PrinterDocument {
public:
    explicit PrinterDocument(QPrinter& printer) : m_printer(printer) {}
    ~PrinterDocument();
    PrinterDocument(const PrinterDocument&) = delete;
    PrinterDocument& operator=(const PrinterDocument&) = delete;

    bool isOpen() const { return m_painter.isActive(); }
    QPainter& painter() { return m_painter; }

    bool begin();
    // The page that the next drawing goes on: the current one while it is still blank, else a new one.
    bool startPage();
    bool end();
    // Stops the document. Qt's PDF and CUPS engines cannot abort: ending the document is then the only way
    // to let go of the device, and a file written so far is removed, since it is incomplete. (A CUPS queue
    // still receives the pages drawn before the stop; Qt offers no way to withdraw a spooled job.)
    void abandon();

private:
    void discardFile();

    QPrinter& m_printer;
    QPainter m_painter;
    bool m_pageInUse = false;
};

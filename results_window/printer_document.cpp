/*
 * Drives one painter over either of two targets: the printer itself, or a PdfFile when the printer
 * has an output file name. m_file is set only while the file is the target, so device(), end() and
 * abandon() choose their branch by it. The calls run begin(), then startPage() before each page's
 * drawing, then end(); a painter still active at destruction means the document was left
 * unfinished, and it is abandoned.
 */
#include "results_window/printer_document.h"

#include <QPdfWriter>
#include <QPrinter>

#include "platform/dialogs.h"
#include "results_window/pdf_file.h"

namespace {

QString Destination(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) {
        return printer.outputFileName();
    }
    return printer.printerName().isEmpty() ? QStringLiteral("impressora padrão") : printer.printerName();
}

QString Failure(const QPrinter& printer, const QString& reason) {
    return QStringLiteral("Não foi possível imprimir em \"%1\": %2").arg(Destination(printer), reason);
}

// Why a printer could not begin a document.
QString BeginFailureReason(const QPrinter& printer) {
    if (!printer.isValid()) {
        return QStringLiteral("a impressora não é válida ou não está instalada.");
    }
    return QStringLiteral("a impressora recusou o documento.");
}

}  // namespace

PrinterDocument::PrinterDocument(QPrinter& printer) : m_printer(printer) {}

PrinterDocument::~PrinterDocument() {
    if (m_painter.isActive()) {
        abandon();
    }
}

QPagedPaintDevice& PrinterDocument::device() {
    if (m_file) {
        return m_file->writer();
    }
    return m_printer;
}

bool PrinterDocument::begin() {
    // A begun document already has its first page, so the first startPage() only marks it used;
    // the second is the first to call newPage().
    m_pageInUse = false;
    const QString path = m_printer.outputFileName();
    if (!path.isEmpty()) {
        m_file = std::make_unique<PdfFile>(path);
        if (!m_file->open(m_printer.pageLayout(), m_printer.resolution(), m_printer.docName())) {
            CurrentDialogs().error(Failure(m_printer, m_file->errorString()));
            m_file.reset();
            return false;
        }
        if (!m_painter.begin(&m_file->writer())) {
            m_file.reset();
            CurrentDialogs().error(Failure(m_printer, QStringLiteral("o arquivo recusou o documento.")));
            return false;
        }
        return true;
    }
    m_file.reset();
    if (!m_printer.isValid() || !m_painter.begin(&m_printer)) {
        CurrentDialogs().error(Failure(m_printer, BeginFailureReason(m_printer)));
        return false;
    }
    return true;
}

bool PrinterDocument::startPage() {
    if (m_pageInUse && !device().newPage()) {
        abandon();
        CurrentDialogs().error(
            Failure(m_printer, QStringLiteral("a impressora não aceitou uma nova página.")));
        return false;
    }
    m_pageInUse = true;
    return true;
}

void PrinterDocument::setPageOrientation(QPageLayout::Orientation orientation) {
    m_printer.setPageOrientation(orientation);
    // The writer took its own copy of the layout in begin(), so turning the printer alone would
    // leave the file's pages as they were.
    if (m_file) {
        m_file->writer().setPageOrientation(orientation);
    }
}

bool PrinterDocument::end() {
    if (m_file) {
        // The painter ends first, because commit() destroys the writer it paints on.
        m_painter.end();
        const bool written = m_file->commit();
        // After a failed write commit() keeps its device, which holds the reason, so this is read
        // before the reset.
        const QString reason = m_file->errorString();
        m_file.reset();
        if (!written) {
            CurrentDialogs().error(Failure(m_printer, reason));
        }
        return written;
    }
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error) {
        CurrentDialogs().error(Failure(m_printer, QStringLiteral("a impressão não pôde ser concluída.")));
        return false;
    }
    return true;
}

void PrinterDocument::abandon() {
    if (m_file) {
        m_painter.end();
        m_file.reset();  // dropped whole; an older file of that name stays as it was
        return;
    }
    // The abort comes before the painter's end, which would otherwise complete the job normally.
    m_printer.abort();
    m_painter.end();
}

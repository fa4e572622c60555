#include "results_window/printer_document.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "platform/dialogs.h"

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

// Why a document could not be begun, in the system's words where it has some.
QString BeginFailureReason(const QPrinter& printer) {
    if (!printer.isValid()) {
        return QStringLiteral("a impressora não é válida ou não está instalada.");
    }
    const QString path = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && path.isEmpty()) {
        return QStringLiteral("nenhum arquivo foi escolhido para receber a impressão.");
    }
    if (!path.isEmpty()) {
        // The print engine keeps its reason to itself; opening the file the same way gives it again.
        const bool existed = QFileInfo::exists(path);
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return probe.errorString();
        }
        probe.close();
        if (!existed) {
            QFile::remove(path);
        }
        return QStringLiteral("o arquivo não pôde ser aberto para gravação.");
    }
    return QStringLiteral("a impressora recusou o documento.");
}

}  // namespace

PrinterDocument::~PrinterDocument() {
    if (m_painter.isActive()) {
        abandon();
    }
}

bool PrinterDocument::begin() {
    if (!m_printer.isValid() || !m_painter.begin(&m_printer)) {
        CurrentDialogs().error(Failure(m_printer, BeginFailureReason(m_printer)));
        return false;
    }
    m_pageInUse = false;
    return true;
}

bool PrinterDocument::startPage() {
    if (m_pageInUse && !m_printer.newPage()) {
        abandon();
        CurrentDialogs().error(
            Failure(m_printer, QStringLiteral("a impressora não aceitou uma nova página.")));
        return false;
    }
    m_pageInUse = true;
    return true;
}

bool PrinterDocument::end() {
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error) {
        discardFile();
        CurrentDialogs().error(Failure(m_printer, QStringLiteral("a impressão não pôde ser concluída.")));
        return false;
    }
    return true;
}

void PrinterDocument::abandon() {
    const bool aborted = m_printer.abort();
    m_painter.end();
    if (!aborted) {
        discardFile();
    }
}

void PrinterDocument::discardFile() {
    const QString path = m_printer.outputFileName();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QFile::remove(path);
    }
}

/*
 * Writes the PDF to a temporary file and runs the lp command on it, turning a failure at either
 * stage into the text returned.
 */
#include "building_window/pdf_spool.h"

#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

QStringList SpoolArguments(const QString& printerName, int copies) {
    QStringList arguments;
    // Without a queue name -d is left out, and lp uses its default destination.
    if (!printerName.isEmpty()) {
        arguments << QStringLiteral("-d") << printerName;
    }
    // At least one copy is asked for; "--" ends the options, so the file name after it is not read
    // as one.
    arguments << QStringLiteral("-n") << QString::number(std::max(1, copies)) << QStringLiteral("--");
    return arguments;
}

QString SpoolPdf(const QByteArray& pdf, const QPrinter& printer) {
    QTemporaryFile file;
    // The flush matters because lp opens the file by name and would miss bytes still buffered
    // here.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        return QStringLiteral("Não foi possível preparar a impressão: %1").arg(file.errorString());
    }
    // The spooler copies the file before it answers, so the temporary file may go once it has.
    QProcess lp;
    lp.start(QStringLiteral("lp"), SpoolArguments(printer.printerName(), printer.copyCount())
                                       << file.fileName());
    // Waits up to 60 seconds; false also when lp could not be started.
    if (!lp.waitForFinished(60000)) {
        return QStringLiteral("Não foi possível imprimir: o comando lp não respondeu (%1)")
            .arg(lp.errorString());
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        return QStringLiteral("Não foi possível imprimir: %1")
            .arg(QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
    }
    return {};
}

#pragma once
// The schedule on paper: its PDF handed to the system's print spooler for the printer chosen, so the
// paper holds exactly the pages the PDF does.

#include <QByteArray>
#include <QString>

class QPrinter;

// The spooler's command line for a printer queue and its copies; the file follows it.
QStringList SpoolArguments(const QString& printerName, int copies);
// Empty when the spooler took the document; else why not, in words for the error box.
QString SpoolPdf(const QByteArray& pdf, const QPrinter& printer);

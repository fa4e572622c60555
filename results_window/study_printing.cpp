#include "results_window/study_printing.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "platform/dialogs.h"
#include "results_window/printer_document.h"
#include "results_window/printing.h"
#include "results_window/study_chart.h"

void PaintStudyPage(QPainter& painter, const QRect& page, const QString& title, const QStringList& headings,
                    const QVector<QStringList>& rows, StudyChart& chart) {
    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(8, page.height() / 45));
    font.setBold(true);
    painter.setFont(font);
    const int titleHeight = painter.fontMetrics().height() * 2;
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    const QRect table(page.left(), page.top() + titleHeight, page.width() * 3 / 5,
                      page.height() - titleHeight);
    const QRect chartArea(table.right() + page.width() / 50, table.top(),
                          page.right() - table.right() - page.width() / 50, table.height() * 2 / 3);

    // Every row on the page: the text shrinks with the count of rows.
    const int lines = int(rows.size()) + 1;
    const double rowHeight = double(table.height()) / std::max(lines, 12);
    font.setBold(false);
    font.setPixelSize(std::max(1, int(rowHeight * 0.75)));
    painter.setFont(font);
    const int columns = int(headings.size());
    // The verdict column takes what the numbers leave.
    const double numberWidth = double(table.width()) / (columns + 2);
    auto cell = [&](int line, int column, const QString& text, bool bold) {
        QFont f = font;
        f.setBold(bold);
        painter.setFont(f);
        const double x = table.left() + column * numberWidth;
        const double w = column == columns - 1 ? table.right() - x : numberWidth - 2;
        const QRectF box(x, table.top() + line * rowHeight, w, rowHeight);
        painter.drawText(box, (column == columns - 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                         text);
    };
    for (int c = 0; c < columns; ++c) {
        cell(0, c, headings[c], true);
    }
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns && c < rows[r].size(); ++c) {
            cell(r + 1, c, rows[r][c], false);
        }
    }
    painter.drawLine(QPointF(table.left(), table.top() + rowHeight),
                     QPointF(table.right(), table.top() + rowHeight));
    chart.render(painter, chartArea);
    painter.restore();
}

void PrintStudy(const QString& title, const QStringList& headings, const QVector<QStringList>& rows,
                StudyChart& chart, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!CurrentDialogs().choosePrinterProposing(printer, parent, ProposedPdfFile())) {
        return;
    }
    printer.setPageOrientation(QPageLayout::Landscape);  // the table and the chart need the width
    PrinterDocument document(printer);
    if (!document.begin()) {
        return;
    }
    // The page as drawn on: the printer's, or the PDF file's when it prints to a file.
    const QPagedPaintDevice& page = document.device();
    PaintStudyPage(document.painter(), QRect(0, 0, page.width(), page.height()), title, headings, rows,
                   chart);
    document.end();
}

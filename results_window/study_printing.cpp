#include "results_window/study_printing.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "platform/dialogs.h"
#include "results_window/printer_document.h"
#include "results_window/printing.h"
#include "results_window/study_chart_view.h"

namespace {

// A heading with its unit on a second line, as the tab shows it.
QString HeadingLines(const QString& heading) {
    QString text = heading;
    const qsizetype unit = text.lastIndexOf(QStringLiteral(" ("));
    if (unit > 0) {
        text[unit] = QLatin1Char('\n');
    }
    return text;
}

// The widest line of each column at `font`, plus a gap between columns.
QVector<double> ColumnWidths(const QFont& font, QPaintDevice& device, const QStringList& headings,
                             const QVector<QStringList>& rows) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, &device), heavy(bold, &device);
    const double gap = plain.horizontalAdvance(QStringLiteral("  "));
    QVector<double> widths(headings.size(), 0);
    for (int c = 0; c < headings.size(); ++c) {
        for (const QString& line : HeadingLines(headings[c]).split(QLatin1Char('\n'))) {
            widths[c] = std::max(widths[c], heavy.horizontalAdvance(line));
        }
        for (const QStringList& row : rows) {
            if (c < row.size()) {
                widths[c] = std::max(widths[c], plain.horizontalAdvance(row[c]));
            }
        }
        widths[c] += gap;
    }
    return widths;
}

}  // namespace

StudyPageLayout LayOutStudyPage(QPaintDevice& device, const QRect& page, const QString& title,
                                const QStringList& headings, const QVector<QStringList>& rows) {
    StudyPageLayout layout;
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(std::max(8, page.height() / 45));
    titleFont.setBold(true);
    // The recommendation can be longer than the page is wide: it wraps, and the table starts below it.
    const QFontMetricsF titleMetrics(titleFont, &device);
    const int titleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF titleBox = titleMetrics.boundingRect(
        QRectF(page.left(), page.top(), page.width(), page.height()), titleFlags, title);
    layout.texts.append(
        {QRectF(page.left(), page.top(), page.width(), titleBox.height()), title, titleFont, titleFlags});
    const double top = page.top() + titleBox.height() + titleMetrics.height() / 2;

    const QRectF table(page.left(), top, page.width() * 3.0 / 5, page.bottom() - top);
    const double chartLeft = table.right() + page.width() / 50.0;
    layout.chart = QRectF(chartLeft, top, page.right() - chartLeft, table.height() * 2 / 3);

    // Every row on the page: the text shrinks with the count of rows, and further until the columns'
    // widest texts fit the table's width.
    const int lines = int(rows.size()) + 2;  // the headings take two
    const double rowHeight = table.height() / std::max(lines, 13);
    QFont font(QStringLiteral("Arial"));
    int size = std::max(1, int(rowHeight * 0.75));
    QVector<double> widths;
    for (;; --size) {
        font.setPixelSize(size);
        widths = ColumnWidths(font, device, headings, rows);
        double total = 0;
        for (const double w : widths) {
            total += w;
        }
        if (total <= table.width() || size == 1) {
            break;
        }
        size = std::max(1, std::min(size - 1, int(size * table.width() / total)) + 1);
    }
    QFont bold = font;
    bold.setBold(true);
    const double halfGap = QFontMetricsF(font, &device).horizontalAdvance(QStringLiteral("  ")) / 2;
    double x = table.left();
    const int columns = int(headings.size());
    for (int c = 0; c < columns; ++c) {
        const bool verdict = c == columns - 1;
        const int flags = int((verdict ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // Each column's box is its width less half the gap, on the side away from its alignment: a
        // number ends half a gap before the next column, the verdict starts half a gap after the last.
        const double width = widths[c] - halfGap;
        const double left = verdict ? x + halfGap : x;
        layout.texts.append({QRectF(left, table.top(), width, 2 * rowHeight), HeadingLines(headings[c]), bold,
                             int((verdict ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom)});
        for (int r = 0; r < rows.size(); ++r) {
            if (c < rows[r].size() && !rows[r][c].isEmpty()) {
                layout.texts.append({QRectF(left, table.top() + (r + 2) * rowHeight, width, rowHeight),
                                     rows[r][c], font, flags});
            }
        }
        x += widths[c];
    }
    layout.rule = QRectF(table.left(), table.top() + 2 * rowHeight, x - table.left(), 0);
    return layout;
}

void PaintStudyPage(QPainter& painter, const QRect& page, const QString& title, const QStringList& headings,
                    const QVector<QStringList>& rows, StudyChartView& chart) {
    const StudyPageLayout layout = LayOutStudyPage(*painter.device(), page, title, headings, rows);
    painter.save();
    for (const StudyPageText& text : layout.texts) {
        painter.setFont(text.font);
        painter.drawText(text.box, text.flags, text.text);
    }
    painter.drawLine(layout.rule.topLeft(), layout.rule.topRight());
    chart.render(painter, layout.chart);
    painter.restore();
}

void PrintStudy(const QString& title, const QStringList& headings, const QVector<QStringList>& rows,
                StudyChartView& chart, QWidget* parent) {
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

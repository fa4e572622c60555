// The schedule laid out on paper and painted on a printer or into a PDF.

#include "document/building/schedule_paper.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

#include "document/building/schedule_texts.h"
#include "document/drawing/drawing_painter.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"

namespace {

// Turns a schedule and its building into numbered pages. LayOutSchedule feeds the text tables to a
// PaperWriter, which moves a cursor down the page and records positioned cells in points, sized by
// the caller's text measure. PaintPaperPages then draws those cells on a paged device, scaling
// points to the device's dots. SchedulePdf joins both, then appends a page for the drawing and the
// pillars' reports. The measure and the painting must use the same font and device, or the text
// would not fit the cells laid out for it. Page counts must be known before painting starts, since
// each schedule page names the total.
constexpr qreal kMargin = 28;      // about 10 mm
constexpr qreal kPadding = 3;      // inside a cell
constexpr qreal kGap = 12;         // between parts
constexpr qreal kMaxColumn = 170;  // a wider text wraps
constexpr qreal kFontPoints = 7;

// Keeps at least one page from construction on, so the other methods can append to the last page
// without checking. The cursor m_y is the top of the next free strip, and whatever adds cells
// moves it down by the height it used.
class PaperWriter {
public:
    PaperWriter(QSizeF page, const TextMeasure& measure, QString title)
        : m_page(page), m_measure(measure), m_title(std::move(title)) {
        newPage();
    }

    void heading(const QString& text) {
        const qreal height = m_measure(text, 0, true).height() + kPadding;
        ensure(height + 4 * kGap);  // a heading never ends a page alone
        m_pages.back().cells.push_back({QRectF(kMargin, m_y, width(), height), text, true, false, false});
        m_y += height + kPadding;
    }

    void paragraph(const QString& text) {
        const qreal height = m_measure(text, width(), false).height() + kPadding;
        ensure(height);
        m_pages.back().cells.push_back({QRectF(kMargin, m_y, width(), height), text, false, false, true});
        m_y += height;
    }

    // The widths are worked out once from the whole table, so the columns line up across the pages
    // it runs onto.
    void table(const ScheduleTable& table) {
        const std::vector<qreal> widths = ColumnWidths(table);
        const qreal headingHeight = rowHeight(table.headings, widths, true);
        const auto drawHeading = [&] { row(table.headings, widths, headingHeight, true); };
        // A table that fits on a page is kept whole; a longer one starts with its heading and a row.
        qreal whole = headingHeight;
        for (const QStringList& cells : table.rows) {
            whole += rowHeight(cells, widths, false);
        }
        // On A4 landscape bottom() is 567, so a table up to 567 − 28 − 36 = 503 points high is
        // kept whole. The 36 points leave room for the page's title.
        ensure(whole <= bottom() - kMargin - kGap * 3
                   ? whole
                   : headingHeight + (table.rows.empty() ? 0 : rowHeight(table.rows.front(), widths, false)));
        drawHeading();
        for (const QStringList& cells : table.rows) {
            const qreal height = rowHeight(cells, widths, false);
            // Rows are never split: one that would pass the bottom moves to a new page, under a
            // fresh copy of the headings.
            if (m_y + height > bottom()) {
                newPage();
                drawHeading();
            }
            row(cells, widths, height, false);
        }
        m_y += kGap;
    }

    // Writes the title straight into the page, not through heading(), whose call to ensure() could
    // turn the page again.
    void newPage() {
        m_pages.emplace_back();
        m_y = kMargin;
        const qreal height = m_measure(m_title, 0, true).height() + kPadding;
        m_pages.back().cells.push_back({QRectF(kMargin, m_y, width(), height), m_title, true, false, false});
        m_y += height + kGap;
    }

    // Callable on an expiring writer only, because it moves the pages out and leaves nothing to
    // append to.
    std::vector<PaperPage> pages() && { return std::move(m_pages); }

private:
    qreal width() const { return m_page.width() - 2 * kMargin; }
    qreal bottom() const { return m_page.height() - kMargin; }

    void ensure(qreal height) {
        // The second condition stops a page from being turned while the cursor is within 64 points
        // of the top, where it holds little besides its title. Without it, a block taller than a
        // page would leave such a page behind and fit no better on the next.
        if (m_y + height > bottom() && m_y > kMargin + kGap * 3) {
            newPage();
        }
    }

    // Each column takes its widest cell, capped at kMaxColumn, but never less than the longest
    // word of its heading, which is not capped. All the columns are then shrunk together if the
    // page is too narrow.
    std::vector<qreal> ColumnWidths(const ScheduleTable& table) const {
        std::vector<qreal> widths(std::size_t(table.headings.size()), 0);
        const auto widen = [&](const QStringList& cells, bool bold) {
            for (qsizetype i = 0; i < cells.size() && std::size_t(i) < widths.size(); ++i) {
                // A point to spare, so a measured width never breaks the text it measured.
                const qreal natural = m_measure(cells[i], 0, bold).width() + 2 * kPadding + 1;
                widths[std::size_t(i)] = std::max(widths[std::size_t(i)], std::min(natural, kMaxColumn));
            }
        };
        // A heading may wrap at its blanks; its longest word sets its least width.
        for (qsizetype i = 0; i < table.headings.size(); ++i) {
            for (const QString& word : table.headings[i].split(QLatin1Char(' '))) {
                widths[std::size_t(i)] =
                    std::max(widths[std::size_t(i)], m_measure(word, 0, true).width() + 2 * kPadding + 1);
            }
        }
        for (const QStringList& cells : table.rows) {
            widen(cells, false);
        }
        const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
        // A4 landscape leaves 842 − 56 = 786 points. Columns that total 1000 are multiplied by
        // 0.786, so one of 170 becomes about 134 and its longer texts wrap. Row heights are
        // measured after this, with the reduced widths.
        if (total > width()) {
            for (qreal& w : widths) {
                w *= width() / total;
            }
        }
        return widths;
    }

    // The tallest cell sets the height of the row. The padding taken off the width here and added
    // to the height must match the inset that PaintPaperPages applies to framed cells.
    qreal rowHeight(const QStringList& cells, const std::vector<qreal>& widths, bool bold) const {
        qreal height = 0;
        for (qsizetype i = 0; i < cells.size() && std::size_t(i) < widths.size(); ++i) {
            height =
                std::max(height, m_measure(cells[i], widths[std::size_t(i)] - 2 * kPadding, bold).height());
        }
        return height + 2 * kPadding;
    }

    void row(const QStringList& cells, const std::vector<qreal>& widths, qreal height, bool bold) {
        qreal x = kMargin;
        // Runs over the widths, not the cells: a row with fewer texts than headings still gets its
        // empty frames, as value() gives an empty string past the end.
        for (std::size_t i = 0; i < widths.size(); ++i) {
            m_pages.back().cells.push_back(
                {QRectF(x, m_y, widths[i], height), cells.value(qsizetype(i)), bold, true, true});
            x += widths[i];
        }
        m_y += height;
    }

    QSizeF m_page;
    // Held by reference, so the caller's measure must outlive the writer.
    const TextMeasure& m_measure;
    QString m_title;
    std::vector<PaperPage> m_pages;
    qreal m_y = 0;
};

// A pillar's cases with their loads and verdicts, for the page that follows the schedule.
ScheduleTable CasesTable(const SchedulePillar& row, const Building& building) {
    const Pillar& pillar = building.pillars[row.index];
    ScheduleTable table;
    table.headings = {QStringLiteral("Caso"),      QStringLiteral("Tipo"),    QStringLiteral("H (kgf)"),
                      QStringLiteral("M (kgf·m)"), QStringLiteral("N (kgf)"), QStringLiteral("Resultado")};
    for (std::size_t k = 0; k < pillar.cases.size(); ++k) {
        const LoadCase& c = pillar.cases[k];
        // Loads and verdicts are paired by position. A case beyond those the sizing covered gets
        // an empty verdict.
        const QString verdict =
            k < row.sizing.cases.size() ? CaseVerdictText(row.sizing.cases[k].checks) : QString();
        const auto load = [](const QString& text) {
            // Loads are kept as typed text. One that does not parse is shown as it was written
            // instead of being dropped.
            const std::optional<Extended> value = ParseNumber(text.toStdString(), '.');
            return value ? FormatDecimals(*value, 2) : text;
        };
        table.rows.push_back({CaseDisplayName(pillar.cases, k),
                              c.kind == CaseKind::Ultimate ? QStringLiteral("ELU") : QStringLiteral("ELS"),
                              load(c.h), load(c.m), load(c.n), verdict});
    }
    return table;
}

// How many of the device's dots make a point, across and down.
qreal DotsPerPointAcross(const QPaintDevice& device) {
    return device.logicalDpiX() / 72.0;
}
qreal DotsPerPointDown(const QPaintDevice& device) {
    return device.logicalDpiY() / 72.0;
}

// The paper's font for a painter that `device` has scaled from points to its dots: a font takes its size
// from the device's resolution and the painter's scale enlarges it again, so it is asked that much smaller.
// On a device of a dot a point it is the font itself, and its measures in points are the same on every
// device.
QFont PaperFont(bool bold, const QPaintDevice& device) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // At 600 dots an inch the scale is 8.33, so the font is asked at 0.84 points. That makes 7
    // dots, which the painter enlarges to about 58, or 7 points on paper. The vertical resolution
    // is used because it is the one that sets a font's size.
    font.setPointSizeF(kFontPoints / DotsPerPointDown(device));
    font.setBold(bold);
    return font;
}

// On A4 landscape the number takes the strip from 571 to 583 points, inside the bottom margin and
// below the 567 where the layout stops.
void PaintPageNumber(QPainter& painter, const QFont& font, std::size_t page, std::size_t count, QSizeF size) {
    painter.setFont(font);
    painter.drawText(QRectF(kMargin, size.height() - kMargin + 4, size.width() - 2 * kMargin, 12),
                     Qt::AlignRight, QStringLiteral("Página %1 de %2").arg(page).arg(count));
}

}  // namespace

// The schedule must come from this same building, since its rows refer to pillars by index. The
// order of the calls here is the order on paper.
std::vector<PaperPage> LayOutSchedule(const Schedule& schedule, const Building& building, bool pillarPages,
                                      QSizeF page, const TextMeasure& measure) {
    PaperWriter writer(page, measure, ScheduleTitle(building));
    writer.heading(QStringLiteral("Tipos de tubulão"));
    writer.table(TypesTable(schedule, building));
    writer.heading(QStringLiteral("Pilares"));
    writer.table(PillarsTable(schedule, building));
    writer.heading(QStringLiteral("Totais"));
    writer.table(TotalsTable(schedule));
    writer.heading(QStringLiteral("Notas"));
    for (const QString& note : schedule.notes) {
        writer.paragraph(note);
    }
    if (pillarPages) {
        for (const SchedulePillar& row : schedule.pillars) {
            // The page is turned even if the last one has room, so each pillar starts its own; a
            // long list of cases may run onto more.
            writer.newPage();
            writer.heading(QStringLiteral("Pilar %1 — %2")
                               .arg(building.pillars[row.index].name, PillarVerdictText(row, building)));
            writer.table(CasesTable(row, building));
        }
    }
    return std::move(writer).pages();
}

QByteArray SchedulePdf(const Schedule& schedule, const Building& building, bool pillarPages, QString* error,
                       const Drawing* drawing) {
    return SchedulePdf(schedule, building,
                       {.pillarPages = pillarPages, .drawing = drawing, .pillarReports = {}}, error);
}

// The results are in the device's dots, but with PaperFont's reduced size they equal points once
// the painter is scaled. Set the device's resolution before calling this.
TextMeasure PaperMeasure(const QPaintDevice& device) {
    const QFontMetricsF plain(PaperFont(false, device), &device), bold(PaperFont(true, device), &device);
    // The metrics are captured by value, so the returned function does not depend on this call's
    // locals.
    return [plain, bold](const QString& text, qreal width, bool isBold) {
        const QFontMetricsF& metrics = isBold ? bold : plain;
        if (width <= 0) {
            return QSizeF(metrics.horizontalAdvance(text), metrics.height());
        }
        // The height of a million points is only a bound that no text reaches, so the width alone
        // decides where lines break.
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).size();
    };
}

// The caller has already opened the first page; pages are turned only between two, never before
// the first or after the last.
bool PaintPaperPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PaperPage>& pages,
                     std::size_t firstNumber, std::size_t pageCount, const std::function<bool()>& newPage) {
    if (!painter.isActive()) {
        return false;
    }
    const QFont plain = PaperFont(false, device), bold = PaperFont(true, device);
    painter.save();
    // The scale comes before the translation so that the offset is read in points: with 18-point
    // margins at 600 dots an inch, it moves the origin by 150 dots.
    painter.scale(DotsPerPointAcross(device), DotsPerPointDown(device));
    // A printer's drawing starts at the corner of the area it prints on: the page's own corner lies the
    // margins up and to the left of it.
    painter.translate(-device.pageLayout().paintRect(QPageLayout::Point).topLeft());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !(newPage ? newPage() : device.newPage())) {
            // A failed page turn may have ended the painter, and only an active one can restore
            // its state.
            if (painter.isActive()) {
                painter.restore();
            }
            return false;
        }
        for (const PaperCell& cell : pages[p].cells) {
            painter.setFont(cell.bold ? bold : plain);
            if (cell.framed) {
                painter.drawRect(cell.rect);
            }
            const QRectF inside =
                cell.framed ? cell.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding) : cell.rect;
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop | (cell.wraps ? Qt::TextWordWrap : 0),
                             cell.text);
        }
        PaintPageNumber(painter, plain, firstNumber + p, pageCount, kA4Landscape);
    }
    painter.restore();
    return true;
}

QByteArray SchedulePdf(const Schedule& schedule, const Building& building, const SchedulePdfExtras& extras,
                       QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // With one unit to a point the drawing and the reports, painted later without any scale, share
    // the schedule's coordinates. It has to precede the measures below, which read the resolution.
    pdf.setResolution(72);  // a point a unit: the layout's own
    const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    pdf.setPageLayout(landscape);
    pdf.setTitle(ScheduleTitle(building));
    pdf.setCreator(QStringLiteral("tubulao"));
    const std::vector<PaperPage> pages =
        LayOutSchedule(schedule, building, extras.pillarPages, kA4Landscape, PaperMeasure(pdf));

    // Each report as the results window prints it: measured in its own font, Arial at 8 points, on an A4
    // portrait page.
    const QFont reportFont(QStringLiteral("Arial"), 8);
    // Measured against the PDF device, not the screen, so the widths used in the layout are those
    // of the painted text.
    const QFontMetrics reportMetrics(reportFont, &pdf);
    ReportMetrics metrics =
        SetReportMetrics(QSize(reportMetrics.horizontalAdvance(QLatin1Char('W')), reportMetrics.height()));
    // Captures the local metrics by reference, so this must not be kept beyond the function.
    metrics.textWidth = [&](const QString& text) { return reportMetrics.horizontalAdvance(text); };
    const QPageLayout portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const int portraitHeight = portrait.fullRectPoints().height();
    std::vector<ReportLayout> reports;
    std::size_t reportPages = 0;
    // The reports are laid out before anything is painted because their pages enter the total
    // printed on the first one.
    for (const ReportTexts& texts : extras.pillarReports) {
        reports.push_back(LayOutReport(metrics, portraitHeight, texts));
        reportPages += std::size_t(reports.back().pages);
    }

    QPainter painter;
    // Three schedule pages, a drawing and two reports of two pages give 3 + 1 + 4 = 8, and the
    // drawing is page 4.
    const std::size_t pageCount = pages.size() + (extras.drawing != nullptr ? 1 : 0) + reportPages;
    // `error` must not be null: it is written on failure and left untouched on success.
    if (!painter.begin(&pdf) || !PaintPaperPages(painter, pdf, pages, 1, pageCount)) {
        *error = QStringLiteral("não foi possível gerar o PDF");
        return {};
    }
    std::size_t done = pages.size();
    if (extras.drawing != nullptr) {
        pdf.newPage();
        const QRectF area(kMargin, kMargin, kA4Landscape.width() - 2 * kMargin,
                          kA4Landscape.height() - 2 * kMargin);
        PaintDrawing(painter, *extras.drawing, area);
        PaintPageNumber(painter, PaperFont(false, pdf), ++done, pageCount, kA4Landscape);
    }
    if (!reports.empty()) {
        pdf.setPageLayout(portrait);  // the pages from the next on
    }
    const int ascent = reportMetrics.ascent();  // a line's place names its top, QPainter its baseline
    for (const ReportLayout& layout : reports) {
        // Lines must come in page order: `next` only moves forward and stops at the first line of
        // another page.
        std::size_t next = 0;
        for (int page = 1; page <= layout.pages; ++page) {
            pdf.newPage();
            painter.setFont(reportFont);
            for (; next < layout.lines.size() && layout.lines[next].page == page; ++next) {
                const ReportLine& line = layout.lines[next];
                painter.drawText(line.x, line.y + ascent, line.text);
            }
        }
    }
    // Ending the painter completes the PDF in the buffer, so it must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

#pragma once
// The schedule of caissons on A4 landscape paper: the title on every page, the types, the pillars (their
// heading repeated on every page the table runs onto), the totals and the notes; optionally a page of
// cases after the schedule for each pillar. Laid out as positioned cells by a plain function of the tables
// and a text measure, so the layout is tested without a printer; painted on any paged device (a PDF, a
// printer) by one painting, whatever its resolution.

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"
#include "document/drawing/drawing.h"
#include "document/report/report_layout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

struct PaperCell {
    QRectF rect;  // points, on the page
    QString text;
    bool bold = false;
    bool framed = true;  // a table's cell; titles and notes are not
    bool wraps = false;  // the text is broken into lines within the width
};

struct PaperPage {
    std::vector<PaperCell> cells;
};

// The size a text takes: on one line when `width` is 0, else broken into lines of at most `width`.
using TextMeasure = std::function<QSizeF(const QString& text, qreal width, bool bold)>;

inline const QSizeF kA4Landscape(842, 595);  // points

std::vector<PaperPage> LayOutSchedule(const Schedule& schedule, const Building& building, bool pillarPages,
                                      QSizeF page, const TextMeasure& measure);

// The sizes, in points, that the pages' texts take when painted on `device`: the same at any resolution.
TextMeasure PaperMeasure(const QPaintDevice& device);

// Paints laid-out pages with `painter`, active on `device`, whose pages are A4 landscape at any resolution
// and within any margins; each page numbered "Página n de count" from `firstNumber` of `pageCount`.
// `newPage` turns the page between two (the device's own newPage when none is given). False when the
// painter was not active or a page could not be turned; the pages before it stay painted.
bool PaintPaperPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PaperPage>& pages,
                     std::size_t firstNumber, std::size_t pageCount,
                     const std::function<bool()>& newPage = {});

// What the schedule's PDF holds besides the schedule.
struct SchedulePdfExtras {
    bool pillarPages = false;                // a page of cases for each pillar, in the schedule's flow
    const Drawing* drawing = nullptr;        // a page of the building's drawing after the schedule
    std::vector<ReportTexts> pillarReports;  // then each pillar's printed report, on portrait pages
};

// The whole PDF, or empty with `error` set; the drawing fitted to its page, each report laid out as the
// results window prints it. Needs a QGuiApplication (its fonts).
QByteArray SchedulePdf(const Schedule& schedule, const Building& building, const SchedulePdfExtras& extras,
                       QString* error);
// The schedule with, at most, its pillars' pages and its drawing.
QByteArray SchedulePdf(const Schedule& schedule, const Building& building, bool pillarPages, QString* error,
                       const Drawing* drawing = nullptr);

#pragma once
// The "Estudo" tab on paper: the recommendation, the table and the chart on one landscape page.

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QVector>

class QPaintDevice;
class QPainter;
class QPrinter;
class QRect;
class QWidget;
class StudyChartView;

// Where every text of the page goes, measured with the fonts on the device it is drawn on, so no
// heading or number runs into another: each text fits its box and no two boxes meet.
struct StudyPageText {
    QRectF box;
    QString text;  // a heading may hold a line break
    QFont font;
    int flags = 0;  // Qt alignment and wrapping
};
struct StudyPageLayout {
    QVector<StudyPageText> texts;
    QRectF rule;   // the line under the headings (its top and bottom edges)
    QRectF chart;  // where the chart is drawn
};
StudyPageLayout LayOutStudyPage(QPaintDevice& device, const QRect& page, const QString& title,
                                const QStringList& headings, const QVector<QStringList>& rows);

// Draws the page into `page` (device pixels of the painter): the title, the table on the left, its
// rows and text shrunk to fit the page, the chart on the right.
void PaintStudyPage(QPainter& painter, const QRect& page, const QString& title, const QStringList& headings,
                    const QVector<QStringList>& rows, StudyChartView& chart);

// Asks for a printer through the Dialogs seam and prints the page; a failure ends in the error box.
void PrintStudy(const QString& title, const QStringList& headings, const QVector<QStringList>& rows,
                StudyChartView& chart, QWidget* parent);

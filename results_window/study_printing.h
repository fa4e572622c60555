#pragma once
// The "Estudo" tab on paper: the recommendation, the table and the chart on one landscape page.

#include <QStringList>
#include <QVector>

class QPainter;
class QPrinter;
class QRect;
class QWidget;
class StudyChart;

// Draws the page into `page` (device pixels of the painter): the table on the left, its rows shrunk to
// fit the page's height, the chart on the right.
void PaintStudyPage(QPainter& painter, const QRect& page, const QString& title, const QStringList& headings,
                    const QVector<QStringList>& rows, StudyChart& chart);

// Asks for a printer through the Dialogs seam and prints the page; a failure ends in the error box.
void PrintStudy(const QString& title, const QStringList& headings, const QVector<QStringList>& rows,
                StudyChart& chart, QWidget* parent);

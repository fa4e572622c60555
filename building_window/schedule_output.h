#pragma once
// "Imprimir…" and "Exportar…": the schedule on paper or in a file, exactly as the command line writes it.

#include <QString>

#include "document/building/building.h"
#include "document/building/schedule.h"

class QWidget;

// To the printer the user chooses, or to the PDF file proposed as `proposedPdf`.
void PrintSchedule(QWidget* parent, const Schedule& schedule, const Building& building,
                   const QString& proposedPdf);
// To a file whose suffix picks the format (PDF unless another is named), proposed as `proposedPath`.
void ExportSchedule(QWidget* parent, const Schedule& schedule, const Building& building,
                    const QString& proposedPath);

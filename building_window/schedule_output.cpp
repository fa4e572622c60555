/*
 * Sends a finished schedule to a printer or to a file. Both ways first refuse a schedule that
 * carries an error, then ask where it should go, and only then make the output. File output is
 * built whole in memory before anything is written, so a failure in making it leaves an existing
 * file as it was. Failures are told in the error box, while a cancelled dialog ends quietly.
 */
#include "building_window/schedule_output.h"

#include <QFileInfo>
#include <QPrinter>

#include <optional>

#include "app/drawing_svg.h"
#include "building_window/schedule_printing.h"
#include "cli/building_output.h"
#include "document/building/schedule_paper.h"
#include "document/building/schedule_texts.h"
#include "document/drawing/drawing_builders.h"
#include "document/drawing/dxf_writer.h"
#include "document/number_format.h"
#include "document/output/file_writing.h"
#include "document/spreadsheet/schedule_workbook.h"
#include "platform/dialogs.h"
#include "results_window/printing.h"

namespace {

const FileKind kExportKind{
    QStringLiteral(
        "quadro .pdf, .csv, .json, .xlsx, desenho .dxf, .svg (*.pdf *.csv *.json *.xlsx *.dxf *.svg)"),
    QStringLiteral("pdf")};

// The file's bytes in the format its suffix names; nothing when the PDF or the workbook could not be
// made (`error` says why).
std::optional<QByteArray> ScheduleBytes(const QString& suffix, const Schedule& schedule,
                                        const Building& building, QString* error) {
    // The comparisons are case-sensitive, so the caller must pass the suffix in lower case.
    if (suffix == QLatin1String("csv")) {
        return ScheduleCsv(schedule, building, DecimalSeparator());
    }
    if (suffix == QLatin1String("json")) {
        return ScheduleJson(schedule, building);
    }
    if (suffix == QLatin1String("dxf")) {
        return DxfBytes(BuildingDrawing(schedule, building).drawing);
    }
    if (suffix == QLatin1String("svg")) {
        return DrawingSvg(BuildingDrawing(schedule, building).drawing, ScheduleTitle(building));
    }
    // Any suffix not matched above ends as a PDF, an unknown one or none at all included.
    QByteArray made = suffix == QLatin1String("xlsx") ? ScheduleWorkbook(schedule, building, error)
                                                      : SchedulePdf(schedule, building, false, error);
    // These two makers report failure by empty bytes and put the reason in `error`. The formats
    // above have no such failure path.
    if (made.isEmpty()) {
        return std::nullopt;
    }
    return made;
}

}  // namespace

void PrintSchedule(QWidget* parent, const Schedule& schedule, const Building& building,
                   const QString& proposedPdf) {
    // The schedule's own error is shown as a plain message, before the user is asked for a
    // printer.
    if (!schedule.error.isEmpty()) {
        CurrentDialogs().message(schedule.error);
        return;
    }
    // Held by reference, so what the user sets in the dialog is the same object read below for its
    // format and file name.
    QPrinter& printer = SharedPrinter();
    if (!CurrentDialogs().choosePrinterProposing(printer, parent, proposedPdf)) {
        return;
    }
    // Only a real printer is painted on; PaintScheduleOnPrinter's result can be dropped because it
    // has already told the user of a failure.
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        PaintScheduleOnPrinter(printer, schedule, building);  // a failure is told by the error box
        return;
    }
    // A print to a file is the schedule's PDF, as the command line writes it.
    QString error;
    const QByteArray pdf = SchedulePdf(schedule, building, false, &error);
    if (pdf.isEmpty()) {
        CurrentDialogs().error(error);
        return;
    }
    // WriteWholeFile returns the reason it failed, and an empty string when the file was written.
    if (const QString failure = WriteWholeFile(printer.outputFileName(), pdf); !failure.isEmpty()) {
        CurrentDialogs().error(failure);
    }
}

void ExportSchedule(QWidget* parent, const Schedule& schedule, const Building& building,
                    const QString& proposedPath) {
    if (!schedule.error.isEmpty()) {
        CurrentDialogs().message(schedule.error);
        return;
    }
    const QString path = CurrentDialogs().saveFileNameOfKind(parent, kExportKind, proposedPath);
    if (path.isEmpty()) {
        return;
    }
    QString error;
    // Only the part after the last dot counts, in any case: "quadro.v2.XLSX" gives "xlsx" and so a
    // workbook.
    const std::optional<QByteArray> bytes =
        ScheduleBytes(QFileInfo(path).suffix().toLower(), schedule, building, &error);
    if (!bytes) {
        CurrentDialogs().error(error);
        return;
    }
    if (const QString failure = WriteWholeFile(path, *bytes); !failure.isEmpty()) {
        CurrentDialogs().error(failure);
    }
}

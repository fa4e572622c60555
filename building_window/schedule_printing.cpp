#include "building_window/schedule_printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "document/building/schedule_paper.h"
#include "platform/dialogs.h"
#include "results_window/printer_document.h"

bool PaintScheduleOnPrinter(QPrinter& printer, const Schedule& schedule, const Building& building) {
    // The paper the layout is made for; the printer keeps its own margins.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    PrinterDocument document(printer);
    if (!document.begin() || !document.startPage()) {
        return false;
    }
    const std::vector<PaperPage> pages =
        LayOutSchedule(schedule, building, false, kA4Landscape, PaperMeasure(document.device()));
    if (!PaintPaperPages(document.painter(), document.device(), pages, 1, pages.size(),
                         [&] { return document.startPage(); })) {
        // A page the printer refused has ended the document and told the error box; anything else has not.
        if (document.isOpen()) {
            document.abandon();
            CurrentDialogs().error(QStringLiteral("Não foi possível imprimir o quadro de tubulões."));
        }
        return false;
    }
    return document.end();
}

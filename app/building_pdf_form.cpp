/*
 * Draws the schedule's PDF inside WithOffscreenGui and passes the bytes through unchanged;
 * SchedulePdf itself receives the caller's error pointer.
 */
#include "app/building_pdf_form.h"

#include "app/offscreen_gui.h"
#include "document/building/schedule_paper.h"

QByteArray WriteBuildingPdf(const Schedule& schedule, const Building& building,
                            const SchedulePdfExtras& extras, QString* error) {
    return WithOffscreenGui([&] { return SchedulePdf(schedule, building, extras, error); });
}

/*
 * Flattens the schedule into one list of rows, in reading order: title, three tables, notes. A
 * schedule with an error gives just the title and the error's text.
 */
#include "building_window/schedule_sheet.h"

#include "document/building/schedule_texts.h"

std::vector<SheetRow> ScheduleSheet(const Schedule& schedule, const Building& building) {
    std::vector<SheetRow> sheet;
    sheet.push_back({{ScheduleTitle(building)}, true});
    if (!schedule.error.isEmpty()) {
        sheet.push_back({{schedule.error}, false});
        return sheet;
    }
    for (const ScheduleTable& table :
         {TypesTable(schedule, building), PillarsTable(schedule, building), TotalsTable(schedule)}) {
        // A row without cells parts the blocks. ShowScheduleSheet marks it as blank, and
        // FitScheduleSheet finds the start of a label table by it, so it must stay.
        sheet.push_back({{}, false});
        sheet.push_back({table.headings, true});
        for (const QStringList& row : table.rows) {
            sheet.push_back({row, false});
        }
    }
    sheet.push_back({{}, false});
    sheet.push_back({{QStringLiteral("Notas")}, true});
    for (const QString& note : schedule.notes) {
        sheet.push_back({{note}, false});
    }
    return sheet;
}

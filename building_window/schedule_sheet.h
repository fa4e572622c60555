#pragma once
// The "Quadro de tubulões" tab as one sheet: the title, the types, the pillars, the totals and the notes,
// each table under its heading row, exactly the rows the PDF prints.

#include <QStringList>

#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"

struct SheetRow {
    QStringList cells;
    bool heading = false;  // a title or a table's heading
};

std::vector<SheetRow> ScheduleSheet(const Schedule& schedule, const Building& building);

#pragma once
// The building's schedule as PDF for the command line, in the window module where Qt Gui is linked: the
// schedule's paper drawn on Qt's offscreen platform, which needs no display.

#include <QByteArray>
#include <QString>

struct Building;
struct Schedule;
struct SchedulePdfExtras;

QByteArray WriteBuildingPdf(const Schedule& schedule, const Building& building,
                            const SchedulePdfExtras& extras, QString* error);

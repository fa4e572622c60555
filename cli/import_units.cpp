/*
 * Settles the force and moment units of a load report, refusing when a unit is neither typed nor
 * named in the report's heading.
 */
#include "cli/import_units.h"

QString TakeReportUnits(ImportMapping& mapping, bool forceUnitGiven, bool momentUnitGiven,
                        const std::vector<ImportRow>& rows, const QString& reportName) {
    const HeadingUnits named = UnitsNamedInHeading(rows);
    if (!forceUnitGiven && !named.force) {
        return QStringLiteral(
                   "falta --force-unit kgf, tf ou kN: o cabeçalho de \"%1\" não diz a unidade das forças")
            .arg(reportName);
    }
    if (!momentUnitGiven && !named.moment) {
        return QStringLiteral(
                   "falta --moment-unit kgf.m, tf.m ou kN.m: o cabeçalho de \"%1\" não diz a unidade dos "
                   "momentos")
            .arg(reportName);
    }
    // The checks above make both dereferences valid: the heading's unit is read only when none was
    // typed, and then it is present.
    mapping.forceUnit = forceUnitGiven ? mapping.forceUnit : *named.force;
    mapping.momentUnit = momentUnitGiven ? mapping.momentUnit : *named.moment;
    return {};
}

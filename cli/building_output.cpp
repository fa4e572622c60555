// The schedule as JSON and CSV.

#include "cli/building_output.h"

#include "cli/exact_number.h"
#include "cli/export_formats.h"
#include "document/building/schedule_texts.h"
#include "document/output/csv_fields.h"
#include "document/report/check_texts.h"

namespace {

// An absent value becomes the JSON literal null, so its key stays in the object and a reader finds
// the same keys whatever is known.
QByteArray Number(const std::optional<Extended>& value) {
    return value ? ExactNumber(*value) : QByteArray("null");
}

QByteArray Bool(bool value) {
    return value ? "true" : "false";
}

QByteArray Text(const QString& text) {
    return JsonQuoted(text);
}

// Only a pillar whose sizing ended in a verdict, passing or failing, has a caisson to show. For
// any other standing PillarJson writes null for Df, Db, s and Volume, so numbers that no sizing
// backs are not exported.
bool HasCaisson(const SchedulePillar& row) {
    return row.standing == PillarStanding::Passes || row.standing == PillarStanding::Fails;
}

// The same k picks the load case in the pillar and its checks in the sizing, so both lists must be
// in the same order.
QByteArray CaseJson(const Pillar& pillar, const SchedulePillar& row, std::size_t k) {
    const LoadCase& c = pillar.cases[k];
    // H, M and N are written as quoted strings, the case's own text, and not as JSON numbers
    // through ExactNumber.
    QByteArray out = "{\"name\": " + Text(CaseDisplayName(pillar.cases, k)) + ", \"kind\": " +
                     (c.kind == CaseKind::Ultimate ? QByteArray("\"ELU\"") : QByteArray("\"ELS\"")) +
                     ", \"H\": " + Text(c.h) + ", \"M\": " + Text(c.m) + ", \"N\": " + Text(c.n);
    // The sizing can hold fewer cases than the pillar, or none. A case beyond its end keeps its
    // loads and gets null checks, which a reader can tell from an empty list of checks.
    if (k < row.sizing.cases.size()) {
        out += ", \"checks\": " + JsonChecks(row.sizing.cases[k].checks);
    } else {
        out += ", \"checks\": null";
    }
    return out + '}';
}

// row.index and row.type are positions in building.pillars and schedule.types, used without a
// range check. The schedule must therefore belong to this building as it now stands.
QByteArray PillarJson(const Schedule& schedule, const Building& building, const SchedulePillar& row) {
    const Pillar& pillar = building.pillars[row.index];
    const bool caisson = HasCaisson(row);
    const CaissonGeometry& g = row.sizing.geometry;
    QByteArray failing = "[";
    for (std::size_t i = 0; i < row.sizing.failing.size(); ++i) {
        const FailingCheck& f = row.sizing.failing[i];
        // A failing check with no case index is tied to no single load case and gets a null case.
        // The literal is wrapped in QByteArray because two plain C strings cannot be joined with
        // +.
        failing += (i ? ", " : "") + QByteArray("{\"key\": ") + Text(CheckKeyName(f.key)) + ", \"case\": " +
                   (f.caseIndex ? Text(CaseDisplayName(pillar.cases, *f.caseIndex)) : QByteArray("null")) +
                   '}';
    }
    failing += ']';
    QByteArray cases = "[";
    for (std::size_t k = 0; k < pillar.cases.size(); ++k) {
        cases += (k ? ",\n      " : "\n      ") + CaseJson(pillar, row, k);
    }
    // A pillar with no cases gives "[]" on one line; otherwise the bracket closes on a line of its
    // own.
    cases += pillar.cases.empty() ? "]" : "\n    ]";
    const auto place = [](const std::optional<Extended>& value) { return Number(value); };
    const std::optional<Extended> none;
    // L and d come from the row and are numbers even without a caisson, while the sizing's
    // dimensions turn null. "passes" is false both for a failing pillar and for one with no
    // caisson; the null dimensions separate the two.
    QByteArray out =
        "    {\"name\": " + Text(pillar.name) + ", \"x\": " + place(row.x) + ", \"y\": " + place(row.y) +
        ", \"level\": " + place(row.cutoff) + ", \"founding_level\": " + place(row.founding) +
        ", \"type\": " + (row.type ? Text(schedule.types[*row.type].name) : QByteArray("null")) +
        ", \"L\": " + ExactNumber(row.L) + ", \"Df\": " + Number(caisson ? std::optional(g.Df) : none) +
        ", \"Db\": " + Number(caisson ? std::optional(g.Db) : none) +
        ", \"s\": " + Number(caisson ? std::optional(g.s) : none) + ", \"d\": " + ExactNumber(row.d) +
        ", \"Volume\": " + Number(caisson ? std::optional(row.sizing.volume) : none) +
        ", \"fixed\": " + Bool(pillar.geometry.fixed) +
        ", \"passes\": " + Bool(row.standing == PillarStanding::Passes) +
        ", \"verdict\": " + Text(PillarVerdictText(row, building)) + ", \"shaft_tension\": " +
        (row.sizing.tensionCase ? Text(PillarTensionText(row, building)) : QByteArray("null")) +
        ", \"governing_case\": " +
        (row.sizing.governingCase ? Text(CaseDisplayName(pillar.cases, *row.sizing.governingCase))
                                  : QByteArray("null")) +
        ", \"failing_checks\": " + failing + ",\n     \"cases\": " + cases + '}';
    return out;
}

// The type's pillars are positions in building.pillars, written here as names. The bell's volume
// is the total less the shaft's, so with a volume of 5 and a shaft of 3 the bell gets 2.
QByteArray TypeJson(const Building& building, const ScheduleType& t) {
    QByteArray pillars = "[";
    for (std::size_t i = 0; i < t.type.pillars.size(); ++i) {
        pillars += (i ? ", " : "") + Text(building.pillars[t.type.pillars[i]].name);
    }
    pillars += ']';
    const CaissonGeometry& g = t.type.geometry;
    return "    {\"name\": " + Text(t.name) + ", \"pillars\": " + pillars +
           ", \"count\": " + QByteArray::number(qulonglong(t.type.pillars.size())) +
           ", \"Df\": " + ExactNumber(g.Df) + ", \"Db\": " + ExactNumber(g.Db) +
           ", \"s\": " + ExactNumber(g.s) + ", \"d\": " + ExactNumber(t.type.d) +
           ", \"Volume\": " + ExactNumber(t.type.volume) +
           ", \"shaft_volume\": " + ExactNumber(t.type.shaftVolume) +
           ", \"bell_volume\": " + ExactNumber(t.type.volume - t.type.shaftVolume) + '}';
}

}  // namespace

QByteArray ScheduleJson(const Schedule& schedule, const Building& building) {
    QByteArray out = "{\n  \"pillars\": [\n";
    // The comma goes before every entry but the first, since JSON allows none after the last. An
    // empty list leaves only white space between the brackets, which is still valid.
    for (std::size_t i = 0; i < schedule.pillars.size(); ++i) {
        out += (i ? ",\n" : "") + PillarJson(schedule, building, schedule.pillars[i]);
    }
    out += "\n  ],\n  \"types\": [\n";
    for (std::size_t i = 0; i < schedule.types.size(); ++i) {
        out += (i ? ",\n" : "") + TypeJson(building, schedule.types[i]);
    }
    const ScheduleTotals& totals = schedule.totals;
    out += "\n  ],\n  \"totals\": {\"pillars\": " + QByteArray::number(qulonglong(totals.pillars)) +
           ", \"volume\": " + ExactNumber(totals.volume()) +
           ", \"shaft_volume\": " + ExactNumber(totals.shaftVolume) +
           ", \"bell_volume\": " + ExactNumber(totals.bellVolume) + ", \"cost\": " + Number(totals.cost) +
           ", \"uniformising_volume\": " + ExactNumber(totals.uniformisingVolume) + "},\n  \"notes\": [";
    for (qsizetype i = 0; i < schedule.notes.size(); ++i) {
        out += (i ? ", " : "") + Text(schedule.notes[i]);
    }
    return out + "]\n}\n";
}

// decimalSeparator only selects the field separator here. PillarsTable is not given it, so the
// caller must pass the one the cells' numbers are written with.
QByteArray ScheduleCsv(const Schedule& schedule, const Building& building, char decimalSeparator) {
    const char separator = CsvFieldSeparator(decimalSeparator);
    const ScheduleTable table = PillarsTable(schedule, building);
    const auto line = [&](const QStringList& cells) {
        QByteArray out;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                out += separator;
            }
            // CsvField gets the same separator that joins the cells, so its quoting and the
            // joining must change together.
            out += CsvField(cells[i].toUtf8(), separator);
        }
        return out + "\r\n";
    };
    QByteArray out = line(table.headings);
    for (const QStringList& row : table.rows) {
        out += line(row);
    }
    return out;
}

/*
 * Turns the schedule into table rows and writes a typed cell back into a building. PillarRows
 * fills three parallel lists for a row, the shown texts, the sort keys and the editor's starting
 * texts, and all three follow the order of PillarColumn, as the headings do. The typed texts come
 * from the building as it stores them, not from the formatted cells, so an edit starts from the
 * stored value rather than a rounded one. WithPillarCell works on its own copy and returns it,
 * leaving the caller to decide what to do with the result.
 */
#include "building_window/pillar_rows.h"

#include "document/building/schedule_texts.h"
#include "document/number_format.h"

namespace {

// A missing number gives an invalid QVariant, not zero, so it stays distinct from a real 0.
QVariant Key(const std::optional<Extended>& value) {
    return value ? QVariant(double(*value)) : QVariant();
}

QString Cell(const std::optional<Extended>& value, unsigned decimals) {
    return value ? FormatDecimals(*value, decimals) : QString();
}

// The text an editable cell holds in the building; empty for the others.
QString PillarCellText(const Building& building, const Pillar& pillar, int column) {
    // These cases, IsEditablePillarColumn and the switch in WithPillarCell must name the same
    // columns: one missing here would open an empty editor, one missing there would drop what was
    // typed.
    switch (column) {
        case kPillarLevel:
            return pillar.level;
        case kPillarL:
            return PillarValue(building, pillar, QStringLiteral("L"));
        case kPillarTadm:
            return PillarValue(building, pillar, QStringLiteral("Tadm"));
        case kPillarDf:
            return pillar.geometry.Df;
        case kPillarDb:
            return pillar.geometry.Db;
        case kPillarS:
            return pillar.geometry.s;
        default:
            return {};
    }
}

}  // namespace

QStringList PillarHeadings() {
    return {QStringLiteral("Pilar"),
            QStringLiteral("X (m)"),
            QStringLiteral("Y (m)"),
            QStringLiteral("Arrasamento (m)"),
            QStringLiteral("Casos"),
            QStringLiteral("N máx. ELS (kgf)"),
            QStringLiteral("L (m)"),
            QStringLiteral("Tadm (kgf/cm²)"),
            QStringLiteral("Df (m)"),
            QStringLiteral("Db (m)"),
            QStringLiteral("s (m)"),
            QStringLiteral("d (m)"),
            QStringLiteral("Volume (m³)"),
            QStringLiteral("Tipo"),
            QStringLiteral("Caso determinante"),
            QStringLiteral("Resultado"),
            QStringLiteral("Fuste")};
}

std::vector<PillarRow> PillarRows(const Building& building, const Schedule& schedule) {
    std::vector<PillarRow> rows;
    // A schedule with an error gives an empty table.
    if (!schedule.error.isEmpty()) {
        return rows;
    }
    for (const SchedulePillar& s : schedule.pillars) {
        // The schedule's entry tells its pillar by index, so `building` must be the one the
        // schedule was made from.
        const Pillar& pillar = building.pillars[s.index];
        // A caisson is shown only where the schedule has one: a pillar not sized or without solution has
        // none.
        const bool caisson = s.standing == PillarStanding::Passes || s.standing == PillarStanding::Fails;
        const auto geometry = [&](Extended value) {
            return caisson ? std::optional<Extended>(value) : std::nullopt;
        };
        // In column order from kPillarX to kPillarVolume: value i lands in column i + 1, after the
        // name. A new column needs its place here, in `decimals`, in the headings and in the enum.
        const std::optional<Extended> values[] = {
            s.x,
            s.y,
            s.cutoff,
            Extended(pillar.cases.size()),
            s.largestServiceN,
            s.L,
            s.tadm,
            geometry(s.sizing.geometry.Df),
            geometry(s.sizing.geometry.Db),
            geometry(s.sizing.geometry.s),
            s.d,
            geometry(s.sizing.volume),
        };
        // Paired with `values` by position: the count of cases has no decimals, the volume three,
        // the rest two.
        const unsigned decimals[] = {2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2, 3};
        PillarRow row;
        row.standing = s.standing;
        row.cells << pillar.name;
        row.keys.emplace_back(pillar.name);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            row.cells << Cell(values[i], decimals[i]);
            row.keys.push_back(Key(values[i]));
        }
        const QString type = s.type ? schedule.types[*s.type].name : QString();
        // The governing case belongs to a caisson, so it is blank without one even if the sizing
        // names a case.
        const QString governing = caisson && s.sizing.governingCase
                                      ? CaseDisplayName(pillar.cases, *s.sizing.governingCase)
                                      : QString();
        const QString verdict = PillarVerdictText(s, building);
        const QString tension = PillarTensionText(s, building);
        // The four text columns close the row: one name, twelve numbers and these make the 17 of
        // kPillarColumnCount. The keys below are added in the same order.
        row.cells << type << governing << verdict << tension;
        // Types sort by number: T2 before T10.
        row.keys.push_back(s.type ? QVariant(qulonglong(*s.type)) : QVariant());
        for (const QString& text : {governing, verdict, tension}) {
            row.keys.emplace_back(text);
        }
        // One entry for each column, blank where nothing is edited, so `typed` can be indexed by
        // column like the other lists.
        for (int column = 0; column < kPillarColumnCount; ++column) {
            row.typed << PillarCellText(building, pillar, column);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool IsEditablePillarColumn(int column) {
    return column == kPillarLevel || column == kPillarL || column == kPillarTadm || column == kPillarDf ||
           column == kPillarDb || column == kPillarS;
}

Building WithPillarCell(Building building, std::size_t index, int column, const QString& text) {
    // `index` is not checked here, so the caller must pass a pillar the building has.
    Pillar& pillar = building.pillars[index];
    const auto own = [&](const QString& key) {
        const auto site = building.site.find(key);
        // Compared as text: with "12.5" on the site, typing "12.5" removes the pillar's own value,
        // while "12.50" is stored as its own.
        if (site != building.site.end() && site->second == text) {
            pillar.own.erase(key);  // the site's value again: it follows the site
        } else {
            pillar.own[key] = text;
        }
    };
    switch (column) {
        case kPillarLevel:
            pillar.level = text;
            break;
        case kPillarL:
            own(QStringLiteral("L"));
            break;
        case kPillarTadm:
            own(QStringLiteral("Tadm"));
            break;
        case kPillarDf:
        case kPillarDb:
        case kPillarS: {
            // Picks the member to write, so the three caisson columns share the steps below.
            QString PillarGeometry::*field = column == kPillarDf   ? &PillarGeometry::Df
                                             : column == kPillarDb ? &PillarGeometry::Db
                                                                   : &PillarGeometry::s;
            pillar.geometry.*field = text;
            pillar.geometry.fixed = true;
            // The stored `sized` went with the caisson before the edit, so it is dropped.
            pillar.sized.reset();
            break;
        }
        // A column that is not editable returns the building unchanged.
        default:
            break;
    }
    return building;
}

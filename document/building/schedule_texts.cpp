// The schedule's cells.

#include "document/building/schedule_texts.h"

#include "document/number_format.h"
#include "document/report/check_texts.h"

namespace {

// Turns the numbers of a schedule into text cells for whatever shows them, so that figures,
// verdicts and case names read the same everywhere. The table functions each build a heading row
// and then rows in that same column order, so a column added or moved must change in both places.
// Rows refer to pillars, types and cases by index, which means the building passed in must be the
// one the schedule was built from. PillarsTable draws its last columns from PillarVerdictText and
// PillarTensionText, which can also be called alone.
QString Metres(Extended value) {
    return FormatDecimals(value, kScheduleFigureDecimals);
}

// A missing value becomes an empty cell, which keeps it apart from a real zero.
QString Optional(const std::optional<Extended>& value, unsigned decimals) {
    return value ? FormatDecimals(*value, decimals) : QString();
}

// `k` counts within this pillar's own cases, not over the building.
QString CaseName(const Building& building, const SchedulePillar& row, std::size_t k) {
    return CaseDisplayName(building.pillars[row.index].cases, k);
}

QString Volume(Extended value) {
    return FormatDecimals(value, kScheduleVolumeDecimals);
}

}  // namespace

// The standing gives the opening words; warnings about near bases and uplift are then added
// whatever it is. A passing pillar can thus read "Atende; bases próximas de P2, P3".
QString PillarVerdictText(const SchedulePillar& row, const Building& building) {
    QStringList failing;
    for (const FailingCheck& f : row.sizing.failing) {
        failing << QStringLiteral("%1 (%2)").arg(
            CheckShortName(f.key),
            f.caseIndex ? CaseName(building, row, *f.caseIndex) : QStringLiteral("sem caso de serviço"));
    }
    QString verdict;
    switch (row.standing) {
        case PillarStanding::Passes:
            verdict = QStringLiteral("Atende");
            break;
        case PillarStanding::Fails:
            verdict = QStringLiteral("Não atende: ") + failing.join(QStringLiteral("; "));
            break;
        case PillarStanding::NoSolution:
            verdict = QStringLiteral("Sem solução: ") +
                      (row.sizing.status == SizingStatus::NoCandidate
                           ? QStringLiteral("nenhum tubulão da grade cabe no comprimento L")
                           : failing.join(QStringLiteral("; ")));
            break;
        case PillarStanding::NotSized:
            verdict = QStringLiteral("Não dimensionado");
            break;
    }
    if (!row.tooClose.isEmpty()) {
        verdict += QStringLiteral("; bases próximas de ") + row.tooClose.join(QStringLiteral(", "));
    }
    if (!row.upliftCases.empty()) {
        QStringList names;
        for (const std::size_t k : row.upliftCases) {
            names << CaseName(building, row, k);
        }
        verdict += QStringLiteral("; arrancamento (N < 0): ") + names.join(QStringLiteral(", "));
    }
    return verdict;
}

// Empty when the sizing names no tension case, so the cell stays blank.
QString PillarTensionText(const SchedulePillar& row, const Building& building) {
    if (!row.sizing.tensionCase) {
        return {};
    }
    const std::size_t k = *row.sizing.tensionCase;
    // A case's checks are stored in the order of CheckKey, so the key's value serves as the
    // position. Reordering one without the other would print another check's result here.
    return QStringLiteral("%1 (%2)").arg(
        ShaftTensionText(row.sizing.cases[k].checks[std::size_t(CheckKey::ShaftTension)]),
        CaseName(building, row, k));
}

ScheduleTable TypesTable(const Schedule& schedule, const Building& building) {
    ScheduleTable table;
    table.headings = {
        QStringLiteral("Tipo"),          QStringLiteral("Pilares"),     QStringLiteral("Quant."),
        QStringLiteral("Df (m)"),        QStringLiteral("Db (m)"),      QStringLiteral("s (m)"),
        QStringLiteral("d (m)"),         QStringLiteral("s + d (cm)"),  QStringLiteral("Fuste, um (m³)"),
        QStringLiteral("Base, um (m³)"), QStringLiteral("Fustes (m³)"), QStringLiteral("Bases (m³)")};
    for (const ScheduleType& t : schedule.types) {
        const CaissonType& type = t.type;
        QStringList names;
        for (const std::size_t p : type.pillars) {
            names << building.pillars[p].name;
        }
        // The type's volumes are sums over its pillars, so each type needs at least one pillar for
        // the divisions below.
        const Extended count = Extended(type.pillars.size());
        // With 4 pillars, a volume of 20 m³ and 12 m³ of shafts, the bells take 8 m³. The row then
        // shows 3 and 2 m³ for one caisson, and 12 and 8 m³ for all.
        const Extended bells = type.volume - type.shaftVolume;
        table.rows.push_back({t.name, names.join(QStringLiteral(", ")), QString::number(type.pillars.size()),
                              Metres(type.geometry.Df), Metres(type.geometry.Db), Metres(type.geometry.s),
                              Metres(type.d), FormatDecimals((type.geometry.s + type.d) * 100, 0),
                              Volume(type.shaftVolume / count), Volume(bells / count),
                              Volume(type.shaftVolume), Volume(bells)});
    }
    return table;
}

ScheduleTable PillarsTable(const Schedule& schedule, const Building& building) {
    ScheduleTable table;
    table.headings = {QStringLiteral("Pilar"),
                      QStringLiteral("X (m)"),
                      QStringLiteral("Y (m)"),
                      QStringLiteral("Tipo"),
                      QStringLiteral("L (m)"),
                      QStringLiteral("Cota de arrasamento (m)"),
                      QStringLiteral("Cota de assentamento (m)"),
                      QStringLiteral("N máx. ELS (kgf)"),
                      QStringLiteral("σ média (kgf/cm²)"),
                      QStringLiteral("σ borda (kgf/cm²)"),
                      QStringLiteral("Tadm (kgf/cm²)"),
                      QStringLiteral("Recalque (mm)"),
                      QStringLiteral("Caso determinante"),
                      QStringLiteral("Resultado"),
                      QStringLiteral("Fuste")};
    for (const SchedulePillar& row : schedule.pillars) {
        // Without a caisson of its own, a pillar was checked at the grid's largest, if at all. Its
        // stresses, settlement and governing case would describe a caisson it does not have, so
        // those cells stay empty. Its position, levels, load and Tadm are still shown.
        const bool shown = row.standing == PillarStanding::Passes || row.standing == PillarStanding::Fails;
        const auto figure = [&](const std::optional<Extended>& value, unsigned decimals) {
            return shown ? Optional(value, decimals) : QString();
        };
        // The cells follow the headings by position. The type is looked up only when the pillar
        // has one, as the index is absent otherwise.
        table.rows.push_back(
            {building.pillars[row.index].name, Optional(row.x, kScheduleFigureDecimals),
             Optional(row.y, kScheduleFigureDecimals), row.type ? schedule.types[*row.type].name : QString(),
             Metres(row.L), Optional(row.cutoff, kScheduleFigureDecimals),
             Optional(row.founding, kScheduleFigureDecimals),
             Optional(row.largestServiceN, kScheduleFigureDecimals),
             figure(row.meanStress, kScheduleFigureDecimals), figure(row.edgeStress, kScheduleFigureDecimals),
             Optional(row.tadm, kScheduleFigureDecimals),
             figure(row.settlement ? std::optional<Extended>(*row.settlement * 1000) : std::nullopt,
                    kScheduleFigureDecimals),
             shown && row.sizing.governingCase ? CaseName(building, row, *row.sizing.governingCase)
                                               : QString(),
             PillarVerdictText(row, building), PillarTensionText(row, building)});
    }
    return table;
}

// The first four rows are always present. The volume added by uniformising appears only when above
// zero, and the cost only when there is one, so the row count varies and readers should go by the
// label.
ScheduleTable TotalsTable(const Schedule& schedule) {
    const ScheduleTotals& totals = schedule.totals;
    ScheduleTable table;
    table.headings = {QStringLiteral("Total"), QStringLiteral("Valor")};
    table.rows.push_back({QStringLiteral("Pilares"), QString::number(totals.pillars)});
    table.rows.push_back({QStringLiteral("Concreto dos fustes (m³)"), Volume(totals.shaftVolume)});
    table.rows.push_back({QStringLiteral("Concreto das bases (m³)"), Volume(totals.bellVolume)});
    table.rows.push_back({QStringLiteral("Concreto total (m³)"), Volume(totals.volume())});
    if (totals.uniformisingVolume > 0) {
        table.rows.push_back(
            {QStringLiteral("Acréscimo da uniformização (m³)"), Volume(totals.uniformisingVolume)});
    }
    if (totals.cost) {
        // Blanks around the formatted figure are stripped, as the cell needs no alignment padding.
        table.rows.push_back({QStringLiteral("Custo do concreto"), FormatTable(*totals.cost).trimmed()});
    }
    return table;
}

// Heads each schedule page and also names the PDF document. A work name that is missing or made
// only of blanks gives the bare title, without a dangling dash.
QString ScheduleTitle(const Building& building) {
    const auto work = building.site.find(QStringLiteral("work"));
    const QString name = work != building.site.end() ? work->second.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Quadro de tubulões")
                          : QStringLiteral("Quadro de tubulões — %1").arg(name);
}

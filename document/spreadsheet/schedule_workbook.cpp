/*
 * Builds the four sheets from a Schedule and the Building it belongs to, and passes them to
 * WorkbookBytes for the file. Each sheet has its own function, which takes wording from the
 * schedule's and reports' text functions but writes the figures as numbers at full precision, with
 * a shape that sets only the digits shown. Little is computed here beyond units, sums and shares
 * per pillar. Headings and cells meet by position alone, so a column added or moved must change in
 * both. Loads and site values are texts in the building and become numbers here only where they
 * parse.
 */
#include "document/spreadsheet/schedule_workbook.h"

#include <QRegularExpression>

#include <algorithm>

#include "document/building/schedule_texts.h"
#include "document/building/site_captions.h"
#include "document/project/check_limits_block.h"
#include "document/report/check_texts.h"
#include "document/report/load_case_texts.h"
#include "document/report/result_cells.h"
#include "engine/checked.h"

namespace {

const NumberShape kFigure = DecimalsShape(kScheduleFigureDecimals);
const NumberShape kVolume = DecimalsShape(kScheduleVolumeDecimals);
const NumberShape kCount = DecimalsShape(0);

WorkbookCell Text(const QString& text) {
    return WorkbookCell::Text(text);
}

// A value that is not applicable or not finite comes back as a text cell with the dash, so callers
// pass such values on without testing them.
WorkbookCell Number(Extended value, NumberShape shape) {
    return WorkbookCell::Number(value, shape);
}

// No value gives an empty cell, which differs from the dash Number gives for a value without
// meaning.
WorkbookCell Optional(const std::optional<Extended>& value, NumberShape shape) {
    return value ? Number(*value, shape) : WorkbookCell{};
}

// Only these two standings carry a sizing worth showing; for the others PillarsSheet leaves the
// geometry, volume, stress and settlement cells empty.
bool HasCaisson(const SchedulePillar& row) {
    return row.standing == PillarStanding::Passes || row.standing == PillarStanding::Fails;
}

// The decimals a number was typed with, so it shows as typed ("0.45": two).
NumberShape TypedShape(const QString& text) {
    // For "0.45" the size is 4 and the point is at 1, so 4 - 1 - 1 = 2 decimals; "12" has no point
    // and gets 0.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return DecimalsShape(point < 0 ? 0 : unsigned(text.size() - point - 1));
}

// A number as the building keeps it ('.' decimals), else the text as typed.
WorkbookCell TypedValue(const QString& text) {
    if (const std::optional<Extended> value = ParseNumber(text.toStdString(), '.')) {
        // Trimmed before counting, since in "0.45 " the trailing space would count as a third
        // decimal.
        return Number(*value, TypedShape(text.trimmed()));
    }
    return Text(text);
}

// A load as the building keeps it, in the tables' pattern as the cases' page shows loads; a text that is
// no number stays as typed.
WorkbookCell Load(const QString& text) {
    if (const std::optional<Extended> value = ParseNumber(text.toStdString(), '.')) {
        return Number(*value, kTableShape);
    }
    return Text(text);
}

QStringList Titles(const Building& building) {
    QStringList titles;
    const auto company = building.site.find(QStringLiteral("company"));
    // Trimming only decides whether there is a name to show; the title itself keeps the text as
    // typed.
    if (company != building.site.end() && !company->second.trimmed().isEmpty()) {
        titles << company->second;
    }
    titles << ScheduleTitle(building);
    return titles;
}

WorkbookSheet TypesSheet(const Schedule& schedule, const Building& building) {
    WorkbookSheet sheet{QStringLiteral("Quadro"), Titles(building), {}};
    const ScheduleTable types = TypesTable(schedule, building);
    sheet.addHeadings(types.headings);
    // Row i of TypesTable is taken to describe schedule.types[i]; only the first two texts come
    // from it, the figures from the type itself.
    for (std::size_t i = 0; i < schedule.types.size(); ++i) {
        const CaissonType& type = schedule.types[i].type;
        const Extended count = Extended(type.pillars.size());
        const CaissonGeometry& g = type.geometry;
        // The type's volumes cover all its pillars, so dividing by the count gives one caisson's
        // share: a shaft volume of 12 over 4 pillars shows 3. The bell is the total less the
        // shaft. The height s + d goes from metres to centimetres, so 0.6 + 0.9 shows as 150.
        sheet.addRow({Text(types.rows[i][0]), Text(types.rows[i][1]), Number(count, kCount),
                      Number(g.Df, kFigure), Number(g.Db, kFigure), Number(g.s, kFigure),
                      Number(type.d, kFigure), Number((g.s + type.d) * 100, kCount),
                      Number(type.shaftVolume / count, kVolume),
                      Number((type.volume - type.shaftVolume) / count, kVolume),
                      Number(type.shaftVolume, kVolume), Number(type.volume - type.shaftVolume, kVolume)});
    }
    sheet.addBlankRow();
    // The totals in the order TotalsTable names them.
    const ScheduleTotals& totals = schedule.totals;
    const ScheduleTable named = TotalsTable(schedule);
    std::vector<WorkbookCell> values = {Number(Extended(totals.pillars), kCount),
                                        Number(totals.shaftVolume, kVolume),
                                        Number(totals.bellVolume, kVolume), Number(totals.volume(), kVolume)};
    // Names and values are paired by position alone, so an optional amount must be added under the
    // same condition as its name in TotalsTable, or every later value slips to the wrong name.
    if (totals.uniformisingVolume > 0) {
        values.push_back(Number(totals.uniformisingVolume, kVolume));
    }
    if (totals.cost) {
        values.push_back(Number(*totals.cost, kTableShape));
    }
    sheet.addHeadings(named.headings);
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < named.rows.size() && i < values.size(); ++i) {
        sheet.addRow({Text(named.rows[i][0]), values[i]});
    }
    if (!schedule.notes.isEmpty()) {
        sheet.addBlankRow();
        sheet.addHeadings({QStringLiteral("Observações")});
        for (const QString& note : schedule.notes) {
            // As a note the text spills over the cells beside it; added with addRow it would widen
            // the first column and wrap there.
            sheet.addNote(note);
        }
    }
    return sheet;
}

WorkbookSheet PillarsSheet(const Schedule& schedule, const Building& building) {
    WorkbookSheet sheet{QStringLiteral("Pilares"), Titles(building), {}};
    // The schedule's own columns, with the caisson's geometry and volume after L.
    const ScheduleTable table = PillarsTable(schedule, building);
    QStringList headings = table.headings;
    // Inserted in rising order, so each heading lands right after the one before and the table's
    // old column 5 ends at 10. The row below must follow this merged order, while the indexes into
    // `texts` remain those of the table without these five: texts[12] fills column 17, counting
    // from 0.
    headings.insert(5, QStringLiteral("Df (m)"));
    headings.insert(6, QStringLiteral("Db (m)"));
    headings.insert(7, QStringLiteral("s (m)"));
    headings.insert(8, QStringLiteral("d (m)"));
    headings.insert(9, QStringLiteral("Volume (m³)"));
    sheet.addHeadings(headings);
    for (std::size_t i = 0; i < schedule.pillars.size(); ++i) {
        const SchedulePillar& row = schedule.pillars[i];
        const QStringList& texts = table.rows[i];
        const bool caisson = HasCaisson(row);
        const CaissonGeometry& g = row.sizing.geometry;
        // Blanks a result of the sizing when the row has no caisson, even if the optional holds a
        // value.
        const auto figure = [&](const std::optional<Extended>& value) {
            return caisson ? Optional(value, kFigure) : WorkbookCell{};
        };
        // L and d are read from the row itself and not from its sizing, so they are written
        // without a caisson too. Settlement is multiplied by 1000, so 0.012 m shows as 12 mm.
        sheet.addRow({Text(texts[0]),
                      Optional(row.x, kFigure),
                      Optional(row.y, kFigure),
                      Text(texts[3]),
                      Number(row.L, kFigure),
                      caisson ? Number(g.Df, kFigure) : WorkbookCell{},
                      caisson ? Number(g.Db, kFigure) : WorkbookCell{},
                      caisson ? Number(g.s, kFigure) : WorkbookCell{},
                      Number(row.d, kFigure),
                      caisson ? Number(row.sizing.volume, kVolume) : WorkbookCell{},
                      Optional(row.cutoff, kFigure),
                      Optional(row.founding, kFigure),
                      Optional(row.largestServiceN, kFigure),
                      figure(row.meanStress),
                      figure(row.edgeStress),
                      Optional(row.tadm, kFigure),
                      figure(row.settlement ? std::optional<Extended>(*row.settlement * 1000) : std::nullopt),
                      Text(texts[12]),
                      Text(texts[13]),
                      Text(texts[14])});
    }
    return sheet;
}

// A value the window shows through a checked conversion; nothing where the conversion fails.
template <typename Convert>
WorkbookCell Shown(Extended value, Convert convert) {
    // Only ArithmeticFailure is turned into an empty cell, so one value that cannot be converted
    // does not cost the rest of the row; other exceptions pass through.
    try {
        return Number(convert(value), kTableShape);
    } catch (const ArithmeticFailure&) {
        return {};
    }
}

// One row for each case, with fourteen fixed columns followed by three for each check: value,
// limit and verdict.
WorkbookSheet CasesSheet(const Schedule& schedule, const Building& building) {
    WorkbookSheet sheet{QStringLiteral("Casos"), Titles(building), {}};
    QStringList headings = {QStringLiteral("Pilar"),
                            QStringLiteral("Caso"),
                            QStringLiteral("Tipo"),
                            QStringLiteral("H (kgf)"),
                            QStringLiteral("M (kgf·m)"),
                            QStringLiteral("N (kgf)"),
                            QStringLiteral("Rotação (°)"),
                            QStringLiteral("Deslocamento horizontal (mm)"),
                            QStringLiteral("Recalque (mm)"),
                            QStringLiteral("σa (kgf/cm²)"),
                            QStringLiteral("σb (kgf/cm²)"),
                            QStringLiteral("Maior |M| (kgf·m)"),
                            QStringLiteral("Fator de segurança"),
                            QStringLiteral("Resultado")};
    // The checks are asked for unsolved because only their names are wanted, so the headings do
    // not depend on there being a solved case.
    const std::array<CheckRowTexts, kCheckCount> names = CheckRows(UnsolvedChecks(), nullptr);
    for (std::size_t c = 0; c < kCheckCount; ++c) {
        const QString brief = CheckShortName(CheckKey(c));
        headings << names[c].what << brief + QStringLiteral(": limite")
                 << brief + QStringLiteral(": resultado");
    }
    sheet.addHeadings(headings);
    const auto identity = [](Extended v) { return v; };
    for (const SchedulePillar& row : schedule.pillars) {
        // row.index points into building.pillars, so the schedule must have been made from this
        // building with its pillars in the same order.
        const Pillar& pillar = building.pillars[row.index];
        for (std::size_t k = 0; k < pillar.cases.size(); ++k) {
            const LoadCase& loads = pillar.cases[k];
            std::vector<WorkbookCell> cells = {
                Text(pillar.name),
                Text(CaseDisplayName(pillar.cases, k)),
                Text(loads.kind == CaseKind::Ultimate ? QStringLiteral("ELU") : QStringLiteral("ELS")),
                Load(loads.h),
                Load(loads.m),
                Load(loads.n)};
            // A pillar may have more cases than its sizing evaluated; those rows end after the six
            // cells of names and loads.
            const CaseEvaluation* evaluation = k < row.sizing.cases.size() ? &row.sizing.cases[k] : nullptr;
            if (evaluation == nullptr) {
                sheet.addRow(std::move(cells));
                continue;
            }
            const CaissonSolution& s = evaluation->state.solution;
            if (evaluation->solved()) {
                cells.push_back(Number(evaluation->rotationDegrees, kTableShape));
                cells.push_back(Shown(s.TopDisplacement, MillimetresShown));
                cells.push_back(Shown(s.Settlement, MillimetresShown));
                cells.push_back(Shown(s.StressA, StressShown));
                cells.push_back(Shown(s.StressB, StressShown));
                // Without a largest moment the cell is left empty but still added, which keeps the
                // columns after it in place.
                cells.push_back(evaluation->maxMoment ? Shown(evaluation->maxMoment->value, identity)
                                                      : WorkbookCell{});
                cells.push_back(Shown(s.SafetyFactor, identity));
                cells.push_back(Text(CaseVerdictText(evaluation->checks)));
            } else {
                // Skips the seven result columns, from rotation to safety factor: 6 cells become
                // 13, and the failure text lands in the fourteenth, "Resultado", where a solved
                // case has its verdict.
                cells.resize(cells.size() + 7);
                cells.push_back(Text(CaseFailureText(evaluation->failure)));
            }
            const std::array<CheckRowTexts, kCheckCount> rows =
                CheckRows(evaluation->checks, &evaluation->state.input);
            for (std::size_t c = 0; c < kCheckCount; ++c) {
                // Runs for failed cases too, so their check columns are still filled. Each check
                // brings its own decimals and grouping, and where it has no figure the row's text
                // stands in for the value.
                const CheckFigures figures = CheckShownFigures(evaluation->checks[c]);
                const NumberShape shape{figures.decimals, figures.grouped};
                cells.push_back(figures.value ? Number(*figures.value, shape) : Text(rows[c].value));
                cells.push_back(Optional(figures.limit, shape));
                cells.push_back(Text(rows[c].verdict));
            }
            sheet.addRow(std::move(cells));
        }
    }
    return sheet;
}

// The decimals a limit shows with where it is typed ("0.667" for two thirds).
NumberShape LimitShape(Extended value) {
    const QString text = LimitText(value);
    // Either decimal mark is accepted: "0.667" has its point at 1, so 5 - 1 - 1 = 3 decimals. The
    // count is capped at 12.
    const qsizetype point = text.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    // A limit written with an exponent is no one's typing: the tables' two decimals show it.
    return point < 0 || text.contains(QLatin1Char('e'), Qt::CaseInsensitive)
               ? DecimalsShape(point < 0 ? 0 : 2)
               : DecimalsShape(std::min<unsigned>(unsigned(text.size() - point - 1), 12));
}

WorkbookSheet SiteSheet(const Building& building) {
    WorkbookSheet sheet{QStringLiteral("Terreno"), Titles(building), {}};
    sheet.addHeadings({QStringLiteral("Terreno"), QStringLiteral("Valor")});
    for (const SiteField& field : SiteFields()) {
        const auto found = building.site.find(QString::fromLatin1(field.key));
        // A key the building does not hold reads as an empty text, so its caption is listed all
        // the same.
        const QString text = found == building.site.end() ? QString() : found->second;
        // A field marked as text is never parsed, so an entry such as "007" keeps its zeros.
        sheet.addRow(
            {Text(SiteFieldCaption(field)), field.value == SiteValue::Text ? Text(text) : TypedValue(text)});
    }
    sheet.addBlankRow();
    sheet.addHeadings({QStringLiteral("Limites das verificações"), QStringLiteral("Valor")});
    for (const CheckLimitField& field : CheckLimitFields()) {
        // The field names its limit by a pointer to member, so a limit added to CheckLimitFields
        // gets its row here without further change.
        const Extended value = building.limits.*field.member;
        sheet.addRow({Text(QString::fromUtf8(field.caption)), Number(value, LimitShape(value))});
    }
    return sheet;
}

}  // namespace

// The order of this list is the order of the sheets in the workbook.
std::vector<WorkbookSheet> ScheduleSheets(const Schedule& schedule, const Building& building) {
    return {TypesSheet(schedule, building), PillarsSheet(schedule, building), CasesSheet(schedule, building),
            SiteSheet(building)};
}

// The title passed here goes into the document's properties; the sheets carry their own. `error`
// must point to a string, since a failure is written through it.
QByteArray ScheduleWorkbook(const Schedule& schedule, const Building& building, QString* error) {
    return WorkbookBytes(ScheduleSheets(schedule, building), ScheduleTitle(building), error);
}

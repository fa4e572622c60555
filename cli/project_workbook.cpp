/*
 * Turns a solved project into four workbook sheets and, in ProjectWorkbook, into the bytes of a
 * file. Every sheet builder reads the same ProjectOutcome without changing it and opens with the
 * same title lines; ProjectSheets fixes the order of the sheets. A value that is absent, or whose
 * conversion throws ArithmeticFailure, becomes an empty cell, so one bad figure does not cost the
 * row. The section table lists what o.sections holds, so the project has to be solved with the
 * settings from WorkbookJobSettings first.
 */
#include "cli/project_workbook.h"

#include "document/project/project_fields.h"
#include "document/report/check_texts.h"
#include "document/report/load_case_texts.h"
#include "document/report/result_cells.h"
#include "engine/load_cases.h"

namespace {

WorkbookCell Text(const QString& text) {
    return WorkbookCell::Text(text);
}

// An absent value gives an empty cell rather than a zero, which would read as a computed result.
WorkbookCell Figure(const std::optional<Extended>& value) {
    return value ? WorkbookCell::Number(*value, kTableShape) : WorkbookCell{};
}

// A value the window shows through a checked conversion; nothing where it fails.
template <typename Convert>
WorkbookCell Shown(Extended value, Convert convert) {
    try {
        // The conversion and the making of the cell both run inside the try, so a failure in
        // either empties this cell alone.
        return WorkbookCell::Number(convert(value), kTableShape);
    } catch (const ArithmeticFailure&) {
        return {};
    }
}

QStringList Titles(const ProjectOutcome& o) {
    QStringList titles;
    for (const int line : {kCompanyLine, kWorkLine, kCaissonLine}) {
        // Trimming only decides whether the line is kept; the title itself keeps its spaces. Blank
        // lines are dropped, so a title's position does not tell which line it came from.
        if (!o.texts.value(line).trimmed().isEmpty()) {
            titles << o.texts.value(line);
        }
    }
    return titles;
}

WorkbookSheet ResultsSheet(const ProjectOutcome& o, unsigned scanSteps) {
    WorkbookSheet sheet{QStringLiteral("Resultados"), Titles(o), {}};
    if (o.cases.size() > 1) {
        sheet.titles << CaseSelectorCaption() + QLatin1Char(' ') + CaseDisplayName(o.cases, o.caseIndex);
    }
    sheet.addHeadings(NotableHeadings());
    // The 0 only fills the argument: the one observation that depends on it, in row 5, is blanked
    // below when checksTadm is empty.
    const Extended tadm = o.checksTadm.value_or(0);
    for (int row = 1; row < kNotableRows; ++row) {
        // The try covers one row, so a failure leaves a row with a lone ellipsis and the loop goes
        // on. Texts and numbers are both fetched before addRow, so a throw from either adds no
        // half-filled row.
        try {
            const NotableRow texts = NotableValuesRow(o.state, row, tadm, scanSteps, o.evaluation.kind);
            const NotableNumbers numbers = NotableRowNumbers(o.state, row, scanSteps);
            // The base's verdict needs the allowable stress: without one the row says nothing of it.
            const bool judged = row != 5 || o.checksTadm.has_value();
            sheet.addRow({Text(texts[0].value_or(QString())), Figure(numbers.depth), Figure(numbers.value),
                          Text(judged ? texts[kObservationColumn].value_or(QString()) : QString())});
        } catch (const ArithmeticFailure&) {
            sheet.addRow({Text(QString::fromUtf8("…"))});
        }
    }
    // The empty second cell keeps the volume in the third column, where the rows above put their
    // values.
    sheet.addRow({Text(QStringLiteral("Volume Enterrado do Tubulão (m³)")),
                  {},
                  WorkbookCell::Number(o.state.solution.Volume, kTableShape)});
    return sheet;
}

WorkbookSheet SectionsSheet(const ProjectOutcome& o) {
    WorkbookSheet sheet{QStringLiteral("Seções"), Titles(o), {}};
    sheet.addHeadings(SectionHeadings());
    const auto identity = [](Extended v) { return v; };
    for (std::size_t i = 0; i < o.sections.size(); ++i) {
        const SectionValues& s = o.sections[i];
        // Sections are numbered from 0, so eleven entries read 0 to 10. Only the stress changes
        // unit or form here; the other figures pass through `identity` to share the same failure
        // handling.
        sheet.addRow({WorkbookCell::Number(Extended(i), DecimalsShape(0)), Shown(s.depth, identity),
                      Shown(s.stress, StressShown), Shown(s.shear, identity), Shown(s.moment, identity)});
    }
    return sheet;
}

WorkbookSheet CasesSheet(const ProjectOutcome& o, unsigned scanSteps) {
    WorkbookSheet sheet{QStringLiteral("Casos"), Titles(o), {}};
    sheet.addHeadings({QStringLiteral("Caso"), QStringLiteral("Tipo"), QStringLiteral("H (kgf)"),
                       QStringLiteral("M (kgf·m)"), QStringLiteral("N (kgf)"), QStringLiteral("Rotação (°)"),
                       QStringLiteral("Deslocamento horizontal (mm)"), QStringLiteral("Recalque (mm)"),
                       QStringLiteral("σa (kgf/cm²)"), QStringLiteral("σb (kgf/cm²)"),
                       QStringLiteral("Maior |M| (kgf·m)"), QStringLiteral("Maior |V| (kgf)"),
                       QStringLiteral("Maior |σ| no fuste (kgf/cm²)"), QStringLiteral("Fator de segurança"),
                       QStringLiteral("Resultado")});
    const auto identity = [](Extended v) { return v; };
    // The index k serves both o.caseResults and o.cases, so the two lists must be in the same
    // order.
    for (std::size_t k = 0; k < o.caseResults.size(); ++k) {
        const CaseResult& r = o.caseResults[k];
        const CaissonState& state = r.state;
        const CaissonSolution& s = state.solution;
        // This is a weaker test than r.solved() below: it only rules out a failed solve, which is
        // enough to show the loads. A case that failed in another way can therefore show its loads
        // and still have no results.
        const bool solved = r.failure != CaseFailure::Solve;
        // Each row must end with 15 cells to match the headings: 2 here, 3 loads, 9 results and
        // the closing text.
        std::vector<WorkbookCell> cells = {
            Text(CaseDisplayName(o.cases, k)),
            Text(r.kind == CaseKind::Ultimate ? QStringLiteral("ELU") : QStringLiteral("ELS"))};
        if (solved) {
            for (const Extended load : {state.input.H, state.input.M, state.input.N}) {
                cells.push_back(WorkbookCell::Number(load, kTableShape));
            }
        } else {
            // Two cells are in place, so this adds three empty ones under H, M and N.
            cells.resize(5);
        }
        if (r.solved()) {
            cells.push_back(WorkbookCell::Number(r.rotationDegrees, kTableShape));
            cells.push_back(Shown(s.TopDisplacement, MillimetresShown));
            cells.push_back(Shown(s.Settlement, MillimetresShown));
            cells.push_back(Shown(s.StressA, StressShown));
            cells.push_back(Shown(s.StressB, StressShown));
            // Each extreme is optional even in a solved case, so its presence is tested before it
            // is read.
            cells.push_back(r.maxMoment ? Shown(r.maxMoment->value, identity) : WorkbookCell{});
            cells.push_back(r.maxShear ? Shown(r.maxShear->value, identity) : WorkbookCell{});
            cells.push_back(r.maxStress ? Shown(r.maxStress->value, StressShown) : WorkbookCell{});
            cells.push_back(Shown(s.SafetyFactor, identity));
            cells.push_back(Text(CaseVerdictText(r.checks)));
        } else {
            // Five cells are in place; nine empty ones bring the row to 14, and the failure text
            // lands in the fifteenth column, "Resultado".
            cells.resize(14);
            cells.push_back(Text(CaseFailureText(r.failure)));
        }
        sheet.addRow(std::move(cells));
    }
    // The envelope below, as the window's "Envoltória" shows it, with the case that governs each value.
    const LoadEnvelope envelope = EnvelopeOf(o.caseResults);
    std::vector<EnvelopeRow> rows;
    try {
        // The blank row, note and headings are added only after this succeeds, so a failure
        // returns the case rows without an empty envelope under them.
        rows = EnvelopeRows(o.cases, o.caseResults, envelope, o.checksTadm, scanSteps);
    } catch (const ArithmeticFailure&) {
        return sheet;
    }
    sheet.addBlankRow();
    sheet.addNote(EnvelopeItemText());
    sheet.addHeadings(EnvelopeHeadings());
    const std::vector<EnvelopeNumbers> numbers = EnvelopeRowNumbers(envelope);
    // The texts have a leading row that the numbers lack, so rows[1] goes with numbers[0]. The
    // numbers must hold at least rows.size() - 1 entries.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const EnvelopeRow& texts = rows[r];
        // Skipping a row without a label does not disturb the pairing, since the numbers are found
        // by r and not by a separate counter.
        if (texts[0].isEmpty()) {
            continue;
        }
        const EnvelopeNumbers& n = numbers[r - 1];
        sheet.addRow({Text(texts[0]), Figure(n.depth), Figure(n.value), Text(texts[kEnvelopeCaseColumn]),
                      Text(texts[4])});
    }
    return sheet;
}

WorkbookSheet ChecksSheet(const ProjectOutcome& o) {
    WorkbookSheet sheet{QStringLiteral("Verificações"), Titles(o), {}};
    QStringList headings = CheckHeadings();
    headings << QStringLiteral("Caso");
    sheet.addHeadings(headings);
    // These lists and `names` are filled together, one entry per case, so an index means the same
    // case in all three.
    std::vector<std::array<CheckResult, kCheckCount>> perCase;
    std::vector<CaseKind> kinds;
    QStringList names;
    for (std::size_t k = 0; k < o.caseResults.size(); ++k) {
        perCase.push_back(o.caseResults[k].checks);
        kinds.push_back(o.caseResults[k].kind);
        names << CaseDisplayName(o.cases, k);
    }
    const std::array<CheckEnvelopeRow, kCheckCount> rows = CheckEnvelope(perCase, kinds);
    // The inputs are handed over only when the shown case was solved; otherwise the pointer is
    // null.
    const std::array<CheckRowTexts, kCheckCount> texts =
        CheckEnvelopeRows(rows, names, o.solved ? &o.state.input : nullptr);
    for (std::size_t c = 0; c < kCheckCount; ++c) {
        const CheckResult& result = rows[c].result;
        const CheckFigures figures = CheckShownFigures(result);
        // The value and its limit share the decimals and grouping of their check, so the two can
        // be compared digit by digit.
        const NumberShape shape{figures.decimals, figures.grouped};
        WorkbookCell limit = figures.limit ? WorkbookCell::Number(*figures.limit, shape) : WorkbookCell{};
        if (limit.kind == WorkbookCell::Kind::Number) {
            // The bound shows in front of the number, as in the window ("≥ 0,90"), the cell a number still.
            limit.prefix =
                BoundOf(result.key) == CheckBound::AtLeast ? QStringLiteral("≥ ") : QStringLiteral("≤ ");
        }
        // A check without a figure shows its words in the value column, so that column can mix
        // numbers and text.
        sheet.addRow({Text(texts[c].what),
                      figures.value ? WorkbookCell::Number(*figures.value, shape) : Text(texts[c].value),
                      limit, Text(texts[c].verdict), Text(texts[c].hint), Text(texts[c].caseName)});
    }
    return sheet;
}

}  // namespace

// The settings arrive by value: the caller's object is untouched, and fields not set here pass
// through as given.
JobSettings WorkbookJobSettings(JobSettings settings) {
    settings.sectionValues = true;
    // As the printed report, a project without a count gets the table of ten sections.
    settings.defaultSections = 10;
    return settings;
}

std::vector<WorkbookSheet> ProjectSheets(const ProjectOutcome& outcome, unsigned scanSteps) {
    return {ResultsSheet(outcome, scanSteps), SectionsSheet(outcome), CasesSheet(outcome, scanSteps),
            ChecksSheet(outcome)};
}

QByteArray ProjectWorkbook(const ProjectOutcome& outcome, unsigned scanSteps, QString* error) {
    QStringList title = Titles(outcome);
    // Titles "A" and "B" give "A — B"; when every title line is blank, the project's file stands
    // in.
    return WorkbookBytes(ProjectSheets(outcome, scanSteps),
                         title.isEmpty() ? outcome.file : title.join(QStringLiteral(" — ")), error);
}

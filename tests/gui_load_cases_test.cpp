// "Avançar" with several load cases and the results window's case selector: every case solved, the
// chosen case made the current solution and shown as a single case is, a failed case named with its
// failure while the others show, today's messages when no case solves or the caisson is long, the
// envelope in the place of the tables and in the diagrams, the checks' tab following the choice, and a
// one-case project looking as before.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data_window/document_state.h"
#include "document/diagrams/envelope_diagram.h"
#include "document/messages.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "document/report/load_case_texts.h"
#include "document/report/result_cells.h"
#include "engine/caisson.h"
#include "engine/design_checks.h"
#include "engine_test_inputs.h"
#include "results_window/checks_tab.h"
#include "results_window/diagram_box.h"
#include "results_window/envelope_view.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kEnlargeBase = QStringLiteral("Sugerimos Aumentar a Base do Tubulão");

const std::vector<LoadCase> kCases = {
    {"ELU-1", "5000", "2000", "100000"},
    {"Vento x (combinação longa)", "abc", "0", "100000"},  // H is no number
    {"", "-1600", "30180", "160600"},
};
// The same loads as the engine takes them.
const std::vector<CaseLoads> kLoads = {
    {"5000", "2000", "100000"}, {"abc", "0", "100000"}, {"-1600", "30180", "160600"}};

CaissonState SingleSolve(const LoadCase& c) {
    std::array<std::string, 18> texts = BelledCaissonTexts();
    texts[kH] = c.h.toStdString();
    texts[kM] = c.m.toStdString();
    texts[kN] = c.n.toStdString();
    CaissonState state{};
    SolveCaisson(texts, ',', state);
    return state;
}

bool SameState(const CaissonState& a, const CaissonState& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QComboBox* Combo() {
    return Find<QComboBox>(FormRes, "ComboCaso");
}

// What choosing an item with the mouse or the keys does.
void Choose(int index) {
    Combo()->setCurrentIndex(index);
    emit Combo()->activated(index);
}

QStringList Items() {
    QStringList items;
    for (int i = 0; i < Combo()->count(); ++i) {
        items += Combo()->itemText(i);
    }
    return items;
}

class LoadCasesWindowTest : public FormsTest {
protected:
    // The sample caisson with the cases, a section count and an allowable stress that the cases pass, so
    // every table is filled without a message.
    void TypeCases(const std::vector<LoadCase>& cases) {
        TypeBelledCaisson();
        FormDados->setLoadCases(cases);
        FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
        FormRes->allowableStressEdit()->setText(QStringLiteral("100"));
    }

    static void ExpectNotableTableOf(const CaissonState& state) {
        for (int row = 1; row < kNotableRows; ++row) {
            const NotableRow expected = NotableValuesRow(state, row, 100, ScanSteps);
            for (int column = 0; column < kNotableColumns; ++column) {
                EXPECT_EQ(FormRes->gridValNot().cell(column, row), expected[column].value_or(QString()))
                    << row << ' ' << column;
            }
        }
    }

    static bool TablesShown() {
        return Find<QTableView>(FormRes, "StringGridValNot")->isVisibleTo(FormRes) &&
               Find<QTableView>(FormRes, "StringGridEsf")->isVisibleTo(FormRes);
    }
    static bool EnvelopeShown() {
        return Find<QTableView>(FormRes, "StringGridEnvoltoria")->isVisibleTo(FormRes);
    }
};

TEST_F(LoadCasesWindowTest, EveryCaseIsListedAndTheChosenOneIsTheCurrentSolution) {
    TypeCases(kCases);
    FormDados->BitBtnAvancarClick();
    EXPECT_TRUE(FormRes->isVisible());
    EXPECT_TRUE(Combo()->isVisibleTo(FormRes));
    EXPECT_EQ(Items(),
              QStringList({"ELU-1", "Vento x (combinação longa) — falha: dados inválidos ou sem solução",
                           "Caso 3", "Envoltória"}));
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_TRUE(SameState(CurrentCaisson(), SingleSolve(kCases[0])));
    EXPECT_TRUE(TablesShown());
    ExpectNotableTableOf(CurrentCaisson());

    Choose(2);
    EXPECT_TRUE(SameState(CurrentCaisson(), SingleSolve(kCases[2])));
    EXPECT_TRUE(SolutionValid);
    ExpectNotableTableOf(SingleSolve(kCases[2]));

    // The failed case shows no results; the others still do.
    Choose(1);
    EXPECT_FALSE(SolutionValid);
    EXPECT_FALSE(Find<QPushButton>(FormRes, "BtnCalc")->isEnabled());
    EXPECT_TRUE(FormRes->gridValNot().cell(2, 2).isEmpty());
    EXPECT_EQ(Find<QLabel>(FormRes, "StaticTextVol")->text(), CaseFailureLine(CaseFailure::Solve));
    Choose(0);
    EXPECT_TRUE(SolutionValid);
    EXPECT_TRUE(Find<QPushButton>(FormRes, "BtnCalc")->isEnabled());
    ExpectNotableTableOf(SingleSolve(kCases[0]));

    // Avançar again keeps the case chosen.
    Choose(2);
    FormDados->BitBtnAvancarClick();
    EXPECT_EQ(Combo()->currentIndex(), 2);
    EXPECT_TRUE(SameState(CurrentCaisson(), SingleSolve(kCases[2])));

    // An edited dimension makes every case's results stale: choosing another case shows none of them
    // until "RECALCULE".
    auto* recal = Find<QTableView>(FormRes, "StringGridRecal");
    auto* editor = qobject_cast<QLineEdit*>(recal->indexWidget(FormRes->gridRecal().index(3, 1)));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_5);
    Choose(0);
    EXPECT_FALSE(SolutionValid);
    EXPECT_FALSE(Find<QPushButton>(FormRes, "BtnCalc")->isEnabled());
    EXPECT_TRUE(FormRes->gridValNot().cell(2, 2).isEmpty());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_6);
    Find<QPushButton>(FormRes, "BtnRecal")->click();
    EXPECT_TRUE(SolutionValid);
    EXPECT_TRUE(SameState(CurrentCaisson(), SingleSolve(kCases[0])));
}

TEST_F(LoadCasesWindowTest, EnvelopeTakesThePlaceOfTheTablesAndTheFirstCaseIsPrinted) {
    TypeCases(kCases);
    FormDados->BitBtnAvancarClick();
    Choose(3);
    EXPECT_FALSE(TablesShown());
    EXPECT_TRUE(EnvelopeShown());
    // "Imprimir" prints the first case's report.
    EXPECT_TRUE(SameState(CurrentCaisson(), SingleSolve(kCases[0])));
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kLoads, ',');
    const std::vector<EnvelopeRow> rows = EnvelopeRows(kCases, results, EnvelopeOf(results), 100, ScanSteps);
    StringGridModel& shown = FormRes->envelopeView().model();
    for (int r = 0; r < kEnvelopeRows; ++r) {
        for (int c = 0; c < kEnvelopeColumns; ++c) {
            EXPECT_EQ(shown.cell(c, r), rows[r][c]) << r << ' ' << c;
        }
    }
    EXPECT_FALSE(shown.cell(kEnvelopeCaseColumn, 1).isEmpty());
    // A case's name longer than its column is read whole in the cell's tip.
    EXPECT_EQ(shown.data(shown.index(1, kEnvelopeCaseColumn), Qt::ToolTipRole).toString(),
              shown.cell(kEnvelopeCaseColumn, 1));
    EXPECT_FALSE(FormRes->gridValNot().data(FormRes->gridValNot().index(1, 2), Qt::ToolTipRole).isValid());

    // The verdicts follow the allowable stress as it is typed.
    FormRes->allowableStressEdit()->setText(QStringLiteral("1"));
    EXPECT_EQ(shown.cell(4, 4), QStringLiteral("borda a: Aumente Base"));

    // Avançar keeps the envelope; choosing a case brings the tables back.
    FormRes->allowableStressEdit()->setText(QStringLiteral("100"));
    FormDados->BitBtnAvancarClick();
    EXPECT_TRUE(EnvelopeShown());
    Choose(0);
    EXPECT_TRUE(TablesShown());
    EXPECT_FALSE(EnvelopeShown());
}

QRect InWindow(const QWidget* widget) {
    return QRect(widget->mapTo(FormRes, QPoint(0, 0)), widget->size());
}

// The selector in the tab row clear of the tabs, a failure beside a name shown whole, and the envelope
// clear of the single-depth panel beside it.
TEST_F(LoadCasesWindowTest, SelectorAndEnvelopeKeepClearOfTheOtherControls) {
    TypeCases(kCases);
    FormDados->BitBtnAvancarClick();
    Choose(1);
    QApplication::processEvents();
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    const QRect selector = InWindow(Combo()->parentWidget());
    EXPECT_TRUE(InWindow(tabs).contains(selector));
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect tab(tabs->tabBar()->mapTo(FormRes, tabs->tabBar()->tabRect(i).topLeft()),
                        tabs->tabBar()->tabRect(i).size());
        EXPECT_FALSE(tab.intersects(selector)) << i;
    }
    EXPECT_GE(Combo()->width(), Combo()->fontMetrics().horizontalAdvance(Combo()->currentText()));
    Choose(3);
    QApplication::processEvents();
    EXPECT_FALSE(InWindow(Find<QTableView>(FormRes, "StringGridEnvoltoria"))
                     .intersects(InWindow(Find<QWidget>(FormRes, "PanelCalInd"))));
}

TEST_F(LoadCasesWindowTest, EnvelopeDiagramsAndTheirReadoutNameTheCase) {
    TypeCases(kCases);
    FormDados->BitBtnAvancarClick();
    Choose(3);
    auto* box = Find<DiagramBox>(FormRes, "PaintBoxM");
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kLoads, ',');
    const EnvelopeDiagramGeometry g =
        ComputeEnvelopeDiagram(results, Profile::Moment, box->size(), box->size());

    QImage image(box->size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        ASSERT_TRUE(FormRes->PaintBoxMPaint(*box, painter));
    }
    const int row = box->height() / 4;
    EXPECT_EQ(image.pixelColor(g.upperColumns[std::size_t(row)], row), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(g.lowerColumns[std::size_t(row)], row), QColor(Qt::blue));

    // The pointer at the left edge reads the lower envelope, at the right edge the upper.
    for (int r : {row, box->height() - 3}) {
        const Extended y = RowDepth(results[0].state, r, box->height());
        const std::optional<EnvelopeBounds> bounds = EnvelopeAt(results, Profile::Moment, y);
        ASSERT_TRUE(bounds);
        for (const auto& [x, point] :
             {std::pair{1, bounds->lower}, std::pair{box->width() - 2, bounds->upper}}) {
            FormRes->PaintBoxMMouseMove(box, QPoint(x, r));
            EXPECT_EQ(Find<QLabel>(FormRes, "LabelCasoLeitura")->text(),
                      ReadoutCaseText(kCases, point.caseIndex));
            EXPECT_EQ(ResultsField("EditMy")->text(), FormatDiagram(point.value));
            EXPECT_EQ(ResultsField("EditYm")->text(), FormatDiagram(y));
        }
    }
    // A case chosen reads as before, without a case named.
    Choose(0);
    FormRes->PaintBoxMMouseMove(box, QPoint(10, row));
    EXPECT_TRUE(Find<QLabel>(FormRes, "LabelCasoLeitura")->text().isEmpty());
    EXPECT_EQ(ResultsField("EditMy")->text(),
              FormatDiagram(MomentAt(CurrentCaisson(), RowDepth(CurrentCaisson(), row, box->height()))));
}

// Loads under which each case governs some check: the heavy case the stresses under the base and the
// shaft's compression, the windy one the compressed share and the shaft's tension, the gust the safety
// factor (which it alone fails).
const std::vector<LoadCase> kCheckedCases = {
    {"Pesado", "5000", "2000", "250000"},
    {"Vento", "10000", "10000", "10000"},
    {"Rajada", "15000", "0", "40000"},
};

TEST_F(LoadCasesWindowTest, ChecksTabFollowsTheChoiceAndTheEnvelopeNamesEachChecksGoverningCase) {
    TypeCases(kCheckedCases);
    FormDados->BitBtnAvancarClick();
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    ChecksTab& checks = FormRes->checksTab();
    tabs->setCurrentWidget(&checks);
    QTableWidget& table = *Find<QTableWidget>(&checks, "StringGridVerif");
    constexpr int kCaseColumn = 5;
    ASSERT_EQ(table.columnCount(), kCaseColumn + 1);
    EXPECT_EQ(table.horizontalHeaderItem(kCaseColumn)->text(), QStringLiteral("Caso"));
    auto shownRow = [&table](std::size_t r, int columns) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            cells.append(table.item(int(r), c)->text());
        }
        return cells;
    };

    // Each case chosen with the tab in view: the tab stays and shows that case's checks, no case column.
    std::vector<std::array<CheckResult, kCheckCount>> results(kCheckedCases.size());
    std::vector<std::array<QStringList, kCheckCount>> shown(kCheckedCases.size());
    for (const std::size_t choice : {1, 2, 0}) {
        SCOPED_TRACE(choice);
        Choose(int(choice));
        EXPECT_EQ(tabs->currentWidget(), &checks);
        EXPECT_TRUE(table.isColumnHidden(kCaseColumn));
        const CaissonState state = SingleSolve(kCheckedCases[choice]);
        results[choice] = RunDesignChecks(
            {&state, ScanMaxAbs(state, Profile::Moment, ScanSteps), Extended(100)}, CheckLimits{});
        const auto rows = CheckRows(results[choice], &state.input);
        for (std::size_t r = 0; r < kCheckCount; ++r) {
            shown[choice][r] = shownRow(r, 5);
            EXPECT_EQ(shown[choice][r], (QStringList{rows[r].what, rows[r].value, rows[r].limit,
                                                     rows[r].verdict, rows[r].hint}))
                << r;
        }
    }

    // "Envoltória": each row is the governing case's row, that case named in the column "Caso"; what
    // the loads do not change belongs to every case.
    Choose(3);
    EXPECT_EQ(tabs->currentWidget(), &checks);
    EXPECT_FALSE(table.isColumnHidden(kCaseColumn));
    std::set<QString> governing;
    for (std::size_t r = 0; r < kCheckCount; ++r) {
        SCOPED_TRACE(r);
        const QString named = table.item(int(r), kCaseColumn)->text();
        if (!DependsOnLoads(CheckKey(r))) {
            EXPECT_EQ(named, QStringLiteral("Todos os casos"));
            EXPECT_EQ(shownRow(r, 4), shown[0][r].mid(0, 4));
            continue;
        }
        // The case furthest on the failing side of the limit.
        std::size_t worst = 0;
        for (std::size_t k = 1; k < results.size(); ++k) {
            const Extended value = *results[k][r].value;
            const Extended least = *results[worst][r].value;
            if (BoundOf(CheckKey(r)) == CheckBound::AtLeast ? value < least : value > least) {
                worst = k;
            }
        }
        EXPECT_EQ(named, kCheckedCases[worst].name);
        EXPECT_EQ(shownRow(r, 4), shown[worst][r].mid(0, 4));
        governing.insert(named);
    }
    EXPECT_EQ(governing.size(), kCheckedCases.size()) << "the loads must make each case govern a check";

    // A case chosen again shows its own checks, not the envelope's.
    Choose(2);
    EXPECT_TRUE(table.isColumnHidden(kCaseColumn));
    for (std::size_t r = 0; r < kCheckCount; ++r) {
        EXPECT_EQ(shownRow(r, 5), shown[2][r]) << r;
    }
}

// One light case whose base passes and two heavy ones whose base is too small for the allowable stress
// typed between them.
const LoadCase kLight{"Leve", "5000", "2000", "50000"};
const LoadCase kHeavy{"Pesado", "5000", "2000", "250000"};
const LoadCase kHeavier{"Mais pesado", "5000", "2000", "260000"};

TEST_F(LoadCasesWindowTest, TheBaseSuggestionIsSaidOncePerAnalysisNotOnEveryCaseChosen) {
    const Extended light = SingleSolve(kLight).solution.StressA / 10000;
    const Extended heavy = SingleSolve(kHeavy).solution.StressA / 10000;
    ASSERT_LT(light, heavy);
    const QString tadm = QString::number(double((light + heavy) / 2 / 1.3L), 'f', 3).replace('.', ',');
    constexpr int kAdvance = -1;  // "Avançar" rather than a choice
    constexpr int kEnvelope = 3;
    struct Step {
        int choice;
        bool suggests;
    };
    struct Scenario {
        std::vector<LoadCase> cases;
        std::vector<Step> steps;
    } scenarios[] = {
        // The first case shown says it; no case chosen after, nor the envelope, says it again.
        {{kHeavy, kLight, kHeavier},
         {{kAdvance, true}, {1, false}, {2, false}, {kEnvelope, false}, {0, false}, {kAdvance, true}}},
        // The first failing case chosen says it, once; a new analysis may say it again.
        {{kLight, kHeavy, kHeavier},
         {{kAdvance, false},
          {1, true},
          {2, false},
          {kEnvelope, false},
          {1, false},
          {0, false},
          {kAdvance, false},
          {2, true},
          {1, false}}},
    };
    for (const Scenario& scenario : scenarios) {
        TypeCases(scenario.cases);
        FormRes->allowableStressEdit()->setText(tadm);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << scenario.cases.front().name.toStdString() << " step " << i);
            const Step& step = scenario.steps[i];
            if (step.suggests) {
                dialogs->expectMessage(kEnlargeBase);
            }
            if (step.choice == kAdvance) {
                FormDados->BitBtnAvancarClick();
            } else {
                Choose(step.choice);
            }
            dialogs->verifyDone();
        }
    }
    // "Exibir Valores" clicked is asked for the tables anew, and says it again.
    Choose(1);
    dialogs->expectMessage(kEnlargeBase);
    Find<QPushButton>(FormRes, "BtnCalc")->click();
}

// The soil is judged under service loads only: a design (ELU) case whose base is too small for the
// allowable stress asks for nothing, and its table gives no verdict on the base or the stability.
TEST_F(LoadCasesWindowTest, ADesignCaseIsNoVerdictOnTheSoil) {
    const Extended heavy = SingleSolve(kHeavy).solution.StressA / 10000;
    LoadCase design = kHeavy;
    design.kind = CaseKind::Ultimate;
    TypeCases({design, kLight});
    FormRes->allowableStressEdit()->setText(
        QString::number(double(heavy / 2 / 1.3L), 'f', 3).replace('.', ','));
    FormDados->BitBtnAvancarClick();  // no message expected: the strict seam fails on one
    Find<QPushButton>(FormRes, "BtnCalc")->click();
    dialogs->verifyDone();
    EXPECT_FALSE(FormRes->gridValNot().cell(2, 5).isEmpty());  // the stress itself is shown
    EXPECT_TRUE(FormRes->gridValNot().cell(kObservationColumn, 5).isEmpty());
    EXPECT_TRUE(FormRes->gridValNot().cell(kObservationColumn, kSafetyFactorRow).isEmpty());
    // The service case shown says it, as ever.
    Choose(1);
    EXPECT_EQ(FormRes->gridValNot().cell(kObservationColumn, kSafetyFactorRow), "Sistema Estável");
}

TEST_F(LoadCasesWindowTest, OneCaseLooksAsToday) {
    TypeCases({kCases[0]});
    FormDados->BitBtnAvancarClick();
    EXPECT_EQ(Items(), QStringList({"ELU-1"}));
    EXPECT_FALSE(Combo()->isVisibleTo(FormRes));
    EXPECT_TRUE(TablesShown());
    EXPECT_FALSE(EnvelopeShown());
    // A new project forgets the cases solved.
    FormDados->setLoadCases(kCases);
    FormDados->BitBtnAvancarClick();
    EXPECT_TRUE(Combo()->isVisibleTo(FormRes));
    FormDados->ClearProject();
    EXPECT_EQ(Combo()->count(), 0);
    EXPECT_FALSE(Combo()->isVisibleTo(FormRes));
}

TEST_F(LoadCasesWindowTest, AFirstCaseThatFailsGivesWayToTheFirstThatSolves) {
    TypeCases({kCases[1], kCases[0], kCases[2]});
    FormDados->BitBtnAvancarClick();  // no message: a case solves
    EXPECT_EQ(Combo()->currentIndex(), 1);
    EXPECT_TRUE(SameState(CurrentCaisson(), SingleSolve(kCases[0])));
    EXPECT_TRUE(SolutionValid);
}

TEST_F(LoadCasesWindowTest, NoCaseSolvingOrALongCaissonGiveTodaysMessageOnce) {
    TypeCases({kCases[1], {"", "1", "x", "1"}});
    dialogs->expectMessage(SolveFailureMessage(','));
    FormDados->BitBtnAvancarClick();
    EXPECT_FALSE(SolutionValid);
    EXPECT_FALSE(FormRes->isVisible());

    TypeCases(kCases);
    DataField("EditL")->setText(QStringLiteral("14"));  // Z > 4 whatever the loads
    dialogs->expectMessage(EnlargeShaftMessage());
    FormDados->BitBtnAvancarClick();
    EXPECT_EQ(Items(), QStringList({"ELU-1 — falha: não é tubulão curto",
                                    "Vento x (combinação longa) — falha: dados inválidos ou sem solução",
                                    "Caso 3 — falha: não é tubulão curto", "Envoltória"}));
}

}  // namespace

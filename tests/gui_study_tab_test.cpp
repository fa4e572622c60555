// The "Estudo" tab driven headless: its rows and recommendation against the sweep run here, criteria
// toggled, the range following the typed value, "Usar este valor" typing into the data window and
// running the analysis, the program's current solution left alone, and the page printed to a PDF.

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXYSeries>

#include <algorithm>
#include <cstring>
#include <new>

#include "app/forms.h"
#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "document/report/study_texts.h"
#include "engine/sweep_range.h"
#include "results_window/study_chart/study_chart.h"
#include "results_window/study_printing.h"
#include "results_window/study_tab.h"
#include "support/forms_fixture.h"

namespace {

class StudyTabTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        TypeBelledCaisson();
        ResultsField("EditTadm")->setText(QStringLiteral("6"));
        tab = &FormRes->studyTab();  // built on first need, as the window's first show builds it
        // The controls as a fresh tab has them: another quantity and back makes the range follow again.
        Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(1);
        Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(0);
        for (const char* name :
             {"CheckStudyShort", "CheckStudySafety", "CheckStudyStress", "CheckStudyDisplacement"}) {
            Find<QCheckBox>(tab, name)->setChecked(true);
        }
        Find<QCheckBox>(tab, "CheckStudyUplift")->setChecked(false);
        Find<QCheckBox>(tab, "CheckStudyKeepAngle")->setChecked(true);
        // The tests are about the criteria, the cases and the bell: the typed 58° bell fails the angle
        // check a fresh tab asks for, which has tests of its own.
        for (QAction* check : DesignChecks()) {
            check->setChecked(false);
        }
        FormDados->setCheckLimits(CheckLimits{});
        Find(tab, "EditStudySafety")->setText(QStringLiteral("1,5"));
        Find(tab, "EditStudyDisplacement")->clear();
        Find(tab, "EditStudyPrice")->clear();
        tab->refreshNow();
    }
    QTableView* table() const { return Find<QTableView>(tab, "GridStudy"); }
    QList<QAction*> DesignChecks() const {
        return tab->findChildren<QAction*>(QRegularExpression(QStringLiteral("^CheckStudy_")));
    }
    QAction* DesignCheck(const char* key) const {
        auto* action = tab->findChild<QAction*>(QStringLiteral("CheckStudy_") + QLatin1String(key));
        EXPECT_NE(action, nullptr) << key;
        return action;
    }
    QString cell(int row, int column) const {
        auto* table = Find<QTableView>(tab, "GridStudy");
        return table->model()->index(row, column).data().toString();
    }
    // The sweep computed here, from the same typed texts.
    SweepResult Expected(SweepQuantity quantity, Extended from, Extended to, Extended step,
                         const SweepCriteria& criteria) const {
        const std::array<std::string, 18> texts = {
            "0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000", "1740000",
            "2",     "6", "2",    "1",    "0,2",  "0,8",        "5000",   "2000",    "100000"};
        const SweepBase base = ParseSweepBase(texts, ',', quantity);
        EXPECT_TRUE(base.ok());
        return RunSweep(base.input, quantity, SweepValues(from, to, step).values, criteria);
    }
    static SweepCriteria Defaults() {
        SweepCriteria c;
        c.shortCaisson = true;
        c.minSafetyFactor = 1.5L;
        c.allowableStress = 6;
        return c;
    }
    StudyTab* tab = nullptr;
};

TEST_F(StudyTabTest, RowsAndRecommendationAreTheSweepOfTheTypedValuesOverTheDefaultRange) {
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    const int index = tabs->indexOf(tab);
    EXPECT_EQ(tabs->tabText(index), QStringLiteral("Estudo"));
    EXPECT_EQ(tabs->tabText(index - 1), QStringLiteral("Gráficos"));
    EXPECT_TRUE(tabs->isTabEnabled(index));
    EXPECT_EQ(Find(tab, "EditStudyFrom")->text(), QStringLiteral("3"));
    EXPECT_EQ(Find(tab, "EditStudyTo")->text(), QStringLiteral("9"));
    EXPECT_EQ(Find(tab, "EditStudyStep")->text(), QStringLiteral("0,25"));

    const SweepResult expected = Expected(SweepQuantity::L, 3, 9, 0.25L, Defaults());
    ASSERT_EQ(expected.rows.size(), 25u);
    ASSERT_EQ(tab->outcome().result.rows.size(), 25u);
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
        const QStringList texts = StudyRowTexts(expected.rows[r], expected.valueDecimals);
        for (int c = 0; c < kStudyColumns; ++c) {
            EXPECT_EQ(cell(int(r), c), texts[c]) << r << ", " << c;
        }
    }
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              RecommendationText(expected, SweepQuantity::L));
    EXPECT_TRUE(expected.recommended.has_value());

    // An unreadable field makes the tab unusable until it is mended.
    DataField("EditKp")->setText(QStringLiteral("três"));
    tab->refreshNow();
    EXPECT_FALSE(tabs->isTabEnabled(index));
    DataField("EditKp")->setText(QStringLiteral("3"));
    tab->refreshNow();
    EXPECT_TRUE(tabs->isTabEnabled(index));
}

// Every load case of the project is studied: the rows are the sweep over the cases, each verdict names
// the case that fails, the recommendation says which cases govern it, and an edit of the cases sweeps
// again by itself.
TEST_F(StudyTabTest, StudiesEveryLoadCaseAndNamesTheGoverningOnes) {
    const std::vector<LoadCase> cases = {{"ELU-1", "5000", "2000", "100000"},
                                         {"ELU-2", "0", "14000", "20000"},
                                         {"ELU-3", "5000", "2000", "186000"}};
    FormDados->setLoadCases(cases);
    Find(tab, "EditStudyFrom")->setText(QStringLiteral("3"));
    Find(tab, "EditStudyTo")->setText(QStringLiteral("7"));
    Find(tab, "EditStudyStep")->setText(QStringLiteral("0,5"));
    Find(tab, "EditStudyDisplacement")->setText(QStringLiteral("6,9"));
    Find<QCheckBox>(tab, "CheckStudyUplift")->setChecked(true);
    tab->refreshNow();

    SweepCriteria criteria = Defaults();
    criteria.maxTopDisplacementMm = 6.9L;
    criteria.noUplift = true;
    const std::vector<SweepLoads> loads = {{5000, 2000, 100000}, {0, 14000, 20000}, {5000, 2000, 186000}};
    const SweepBase base = ParseSweepBase(tab->request().texts, ',', SweepQuantity::L);
    const SweepResult expected =
        RunSweep(base.input, loads, SweepQuantity::L, SweepValues(3, 7, 0.5L).values, criteria);
    const QStringList names = {"ELU-1", "ELU-2", "ELU-3"};
    ASSERT_EQ(tab->outcome().result.rows.size(), expected.rows.size());
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
        const QStringList texts = StudyRowTexts(expected.rows[r], expected.valueDecimals, names);
        for (int c = 0; c < kStudyColumns; ++c) {
            EXPECT_EQ(cell(int(r), c), texts[c]) << r << ", " << c;
        }
    }
    EXPECT_EQ(cell(0, kStudyVerdict), QStringLiteral("Sem tração na base em ELU-2"));
    EXPECT_EQ(cell(2, kStudyVerdict), QStringLiteral("Tensão na base em ELU-3"));
    EXPECT_EQ(table()->model()->index(0, kStudyMinBaseStress).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Caso: ELU-2"));
    const QString summary = Find<QLabel>(tab, "LabelStudyRecommendation")->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Menor comprimento que atende: L = 3,50 m")))
        << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(QLatin1Char('\n') + GoverningCasesText(expected.rows[1], SweepQuantity::L,
                                                                        expected.valueDecimals, names)))
        << summary.toStdString();
    EXPECT_EQ(StudyPageTitle(tab->outcome()),
              QStringLiteral("Estudo — ") + summary +
                  QStringLiteral("\nCasos de carga: ELU-1, ELU-2, ELU-3 — cada número é o do caso mais "
                                 "desfavorável"));

    // A case whose loads are no numbers stops the study and is named.
    std::vector<LoadCase> bad = cases;
    bad[2].n = QStringLiteral("muito");
    FormDados->setLoadCases(bad);
    tab->refreshNow();
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              QStringLiteral("ELU-3: as cargas não são números."));
    EXPECT_EQ(table()->model()->rowCount(), 0);

    // Back to the first case alone, without asking: the cases' edit sweeps again, and 3 m passes.
    QSignalSpy refreshed(tab, &StudyTab::refreshed);
    FormDados->setLoadCases({cases[0]});
    ASSERT_TRUE(refreshed.wait(10000));
    EXPECT_EQ(cell(0, kStudyVerdict), QStringLiteral("OK"));
    EXPECT_EQ(tab->outcome().caseNames, QStringList());
}

TEST_F(StudyTabTest, CriteriaToggledChangeTheVerdictsAndTheRecommendation) {
    Find(tab, "EditStudySafety")->setText(QStringLiteral("1000"));
    tab->refreshNow();
    SweepCriteria criteria = Defaults();
    criteria.minSafetyFactor = 1000;
    SweepResult expected = Expected(SweepQuantity::L, 3, 9, 0.25L, criteria);
    EXPECT_FALSE(expected.recommended);
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              RecommendationText(expected, SweepQuantity::L));
    EXPECT_TRUE(Find<QLabel>(tab, "LabelStudyRecommendation")
                    ->text()
                    .contains(CriterionName(Criterion::SafetyFactor)));
    EXPECT_EQ(cell(0, kStudyVerdict), VerdictText(expected.rows[0]));

    Find<QCheckBox>(tab, "CheckStudySafety")->setChecked(false);
    Find<QCheckBox>(tab, "CheckStudyUplift")->setChecked(true);
    Find(tab, "EditStudyDisplacement")->setText(QStringLiteral("2,5"));
    Find(tab, "EditStudyPrice")->setText(QStringLiteral("450"));
    tab->refreshNow();
    criteria.minSafetyFactor.reset();
    criteria.noUplift = true;
    criteria.maxTopDisplacementMm = 2.5L;
    SweepOptions options;
    options.concretePrice = 450;
    const SweepBase base = [] {
        std::array<std::string, 18> texts = {"0,333",  "3",       "1800",    "1000", "2500", "2100000000",
                                             "770000", "6000000", "1740000", "2",    "6",    "2",
                                             "1",      "0,2",     "0,8",     "5000", "2000", "100000"};
        return ParseSweepBase(texts, ',', SweepQuantity::L);
    }();
    expected = RunSweep(base.input, SweepQuantity::L, SweepValues(3, 9, 0.25L).values, criteria, options);
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
        EXPECT_EQ(cell(int(r), kStudyVerdict), VerdictText(expected.rows[r])) << r;
        EXPECT_EQ(cell(int(r), kStudyCost), StudyCellText(expected.rows[r], kStudyCost, 0)) << r;
    }
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              RecommendationText(expected, SweepQuantity::L));

    // Another quantity starts again from its own typed value.
    Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(2);
    tab->refreshNow();
    EXPECT_EQ(Find(tab, "EditStudyFrom")->text(), QStringLiteral("1"));
    EXPECT_EQ(Find(tab, "EditStudyTo")->text(), QStringLiteral("3"));
    EXPECT_EQ(cell(0, kStudyValue), QStringLiteral("1,00"));
}

// A fresh tab asks for the shaft's and the bell's shape; the short caisson and the safety factor are the
// tab's own criteria, so its menu offers the other nine checks, named as the verdicts name them.
TEST_F(StudyTabTest, AFreshTabTicksTheGeometricChecks) {
    QTabWidget tabs;
    QLineEdit tadm;
    StudyTab fresh(tabs, nullptr, tadm);
    QStringList ticked, offered;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const QString name = QStringLiteral("CheckStudy_") + CheckKeyName(CheckKey(i));
        if (auto* action = fresh.findChild<QAction*>(name)) {
            offered.append(action->text());
            EXPECT_TRUE(action->isCheckable());
            if (action->isChecked()) {
                ticked.append(CheckKeyName(CheckKey(i)));
            }
        }
    }
    EXPECT_EQ(ticked, (QStringList{"shaft_diameter", "bell_height", "foot_step", "bell_angle"}));
    EXPECT_EQ(offered, (QStringList{"Diâmetro do fuste", "Altura do cone (s)", "Rodapé (d)", "Ângulo da base",
                                    "Tensão média na base", "Tensão na borda da base", "Base comprimida",
                                    "Compressão no fuste", "Tração no fuste"}));
    EXPECT_EQ(Find<QToolButton>(&fresh, "BtnStudyChecks")->text(), QStringLiteral("Verificações (4)"));
    EXPECT_EQ(fresh.request().designChecks, GeometricDesignChecks());
    fresh.findChild<QAction*>(QStringLiteral("CheckStudy_compressed_base"))->trigger();
    EXPECT_EQ(Find<QToolButton>(&fresh, "BtnStudyChecks")->text(), QStringLiteral("Verificações (5)"));
    EXPECT_TRUE(fresh.request().designChecks[std::size_t(CheckKey::CompressedBase)]);

    // Clicked in the menu, ticks come and go while the menu stays open for the next one.
    auto* menu = Find<QMenu>(&fresh, "MenuStudyChecks");
    menu->popup(QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    for (const char* key : {"shaft_tension", "mean_base_stress", "shaft_tension"}) {
        auto* action = fresh.findChild<QAction*>(QStringLiteral("CheckStudy_") + QLatin1String(key));
        const bool before = action->isChecked();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_NE(action->isChecked(), before) << key;
        EXPECT_TRUE(menu->isVisible()) << key;
    }
    EXPECT_EQ(Find<QToolButton>(&fresh, "BtnStudyChecks")->text(), QStringLiteral("Verificações (6)"));
    menu->close();
}

// Each tick is a criterion judged against the project's limits: the rows are the sweep with those
// checks, the verdicts and the recommendation name what fails, a tick reschedules the study by itself,
// and the limits' edit does too. With the ticks of a fresh tab, no length of the typed 58° cone passes
// the 60° of the limits.
TEST_F(StudyTabTest, TickedChecksKeepFailingValuesOutAndAreNamed) {
    QSignalSpy refreshed(tab, &StudyTab::refreshed);
    for (const char* key : {"shaft_diameter", "bell_height", "foot_step", "bell_angle"}) {
        DesignCheck(key)->setChecked(true);
    }
    ASSERT_TRUE(refreshed.wait(20000));
    while (refreshed.wait(500)) {
    }
    EXPECT_EQ(Find<QToolButton>(tab, "BtnStudyChecks")->text(), QStringLiteral("Verificações (4)"));
    SweepCriteria criteria = Defaults();
    criteria.designChecks = GeometricDesignChecks();
    SweepResult expected = Expected(SweepQuantity::L, 3, 9, 0.25L, criteria);
    ASSERT_EQ(tab->outcome().result.rows.size(), expected.rows.size());
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
        EXPECT_TRUE(cell(int(r), kStudyVerdict).endsWith(QStringLiteral("Ângulo da base"))) << r;
        EXPECT_EQ(cell(int(r), kStudyVerdict), VerdictText(expected.rows[r])) << r;
    }
    EXPECT_FALSE(tab->outcome().result.recommended);
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              QStringLiteral("Nenhum valor atende: em todos falha Ângulo da base."));

    // The project's limits judge it: 55° lets the 58° bell pass, and the edit sweeps again by itself.
    CheckLimits limits;
    limits.minBellAngle = 55;
    FormDados->setCheckLimits(limits);
    ASSERT_TRUE(refreshed.wait(20000));
    EXPECT_TRUE(tab->outcome().result.recommended);
    EXPECT_EQ(tab->outcome().criteria.checkLimits, limits);
    FormDados->setCheckLimits(CheckLimits{});

    // A stress check of the base needs Tadm, even with the base stress criterion off.
    Find<QCheckBox>(tab, "CheckStudyStress")->setChecked(false);
    DesignCheck("bell_angle")->setChecked(false);
    DesignCheck("mean_base_stress")->setChecked(true);
    ResultsField("EditTadm")->clear();
    tab->refreshNow();
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              StudyProblemText(StudyProblem::CheckStressWithoutTadm));
    ResultsField("EditTadm")->setText(QStringLiteral("0,6"));
    tab->refreshNow();
    criteria = Defaults();
    criteria.allowableStress.reset();
    criteria.designChecks[std::size_t(CheckKey::MeanBaseStress)] = true;
    criteria.checksTadm = 0.6L;
    expected = Expected(SweepQuantity::L, 3, 9, 0.25L, criteria);
    bool someFail = false;
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
        EXPECT_EQ(cell(int(r), kStudyVerdict), VerdictText(expected.rows[r])) << r;
        someFail |= cell(int(r), kStudyVerdict).contains(QStringLiteral("Tensão média na base"));
    }
    EXPECT_TRUE(someFail);

    // Unticked, the study is the criteria's alone again.
    DesignCheck("mean_base_stress")->setChecked(false);
    Find<QCheckBox>(tab, "CheckStudyStress")->setChecked(true);
    ResultsField("EditTadm")->setText(QStringLiteral("6"));
    tab->refreshNow();
    expected = Expected(SweepQuantity::L, 3, 9, 0.25L, Defaults());
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(),
              RecommendationText(expected, SweepQuantity::L));
    EXPECT_TRUE(expected.recommended);
}

TEST_F(StudyTabTest, TypingReSweepsOffTheGuiThreadAndLeavesTheCurrentSolutionAlone) {
    FormDados->BitBtnAvancarClick();
    FormRes->hide();
    const CaissonState before = CurrentCaisson();

    QSignalSpy refreshed(tab, &StudyTab::refreshed);
    QLineEdit* l = DataField("EditL");
    l->setFocus();
    l->selectAll();
    QTest::keyClicks(l, QStringLiteral("5"));
    ASSERT_TRUE(refreshed.wait(20000));
    while (refreshed.wait(500)) {
    }
    EXPECT_EQ(Find(tab, "EditStudyFrom")->text(), QStringLiteral("2,5"));
    ASSERT_FALSE(tab->outcome().result.rows.empty());
    EXPECT_EQ(tab->outcome().result.rows.front().value, 2.5L);
    EXPECT_EQ(std::memcmp(&before, &CurrentCaisson(), sizeof before), 0);

    // A range typed by hand stays when the field changes again.
    QLineEdit* from = Find(tab, "EditStudyFrom");
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("4"));
    l->setText(QStringLiteral("7"));
    tab->refreshNow();
    EXPECT_EQ(Find(tab, "EditStudyFrom")->text(), QStringLiteral("4"));
    EXPECT_EQ(tab->outcome().result.rows.front().value, 4);
    EXPECT_EQ(std::memcmp(&before, &CurrentCaisson(), sizeof before), 0);
}

TEST_F(StudyTabTest, UseThisValueTypesTheRecommendedOrSelectedValueAndRunsTheAnalysis) {
    const SweepResult& result = tab->outcome().result;
    ASSERT_TRUE(result.recommended);
    const Extended recommended = result.rows[*result.recommended].value;
    DataChanged = false;
    Find<QPushButton>(tab, "BtnStudyUse")->click();
    EXPECT_EQ(DataField("EditL")->text(), TypedNumber(recommended));
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(CurrentCaisson().input.L, recommended);
    EXPECT_TRUE(FormRes->isVisible());

    tab->refreshNow();
    auto* table = Find<QTableView>(tab, "GridStudy");
    table->selectRow(3);
    const Extended selected = tab->outcome().result.rows[3].value;
    Find<QPushButton>(tab, "BtnStudyUse")->click();
    EXPECT_EQ(DataField("EditL")->text(), TypedNumber(selected));
    EXPECT_EQ(CurrentCaisson().input.L, selected);
}

// Varying Db, s follows so the cone keeps its angle: the typed 58° is flatter than the project's limit,
// so the limit's angle is kept; a lower limit keeps the typed angle; unticked, s stays as typed. "Usar
// este valor" types both the diameter and the height the row was solved with.
TEST_F(StudyTabTest, StudyOfTheBaseKeepsTheBellsAngleAndUseTypesBothDbAndS) {
    Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(2);
    Find(tab, "EditStudyFrom")->setText(QStringLiteral("1,5"));
    Find(tab, "EditStudyTo")->setText(QStringLiteral("3"));
    Find(tab, "EditStudyStep")->setText(QStringLiteral("0,25"));
    struct Case {
        bool keep;
        Extended minAngle;
        const char* s;  // at Db 2,25
    };
    for (const Case& c : {Case{true, 60, "1,09"}, Case{true, 50, "1,00"}, Case{false, 60, "0,80"}}) {
        SCOPED_TRACE(c.s);
        CheckLimits limits;
        limits.minBellAngle = c.minAngle;
        FormDados->setCheckLimits(limits);
        Find<QCheckBox>(tab, "CheckStudyKeepAngle")->setChecked(c.keep);
        tab->refreshNow();
        const SweepResult& result = tab->outcome().result;
        ASSERT_EQ(result.rows.size(), 7u);
        EXPECT_EQ(result.bellFollows, c.keep);
        EXPECT_EQ(cell(3, kStudyValue), QStringLiteral("2,25"));
        EXPECT_EQ(cell(3, kStudyBellHeight), QString::fromLatin1(c.s));
        EXPECT_EQ(table()->model()->headerData(kStudyBellHeight, Qt::Horizontal).toString(),
                  QStringLiteral("s\n(m)"));
    }

    FormDados->setCheckLimits(CheckLimits{});
    Find<QCheckBox>(tab, "CheckStudyKeepAngle")->setChecked(true);
    tab->refreshNow();
    table()->selectRow(3);
    const SweepRow row = tab->outcome().result.rows[3];
    Find<QPushButton>(tab, "BtnStudyUse")->click();
    EXPECT_EQ(DataField("EditDb")->text(), QStringLiteral("2,25"));
    EXPECT_EQ(DataField("Edits")->text(), QStringLiteral("1,09"));
    EXPECT_EQ(CurrentCaisson().input.s, row.s);
    EXPECT_EQ(CurrentCaisson().solution.Volume, row.Volume);
    EXPECT_EQ(CurrentCaisson().solution.SafetyFactor, row.SafetyFactor);
}

// The chart draws what the table says: each solved row's safety factor over its minimum and stress over
// 1,3 × Tadm, the passing runs shaded and nothing else, the recommended value on the limit line, and
// the readout of the row nearest the mouse.
TEST_F(StudyTabTest, ChartShowsTheCurvesThePassingRangesAndTheRecommendedValue) {
    FormRes->show();
    Find<QTabWidget>(FormRes, "PageControlRes")->setCurrentWidget(tab);
    QApplication::processEvents();
    auto* chart = tab->findChild<StudyChart*>();
    ASSERT_TRUE(chart);
    auto series = [chart](const QString& name) -> QAbstractSeries* {
        for (QAbstractSeries* s : chart->chart()->series()) {
            if (s->name() == name) {
                return s;
            }
        }
        ADD_FAILURE() << "no series " << name.toStdString();
        return nullptr;
    };
    const std::vector<SweepRow>& rows = tab->outcome().result.rows;
    const auto* safety = static_cast<QXYSeries*>(series(QStringLiteral("Coef. Seg. ÷ mínimo")));
    const auto* stress = static_cast<QXYSeries*>(series(QStringLiteral("Tensão ÷ (1,3 × Tadm)")));
    ASSERT_TRUE(safety && stress);
    ASSERT_EQ(safety->count(), qsizetype(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Ratios are drawn up to 4: far above the limit they would flatten the part that matters.
        EXPECT_EQ(safety->at(qsizetype(r)),
                  QPointF(double(rows[r].value), std::min(double(rows[r].SafetyFactor) / 1.5, 4.0)))
            << r;
        EXPECT_DOUBLE_EQ(stress->at(qsizetype(r)).y(),
                         std::min(double(rows[r].MaxBaseStress.value) / 10000 / (1.3 * 6), 4.0))
            << r;
    }
    EXPECT_FALSE(series(QStringLiteral("Desl. Topo ÷ limite"))->isVisible());  // no limit typed

    // Every passing value lies under the shaded edge at its top, every failing one outside it.
    const auto* band = static_cast<QAreaSeries*>(series(QStringLiteral("Atende")));
    ASSERT_TRUE(band);
    const QList<QPointF> edge = band->upperSeries()->points();
    ASSERT_EQ(edge.size() % 4, 0);
    ASSERT_FALSE(edge.isEmpty());
    for (const SweepRow& row : rows) {
        bool shaded = false;
        for (qsizetype i = 0; i < edge.size(); i += 4) {
            shaded = shaded || (edge[i + 1].x() <= double(row.value) && double(row.value) <= edge[i + 2].x());
        }
        EXPECT_EQ(shaded, row.passes) << double(row.value);
    }

    const auto* mark = static_cast<QXYSeries*>(series(QStringLiteral("Recomendado")));
    ASSERT_TRUE(mark && tab->outcome().result.recommended);
    const SweepRow& recommended = rows[*tab->outcome().result.recommended];
    EXPECT_EQ(mark->points(), QList<QPointF>{QPointF(double(recommended.value), 1)});

    const QPointF at =
        chart->view()->mapFromScene(chart->chart()->mapToPosition(QPointF(double(recommended.value), 1)));
    chart->showReadoutAt(at);
    EXPECT_EQ(chart->readout()->text(),
              StudyReadoutText(recommended, SweepQuantity::L, tab->outcome().result.valueDecimals));

    // Nothing passes: no shading, no mark, and neither in the legend; a limit typed shows its curve.
    Find(tab, "EditStudySafety")->setText(QStringLiteral("100"));
    Find(tab, "EditStudyDisplacement")->setText(QStringLiteral("5"));
    tab->refreshNow();
    ASSERT_FALSE(tab->outcome().result.recommended);
    EXPECT_TRUE(band->upperSeries()->points().isEmpty());
    EXPECT_TRUE(mark->points().isEmpty());
    for (QAbstractSeries* hidden :
         {series(QStringLiteral("Atende")), series(QStringLiteral("Recomendado"))}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->name().toStdString();
        for (QLegendMarker* marker : chart->chart()->legend()->markers(hidden)) {
            EXPECT_FALSE(marker->isVisible()) << hidden->name().toStdString();
        }
    }
    EXPECT_TRUE(series(QStringLiteral("Desl. Topo ÷ limite"))->isVisible());
}

// The fit to a larger screen scales the window's fonts after the columns were measured: they widen with
// them, so no number is cut.
// A study made while its tab is hidden has no chart until the tab is first shown; the chart made then
// draws the sweep already shown in the table.
TEST_F(StudyTabTest, ChartIsMadeWhenTheTabIsFirstShownWithTheSweepShown) {
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Outra"));
    auto* hidden = new StudyTab(tabs, FormDados, *ResultsField("EditTadm"));
    tabs.show();
    QApplication::processEvents();
    EXPECT_EQ(hidden->findChild<StudyChart*>(), nullptr);

    tabs.setCurrentWidget(hidden);
    QApplication::processEvents();
    auto* chart = hidden->findChild<StudyChart*>();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    const std::vector<SweepRow>& rows = hidden->outcome().result.rows;
    ASSERT_FALSE(rows.empty());
    const QXYSeries* safety = nullptr;
    for (QAbstractSeries* s : chart->chart()->series()) {
        if (s->name() == QStringLiteral("Coef. Seg. ÷ mínimo")) {
            safety = static_cast<QXYSeries*>(s);
        }
    }
    ASSERT_TRUE(safety);
    ASSERT_EQ(safety->count(), qsizetype(rows.size()));
    EXPECT_EQ(safety->at(0).x(), double(rows.front().value));
    EXPECT_EQ(&hidden->chart(), chart);  // made once
}

TEST_F(StudyTabTest, ColumnsStayWideEnoughForTheirNumbersWhenTheFontGrows) {
    auto* table = Find<QTableView>(tab, "GridStudy");
    const QFont before = tab->font();
    QFont larger = before;
    larger.setPixelSize(2 * QFontInfo(before).pixelSize());
    tab->setFont(larger);
    const QFontMetrics metrics(table->font());
    ASSERT_EQ(QFontInfo(table->font()).pixelSize(), larger.pixelSize());
    for (int c = 0; c + 1 < table->model()->columnCount(); ++c) {
        const QString number = table->model()->index(0, c).data().toString();
        EXPECT_GE(table->horizontalHeader()->sectionSize(c), metrics.horizontalAdvance(number))
            << number.toStdString();
    }
    tab->setFont(before);
}

// The chart's axis numbers are written as everywhere else in the program: "4,50", never "4.50".
TEST_F(StudyTabTest, ChartAxisNumbersUseTheProgramsDecimalSeparator) {
    FormRes->show();
    Find<QTabWidget>(FormRes, "PageControlRes")->setCurrentWidget(tab);
    QApplication::processEvents();
    auto* view = Find<QChartView>(tab, "ChartStudy");
    ASSERT_TRUE(view->isVisible());
    QStringList numbers;
    for (QGraphicsItem* item : view->scene()->items()) {
        QString text;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            text = simple->text();
        }
        if (QRegularExpression(QStringLiteral("^-?[0-9]+[.,][0-9]+$")).match(text).hasMatch()) {
            numbers << text;
        }
    }
    ASSERT_GE(numbers.size(), 4) << "no axis numbers among the chart's " << view->scene()->items().size()
                                 << " items";
    for (const QString& number : numbers) {
        EXPECT_TRUE(number.contains(u',') && !number.contains(u'.')) << number.toStdString();
    }
}

TEST_F(StudyTabTest, PrintPutsTheTableAndTheChartOnOneLandscapePage) {
    const QString path = folder.filePath(QStringLiteral("estudo.pdf"));
    dialogs->expectPrinter([path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    Find<QPushButton>(tab, "BtnStudyPrint")->click();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    // Across the page: the media box is wider than high.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

// The number the recommendation names, the table's cell of that row and what "Usar este valor" types
// are one number, and it is the value the study checked.
TEST_F(StudyTabTest, RecommendationCellAndTypedValueAreTheValueChecked) {
    DataField("EditDf")->setText(QStringLiteral("0,8"));
    Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(2);  // Db, and back: the range follows Df
    Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(1);
    tab->refreshNow();
    EXPECT_EQ(Find(tab, "EditStudyFrom")->text(), QStringLiteral("0,4"));
    EXPECT_EQ(Find(tab, "EditStudyTo")->text(), QStringLiteral("1,2"));
    EXPECT_EQ(Find(tab, "EditStudyStep")->text(), QStringLiteral("0,05"));
    const SweepResult& result = tab->outcome().result;
    ASSERT_TRUE(result.recommended);
    const int row = int(*result.recommended);
    const Extended checked = result.rows[std::size_t(row)].value;

    const QString recommendation = Find<QLabel>(tab, "LabelStudyRecommendation")->text();
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("Df = ([0-9,]+) m")).match(recommendation);
    ASSERT_TRUE(named.hasMatch()) << recommendation.toStdString();
    EXPECT_EQ(named.captured(1), cell(row, kStudyValue));
    EXPECT_EQ(ParseNumber(named.captured(1).toStdString(), ','), checked);
    for (int r = 0; r < int(result.rows.size()); ++r) {
        EXPECT_EQ(ParseNumber(cell(r, kStudyValue).toStdString(), ','), result.rows[std::size_t(r)].value)
            << r;
    }

    Find<QPushButton>(tab, "BtnStudyUse")->click();
    EXPECT_EQ(DataField("EditDf")->text(),
              named.captured(1).remove(QRegularExpression(QStringLiteral(",?0+$"))));
    EXPECT_EQ(CurrentCaisson().input.Df, checked);
}

// "Usar este valor" leaves the range as the user left it: the study keeps showing the values the
// choice was made from, and the same recommendation.
TEST_F(StudyTabTest, UseThisValueKeepsTheRange) {
    const QString from = Find(tab, "EditStudyFrom")->text(), to = Find(tab, "EditStudyTo")->text(),
                  step = Find(tab, "EditStudyStep")->text();
    table()->selectRow(7);
    const Extended chosen = tab->outcome().result.rows[7].value;
    Find<QPushButton>(tab, "BtnStudyUse")->click();
    EXPECT_EQ(CurrentCaisson().input.L, chosen);
    EXPECT_EQ(Find(tab, "EditStudyFrom")->text(), from);
    EXPECT_EQ(Find(tab, "EditStudyTo")->text(), to);
    EXPECT_EQ(Find(tab, "EditStudyStep")->text(), step);
    const QString recommendation = Find<QLabel>(tab, "LabelStudyRecommendation")->text();
    tab->refreshNow();
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(), recommendation);
}

// Under a locale whose digits are not 0–9 the numbers the tab types for itself still read back.
TEST_F(StudyTabTest, NumbersTypedForTheParserReadBackUnderArabicDigits) {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const char separator = DecimalSeparator();
    // The project typed as this locale's parser reads it.
    const std::array<const char*, 18> names = {"EditKa", "EditKp", "EditPn", "EditPs", "EditPv", "EditE",
                                               "EditNh", "EditKn", "EditKh", "EditYs", "EditL",  "EditDb",
                                               "EditDf", "Editd",  "Edits",  "EditH",  "EditM",  "EditN"};
    const std::array<const char*, 18> texts = {"0.333",  "3",       "1800",    "1000", "2500", "2100000000",
                                               "770000", "6000000", "1740000", "2",    "6",    "2",
                                               "1",      "0.2",     "0.8",     "5000", "2000", "100000"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (QLineEdit* field = FormDados->findChild<QLineEdit*>(QString::fromLatin1(names[i]))) {
            field->setText(QString::fromLatin1(texts[i]).replace(QLatin1Char('.'), QLatin1Char(separator)));
        }
    }
    Find(tab, "EditStudySafety")->setText(TypedNumber(1.5L));
    Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(1);
    Find<QComboBox>(tab, "ComboStudyVary")->setCurrentIndex(0);
    tab->refreshNow();
    for (const auto& [name, value] :
         {std::pair{"EditStudyFrom", Extended(3)}, std::pair{"EditStudyTo", Extended(9)},
          std::pair{"EditStudyStep", 0.25L}}) {
        EXPECT_EQ(ParseNumber(Find(tab, name)->text().toStdString(), separator), value)
            << name << " " << Find(tab, name)->text().toStdString();
    }
    const SweepResult& result = tab->outcome().result;
    ASSERT_EQ(result.rows.size(), 25u);
    table()->selectRow(5);
    Find<QPushButton>(tab, "BtnStudyUse")->click();
    EXPECT_EQ(ParseNumber(DataField("EditL")->text().toStdString(), separator), result.rows[5].value);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// The displacement test is asked for by typing its limit: no limit, no tick.
TEST_F(StudyTabTest, DisplacementIsTickedByTypingItsLimit) {
    QTabWidget tabs;
    QLineEdit tadm;
    StudyTab fresh(tabs, nullptr, tadm);
    EXPECT_FALSE(Find<QCheckBox>(&fresh, "CheckStudyDisplacement")->isChecked());

    auto* box = Find<QCheckBox>(tab, "CheckStudyDisplacement");
    box->setChecked(false);
    QLineEdit* limit = Find(tab, "EditStudyDisplacement");
    limit->setFocus();
    QTest::keyClicks(limit, QStringLiteral("5"));
    EXPECT_TRUE(box->isChecked());
    limit->clear();
    EXPECT_FALSE(box->isChecked());
}

// The recommendation is bold in the tab's own size, whatever size the window's fit gives the tab.
TEST_F(StudyTabTest, RecommendationFollowsTheTabsFontSize) {
    const QFont before = tab->font();
    QFont larger = before;
    larger.setPixelSize(2 * QFontInfo(before).pixelSize());
    tab->setFont(larger);
    auto* label = Find<QLabel>(tab, "LabelStudyRecommendation");
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), larger.pixelSize());
    EXPECT_TRUE(label->font().bold());
    tab->setFont(before);
}

SweepResult FailingSweep(const CaissonInput&, std::span<const SweepLoads>, SweepQuantity,
                         std::span<const Extended>, const SweepCriteria&, const SweepOptions&) {
    throw std::bad_alloc();
}

// A sweep that fails on its way is a message in the tab, not the end of the program.
TEST_F(StudyTabTest, AFailedSweepIsShownAsAMessage) {
    const StudyOutcome failed = RunStudy(tab->request(), nullptr, FailingSweep);
    EXPECT_EQ(failed.problem, StudyFailedText(std::bad_alloc()));
    tab->showOutcome(failed);
    EXPECT_EQ(Find<QLabel>(tab, "LabelStudyRecommendation")->text(), StudyFailedText(std::bad_alloc()));
    EXPECT_EQ(Find<QTableView>(tab, "GridStudy")->model()->rowCount(), 0);
    tab->refreshNow();
    EXPECT_EQ(tab->outcome().problem, QString());
}

// A superseded sweep is stopped: the flag a newer request sets ends it between values.
TEST_F(StudyTabTest, ACancelledStudyStopsBetweenValues) {
    StudyRequest request = tab->request();
    request.step = QStringLiteral("0,001");  // 6 001 values
    std::atomic<bool> cancel{true};
    const StudyOutcome outcome = RunStudy(request, &cancel);
    EXPECT_TRUE(outcome.result.cancelled);
    EXPECT_FALSE(outcome.result.recommended);
}

// At a laptop's and a desktop's screen size the table shows every column whole, with no scrolling
// sideways, and the legend every entry whole.
TEST_F(StudyTabTest, EveryColumnAndLegendEntryIsWholeAtCommonScreenSizes) {
    FormRes->show();
    Find<QTabWidget>(FormRes, "PageControlRes")->setCurrentWidget(tab);
    auto* table = Find<QTableView>(tab, "GridStudy");
    auto* legend = Find<QLabel>(tab, "LabelStudyLegend");
    for (const QSize& size : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        FormRes->resize(size);
        QApplication::processEvents();
        tab->refreshNow();
        QApplication::processEvents();
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        const QFontMetrics metrics(table->font());
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            for (const QString& line :
                 table->model()->headerData(c, Qt::Horizontal).toString().split(u'\n')) {
                EXPECT_GE(table->horizontalHeader()->sectionSize(c), metrics.horizontalAdvance(line))
                    << line.toStdString();
            }
        }
        // Spaces inside an entry do not break (no-break spaces); those between entries do.
        EXPECT_TRUE(legend->text().contains(QStringLiteral("Coef.&nbsp;Seg.")));
        const QString entries =
            QTextDocumentFragment::fromHtml(legend->text()).toPlainText().replace(QChar(0xa0), u' ');
        for (const char* name :
             {"Atende", "Limite", "Coef. Seg. ÷ mínimo", "Tensão ÷ (1,3 × Tadm)", "Recomendado"}) {
            EXPECT_TRUE(entries.contains(QString::fromUtf8(name))) << name;
        }
        EXPECT_TRUE(legend->wordWrap());
        EXPECT_GE(legend->height(), legend->heightForWidth(legend->width()));
    }
    FormRes->hide();
}

// Below the table on a small screen the chart is short: its ratio axis shows fewer numbers and drops its
// title rather than eliding them to "…"; a tall chart shows every whole ratio and the title.
TEST_F(StudyTabTest, ChartAxisTextsAreWholeAtEveryHeight) {
    StudyChart chart;
    chart.setOutcome(tab->outcome());
    chart.show();
    const auto shownTexts = [&chart] {
        QStringList texts;
        for (QGraphicsItem* item : chart.view()->scene()->items()) {
            if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item); rich && rich->isVisible()) {
                texts << rich->toPlainText();
            } else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                       simple && simple->isVisible()) {
                texts << simple->text();
            }
        }
        texts.removeAll(QString());
        return texts;
    };
    // 170: the chart under the table at 800 x 600; 110: there with forty cases, whose governing cases
    // take three lines under it.
    for (const int height : {110, 130, 170, 230, 420}) {
        SCOPED_TRACE(height);
        chart.resize(760, height);
        QApplication::processEvents();
        const QStringList texts = shownTexts();
        ASSERT_GE(texts.size(), 4) << chart.view()->height();
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(QChar(0x2026)) || text.contains(QStringLiteral("...")))
                << text.toStdString();
        }
        if (height == 420) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Razão ao limite")));
            EXPECT_TRUE(texts.contains(QStringLiteral("1,0")) && texts.contains(QStringLiteral("3,0")));
        }
    }
}

// On the printed page every text fits its box, measured with its font on the printer, and no two boxes
// meet: the long recommendation wraps above the table, headings and numbers keep to their columns.
TEST_F(StudyTabTest, PrintedPageTextsNeitherOverflowNorOverlap) {
    Find(tab, "EditStudyPrice")->setText(QStringLiteral("450"));
    Find(tab, "EditStudySafety")->setText(QStringLiteral("3"));  // verdicts that name criteria
    for (QAction* check : DesignChecks()) {                      // and the longest lists of checks
        check->setChecked(true);
    }
    tab->refreshNow();
    auto* model = Find<QTableView>(tab, "GridStudy")->model();
    QStringList headings;
    for (int c = 0; c < model->columnCount(); ++c) {
        headings << StudyHeadings(SweepQuantity::L)[c];
    }
    QVector<QStringList> rows;
    for (const SweepRow& row : tab->outcome().result.rows) {
        rows.append(StudyRowTexts(row, tab->outcome().result.valueDecimals));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("layout.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QRect page(0, 0, printer.width(), printer.height());
    const QString title =
        QStringLiteral("Estudo — ") + Find<QLabel>(tab, "LabelStudyRecommendation")->text() +
        QStringLiteral(" — texto longo o bastante para passar da largura da página inteira");
    const StudyPageLayout layout = LayOutStudyPage(printer, page, title, headings, rows);
    ASSERT_EQ(
        layout.texts.size(), 1 + headings.size() + [&] {
            qsizetype cells = 0;
            for (const QStringList& row : rows) {
                cells += std::count_if(row.begin(), row.end(), [](const QString& t) { return !t.isEmpty(); });
            }
            return cells;
        }());
    for (const StudyPageText& t : layout.texts) {
        const QFontMetricsF metrics(t.font, &printer);
        const QRectF needed = metrics.boundingRect(t.box, t.flags, t.text);
        EXPECT_LE(needed.width(), t.box.width() + 0.5) << t.text.toStdString();
        EXPECT_LE(needed.height(), t.box.height() + 0.5) << t.text.toStdString();
        EXPECT_TRUE(QRectF(page).contains(t.box)) << t.text.toStdString();
        EXPECT_FALSE(t.box.intersects(layout.chart)) << t.text.toStdString();
    }
    for (qsizetype i = 0; i < layout.texts.size(); ++i) {
        for (qsizetype j = i + 1; j < layout.texts.size(); ++j) {
            const QRectF overlap = layout.texts[i].box.intersected(layout.texts[j].box);
            EXPECT_TRUE(overlap.width() <= 0.01 || overlap.height() <= 0.01)
                << layout.texts[i].text.toStdString() << " | " << layout.texts[j].text.toStdString();
        }
    }
}

}  // namespace

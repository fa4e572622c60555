// The "Verificações" tab driven headless: where it stands among the tabs, its rows after each analysis
// against the checks computed here, the verdicts that cannot be computed, "Limites..." editing the
// project's limits (an edit of the project, refused when a field is no number, kept through saving and
// opening), and the table readable at 800 × 600 without scrolling.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "data_window/document_state.h"
#include "document/messages.h"
#include "document/project/check_limits_block.h"
#include "document/report/check_texts.h"
#include "results_window/check_limits_dialog.h"
#include "results_window/checks_tab.h"
#include "results_window/results_state.h"
#include "support/forms_fixture.h"

namespace {

// Fixture on top of FormsTest: each test starts with the belled caisson typed in, Tadm set to 3
// and `tab` pointing at the checks tab, but with no analysis run. A test that needs a solution
// calls BitBtnAvancarClick() itself.
class ChecksTabTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        TypeBelledCaisson();
        ResultsField("EditTadm")->setText(QStringLiteral("3"));
        tab = &FormRes->checksTab();
    }
    // A test can stop at a failed ASSERT with the limits dialog still open, so it is closed here.
    // The project's limits go back to their defaults while FormDados is still usable, which is why
    // the base TearDown comes last.
    void TearDown() override {
        if (CheckLimitsDialog* dialog = tab->limitsDialog()) {
            dialog->reject();
        }
        FormDados->setCheckLimits(CheckLimits{});
        FormsTest::TearDown();
    }
    QTableWidget& table() const { return *Find<QTableWidget>(tab, "StringGridVerif"); }
    // A row's index is the numeric value of its CheckKey. Columns are 0 what, 1 value, 2 limit, 3
    // verdict and 4 hint. The cell must already hold an item, since item() gives null for an empty
    // one.
    QString cell(CheckKey key, int column) const { return table().item(int(key), column)->text(); }
    // The rows as the checks computed here give them, from the program's current solution.
    std::array<CheckRowTexts, kCheckCount> Expected(std::optional<Extended> tadm) const {
        // Solution and limits are read at the moment of the call, so call this after the analysis
        // whose rows are wanted. `tadm` must be passed to match what EditTadm holds.
        const CaissonState& state = CurrentCaisson();
        return CheckRows(RunDesignChecks({&state, ScanMaxAbs(state, Profile::Moment, ScanSteps), tadm},
                                         FormDados->checkLimits()),
                         &state.input);
    }
    // click() returns with the dialog still open, so a test can go on to fill its fields and press
    // its buttons. EXPECT is used because ASSERT macros need a function returning void.
    CheckLimitsDialog& openLimits() {
        Find<QPushButton>(tab, "BtnLimites")->click();
        EXPECT_NE(tab->limitsDialog(), nullptr);
        return *tab->limitsDialog();
    }
    ChecksTab* tab = nullptr;
};

TEST_F(ChecksTabTest, IsTheFourthTabAfterEstudo) {
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    FormRes->studyTab();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Estudo"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Verificações"));
    EXPECT_EQ(tabs->widget(3), tab);
}

TEST_F(ChecksTabTest, AfterAnAnalysisShowsEveryCheckOfTheSolutionWithFailuresInRed) {
    FormDados->BitBtnAvancarClick();
    // The 3 is the same value SetUp typed into EditTadm; if the two differ, the stress rows no
    // longer match.
    const auto expected = Expected(Extended(3));
    for (std::size_t r = 0; r < kCheckCount; ++r) {
        const CheckRowTexts& row = expected[r];
        const QString cells[] = {row.what, row.value, row.limit, row.verdict, row.hint};
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(table().item(int(r), c)->text(), cells[c]) << r << "," << c;
        }
        // Comparing the two booleans checks both directions: a failing row must be red and a row
        // that doesn't fail must not be.
        EXPECT_EQ(table().item(int(r), 3)->foreground().color() == QColor(192, 0, 0), row.fails) << r;
    }
    // Df 1, Db 2, s 0,8: a bell of 58° is flatter than 60°.
    EXPECT_EQ(cell(CheckKey::BellAngle, 3), QStringLiteral("NÃO ATENDE"));
    // The bell projects (2 − 1)/2 = 0,5 m, so 60° needs s = 0,5 · tan 60° = 0,87 m. Keeping s =
    // 0,8 allows Db = 1 + 2 · 0,8 / tan 60° = 1,92 m.
    EXPECT_EQ(cell(CheckKey::BellAngle, 4),
              QStringLiteral("s mínimo para 60°: 0,87 m; Db máximo para 60° com s = 0,8 m: 1,92 m"));
    EXPECT_EQ(cell(CheckKey::ShaftDiameter, 3), QStringLiteral("Atende"));

    // A new analysis of other dimensions refreshes the table.
    DataField("Edits")->setText(QStringLiteral("0,9"));
    FormDados->BitBtnAvancarClick();
    EXPECT_EQ(cell(CheckKey::BellAngle, 3), QStringLiteral("Atende"));
    EXPECT_EQ(cell(CheckKey::BellAngle, 4), QString());
}

TEST_F(ChecksTabTest, VerdictsTakeTheTablesNewSizeAtOnceKeepingTheirBold) {
    FormDados->BitBtnAvancarClick();
    ASSERT_EQ(cell(CheckKey::BellAngle, 3), QStringLiteral("NÃO ATENDE"));
    QFont larger = tab->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    tab->setFont(larger);  // as the window's fit scales its texts
    // An item's font is stored apart from the table's, so it has to be given the new size without
    // losing its weight. One failing row (bold) and one passing row (not bold) cover both cases.
    for (const CheckKey key : {CheckKey::BellAngle, CheckKey::ShaftDiameter}) {
        const QFont verdict = table().item(int(key), 3)->font();
        EXPECT_EQ(verdict.pointSizeF(), table().font().pointSizeF());
        EXPECT_EQ(verdict.bold(), key == CheckKey::BellAngle);
    }
}

TEST_F(ChecksTabTest, WhatCannotBeComputedSaysSo) {
    FormDados->BitBtnAvancarClick();
    // No analysis is run after this edit or the one that restores 3: the table has to follow the
    // Tadm field by itself.
    ResultsField("EditTadm")->clear();
    for (CheckKey key : {CheckKey::MeanBaseStress, CheckKey::EdgeBaseStress}) {
        EXPECT_EQ(cell(key, 3), QStringLiteral("Não calculada: falta a tensão admissível (Tadm)"));
        EXPECT_EQ(cell(key, 2), QString());
    }
    ResultsField("EditTadm")->setText(QStringLiteral("3"));
    EXPECT_EQ(cell(CheckKey::MeanBaseStress, 3),
              Expected(Extended(3))[std::size_t(CheckKey::MeanBaseStress)].verdict);

    DataField("EditKa")->setText(QStringLiteral("x"));
    // The message is announced before the click, because the failure is reported during the
    // analysis.
    dialogs->expectMessage(SolveFailureMessage(','));
    FormDados->BitBtnAvancarClick();
    for (int r = 0; r < int(kCheckCount); ++r) {
        EXPECT_EQ(table().item(r, 3)->text(), QStringLiteral("Não calculada: sem solução")) << r;
        // The earlier analysis had filled these rows, so an empty value column shows that no stale
        // number survives a failed solution.
        EXPECT_EQ(table().item(r, 1)->text(), QString()) << r;
    }
}

TEST_F(ChecksTabTest, LimitsEditedInTheDialogAreTheProjectsAndRefreshTheTable) {
    FormDados->BitBtnAvancarClick();
    // Cleared so that the later checks on this flag show the effect of the dialog alone, not of
    // the setup.
    DataChanged = false;

    // Cancel changes nothing.
    CheckLimitsDialog* dialog = &openLimits();
    Find(dialog, "EditLimite_angulo_base_minimo")->setText(QStringLiteral("55"));
    Find<QPushButton>(dialog, "BtnLimitesCancelar")->click();
    EXPECT_EQ(FormDados->checkLimits(), CheckLimits{});
    EXPECT_FALSE(DataChanged);

    // A field that is no number is named and the dialog stays open with nothing applied.
    dialog = &openLimits();
    EXPECT_EQ(Find(dialog, "EditLimite_fck")->text(), QStringLiteral("200"));
    EXPECT_EQ(Find(dialog, "EditLimite_gama_f")->text(), QStringLiteral("1,4"));
    Find(dialog, "EditLimite_angulo_base_minimo")->setText(QStringLiteral("55"));
    // The valid 55 and the invalid "1,5x" are submitted together: the number must be read to its
    // end, and one bad field must hold back the good one too.
    Find(dialog, "EditLimite_gama_c")->setText(QStringLiteral("1,5x"));
    dialogs->expectMessage(QStringLiteral("\"1,5x\" não é um número: γc, coeficiente do concreto."));
    Find<QPushButton>(dialog, "BtnLimitesOk")->click();
    EXPECT_EQ(tab->limitsDialog(), dialog);
    EXPECT_EQ(FormDados->checkLimits(), CheckLimits{});
    EXPECT_FALSE(DataChanged);

    // This is still the same open dialog, so the 55 typed before the refusal is kept and is
    // applied by the next OK.
    Find(dialog, "EditLimite_gama_c")->setText(QStringLiteral("1,5"));
    EXPECT_EQ(Find(dialog, "EditLimite_fator_longa_duracao")->text(), QStringLiteral("0,85"));
    Find(dialog, "EditLimite_fator_longa_duracao")->setText(QStringLiteral("0,7"));
    Find<QPushButton>(dialog, "BtnLimitesOk")->click();
    CheckLimits wanted;
    wanted.minBellAngle = 55;
    wanted.gammaC = 1.5L;
    // 0,7 has no exact binary form. Without the L suffix it would first be rounded to double and
    // might not equal the value read from the text.
    wanted.longDurationFactor = 0.7L;
    EXPECT_EQ(FormDados->checkLimits(), wanted);
    EXPECT_TRUE(DataChanged);
    // The limit and verdict change without a new analysis: the same 58° bell that failed against
    // 60° passes against 55°.
    EXPECT_EQ(cell(CheckKey::BellAngle, 2), QStringLiteral("≥ 55,00"));
    EXPECT_EQ(cell(CheckKey::BellAngle, 3), QStringLiteral("Atende"));
    EXPECT_EQ(cell(CheckKey::ShaftCompression, 2), QStringLiteral("≤ 66,67"));  // 0,7 · 200 / (1,4 · 1,5)

    // Saved with the project and read back; "Padrões" restores the defaults.
    const QString path = folder.filePath(QStringLiteral("limites.vrd"));
    ASSERT_TRUE(FormDados->SaveProjectFile(path));
    // Clearing first puts the defaults back, so the limits found after loading can only have come
    // from the saved file.
    FormDados->ClearProject();
    EXPECT_EQ(FormDados->checkLimits(), CheckLimits{});
    ASSERT_TRUE(FormDados->LoadProjectFile(path));
    EXPECT_EQ(FormDados->checkLimits(), wanted);
    FormDados->BitBtnAvancarClick();  // "Novo" emptied the results until the next analysis
    EXPECT_EQ(cell(CheckKey::BellAngle, 2), QStringLiteral("≥ 55,00"));
    dialog = &openLimits();
    Find<QPushButton>(dialog, "BtnLimitesPadrao")->click();
    EXPECT_EQ(Find(dialog, "EditLimite_angulo_base_minimo")->text(), QStringLiteral("60"));
    Find<QPushButton>(dialog, "BtnLimitesOk")->click();
    EXPECT_EQ(FormDados->checkLimits(), CheckLimits{});
    EXPECT_TRUE(DataChanged);
}

TEST_F(ChecksTabTest, LimitsDialogShowsWhatAPersonTypesAndKeepsWhatWasNotEdited) {
    CheckLimitsDialog* dialog = &openLimits();
    QLineEdit* share = Find(dialog, "EditLimite_parte_comprimida_minima");
    EXPECT_EQ(share->text(), QStringLiteral("0,667"));  // two thirds
    // "OK" without an edit keeps two thirds exactly, not the three decimals shown.
    Find<QPushButton>(dialog, "BtnLimitesOk")->click();
    // Reading the shown text back would give 0,667, which is not equal to two thirds, so an
    // untouched field has to keep its stored value.
    EXPECT_EQ(FormDados->checkLimits(), CheckLimits{});

    // Typed limits show as typed when the dialog opens again.
    dialog = &openLimits();
    Find(dialog, "EditLimite_parte_comprimida_minima")->setText(QStringLiteral("0,7"));
    Find(dialog, "EditLimite_fator_tensao_borda")->setText(QStringLiteral("1,35"));
    Find<QPushButton>(dialog, "BtnLimitesOk")->click();
    // The expected value goes through ReadLimitValue, so both sides carry the same rounding of
    // 0,7.
    EXPECT_EQ(FormDados->checkLimits().minCompressedShare, ReadLimitValue(QStringLiteral("0,7")));
    dialog = &openLimits();
    EXPECT_EQ(Find(dialog, "EditLimite_parte_comprimida_minima")->text(), QStringLiteral("0,7"));
    EXPECT_EQ(Find(dialog, "EditLimite_fator_tensao_borda")->text(), QStringLiteral("1,35"));
    // "Padrões" shows two thirds again as a person types it, and gives it back exactly.
    Find<QPushButton>(dialog, "BtnLimitesPadrao")->click();
    EXPECT_EQ(Find(dialog, "EditLimite_parte_comprimida_minima")->text(), QStringLiteral("0,667"));
    // The field held a typed 0,7 before the defaults returned, so the earlier edit must not make
    // OK parse the displayed 0,667.
    Find<QPushButton>(dialog, "BtnLimitesOk")->click();
    EXPECT_EQ(FormDados->checkLimits(), CheckLimits{});
}

TEST_F(ChecksTabTest, TableIsReadableWithoutScrollingAt800By600) {
    FormDados->BitBtnAvancarClick();
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        // Leaves any maximized or minimized state, so that the size set next is the one the window
        // takes.
        FormRes->showNormal();
        FormRes->resize(size);
        tabs->setCurrentWidget(tab);
        // Pending resize and layout events have to be handled before the scroll bars' ranges
        // reflect the new size.
        QApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll to: all rows, and below all columns, fit
        // in the view.
        EXPECT_EQ(table().verticalScrollBar()->maximum(), 0) << size.width();
        EXPECT_EQ(table().horizontalScrollBar()->maximum(), 0) << size.width();
        // For a person to look at: build/…/tests/checks_tab_<width>.png
        FormRes->grab().save(QDir::current().filePath(QStringLiteral("checks_tab_%1.png").arg(size.width())));
    }
    FormRes->hide();
}

}  // namespace

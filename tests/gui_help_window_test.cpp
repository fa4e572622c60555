// F1 in every window opens the one user guide, and the guide documents what the windows ask for
// under the windows' own captions, the model's assumptions and the command forms.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "building_window/building_texts.h"
#include "building_window/building_window.h"
#include "building_window/pillar_rows.h"
#include "platform/help_window.h"
#include "support/forms_fixture.h"

namespace {

QTextBrowser* OpenGuide() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("HelpWindow") && widget->isVisible()) {
            return qobject_cast<QTextBrowser*>(widget);
        }
    }
    return nullptr;
}

class HelpWindowTest : public FormsTest {
protected:
    void TearDown() override {
        if (QTextBrowser* guide = OpenGuide()) {
            guide->close();
        }
        FormRes->hide();
        FormsTest::TearDown();
    }
};

// The building window opens it at its own section.
TEST_F(HelpWindowTest, F1InEveryWindowShowsTheOneGuide) {
    struct Case {
        QWidget* window;
        const char* control;
        const char* section;
    } cases[] = {
        {FormDados, "EditKh", ""}, {FormRes, "EditTadm", ""}, {FormObra, "GridPilares", "janela-obra"}};
    QTextBrowser* first = nullptr;
    for (const Case& c : cases) {
        if (QTextBrowser* guide = OpenGuide()) {
            guide->close();
        }
        c.window->show();
        QApplication::setActiveWindow(c.window);
        QWidget* control = Find<QWidget>(c.window, c.control);
        control->setFocus();
        auto* field = qobject_cast<QLineEdit*>(control);
        const QString typed = field != nullptr ? field->text() : QString();
        QTest::keyClick(control, Qt::Key_F1);

        QTextBrowser* guide = OpenGuide();
        ASSERT_NE(guide, nullptr) << c.control;
        EXPECT_EQ(guide->windowTitle(), QStringLiteral("Tubulão Curto - Guia do Usuário"));
        EXPECT_TRUE(guide->toPlainText().contains(QStringLiteral("Tubulão Curto - Guia do Usuário")));
        EXPECT_TRUE(guide->toPlainText().contains(QStringLiteral("Z ≤ 4")));
        if (*c.section != 0) {
            EXPECT_EQ(guide->source().fragment(), QString::fromLatin1(c.section));
        }
        if (field != nullptr) {
            EXPECT_EQ(field->text(), typed);  // the key went to the guide, not into the field
        }
        // An open guide never keeps the program running once its windows are closed.
        EXPECT_FALSE(guide->testAttribute(Qt::WA_QuitOnClose));
        if (first == nullptr) {
            first = guide;
        }
        EXPECT_EQ(guide, first) << "one guide for every window";
        c.window->hide();
    }
    // Esc closes the guide.
    QApplication::setActiveWindow(first);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(OpenGuide(), nullptr);
}

TEST_F(HelpWindowTest, GuideNamesEveryFieldByItsCaption) {
    const QString guide = ShowUserGuide().toPlainText();
    for (const char* label :
         {"LabelKa", "LabelKp", "LabelPn", "LabelPs", "LabelPv",  "LabelE",    "LabelNh",
          "LabelKn", "LabelKh", "LabelYs", "LabelL",  "LabelDb",  "LabelDf",   "LabelH",
          "LabelM",  "LabelN",  "Labeld",  "Labels",  "LabelEmp", "LabelObra", "LabelTub"}) {
        const QString caption = Find<QLabel>(FormDados, label)->text();
        EXPECT_TRUE(guide.contains(caption)) << label << ": " << caption.toStdString();
    }
    for (const char* label : {"LabelNumSec", "LabelTadm", "LabelY"}) {
        const QString caption = Find<QLabel>(FormRes, label)->text();
        EXPECT_TRUE(guide.contains(caption)) << label << ": " << caption.toStdString();
    }
    // The reference tables are where the typical values come from.
    for (const char* table : {"Tabela I", "Tabela II", "Tabela III", "Tabela IV", "Tabela V"}) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(table))) << table;
    }
}

TEST_F(HelpWindowTest, GuideGivesEveryCommandFormAndOption) {
    const QString guide = ShowUserGuide().toPlainText();
    for (const char* text : {"tubulao [ARQUIVO.vrd]", "tubulao report ARQUIVO.vrd [-o SAIDA.txt]",
                             "tubulao export ARQUIVO.vrd... [--format csv|json] [-o SAIDA]",
                             "tubulao pdf ARQUIVO.vrd -o SAIDA.pdf [--no-diagrams] [--figure]", "--help",
                             "--version", "--sections N", "--tadm X", "--decimal-separator ,|."}) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(text))) << text;
    }
}

// The guide's building window is the program's: its commands, tabs, columns and titles as they are shown,
// read from the window itself, so a renamed button leaves the guide behind only with this test failing.
TEST_F(HelpWindowTest, GuideDescribesTheBuildingWindowInItsOwnWords) {
    const QString guide = ShowUserGuide().toPlainText();
    const auto shown = [](QString caption) { return caption.remove(QLatin1Char('&')); };
    QStringList texts;
    for (const QPushButton* button : FormObra->findChildren<QPushButton*>()) {
        if (button->objectName().startsWith(QStringLiteral("BtnObra"))) {
            texts << shown(button->text());
        }
    }
    EXPECT_GE(texts.size(), 12) << "the ten commands, Cancelar and Limites...";
    const auto* tabs = Find<QTabWidget>(FormObra, "TabsObra");
    for (int t = 0; t < tabs->count(); ++t) {
        texts << shown(tabs->tabText(t));
    }
    texts << PillarHeadings() << shown(Find<QCheckBox>(FormObra, "CheckObraFalhas")->text())
          << shown(Find<QPushButton>(FormDados, "BitBtnNovaObra")->text())
          << BuildingWindowTitle(QStringLiteral("predio.obra")).remove(QStringLiteral("[*]"))
          << SizingProgressText(QStringLiteral("P12"), 12, 60)
          << PillarWindowTitle(QStringLiteral("P12"), QStringLiteral("predio.obra"));
    for (const QString& text : texts) {
        EXPECT_TRUE(guide.contains(text)) << text.toStdString();
    }
}

}  // namespace

// Every tab of the results window whole on every kind of screen, with the example load report's forty
// cases: each visible control inside the window and inside each of its containers (a page that would
// have to be scrolled sideways fails), the tables' columns in sight, and every text that a column cuts
// held whole in its tip, the study chart's numbers whole, and every control reached with Tab. Each screen
// needs a process of its own (see support/screen_children.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "document/import/import_rows.h"
#include "document/import/load_import.h"
#include "results_window/study_tab.h"
#include "support/forms_fixture.h"
#include "support/screen_children.h"

namespace {

constexpr char kChildVariable[] = "TUBULAO_TABS_ONE_SCREEN";

// The structural program's report: eight pillars, five combinations each, one case per combination.
std::vector<LoadCase> ExampleCases() {
    QFile file(QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const SplitImport split = SplitImportText(DecodeImportBytes(file.readAll()));
    using Col = ImportColumn;
    ImportMapping mapping;
    mapping.columns = {Col::Name, Col::Name, Col::N, Col::Mx, Col::My, Col::Hx, Col::Hy};
    mapping.forceUnit = ForceUnit::KN;
    mapping.momentUnit = MomentUnit::KNM;
    mapping.directions = ImportDirections::Resultant;
    return ImportLoadCases(split.rows, mapping, ',').cases;
}

// Every visible control inside the window and inside each of its containers, captions and button texts
// whole, and the tables as above.
void ExpectTabWhole(QWidget& window, const QString& where) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window) || InWindow(*control).isEmpty()) {
            continue;
        }
        const std::string what = (NameOf(*control) + QStringLiteral(" on ") + where).toStdString();
        ExpectInsideWindowAndContainers(*control, what);
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->wordWrap() &&
                                                          label->frameShape() == QFrame::NoFrame &&
                                                          !label->text().isEmpty()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << what << " caption cut";
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button != nullptr && !button->text().isEmpty()) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << what << " caption cut";
        }
        if (auto* table = qobject_cast<QTableView*>(control); table != nullptr && table->model() != nullptr) {
            // A case's two tables (and their frozen headings) keep their designed columns, which scroll
            // as they always did.
            const QString name = table->objectName();
            if (!name.startsWith(QLatin1String("StringGridEsf")) &&
                !name.startsWith(QLatin1String("StringGridValNot")) && !name.isEmpty()) {
                ExpectTableWhole(*table, where.toStdString());
            }
        }
    }
}

// Every control of the view that Tab stops at is reached by pressing Tab from the first, and Tab comes
// back round to it: no table or field keeps the focus.
void ExpectEveryControlReachedByTab(QWidget& window, const QString& where) {
    QList<QWidget*> stops;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow() && control->isVisibleTo(&window) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->focusProxy() == nullptr) {
            stops.append(control);
        }
    }
    ASSERT_FALSE(stops.isEmpty()) << where.toStdString();
    QApplication::setActiveWindow(&window);
    stops.front()->setFocus(Qt::TabFocusReason);
    QWidget* const start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr) << where.toStdString();
    QSet<QWidget*> reached;
    for (qsizetype press = 0; press < 3 * stops.size() + 10 && !reached.contains(start); ++press) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << where.toStdString() << ": the focus went nowhere from "
                                  << NameOf(*from).toStdString() << " in "
                                  << NameOf(*from->parentWidget()).toStdString();
        reached.insert(focus);
    }
    EXPECT_TRUE(reached.contains(start)) << where.toStdString() << ": Tab does not come back round";
    for (QWidget* stop : stops) {
        EXPECT_TRUE(reached.contains(stop))
            << NameOf(*stop).toStdString() << " on " << where.toStdString() << " not reached with Tab";
    }
}

// The study chart's numbers and titles whole: Qt Charts shortens with "..." a text it has no room for.
void ExpectChartTextsWhole(QWidget& window, const QString& where) {
    auto* view = Find<QGraphicsView>(&window, "ChartStudy");
    ASSERT_NE(view, nullptr);
    int texts = 0;
    for (const QGraphicsItem* item : view->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible()) {
            continue;
        }
        ++texts;
        const QString shown = text->toPlainText();
        EXPECT_FALSE(shown.contains(QStringLiteral("...")) || shown.contains(QChar(0x2026)))
            << "\"" << shown.toStdString() << "\" cut on " << where.toStdString();
    }
    EXPECT_GT(texts, 4) << where.toStdString();  // numbers on both axes at the least
}

QComboBox* CaseChoice() {
    return Find<QComboBox>(FormRes, "ComboCaso");
}

void ChooseCase(int index) {
    CaseChoice()->setCurrentIndex(index);
    emit CaseChoice()->activated(index);
}

struct View {
    const char* name;
    int tab;        // 0 Resultados, 1 Gráficos, 2 Estudo, 3 Verificações
    bool envelope;  // "Envoltória" chosen, else the first case
};

const View kViews[] = {
    {"resultados", 0, false}, {"envoltoria", 0, true},    {"graficos", 1, false},
    {"estudo", 2, false},     {"verificacoes", 3, false}, {"verificacoes-envoltoria", 3, true},
};

class TabsFitOnOneScreen : public FormsTest {};

// Runs only as a child of the table below, on the screen the parent chose.
TEST_F(TabsFitOnOneScreen, EveryTabWholeWithFortyCases) {
    if (!IsScreenChild(kChildVariable)) {
        GTEST_SKIP() << "run by TabsFitScreens.EveryTabWholeOnEveryScreen";
    }
    TypeBelledCaisson();
    const std::vector<LoadCase> cases = ExampleCases();
    ASSERT_EQ(cases.size(), 40u);
    FormDados->setLoadCases(cases);
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("6"));
    FormDados->BitBtnAvancarClick();
    ASSERT_TRUE(FormRes->isVisible());
    StudyTab& study = FormRes->studyTab();
    // Db, the study whose table and chart the issue saw overflow.
    Find<QComboBox>(&study, "ComboStudyVary")->setCurrentText(QStringLiteral("Db"));
    study.refreshNow();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()) +
                         (dpr != 1 ? QStringLiteral("@%1").arg(dpr) : QString());
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    const struct {
        const char* name;
        QRect area;
    } areas[] = {
        {"maximised", screen},
        {"panel", QRect(0, 0, screen.width(), screen.height() - 48)},
    };
    for (const auto& area : areas) {
        FormRes->showNormal();
        FormRes->setGeometry(area.area);
        for (const View& view : kViews) {
            ChooseCase(view.envelope ? CaseChoice()->count() - 1 : 0);
            tabs->setCurrentIndex(view.tab);
            for (int i = 0; i < 3; ++i) {
                QApplication::processEvents();
            }
            const QString where =
                QStringLiteral("%1 %2 %3").arg(QLatin1String(view.name), size, QLatin1String(area.name));
            ExpectTabWhole(*FormRes, where);
            if (view.tab == 2) {
                ExpectChartTextsWhole(*FormRes, where);
            }
            if (view.tab >= 2) {
                // The tabs added to the window's own (whose Tab order has a test of its own).
                ExpectEveryControlReachedByTab(*FormRes, where);
            }
            // For a person to look at: build/…/tests/tabs_<size>_<area>_<view>.png
            FormRes->grab().save(
                QDir::current().filePath(QStringLiteral("tabs_%1_%2_%3.png")
                                             .arg(size, QLatin1String(area.name), QLatin1String(view.name))));
        }
    }
    FormRes->hide();
}

TEST(TabsFitScreens, EveryTabWholeOnEveryScreen) {
    // The last two as a user who scales every window twice (QT_SCALE_FACTOR=2) sees them: 800 × 600 and
    // 1366 × 768 of the program's pixels, each drawn with four device pixels.
    const ChildScreen screens[] = {{800, 600},   {1024, 768},        {1366, 768},       {1920, 1080},
                                   {2560, 1080}, {1600, 1200, 1, 2}, {2732, 1536, 1, 2}};
    for (const ChildScreen& screen : screens) {
        RunOnScreen(screen, kChildVariable, "TabsFitOnOneScreen.*", 300000);
    }
}

}  // namespace

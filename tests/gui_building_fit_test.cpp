// The building window whole on every kind of screen, with the example site and its load report's eight
// pillars checked at a caisson: each visible control inside the window and inside each of its containers,
// the "Pilares" table's and the schedule's columns in sight on every screen (no sideways scroll, even at
// 800 × 600), and every text a column cuts whole in its tip. Each screen needs a process of its own (see
// support/screen_children.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>

#include "building_window/building_window.h"
#include "document/building/building_import.h"
#include "document/building/pillar_project.h"
#include "document/import/import_file.h"
#include "document/import/import_rows.h"
#include "document/project/project_reading.h"
#include "support/forms_fixture.h"
#include "support/screen_children.h"

namespace {

constexpr char kChildVariable[] = "TUBULAO_BUILDING_ONE_SCREEN";

// The site project with the report's pillars, every one at a caisson of its own, one too small for its
// loads: green and red verdicts, the governing cases' long names.
Building ExampleBuilding() {
    const ProjectReading site = ReadProjectFile(QStringLiteral(TUBULAO_TEST_DATA "/terreno.vrd"));
    EXPECT_EQ(site.error, QString());
    const Building empty = NewBuilding(site.contents, ',');
    const SplitImport split =
        SplitImportText(ReadImportFile(QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv")).text);
    using Col = ImportColumn;
    ImportMapping mapping;
    mapping.columns = {Col::Pillar, Col::Name, Col::N, Col::Mx, Col::My, Col::Hx, Col::Hy};
    mapping.forceUnit = ForceUnit::KN;
    mapping.momentUnit = MomentUnit::KNM;
    mapping.directions = ImportDirections::Resultant;
    const BuildingImport loads = ImportIntoBuilding(empty, split.rows, mapping, true);
    EXPECT_EQ(loads.error, QString());
    ImportMapping places;
    places.columns = {Col::Pillar, Col::X, Col::Y, Col::Level};
    const BuildingImport placed = ImportIntoBuilding(
        loads.building,
        SplitImportText(ReadImportFile(QStringLiteral(TUBULAO_TEST_DATA "/locacao.csv")).text).rows, places,
        false);
    EXPECT_EQ(placed.error, QString());
    Building building = placed.building;
    for (Pillar& pillar : building.pillars) {
        pillar.geometry = {"1.20", "2.40", "0.70", true};
    }
    building.pillars.back().geometry = {"0.70", "0.90", "0.10", true};
    return building;
}

class BuildingFitOnOneScreen : public FormsTest {};

// Runs only as a child of the table below, on the screen the parent chose.
TEST_F(BuildingFitOnOneScreen, EveryTabWholeWithTheExamplePillars) {
    if (!IsScreenChild(kChildVariable)) {
        GTEST_SKIP() << "run by BuildingFitScreens.EveryTabWholeOnEveryScreen";
    }
    FormObra->showBuilding(ExampleBuilding(), QString());
    ASSERT_EQ(FormObra->building().pillars.size(), 8U);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()) +
                         (dpr != 1 ? QStringLiteral("@%1").arg(dpr) : QString());
    auto* tabs = Find<QTabWidget>(FormObra, "TabsObra");
    FormObra->show();
    FormObra->setGeometry(screen);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
        const QString where = QStringLiteral("tab %1 on %2").arg(tab).arg(size);
        for (QWidget* control : FormObra->findChildren<QWidget*>()) {
            if (control->isWindow() || !control->isVisibleTo(FormObra) || InWindow(*control).isEmpty()) {
                continue;
            }
            const std::string what = (NameOf(*control) + QStringLiteral(" on ") + where).toStdString();
            if (auto* area = qobject_cast<QScrollArea*>(control);
                area != nullptr && area->widget() != nullptr) {
                // A page that scrolls may scroll down, never sideways.
                EXPECT_LE(area->widget()->width(), area->viewport()->width()) << what << " scrolls sideways";
            }
            if (!InScrolledPage(*control)) {
                ExpectInsideWindowAndContainers(*control, what);
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control);
                button != nullptr && !button->text().isEmpty()) {
                // The "&" before the Alt key's letter is not drawn.
                const QString shown = QString(button->text()).remove(QLatin1Char('&'));
                EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), button->width())
                    << what << " caption cut";
            }
        }
        // "Pilares" and "Quadro de tubulões" each a table.
        for (const QTableView* table : FormObra->findChildren<QTableView*>()) {
            if (table->isVisibleTo(FormObra) && table->model() != nullptr) {
                ExpectTableWhole(*table, where.toStdString());
            }
        }
        // For a person to look at: build/…/tests/building_<size>_<tab>.png
        FormObra->grab().save(
            QDir::current().filePath(QStringLiteral("building_%1_%2.png").arg(size).arg(tab)));
    }
    FormObra->hide();
}

TEST(BuildingFitScreens, EveryTabWholeOnEveryScreen) {
    // The last as a user who scales every window twice (QT_SCALE_FACTOR=2) sees it: 1024 × 768 of the
    // program's pixels, each drawn with four device pixels.
    const ChildScreen screens[] = {{800, 600}, {1024, 768}, {1920, 1080}, {2560, 1080}, {2048, 1536, 1, 2}};
    for (const ChildScreen& screen : screens) {
        RunOnScreen(screen, kChildVariable, "BuildingFitOnOneScreen.*", 300000);
    }
}

}  // namespace

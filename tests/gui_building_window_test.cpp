// The building window: its rows and sheet as plain functions, the title and its unsaved mark, the save
// prompts, files through the Dialogs seam, the site's edits re-checking every pillar, sorting and the
// filter of failing pillars, "Dimensionar" off the window's thread, and a building opened from anywhere.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <QUrl>
#include <functional>

#include "app/drawing_svg.h"
#include "building_window/building_texts.h"
#include "building_window/building_window.h"
#include "building_window/checked_schedule.h"
#include "building_window/column_widths.h"
#include "building_window/heading_lines.h"
#include "building_window/pillar_return.h"
#include "building_window/pillar_rows.h"
#include "building_window/pillars_model.h"
#include "building_window/schedule_printing.h"
#include "building_window/schedule_sheet.h"
#include "building_window/schedule_sheet_view.h"
#include "cli/building_output.h"
#include "data_window/document_state.h"
#include "data_window/load_import_dialog.h"
#include "document/building/building_file.h"
#include "document/building/building_import.h"
#include "document/building/pillar_project.h"
#include "document/building/schedule_paper.h"
#include "document/building/schedule_texts.h"
#include "document/drawing/drawing_builders.h"
#include "document/drawing/dxf_writer.h"
#include "document/import/import_file.h"
#include "document/import/import_rows.h"
#include "document/number_format.h"
#include "support/forms_fixture.h"

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

Building Site() {
    Building building;
    building.site = {{"Ka", "0.333"},  {"Kp", "3"},          {"Pn", "1800"},    {"Ps", "1000"},
                     {"E", "2.1E9"},   {"Nh", "770000"},     {"Kn", "6000000"}, {"Kh", "1740000"},
                     {"Pv", "2500"},   {"Ys", "2"},          {"L", "6"},        {"d", "0.2"},
                     {"company", "C"}, {"work", "Edifício"}, {"caisson", "T"},  {"sections", "10"},
                     {"Tadm", "4"}};
    // A coarse grid: the sizing tests search it whole under the sanitizers.
    building.sizing.maxDf = "1.20";
    building.sizing.maxDb = "2.40";
    building.sizing.step = "0.10";
    return building;
}

Pillar MakePillar(const char* name, const char* x, PillarGeometry geometry, std::vector<LoadCase> cases) {
    Pillar pillar;
    pillar.name = name;
    pillar.x = x;
    pillar.y = "0";
    pillar.geometry = std::move(geometry);
    pillar.cases = std::move(cases);
    return pillar;
}

const std::vector<LoadCase> kLight = {{"ELS1", "1000", "500", "40000"},
                                      {"ELU1", "1400", "700", "50000", CaseKind::Ultimate}};
const std::vector<LoadCase> kHeavy = {{"ELS1", "0", "0", "9000000"}};

// P1 fixed and passing, P2 unsized, P3 fixed under a load no caisson holds.
Building ThreePillars() {
    Building building = Site();
    building.pillars = {MakePillar("P1", "0", {"1.00", "1.80", "0.70", true}, kLight),
                        MakePillar("P2", "10", {}, kLight),
                        MakePillar("P3", "20", {"1.00", "1.80", "0.70", true}, kHeavy)};
    return building;
}

Schedule CheckedScheduleOf(const Building& building) {
    const BuildingSizingInputs inputs = SizingInputsOf(building);
    return BuildSchedule(building, inputs, CheckedSizings(building, inputs, {}));
}

template <typename T>
T* InObra(const char* name) {
    return Find<T>(FormObra, name);
}

class BuildingWindowTest : public FormsTest {
protected:
    static void SetUpTestSuite() {
        // The import's mapping is remembered in a settings folder of the test's own.
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    void SetUp() override {
        FormsTest::SetUp();
        FormObra->showBuilding(Building{}, QString());
        FormObra->hide();
    }
    QString writeBuilding(const QString& name, const Building& building) {
        const QString path = folder.filePath(name);
        EXPECT_EQ(SaveBuildingFile(path, building), QString());
        return path;
    }
    static void Click(const char* name) {
        QPushButton* button = InObra<QPushButton>(name);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    static void WaitForSizing() {
        if (!FormObra->sizing()) {
            return;
        }
        QEventLoop loop;
        QObject::connect(FormObra, &BuildingWindow::sizingFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST(BuildingWindowTexts, TitlePromptAndProgress) {
    EXPECT_EQ(BuildingWindowTitle(QString()), "Obra — SemNome.obra[*]");
    EXPECT_EQ(BuildingWindowTitle("/casa/obras/predio.obra"), "Obra — predio.obra[*]");
    EXPECT_EQ(SaveBuildingQuestion("/casa/obras/predio.obra"),
              "Deseja Salvar Modificações?...\r\rObra: predio.obra");
    EXPECT_EQ(SizingProgressText("P12", 12, 60), "P12 — 12 de 60");
    EXPECT_EQ(PillarWindowTitle("P12", "/casa/predio.obra"), "P12 — predio.obra");
}

TEST(BuildingWindowRows, OneRowAPillarWithItsCaissonTypeAndVerdict) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const Building building = ThreePillars();
    const Schedule schedule = CheckedScheduleOf(building);
    ASSERT_EQ(schedule.error, QString());
    const std::vector<PillarRow> rows = PillarRows(building, schedule);
    ASSERT_EQ(rows.size(), 3U);
    ASSERT_EQ(PillarHeadings().size(), kPillarColumnCount);
    const QStringList& p1 = rows[0].cells;
    ASSERT_EQ(p1.size(), kPillarColumnCount);
    EXPECT_EQ(rows[0].standing, PillarStanding::Passes);
    const struct {
        int column;
        QString text;
    } cells[] = {{kPillarName, "P1"},
                 {kPillarX, "0,00"},
                 {kPillarCases, "2"},
                 {kPillarL, "6,00"},
                 {kPillarDf, "1,00"},
                 {kPillarDb, "1,80"},
                 {kPillarS, "0,70"},
                 {kPillarD, "0,20"},
                 {kPillarType, "T1"},
                 {kPillarVerdict, "Atende"},
                 {kPillarVolume, FormatDecimals(schedule.pillars[0].sizing.volume, 3)}};
    for (const auto& c : cells) {
        EXPECT_EQ(p1[c.column], c.text) << "column " << c.column;
    }
    // Not sized: no caisson shown; the verdict says so. Fixed and failing: red, its failing checks named.
    EXPECT_EQ(rows[1].standing, PillarStanding::NotSized);
    EXPECT_EQ(rows[1].cells[kPillarDf], QString());
    EXPECT_EQ(rows[1].cells[kPillarVerdict], "Não dimensionado");
    EXPECT_EQ(rows[2].standing, PillarStanding::Fails);
    EXPECT_TRUE(rows[2].cells[kPillarVerdict].startsWith("Não atende: "))
        << rows[2].cells[kPillarVerdict].toStdString();
    EXPECT_EQ(rows[2].cells[kPillarVerdict], PillarVerdictText(schedule.pillars[2], building));
    // Numbers sort by value.
    EXPECT_EQ(rows[2].keys[kPillarLargestN].toDouble(), 9000000.0);
    EXPECT_EQ(rows[1].keys[kPillarX].toDouble(), 10.0);
}

// The table's headings on two lines, so the columns are as narrow as their numbers; the texts a column may
// cut carry their tips, the numbers none.
TEST(BuildingWindowRows, HeadingsOnTwoLinesAndTipsForTheTextsThatMayBeCut) {
    const Building building = ThreePillars();
    PillarsModel model;
    model.setRows(PillarRows(building, CheckedScheduleOf(building)));
    const struct {
        int column;
        const char* heading;
    } headings[] = {{kPillarName, "Pilar"},
                    {kPillarX, "X\n(m)"},
                    {kPillarLargestN, "N máx. ELS\n(kgf)"},
                    {kPillarTadm, "Tadm\n(kgf/cm²)"},
                    {kPillarGoverning, "Caso\ndeterminante"}};
    for (const auto& h : headings) {
        EXPECT_EQ(model.headerData(h.column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromUtf8(h.heading));
    }
    const QModelIndex verdict = model.index(2, kPillarVerdict);
    EXPECT_EQ(model.data(verdict, Qt::ToolTipRole).toString(),
              model.data(verdict, Qt::DisplayRole).toString());
    EXPECT_FALSE(model.data(model.index(2, kPillarDf), Qt::ToolTipRole).isValid());
    // Broken into other lines to fit its column, a heading is whole in its tip.
    QStringList shown = PillarHeadings();
    shown[kPillarLevel] = "Arrasa-\nmento (m)";
    model.setShownHeadings(shown);
    EXPECT_EQ(model.headerData(kPillarLevel, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Arrasa-\nmento (m)");
    EXPECT_EQ(model.headerData(kPillarLevel, Qt::Horizontal, Qt::ToolTipRole).toString(), "Arrasamento (m)");
}

// A heading breaks at its blanks, after a slash and inside its long words with a hyphen, on as few lines
// as its column's width allows; a note only at its blanks.
TEST(BuildingWindowRows, HeadingsBreakIntoLinesOverNarrowColumns) {
    const QFontMetrics metrics(QApplication::font());
    const int wide = 10000;
    const struct {
        const char* text;
        int width;
        bool withinWords;
        const char* lines;
    } cases[] = {
        {"Cota de arrasamento (m)", wide, true, "Cota de arrasamento (m)"},
        {"Cota de arrasamento (m)", 0, true, "Cota\nde\narrasa-\nmento\n(m)"},
        {"Caso determinante", 0, true, "Caso\ndetermi-\nnante"},
        {"σ média (kgf/cm²)", 0, true, "σ\nmédia\n(kgf/\ncm²)"},
        {"Tadm (kgf/cm²)", 0, false, "Tadm\n(kgf/cm²)"},
        {"Tadm (kgf/cm²)", TextWidth(metrics, "Tadm (kgf/"), true, "Tadm\n(kgf/cm²)"},
        {"Cota de assentamento (m)", TextWidth(metrics, "mento (m)"), true, "Cota de\nassenta-\nmento (m)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BrokenLines(QString::fromUtf8(c.text), metrics, c.width, c.withinWords),
                  QString::fromUtf8(c.lines))
            << c.text << " over " << c.width;
    }
    // Its least width is its widest part with the hyphen, which it fits over on lines of its own.
    const QString heading = "Cota de arrasamento (m)";
    const int least = HeadingLeastWidth(heading, metrics);
    EXPECT_EQ(least, TextWidth(metrics, "arrasa-"));
    EXPECT_LE(TextWidth(metrics, BrokenLines(heading, metrics, least, true)), least);
}

// The widest column gives up room first, none below its least; past that the columns stay as they are.
TEST(BuildingWindowRows, TheWidestColumnGivesUpRoomFirst) {
    const struct {
        std::vector<int> widths, least;
        int available;
        std::vector<int> fitted;
    } cases[] = {
        {{40, 200, 120}, {40, 60, 60}, 300, {40, 140, 120}},
        {{40, 200, 120}, {40, 60, 60}, 260, {40, 110, 110}},
        {{40, 200, 120}, {40, 60, 60}, 1000, {40, 200, 120}},
        {{40, 200, 120}, {40, 150, 60}, 100, {40, 150, 60}},
    };
    for (const auto& c : cases) {
        std::vector<int> widths = c.widths;
        ShrinkWidestFirst(widths, c.least, c.available);
        EXPECT_EQ(widths, c.fitted) << "into " << c.available;
    }
}

// On a narrow sheet the schedule keeps every row of the PDF: the totals' labels run over the columns they
// need with their values after them, the notes break into lines at their blanks, and no column scrolls
// sideways.
TEST(BuildingWindowRows, TheSheetFitsANarrowWidthKeepingItsTexts) {
    const Building building = ThreePillars();
    const Schedule schedule = CheckedScheduleOf(building);
    const std::vector<SheetRow> rows = ScheduleSheet(schedule, building);
    QTableWidget sheet;
    sheet.setWordWrap(false);
    sheet.resize(820, 500);
    sheet.show();
    ShowScheduleSheet(sheet, rows);
    QApplication::processEvents();
    FitScheduleSheet(sheet);
    int total = 0;
    for (int c = 0; c < sheet.columnCount(); ++c) {
        total += sheet.columnWidth(c);
    }
    EXPECT_LE(total, sheet.viewport()->width());
    bool sawTotals = false, sawCut = false;
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList& cells = rows[std::size_t(r)].cells;
        if (cells.size() == 2) {
            // A label and its value: the value right after the label's columns.
            const int span = sheet.columnSpan(r, 0);
            ASSERT_NE(sheet.item(r, span), nullptr) << cells.join(' ').toStdString();
            EXPECT_EQ(sheet.item(r, span)->text(), cells[1]);
            EXPECT_EQ(sheet.item(r, 0)->text(), cells[0]);
            sawTotals = true;
        } else if (cells.size() == 1 && !rows[std::size_t(r)].heading) {
            EXPECT_EQ(sheet.item(r, 0)->text().replace('\n', ' '), cells[0]);
        } else if (!rows[std::size_t(r)].heading) {
            for (int c = 0; c < cells.size(); ++c) {
                // A text cut to its column is whole in the cell and in its tip.
                EXPECT_EQ(sheet.item(r, c)->text(), cells[c]);
                sawCut = sawCut || sheet.item(r, c)->toolTip() == cells[c];
            }
        }
    }
    EXPECT_TRUE(sawTotals);
    EXPECT_TRUE(sawCut);
}

TEST(BuildingWindowRows, ACellTypedInPlaceChangesThatPillarOnly) {
    const Building building = ThreePillars();
    const struct {
        int column;
        QString text;
        std::function<void(Pillar&)> expect;
    } cases[] = {
        {kPillarL, "7.5", [](Pillar& p) { p.own["L"] = "7.5"; }},
        {kPillarTadm, "", [](Pillar& p) { p.own["Tadm"] = ""; }},  // this boring gave none: not judged
        {kPillarLevel, "-2.10", [](Pillar& p) { p.level = "-2.10"; }},
        {kPillarDf, "1.20",
         [](Pillar& p) {
             p.geometry = {"1.20", "1.80", "0.70", true};
         }},
    };
    for (const auto& c : cases) {
        Building expected = building;
        expected.pillars[0].geometry.fixed = true;
        c.expect(expected.pillars[0]);
        EXPECT_EQ(WithPillarCell(building, 0, c.column, c.text), expected) << "column " << c.column;
    }
    // Typed as the site has it: the pillar follows the site again.
    Building own = building;
    own.pillars[0].own["L"] = "7";
    EXPECT_EQ(WithPillarCell(own, 0, kPillarL, "6"), building);
    // A caisson typed into a pillar not sized: the engineer's, fixed.
    const Building typed = WithPillarCell(building, 1, kPillarDb, "2.00");
    EXPECT_EQ(typed.pillars[1].geometry, (PillarGeometry{"", "2.00", "", true}));
    std::vector<int> editable;
    for (int column = 0; column < kPillarColumnCount; ++column) {
        if (IsEditablePillarColumn(column)) {
            editable.push_back(column);
        }
    }
    EXPECT_EQ(editable,
              (std::vector<int>{kPillarLevel, kPillarL, kPillarTadm, kPillarDf, kPillarDb, kPillarS}));
}

TEST(BuildingWindowRows, TheSheetHoldsThePdfTablesInItsOrder) {
    const Building building = ThreePillars();
    const Schedule schedule = CheckedScheduleOf(building);
    const std::vector<SheetRow> sheet = ScheduleSheet(schedule, building);
    const ScheduleTable types = TypesTable(schedule, building);
    const ScheduleTable pillars = PillarsTable(schedule, building);
    const ScheduleTable totals = TotalsTable(schedule);
    std::vector<SheetRow> expected = {{{ScheduleTitle(building)}, true}};
    for (const ScheduleTable* table : {&types, &pillars, &totals}) {
        expected.push_back({{}, false});
        expected.push_back({table->headings, true});
        for (const QStringList& row : table->rows) {
            expected.push_back({row, false});
        }
    }
    expected.push_back({{}, false});
    expected.push_back({{"Notas"}, true});
    for (const QString& note : schedule.notes) {
        expected.push_back({{note}, false});
    }
    ASSERT_EQ(sheet.size(), expected.size());
    for (std::size_t r = 0; r < sheet.size(); ++r) {
        EXPECT_EQ(sheet[r].cells, expected[r].cells) << "row " << r;
        EXPECT_EQ(sheet[r].heading, expected[r].heading) << "row " << r;
    }
    EXPECT_EQ(sheet.front().cells, QStringList{"Quadro de tubulões — Edifício"});
}

TEST(BuildingWindowRows, AnEditKeepsTheLastSizingsNoSolutionOnlyForPillarsStillUnsized) {
    Building building = ThreePillars();
    const BuildingSizingInputs inputs = SizingInputsOf(building);
    std::vector<PillarSizing> last(3);
    last[1].status = SizingStatus::NoSolution;
    last[2].status = SizingStatus::NoSolution;  // P3 has a caisson: checked at it instead
    const std::vector<PillarSizing> sizings = CheckedSizings(building, inputs, last);
    EXPECT_EQ(sizings[0].status, SizingStatus::Fixed);
    EXPECT_EQ(sizings[1].status, SizingStatus::NoSolution);
    EXPECT_EQ(sizings[2].status, SizingStatus::Fixed);
    EXPECT_EQ(CheckedSizings(building, inputs, {})[1].status, SizingStatus::Cancelled);
}

TEST_F(BuildingWindowTest, SaveOpenAndTheUnsavedMark) {
    EXPECT_EQ(FormObra->windowTitle(), "Obra — SemNome.obra[*]");
    EXPECT_FALSE(FormObra->isWindowModified());
    FormObra->setBuilding(ThreePillars());
    EXPECT_TRUE(FormObra->isWindowModified());

    // Salvar of an unnamed building asks for a name, proposing one, and the building's suffix.
    const QString path = folder.filePath("predio.obra");
    dialogs->expectSaveOfKind(path);
    Click("BtnObraSalvar");
    EXPECT_EQ(dialogs->savedSuffixes(), QStringList{"obra"});
    EXPECT_EQ(dialogs->proposedNames(), QStringList{"SemNome.obra"});
    EXPECT_EQ(FormObra->windowTitle(), "Obra — predio.obra[*]");
    EXPECT_FALSE(FormObra->isWindowModified());
    const BuildingReading saved = ReadBuildingFile(path);
    ASSERT_EQ(saved.error, QString());
    EXPECT_EQ(saved.building, ThreePillars());

    // Abrir: a building that does not read is refused and the open one stays.
    const QString broken = folder.filePath("quebrada.obra");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{");
    file.close();
    dialogs->expectOpenBuilding(broken);
    dialogs->expectError();
    Click("BtnObraAbrir");
    EXPECT_EQ(FormObra->path(), path);
    EXPECT_EQ(FormObra->building(), ThreePillars());
}

TEST_F(BuildingWindowTest, ChangesAskBeforeNovaAbrirAndClose) {
    const QString path = writeBuilding("predio.obra", ThreePillars());
    ASSERT_TRUE(FormObra->openBuilding(path));
    Building changed = ThreePillars();
    changed.pillars.pop_back();
    FormObra->setBuilding(changed);
    const QString ask = "Deseja Salvar Modificações?...\r\rObra: predio.obra";

    // Cancela keeps the building and its changes, whatever the command.
    dialogs->expectConfirm(ask, QMessageBox::Cancel);
    Click("BtnObraNova");
    dialogs->expectConfirm(ask, QMessageBox::Cancel);
    Click("BtnObraAbrir");
    dialogs->expectConfirm(ask, QMessageBox::Cancel);
    FormObra->show();
    EXPECT_FALSE(FormObra->close());
    EXPECT_EQ(FormObra->building(), changed);
    EXPECT_TRUE(FormObra->changed());

    // Sim saves to its file, then Abrir goes on: asked once.
    dialogs->expectConfirm(ask, QMessageBox::Yes);
    dialogs->expectOpenBuilding(path);
    Click("BtnObraAbrir");
    EXPECT_EQ(FormObra->building(), changed);
    EXPECT_FALSE(FormObra->changed());

    // Não discards: Nova starts on the data window's project (empty here), with no pillars.
    FormObra->setBuilding(ThreePillars());
    dialogs->expectConfirm(ask, QMessageBox::No);
    Click("BtnObraNova");
    EXPECT_TRUE(FormObra->building().pillars.empty());
    EXPECT_EQ(FormObra->windowTitle(), "Obra — SemNome.obra[*]");
    EXPECT_FALSE(FormObra->changed());
    EXPECT_TRUE(FormObra->close());
}

TEST_F(BuildingWindowTest, ClosingAsksOnceForThePillarOpenAndTheBuilding) {
    const QString path = writeBuilding("predio.obra", ThreePillars());
    ASSERT_TRUE(FormObra->openBuilding(path));
    auto* view = InObra<QTableView>("GridPilares");
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    DataField("EditL")->setText("9");
    DataChanged = true;
    FormObra->show();
    // Sim: the pillar goes back and the building is saved with it; the data window lets the pillar go.
    dialogs->expectConfirm("Deseja Salvar Modificações?...\r\rObra: predio.obra", QMessageBox::Yes);
    EXPECT_TRUE(FormObra->close());
    EXPECT_EQ(ReadBuildingFile(path).building.pillars[1].own.at("L"), "9");
    EXPECT_FALSE(FormDados->holdsPillar());
    EXPECT_FALSE(DataChanged);
}

TEST_F(BuildingWindowTest, ClosingTheDataWindowAsksForTheBuildingToo) {
    FormObra->setBuilding(ThreePillars());
    FormDados->show();
    const QString ask = "Deseja Salvar Modificações?...\r\rObra: SemNome.obra";
    dialogs->expectConfirm(ask, QMessageBox::Cancel);
    FormDados->BitBtnFimClick();
    EXPECT_TRUE(FormDados->isVisible());
    EXPECT_TRUE(FormObra->changed());
    dialogs->expectConfirm(ask, QMessageBox::No);
    FormDados->BitBtnFimClick();
    EXPECT_FALSE(FormDados->isVisible());
}

TEST_F(BuildingWindowTest, NovaTakesTheSiteOfTheDataWindowsProject) {
    ASSERT_TRUE(FormDados->LoadProjectFile(QStringLiteral(TUBULAO_TEST_DATA "/terreno.vrd")));
    // From either window: the building window's Nova, or the data window's "Nova obra...".
    for (QPushButton* nova :
         {InObra<QPushButton>("BtnObraNova"), Find<QPushButton>(FormDados, "BitBtnNovaObra")}) {
        FormObra->showBuilding(ThreePillars(), QString());
        FormObra->hide();
        nova->click();
        const Building& building = FormObra->building();
        EXPECT_EQ(building.site.at("Ka"), "0.333");  // typed "0,333": kept with "."
        EXPECT_EQ(building.limits, FormDados->checkLimits());
        EXPECT_TRUE(building.pillars.empty());
    }
    EXPECT_TRUE(FormObra->isVisible());  // "Nova obra..." brings the building window
    FormObra->hide();
}

TEST_F(BuildingWindowTest, ASiteEditRechecksEveryPillar) {
    FormObra->showBuilding(ThreePillars(), QString());
    auto* tabs = InObra<QTabWidget>("TabsObra");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "&Pilares");
    EXPECT_EQ(tabs->tabText(1), "&Quadro de tubulões");
    EXPECT_EQ(tabs->tabText(2), "&Terreno e regras");
    auto* length = InObra<QLineEdit>("EditSite_L");
    EXPECT_EQ(length->text(), "6");
    auto* ka = InObra<QLineEdit>("EditSite_Ka");
    EXPECT_EQ(ka->text(), "0,333");  // the locale's separator on the screen
    tabs->setCurrentIndex(2);
    FormObra->show();
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, "7,5");
    QTest::keyClick(length, Qt::Key_Return);
    EXPECT_EQ(FormObra->building().site.at("L"), "7.5");
    EXPECT_TRUE(FormObra->changed());
    auto* view = InObra<QTableView>("GridPilares");
    EXPECT_EQ(view->model()->index(0, kPillarL).data().toString(), "7,50");
    EXPECT_EQ(FormObra->schedule().pillars[0].L, Extended(7.5L));

    // A value that does not read is told at once; one the solver needs leaves the pillars unjudged.
    const struct {
        const char* field;
        int rows;
    } unreadable[] = {{"EditSite_Tadm", 3}, {"EditSite_Ka", 0}};
    for (const auto& u : unreadable) {
        auto* edit = InObra<QLineEdit>(u.field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "x");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(InObra<QLabel>("LabelObraSituacao")->text().isEmpty()) << u.field;
        EXPECT_EQ(view->model()->rowCount(), u.rows) << u.field;
    }
    FormObra->hide();
}

TEST_F(BuildingWindowTest, PillarsSortByValueAndFilterTheFailing) {
    Building building = ThreePillars();
    building.pillars[1].cases[0].n = "100000";  // 100 000 sorts after 40 000 by value, before by text
    FormObra->showBuilding(building, QString());
    auto* view = InObra<QTableView>("GridPilares");
    QAbstractItemModel* model = view->model();
    const auto names = [&] {
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r) {
            shown << model->index(r, kPillarName).data().toString();
        }
        return shown;
    };
    EXPECT_EQ(names(), (QStringList{"P1", "P2", "P3"}));
    view->sortByColumn(kPillarLargestN, Qt::AscendingOrder);
    EXPECT_EQ(names(), (QStringList{"P1", "P2", "P3"}));
    view->sortByColumn(kPillarLargestN, Qt::DescendingOrder);
    EXPECT_EQ(names(), (QStringList{"P3", "P2", "P1"}));
    EXPECT_EQ(model->index(0, kPillarVerdict).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0xb0, 0x00, 0x00));
    EXPECT_EQ(model->index(2, kPillarVerdict).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0x00, 0x64, 0x00));
    InObra<QCheckBox>("CheckObraFalhas")->setChecked(true);
    EXPECT_EQ(names(), QStringList{"P3"});
    InObra<QCheckBox>("CheckObraFalhas")->setChecked(false);

    // Enter on a row opens that pillar: the building's index, whatever the order shown.
    std::vector<std::size_t> opened;
    const QMetaObject::Connection c = QObject::connect(FormObra, &BuildingWindow::pillarOpened,
                                                       [&](std::size_t p) { opened.push_back(p); });
    view->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QObject::disconnect(c);
    EXPECT_EQ(opened, std::vector<std::size_t>{2});
    view->sortByColumn(-1, Qt::AscendingOrder);
}

TEST_F(BuildingWindowTest, TypingInACellRechecksThePillarAtOnce) {
    FormObra->showBuilding(ThreePillars(), QString());
    FormObra->show();
    auto* view = InObra<QTableView>("GridPilares");
    const QModelIndex length = view->model()->index(0, kPillarL);
    EXPECT_EQ(length.data(Qt::EditRole).toString(), "6");
    view->setCurrentIndex(length);
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "7,5");
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor once the key is handled, and the window shows the edit after that.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(FormObra->building().pillars[0].own.at("L"), "7.5");
    EXPECT_EQ(FormObra->schedule().pillars[0].L, Extended(7.5L));
    EXPECT_EQ(view->model()->index(0, kPillarL).data().toString(), "7,50");
    EXPECT_TRUE(FormObra->changed());
    // Not editable: the pillar's name.
    EXPECT_FALSE(view->model()->flags(view->model()->index(0, kPillarName)) & Qt::ItemIsEditable);
    FormObra->hide();
}

TEST_F(BuildingWindowTest, DimensionarSizesTheUnfixedPillarsOffTheWindowsThread) {
    FormObra->showBuilding(ThreePillars(), QString());
    Click("BtnObraDimensionar");
    EXPECT_TRUE(FormObra->sizing());
    EXPECT_TRUE(InObra<QProgressBar>("ProgressObra")->isVisibleTo(FormObra));
    EXPECT_FALSE(InObra<QPushButton>("BtnObraSalvar")->isEnabled());  // the building holds still
    WaitForSizing();
    EXPECT_FALSE(FormObra->sizing());
    EXPECT_FALSE(InObra<QProgressBar>("ProgressObra")->isVisibleTo(FormObra));
    EXPECT_EQ(InObra<QProgressBar>("ProgressObra")->format(), "P2 — 1 de 1");

    // P2 has the caisson a sizing of it alone finds; the fixed ones are as they were.
    const BuildingSizingInputs inputs = SizingInputsOf(ThreePillars());
    const PillarSizing alone = SizePillar(inputs.pillars[1], inputs.settings);
    ASSERT_EQ(alone.status, SizingStatus::Sized);
    const Building& sized = FormObra->building();
    EXPECT_EQ(sized.pillars[1].geometry, GeometryTexts(alone.geometry, false));
    EXPECT_EQ(sized.pillars[0], ThreePillars().pillars[0]);
    EXPECT_EQ(sized.pillars[2], ThreePillars().pillars[2]);
    EXPECT_TRUE(FormObra->changed());
    EXPECT_EQ(FormObra->schedule().pillars[1].standing, PillarStanding::Passes);
}

TEST_F(BuildingWindowTest, CancelarKeepsThePillarsDone) {
    Building building = Site();
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        building.pillars.push_back(MakePillar(name, "", {}, kLight));
    }
    FormObra->showBuilding(building, QString());
    Click("BtnObraDimensionar");
    InObra<QPushButton>("BtnObraCancelar")->click();
    WaitForSizing();
    // However many finished first, each is sized or left as it was; the progress counts them.
    int done = 0;
    for (const Pillar& pillar : FormObra->building().pillars) {
        EXPECT_EQ(pillar.geometry.Df.isEmpty(), pillar.geometry.Db.isEmpty());
        done += pillar.geometry.Df.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(InObra<QProgressBar>("ProgressObra")->value(), done);
    EXPECT_TRUE(InObra<QPushButton>("BtnObraDimensionar")->isEnabled());
}

// Closing while the cores size asks first; stopping keeps the pillars done, and the building then asks to
// be saved as any changed building does.
TEST_F(BuildingWindowTest, ClosingWhileSizingAsksToStopAndKeepsThePillarsDone) {
    Building building = Site();
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        building.pillars.push_back(MakePillar(name, "", {}, kLight));
    }
    FormObra->setBuilding(building);  // changed, so the save question comes however many are done
    Click("BtnObraDimensionar");
    dialogs->expectConfirm(StopSizingQuestion(), QMessageBox::No);
    EXPECT_FALSE(FormObra->mayClose());
    EXPECT_TRUE(FormObra->sizing());

    dialogs->expectConfirm(StopSizingQuestion(), QMessageBox::Yes);
    dialogs->expectConfirm(SaveBuildingQuestion(QString()), QMessageBox::Cancel);
    EXPECT_FALSE(FormObra->mayClose());  // the save question was cancelled: the building stays open
    EXPECT_FALSE(FormObra->sizing());
    int done = 0;
    for (const Pillar& pillar : FormObra->building().pillars) {
        done += pillar.geometry.Df.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(InObra<QProgressBar>("ProgressObra")->value(), done);
    EXPECT_TRUE(InObra<QPushButton>("BtnObraDimensionar")->isEnabled());
}

TEST_F(BuildingWindowTest, UniformizarAsksForTheTypes) {
    Building building = Site();
    building.pillars = {MakePillar("P1", "", {"1.00", "1.80", "0.70", false}, kLight),
                        MakePillar("P2", "", {"1.10", "2.00", "0.78", false}, kLight)};
    FormObra->showBuilding(building, QString());
    ASSERT_EQ(FormObra->schedule().types.size(), 2U);
    dialogs->expectDialog([](QDialog& dialog) {
        dialog.findChild<QSpinBox*>("SpinTipos")->setValue(1);
        return true;
    });
    Click("BtnObraUniformizar");
    EXPECT_EQ(FormObra->schedule().types.size(), 1U);
    EXPECT_EQ(FormObra->building().pillars[0].geometry.Df, "1.10");
    EXPECT_TRUE(FormObra->changed());
}

TEST_F(BuildingWindowTest, AdicionarProjetosTakesVrdFilesAsPillars) {
    FormObra->showBuilding(Site(), QString());
    dialogs->expectOpenProjects({QStringLiteral(TUBULAO_TEST_DATA "/terreno.vrd")});
    dialogs->expectMessage(
        "Os limites das verificações destes projetos não são os da obra; valem os da obra: terreno");
    Building site = Site();
    site.limits.fck += 50;  // the building's own limits differ from the project's
    FormObra->showBuilding(site, QString());
    Click("BtnObraAdicionar");
    ASSERT_EQ(FormObra->building().pillars.size(), 1U);
    EXPECT_EQ(FormObra->building().pillars[0].name, "terreno");
    EXPECT_TRUE(FormObra->changed());
}

TEST_F(BuildingWindowTest, ExportarWritesWhatTheCommandLineWrites) {
    FormObra->showBuilding(ThreePillars(), QString());
    const struct {
        const char* name;
        QByteArray (*bytes)(const Schedule&, const Building&);
    } formats[] = {
        {"quadro.csv", [](const Schedule& s, const Building& b) { return ScheduleCsv(s, b, ','); }},
        {"quadro.json", [](const Schedule& s, const Building& b) { return ScheduleJson(s, b); }},
        {"quadro.dxf",
         [](const Schedule& s, const Building& b) { return DxfBytes(BuildingDrawing(s, b).drawing); }},
        {"quadro.svg",
         [](const Schedule& s, const Building& b) {
             return DrawingSvg(BuildingDrawing(s, b).drawing, ScheduleTitle(b));
         }},
    };
    for (const auto& format : formats) {
        const QString path = folder.filePath(format.name);
        dialogs->expectSaveOfKind(path);
        Click("BtnObraExportar");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << format.name;
        EXPECT_EQ(file.readAll(), format.bytes(FormObra->schedule(), FormObra->building())) << format.name;
    }
    const QString pdf = folder.filePath("quadro.pdf");
    dialogs->expectSaveOfKind(pdf);
    Click("BtnObraExportar");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

TEST_F(BuildingWindowTest, ABuildingOpensFromTheDataWindowAndFromADrop) {
    const QString path = writeBuilding("predio.obra", ThreePillars());
    // The data window's "Abrir" asks about its project first, then opens the building beside it.
    dialogs->expectOpen(path);
    Find<QPushButton>(FormDados, "BitBtnOpen")->click();
    EXPECT_TRUE(FormObra->isVisible());
    EXPECT_EQ(FormObra->path(), path);
    EXPECT_EQ(FormObra->building(), ThreePillars());
    EXPECT_TRUE(CurrentFileName.isEmpty());  // the data window's project stays

    // A project dropped on the building window opens in the data window.
    FormObra->showBuilding(Building{}, QString());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral(TUBULAO_TEST_DATA "/terreno.vrd"))});
    const QPoint at = FormObra->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(FormObra, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FormObra, &drop);
    QApplication::processEvents();
    EXPECT_EQ(CurrentFileName, QStringLiteral(TUBULAO_TEST_DATA "/terreno.vrd"));
    // A building given to the data window (the command line, a drop there) opens in the building window.
    FormDados->OpenProject(path);
    EXPECT_EQ(FormObra->path(), path);
    FormObra->hide();
}

TEST(BuildingWindowPillarReturn, WhatTheDataWindowChangedAndNothingElse) {
    Building building = ThreePillars();
    building.pillars[1].geometry = {"1.10", "2.00", "0.78", false};
    building.pillars[1].level = "-1.20";
    const struct {
        std::size_t pillar;
        int line;  // the project's line typed over, or -1
        QString text;
        bool fixed;
        std::map<QString, QString> own;
    } cases[] = {
        {0, -1, {}, true, {}},                  // opened and saved back: as it was
        {1, -1, {}, false, {}},                 // its caisson not fixed stays not fixed
        {1, kDfLine, "1,20", true, {}},         // a new Df: the engineer's caisson now
        {1, 10, "7,5", false, {{"L", "7.5"}}},  // a site value changed there: the pillar's own
    };
    for (const auto& c : cases) {
        ProjectContents project = PillarProject(building, c.pillar, ',');
        if (c.line >= 0) {
            project.texts[c.line] = c.text;
        }
        const Pillar returned = ReturnedPillar(building, c.pillar, project, ',');
        Pillar expected = building.pillars[c.pillar];
        expected.geometry.fixed = c.fixed;
        if (c.line == kDfLine) {
            expected.geometry.Df = "1.20";
        }
        expected.own = c.own;
        EXPECT_EQ(returned, expected) << "pillar " << c.pillar << ", line " << c.line;
    }
}

TEST_F(BuildingWindowTest, APillarOpensInTheDataWindowAndReturnsOnSalvar) {
    const QString path = writeBuilding("predio.obra", ThreePillars());
    ASSERT_TRUE(FormObra->openBuilding(path));
    auto* view = InObra<QTableView>("GridPilares");
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(FormDados->holdsPillar());
    EXPECT_EQ(FormDados->windowTitle(), "P2 — predio.obra");
    EXPECT_EQ(DataField("EditKa")->text(), "0,333");
    EXPECT_EQ(DataField("EditN")->text(), "40000");

    // Salvar, Sim: back in the building, which now has changes; no project file is written.
    DataField("EditL")->setText("7");
    DataChanged = true;
    const QString ask = "Devolver o pilar P2 à obra?...\r\r(Não: salvar como projeto)";
    dialogs->expectConfirm(ask, QMessageBox::Yes);
    EXPECT_TRUE(FormDados->BitBtnSaveClick());
    EXPECT_EQ(FormObra->building().pillars[1].own.at("L"), "7");
    EXPECT_EQ(FormObra->schedule().pillars[1].L, 7);
    EXPECT_TRUE(FormObra->changed());
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.vrd"}), QStringList());

    // Novo with the pillar changed asks first; Sim returns it too.
    DataField("EditL")->setText("8");
    DataChanged = true;
    dialogs->expectConfirm("Deseja Salvar As Modificações?...", QMessageBox::Yes);
    Find<QPushButton>(FormDados, "BitBtnNovo")->click();
    EXPECT_EQ(FormObra->building().pillars[1].own.at("L"), "8");
    EXPECT_FALSE(FormDados->holdsPillar());

    // Salvar, Não: a project of its own, and the building is left as it is.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    const Building before = FormObra->building();
    const QString project = folder.filePath("P1.vrd");
    dialogs->expectConfirm("Devolver o pilar P1 à obra?...\r\r(Não: salvar como projeto)", QMessageBox::No);
    dialogs->expectSave(project);
    EXPECT_TRUE(FormDados->BitBtnSaveClick());
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_FALSE(FormDados->holdsPillar());
    EXPECT_EQ(FormObra->building(), before);
    FormDados->ClearProject();
}

TEST_F(BuildingWindowTest, ImportarCargasMapsThePillarColumnAndOffersServiceCases) {
    FormObra->showBuilding(Site(), QString());
    const QString report = QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv");
    const char* roles[] = {"pilar", "nome", "N", "Mx", "My", "Hx", "Hy"};
    ImportMapping chosen;
    dialogs->expectOpenImport(report);
    dialogs->expectDialog([&](QDialog& dialog) {
        for (int c = 0; c < int(std::size(roles)); ++c) {
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("ComboColuna%1").arg(c + 1));
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(roles[c])));
        }
        // Units from the report's heading, the resultant of two directions: the building's proposals.
        EXPECT_EQ(dialog.findChild<QComboBox*>("ComboForcas")->currentText(), "kN");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("RadioResultantes")->isChecked());
        chosen = static_cast<LoadImportDialog&>(dialog).mapping();
        return true;
    });
    dialogs->expectConfirm(
        "Os dados têm casos últimos (ELU). Acrescentar, depois de cada um, um caso de serviço "
        "(ELS) com as cargas ÷ 1,4 (γf da obra)?",
        QMessageBox::Yes);
    Click("BtnObraImportar");
    // The building the command line's import makes with the same mapping.
    const SplitImport split = SplitImportText(ReadImportFile(report).text);
    const BuildingImport expected = ImportIntoBuilding(Site(), split.rows, chosen, true);
    ASSERT_EQ(expected.error, QString());
    EXPECT_EQ(FormObra->building(), expected.building);
    EXPECT_EQ(FormObra->building().pillars.size(), 8U);
    EXPECT_TRUE(FormObra->changed());
    EXPECT_EQ(InObra<QLabel>("LabelObraSituacao")->text(), "Cargas de 8 pilares importadas.");
}

// A location table (pillar, x, y, cota) and no loads: the dialog accepts it and the pillars are placed, their
// cases kept.
TEST_F(BuildingWindowTest, ImportarCargasTakesALocationTableAlone) {
    Building building = ThreePillars();
    building.pillars[0].name = QStringLiteral("P1");
    FormObra->showBuilding(building, QString());
    const QString table = QStringLiteral(TUBULAO_TEST_DATA "/locacao.csv");
    const char* roles[] = {"pilar", "x", "y", "cota"};
    ImportMapping chosen;
    dialogs->expectOpenImport(table);
    dialogs->expectDialog([&](QDialog& dialog) {
        for (int c = 0; c < int(std::size(roles)); ++c) {
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("ComboColuna%1").arg(c + 1));
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(roles[c])));
        }
        auto* accept = dialog.findChild<QPushButton*>(QStringLiteral("BtnOk"));
        EXPECT_TRUE(accept != nullptr && accept->isEnabled());
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LabelResumo"))->text(),
                  "Posições de 8 pilares a importar.");
        chosen = static_cast<LoadImportDialog&>(dialog).mapping();
        return true;
    });
    Click("BtnObraImportar");
    const SplitImport split = SplitImportText(ReadImportFile(table).text);
    const BuildingImport expected = ImportIntoBuilding(building, split.rows, chosen, false);
    ASSERT_EQ(expected.error, QString());
    EXPECT_EQ(FormObra->building(), expected.building);
    const Pillar& placed = FormObra->building().pillars[0];
    EXPECT_EQ((QStringList{placed.x, placed.y, placed.level}), (QStringList{"0.00", "0.00", "-1.20"}));
    EXPECT_EQ(placed.cases, building.pillars[0].cases);
    EXPECT_TRUE(InObra<QLabel>("LabelObraSituacao")->text().startsWith("Posições de 8 pilares importadas."))
        << InObra<QLabel>("LabelObraSituacao")->text().toStdString();
}

TEST_F(BuildingWindowTest, ImprimirToAFileWritesTheSchedulesPdf) {
    const QString path = writeBuilding("predio.obra", ThreePillars());
    ASSERT_TRUE(FormObra->openBuilding(path));
    const QString pdf = folder.filePath("impresso.pdf");
    dialogs->expectPrinter([&](QPrinter& printer) {
        EXPECT_EQ(printer.outputFileName(), folder.filePath("predio.pdf"));  // beside the building
        printer.setOutputFileName(pdf);
        return true;
    });
    Click("BtnObraImprimir");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // Cancelled: nothing written.
    QFile::remove(pdf);
    dialogs->expectPrinter([](QPrinter&) { return false; });
    Click("BtnObraImprimir");
    EXPECT_FALSE(QFile::exists(pdf));
}

// Pages in a PDF file, as its page objects count them.
qsizetype PdfPageCount(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    return bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ");
}

// A PDF file's text as poppler reads it, each word where it stands on its page.
QString PdfText(const QString& path) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    EXPECT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A printer is painted the schedule's PDF pages: laid out alike, turned alike, on A4 landscape at the
// printer's own resolution. A printer into a PDF file stands for the paper one.
TEST_F(BuildingWindowTest, APrinterIsPaintedThePagesOfTheSchedulesPdf) {
    Building building = Site();
    // Enough pillars for the table to run onto a second page.
    for (int p = 1; p <= 45; ++p) {
        building.pillars.push_back(MakePillar("", "0", {"1.00", "1.80", "0.70", true}, kLight));
        building.pillars.back().name = QStringLiteral("P%1").arg(p);
        building.pillars.back().x = QString::number(p * 5);
    }
    const Schedule schedule = CheckedScheduleOf(building);
    ASSERT_EQ(schedule.error, QString());
    QString error;
    const QByteArray pdf = SchedulePdf(schedule, building, false, &error);
    ASSERT_EQ(error, QString());
    const QString written = folder.filePath("quadro.pdf");
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();

    QPrinter printer(QPrinter::HighResolution);
    const QString painted = folder.filePath("papel.pdf");
    printer.setOutputFileName(painted);
    printer.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(PaintScheduleOnPrinter(printer, schedule, building));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_GE(PdfPageCount(written), 2);
    EXPECT_EQ(PdfPageCount(painted), PdfPageCount(written));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
    }
    const QString text = PdfText(painted);
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de"))) << text.toStdString();
    EXPECT_EQ(text, PdfText(written));
}

// A printer that cannot take the document says so in the error box, and nothing is printed.
TEST_F(BuildingWindowTest, APrinterThatCannotStartIsToldInTheErrorBox) {
    const Building building = ThreePillars();
    QPrinter printer(QPrinter::HighResolution);
    const QString nowhere = folder.filePath("nenhuma/papel.pdf");
    printer.setOutputFileName(nowhere);
    dialogs->expectError();
    EXPECT_FALSE(PaintScheduleOnPrinter(printer, CheckedScheduleOf(building), building));
    EXPECT_EQ(dialogs->errors().size(), 1);
    EXPECT_FALSE(QFile::exists(nowhere));
}

}  // namespace

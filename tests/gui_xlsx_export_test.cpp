// The windows' workbooks, through the Dialogs seam: "Exportar planilha..." beside "Copiar" in the results
// tables writes the workbook `tubulao export --format xlsx` writes for the project as saved, also under
// the Brazilian numeric locale; the building window's "Exportar…" to a .xlsx writes the schedule's; a
// folder that is not there is said in an error box and leaves no file.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>

#include <cerrno>
#include <clocale>
#include <string>

#include "building_window/building_window.h"
#include "cli/project_cases.h"
#include "cli/project_workbook.h"
#include "data_window/document_state.h"
#include "document/building/pillar_project.h"
#include "document/output/system_error.h"
#include "document/project/project_contents.h"
#include "document/project/project_reading.h"
#include "support/forms_fixture.h"
#include "support/xlsx_reading.h"

namespace {

// A caisson or pillar name that begins like a formula. Both workbooks have to keep it as a text
// cell, checked below as type "s".
const QString kFormulaName = QStringLiteral("=SOMA(1;2)");

// Every cell of every sheet, for comparing two workbooks.
QHash<QString, QJsonObject> Cells(const XlsxBook& book) {
    // The key joins the sheet's name and the cell's two coordinates, so cells at the same place on
    // different sheets stay apart. The order of the sheets is lost here, which is why the tests
    // compare names() separately.
    QHash<QString, QJsonObject> cells;
    for (const XlsxSheet& sheet : book.sheets) {
        for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it) {
            cells.insert(QStringLiteral("%1!%2,%3").arg(sheet.name).arg(it.key().first).arg(it.key().second),
                         it.value());
        }
    }
    return cells;
}

class XlsxExportTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Skipping after the base SetUp matters: GoogleTest leaves out the test body but still
        // runs TearDown, which uses the forms and calls the base TearDown.
        if (!OpenpyxlInstalled()) {
            GTEST_SKIP() << "python3-openpyxl is not installed";
        }
    }
    void TearDown() override {
        FormRes->hide();
        // FormObra is hidden only if it exists, whereas FormRes is taken to exist in each test of
        // this fixture.
        if (FormObra != nullptr) {
            FormObra->hide();
        }
        FormsTest::TearDown();
    }
    // Puts the file in the fixture's folder and returns its path. The QFile is closed when it goes
    // out of scope, so the bytes are on disk by the time the caller opens the path.
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(XlsxExportTest, ExportarPlanilhaWritesWhatTheCommandLineWritesForTheSavedProject) {
    // Fills in the form, with the formula-like name as the caisson's, then goes on to the results
    // window. The section count and the allowable stress are set before the click, so they are in
    // place when the results are made.
    TypeBelledCaisson();
    DataField("EditTub")->setText(kFormulaName);
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("4"));
    FormDados->BitBtnAvancarClick();

    auto* grid = Find<QTableView>(FormRes, "StringGridEsf");
    auto* action = grid->findChild<QAction*>(QStringLiteral("ActionExportarPlanilha"));
    ASSERT_NE(action, nullptr);
    // Finding the action as a child is not enough: it must also be among the table's own actions
    // to be offered there.
    EXPECT_TRUE(grid->actions().contains(action));
    EXPECT_EQ(action->text(), QStringLiteral("Exportar &planilha..."));  // Alt+P in the menu
    for (const char* other : {"StringGridValNot", "StringGridRecal"}) {
        EXPECT_NE(
            Find<QTableView>(FormRes, other)->findChild<QAction*>(QStringLiteral("ActionExportarPlanilha")),
            nullptr)
            << other;
    }

    // Written under the Brazilian numeric locale the windows run in, numbers still read as numbers.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const bool brazilian = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") != nullptr;
    const QString path = folder.filePath(QStringLiteral("resultados.xlsx"));
    // The path is queued before the trigger, and the locale is put back straight after it, ahead
    // of any check that could end the test and leave pt_BR set for the tests that follow.
    dialogs->expectSaveOfKind(path);
    action->trigger();
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(brazilian) << "no pt_BR.UTF-8 locale here";
    EXPECT_EQ(dialogs->savedSuffixes(), QStringList{QStringLiteral("xlsx")});
    // Nothing has been saved under a name in this test, so the dialog proposes "SemNome" with the
    // workbook's suffix.
    EXPECT_EQ(dialogs->proposedNames(), QStringList{QStringLiteral("SemNome.xlsx")});
    const XlsxBook written = ReadXlsx(path);
    EXPECT_EQ(written.names(), QStringList({"Resultados", QString::fromUtf8("Seções"), "Casos",
                                            QString::fromUtf8("Verificações")}));
    const XlsxSheet& results = written.sheet("Resultados");
    // rowOf gives no fixed position, only a row above 0 when the name is found; the test stops
    // here otherwise, as the next line reads that row.
    ASSERT_GT(results.rowOf(1, kFormulaName), 0);  // the caisson's name, a title above the table
    EXPECT_EQ(results.cell(results.rowOf(1, kFormulaName), 1)["type"].toString(), "s");

    // The command line's steps on the project as "Salvar" writes it give the same cells.
    const QString project =
        writeBytes(QStringLiteral("projeto.vrd"), EncodeProjectContents(FormDados->projectContents()).bytes);
    // The expected workbook is built without the windows: the form's contents are encoded as
    // project bytes, run as a job from that file, solved for the load cases and turned into a
    // workbook. The comma is the separator the form's texts are typed with.
    JobSettings comma;
    comma.decimalSeparator = ',';
    const JobSettings settings = WorkbookJobSettings(comma);
    ProjectOutcome outcome = RunProjectJob(project, settings);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    SolveEveryCase(outcome, settings, 0);
    QString error;
    const QString command = writeBytes(QStringLiteral("linha.xlsx"), ProjectWorkbook(outcome, 1000, &error));
    const QHash<QString, QJsonObject> expected = Cells(ReadXlsx(command));
    // Guards the comparison below: two workbooks that both read as empty would also be equal.
    EXPECT_GT(expected.size(), 100);
    EXPECT_EQ(Cells(written), expected);

    // A folder that is not there: the system's reason in an error box, and no file.
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/resultados.xlsx"));
    dialogs->expectSaveOfKind(unwritable);
    dialogs->expectError();
    action->trigger();
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors()[0].startsWith(QStringLiteral("Não foi possível gravar \"") + unwritable))
        << dialogs->errors()[0].toStdString();
    EXPECT_TRUE(dialogs->errors()[0].contains(SystemReason(ENOENT)));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("no"))));
    // Cancelled: nothing.
    dialogs->expectSaveOfKind(QString());
    action->trigger();
}

TEST_F(XlsxExportTest, TheBuildingWindowsExportarWritesTheScheduleAsAWorkbook) {
    const ProjectReading site = ReadProjectFile(QStringLiteral(TUBULAO_TEST_DATA "/terreno.vrd"));
    ASSERT_TRUE(site.error.isEmpty());
    Building building = NewBuilding(site.contents, ',');
    // Two pillars, the first with the formula-like name and the second with a fractional x of 4.5,
    // so that one export shows both a text kept as text and a coordinate written as a number.
    for (const QString& name : {kFormulaName, QStringLiteral("P2")}) {
        Pillar pillar;
        pillar.name = name;
        pillar.x = name == QLatin1String("P2") ? "4.5" : "0";
        pillar.y = "0";
        pillar.geometry = {"1.00", "1.80", "0.70", true};
        // The first case leaves its kind at the default and the second is marked Ultimate, so the
        // pillar carries both sorts of load case.
        pillar.cases = {{"ELS1", "1000", "500", "40000"},
                        {"ELU1", "1400", "700", "50000", CaseKind::Ultimate}};
        building.pillars.push_back(pillar);
    }
    FormObra->showBuilding(building, QString());
    const QString path = folder.filePath(QStringLiteral("quadro.xlsx"));
    dialogs->expectSaveOfKind(path);
    auto* exportar = FormObra->findChild<QPushButton*>(QStringLiteral("BtnObraExportar"));
    ASSERT_NE(exportar, nullptr);
    exportar->click();
    const XlsxBook book = ReadXlsx(path);
    EXPECT_EQ(book.names(), QStringList({"Quadro", "Pilares", "Casos", "Terreno"}));
    const XlsxSheet& pillars = book.sheet("Pilares");
    const int row = pillars.rowOf(1, kFormulaName);
    ASSERT_GT(row, 0);
    EXPECT_EQ(pillars.cell(row, 1)["type"].toString(), "s");
    // The second pillar is written on the row below the first, with x in column 2. The cell is
    // checked for being a number as well as for its value, since a coordinate stored as text could
    // not be calculated with in a spreadsheet.
    EXPECT_EQ(pillars.value(row + 1, 2).toDouble(), 4.5);
    EXPECT_TRUE(pillars.isNumber(row + 1, 2));

    // The same failure as in the results window, this time through the building window's button:
    // one error box with the system's reason, and no folder made.
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/quadro.xlsx"));
    dialogs->expectSaveOfKind(unwritable);
    dialogs->expectError();
    exportar->click();
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors()[0].contains(SystemReason(ENOENT))) << dialogs->errors()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("no"))));
}

}  // namespace

// The load cases' editor of the data window: its first row is the fields H, M and N, every edit of the
// list is an edit of the project (DataChanged, the prompts of "Novo", the save refusing a text the file
// cannot hold), and a spreadsheet's paste or a CSV file goes through the mapping step, where a row that
// does not convert is shown and left out and the last mapping is proposed again.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "data_window/document_state.h"
#include "data_window/load_cases_editor.h"
#include "document/import/import_mapping_settings.h"
#include "platform/screen_fit.h"
#include "support/forms_fixture.h"

namespace {

const QString kAskSaveChanges = QStringLiteral("Deseja Salvar As Modificações?...");
const QString kOfferServiceCases = QStringLiteral(
    "Os dados têm casos últimos (ELU). Acrescentar, depois de cada um, um caso de serviço (ELS) "
    "com as cargas ÷ 1,4 (γf do projeto)?");

std::string Show(const std::vector<LoadCase>& cases) {
    std::string text;
    for (const LoadCase& c : cases) {
        text += QStringList{c.name, c.h, c.m, c.n}.join(QLatin1Char('|')).toStdString() + "\n";
    }
    return text;
}

QString CasesCaption() {
    return Find<QPushButton>(FormDados, "BitBtnCasos")->text();
}

// Chooses the item shown as `caption` in each named combo.
void Choose(QDialog& dialog, std::initializer_list<std::pair<const char*, const char*>> choices) {
    for (const auto& [name, caption] : choices) {
        auto* combo = Find<QComboBox>(&dialog, name);
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(QString::fromUtf8(caption));
        ASSERT_GE(index, 0) << name << " has no " << caption;
        combo->setCurrentIndex(index);
    }
}

QStringList Shown(QDialog& dialog, const char* combos[], int count) {
    QStringList captions;
    for (int i = 0; i < count; ++i) {
        captions.append(Find<QComboBox>(&dialog, combos[i])->currentText());
    }
    return captions;
}

QStringList SkippedRows(QDialog& dialog) {
    QStringList rows;
    auto* list = Find<QListWidget>(&dialog, "ListIgnoradas");
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
    }
    return rows;
}

class LoadCasesEditorTest : public FormsTest {
protected:
    static void SetUpTestSuite() {
        // The mapping is remembered in a settings folder of the test's own.
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }

    void SetUp() override {
        FormsTest::SetUp();
        QSettings(ProgramSettingsName(), ProgramSettingsName()).clear();
        FormDados->showMaximized();
        QApplication::setActiveWindow(FormDados);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        if (editor != nullptr) {
            editor->close();
        }
        FormDados->hide();
        FormsTest::TearDown();
    }

    void OpenEditor() {
        Find<QPushButton>(FormDados, "BitBtnCasos")->click();
        editor = Find<LoadCasesEditor>(FormDados, "FormCasos");
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        table = Find<QTableView>(editor, "TableCasos");
    }

    void Click(const char* button) {
        auto* b = Find<QPushButton>(editor, button);
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
    }

    void SelectRows(std::initializer_list<int> rows) {
        table->clearSelection();
        for (const int row : rows) {
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        table->selectionModel()->setCurrentIndex(table->model()->index(*rows.begin(), 0),
                                                 QItemSelectionModel::NoUpdate);
    }

    // Types into a cell as a person does: its editor opened, the text typed, Enter.
    void TypeInCell(int row, int column, const QString& text) {
        const QModelIndex cell = table->model()->index(row, column);
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto* field = qobject_cast<QLineEdit*>(table->indexWidget(cell));
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);  // so an empty text is typed too
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the text after the key
    }

    QString Cell(int row, int column) const {
        return table->model()->index(row, column).data(Qt::EditRole).toString();
    }

    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    }

    LoadCasesEditor* editor = nullptr;
    QTableView* table = nullptr;
};

// The designed layout has no room beside the loads: the button takes the free place right of the
// caisson's name, in line with "Imprime Figura", so no other control moves and the layout's fit to the
// screen is what it was.
TEST_F(LoadCasesEditorTest, ButtonTakesTheFreePlaceOfTheLayout) {
    QWidget* button = Find<QWidget>(FormDados, "BitBtnCasos");
    const QRect placed(button->mapTo(FormDados, QPoint(0, 0)), button->size());
    EXPECT_EQ(placed, QRect(524, 520, 165, 23));
    QWidget* company = DataField("EditEmp");
    EXPECT_EQ(placed.right(), company->mapTo(FormDados, QPoint(company->width() - 1, 0)).x());
    EXPECT_EQ(placed.top(), Find<QWidget>(FormDados, "BtnImpFig")->y());
    EXPECT_EQ(CurrentFitScale(*FormDados), (FitScale{800, 800, 0}));
}

TEST_F(LoadCasesEditorTest, FirstRowIsTheFieldsHMAndN) {
    QTest::keyClicks(DataField("EditH"), QStringLiteral("5000"));
    OpenEditor();
    EXPECT_EQ(Cell(0, LoadCasesModel::HColumn), QStringLiteral("5000"));
    EXPECT_EQ(table->model()->index(0, LoadCasesModel::NameColumn).data().toString(),
              QStringLiteral("Caso 1"));

    DataChanged = false;
    TypeInCell(0, LoadCasesModel::MColumn, QStringLiteral("2000,5"));
    EXPECT_EQ(DataField("EditM")->text(), QStringLiteral("2000,5"));
    EXPECT_TRUE(DataChanged);

    DataChanged = false;
    TypeInCell(0, LoadCasesModel::NameColumn, QStringLiteral("ELU1"));
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(Show(FormDados->loadCases()), "ELU1|5000|2000,5|\n");

    // Typed in the field while the editor is open: the table follows.
    QTest::keyClicks(DataField("EditN"), QStringLiteral("100000"));
    EXPECT_EQ(Cell(0, LoadCasesModel::NColumn), QStringLiteral("100000"));
    EXPECT_EQ(Cell(0, LoadCasesModel::NameColumn), QStringLiteral("ELU1"));
}

// Each case has a kind, ELU or ELS, typed in its own column; a name is each case's own.
TEST_F(LoadCasesEditorTest, KindColumnAndNamesOfTheirOwn) {
    FormDados->setLoadCases(
        {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
         {QStringLiteral("B"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}});
    OpenEditor();
    EXPECT_EQ(table->model()->headerData(LoadCasesModel::KindColumn, Qt::Horizontal).toString(),
              QStringLiteral("Tipo"));
    EXPECT_EQ(Cell(1, LoadCasesModel::KindColumn), QStringLiteral("ELS"));
    DataChanged = false;
    TypeInCell(1, LoadCasesModel::KindColumn, QStringLiteral("elu"));
    EXPECT_EQ(Cell(1, LoadCasesModel::KindColumn), QStringLiteral("ELU"));
    EXPECT_EQ(FormDados->loadCases()[1].kind, CaseKind::Ultimate);
    EXPECT_TRUE(DataChanged);

    dialogs->expectMessage(QStringLiteral("O tipo de um caso de carga é ELU (último) ou ELS (serviço)."));
    TypeInCell(1, LoadCasesModel::KindColumn, QStringLiteral("vento"));
    EXPECT_EQ(FormDados->loadCases()[1].kind, CaseKind::Ultimate);

    dialogs->expectMessage(
        QStringLiteral("Já há um caso de carga \"A\" (linha 1): cada caso tem um nome só seu."));
    TypeInCell(1, LoadCasesModel::NameColumn, QStringLiteral("A"));
    EXPECT_EQ(Cell(1, LoadCasesModel::NameColumn), QStringLiteral("B"));
    dialogs->verifyDone();

    // Duplicating a case twice gives two names of their own.
    SelectRows({0});
    Click("BtnDuplicar");
    SelectRows({0});
    Click("BtnDuplicar");
    EXPECT_EQ(Show(FormDados->loadCases()), "A|1|2|3\nA (cópia) (cópia)|1|2|3\nA (cópia)|1|2|3\nB|4|5|6\n");
}

TEST_F(LoadCasesEditorTest, EveryChangeOfTheListIsAnEditOfTheProject) {
    FormDados->setLoadCases(
        {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}});
    OpenEditor();
    EXPECT_EQ(CasesCaption(), QStringLiteral("&Casos de carga..."));
    EXPECT_FALSE(Find<QPushButton>(editor, "BtnRemover")->isEnabled());  // the first case always stays
    struct Step {
        std::vector<int> selected;  // the first is the current row
        const char* button;
        const char* cases;
        const char* caption;
    } steps[] = {
        {{0}, "BtnDuplicar", "A|1|2|3\nA (cópia)|1|2|3\n", "&Casos (2)..."},
        {{1}, "BtnAdicionar", "A|1|2|3\nA (cópia)|1|2|3\n|||\n", "&Casos (3)..."},
        {{2}, "BtnSubir", "A|1|2|3\n|||\nA (cópia)|1|2|3\n", "&Casos (3)..."},
        // An empty case comes first: the fields H, M and N are emptied with it.
        {{0}, "BtnDescer", "|||\nA|1|2|3\nA (cópia)|1|2|3\n", "&Casos (3)..."},
        {{0, 2}, "BtnRemover", "A|1|2|3\n", "&Casos de carga..."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        table->clearSelection();
        for (const int row : step.selected) {
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        table->selectionModel()->setCurrentIndex(table->model()->index(step.selected.front(), 0),
                                                 QItemSelectionModel::NoUpdate);
        DataChanged = false;
        Click(step.button);
        EXPECT_EQ(Show(FormDados->loadCases()), step.cases);
        EXPECT_EQ(DataField("EditH")->text(), FormDados->loadCases().front().h);
        EXPECT_TRUE(DataChanged);
        EXPECT_EQ(CasesCaption(), QString::fromUtf8(step.caption));
    }
    // Up from the first row and down from the last go nowhere.
    Click("BtnAdicionar");
    SelectRows({0});
    EXPECT_FALSE(Find<QPushButton>(editor, "BtnSubir")->isEnabled());
    SelectRows({1});
    EXPECT_FALSE(Find<QPushButton>(editor, "BtnDescer")->isEnabled());
    SelectRows({0, 1});
    EXPECT_FALSE(Find<QPushButton>(editor, "BtnRemover")->isEnabled());
}

TEST_F(LoadCasesEditorTest, SaveRefusesACaseTheFileCannotHoldAndNamesIt) {
    OpenEditor();
    Click("BtnAdicionar");
    TypeInCell(1, LoadCasesModel::NameColumn, QStringLiteral("ELU;1"));
    const struct {
        std::vector<LoadCase> cases;
        const char* error;
    } cases[] = {
        {FormDados->loadCases(),
         "O caso de carga \"ELU;1\" contém \";\" no nome, que o arquivo de projeto não pode guardar. "
         "Nada foi gravado."},
        {{{}, {"", "1;5", "2", "3"}},
         "O caso de carga \"Caso 2\" contém \";\" em H, que o arquivo de projeto não pode guardar. "
         "Nada foi gravado."},
        {{{"A", "1", "2", "3"}, {"B", "4", "5", "6\n"}},
         "O caso de carga \"B\" contém uma quebra de linha em N, que o arquivo de projeto não pode "
         "guardar. Nada foi gravado."},
    };
    const QString path = folder.filePath(QStringLiteral("casos.vrd"));
    for (const auto& c : cases) {
        FormDados->setLoadCases(c.cases);
        dialogs->expectSave(path);
        dialogs->expectError();
        EXPECT_FALSE(FormDados->BitBtnSaveClick());
        ASSERT_FALSE(dialogs->errors().isEmpty());
        EXPECT_EQ(dialogs->errors().last().toStdString(), c.error);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(DataChanged);
    }
}

// A load is a number, as the fields' are when the analysis reads them: typed otherwise it is refused and
// the cell keeps its number; one that came in another way is marked with its reason, and Save names it.
TEST_F(LoadCasesEditorTest, ALoadThatIsNoNumberIsRefusedMarkedAndNamedBySave) {
    FormDados->setLoadCases(
        {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
         {QStringLiteral("B"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}});
    OpenEditor();
    const struct {
        int row, column;
        const char* typed;
        const char* message;
    } refused[] = {
        {1, LoadCasesModel::HColumn, "", "A carga H do caso de carga \"B\" está vazia: informe um número."},
        {1, LoadCasesModel::MColumn, "dez",
         "A carga M do caso de carga \"B\" precisa ser um número com o separador decimal \",\", e \"dez\" "
         "não é."},
        {0, LoadCasesModel::NColumn, "1.5",
         "A carga N do caso de carga \"A\" precisa ser um número com o separador decimal \",\", e \"1.5\" "
         "não é."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        const QString before = Cell(r.row, r.column);
        DataChanged = false;
        dialogs->expectMessage(QString::fromUtf8(r.message));
        TypeInCell(r.row, r.column, QString::fromUtf8(r.typed));
        dialogs->verifyDone();
        EXPECT_EQ(Cell(r.row, r.column), before);
        EXPECT_FALSE(DataChanged);
    }
    EXPECT_EQ(Show(FormDados->loadCases()), "A|1|2|3\nB|4|5|6\n");

    // A new row is empty until typed: its loads are marked, the numbers beside them are not.
    SelectRows({1});
    Click("BtnAdicionar");
    const QModelIndex emptyH = table->model()->index(2, LoadCasesModel::HColumn);
    const QModelIndex number = table->model()->index(1, LoadCasesModel::HColumn);
    EXPECT_EQ(emptyH.data(Qt::BackgroundRole).value<QBrush>().color(), kUnreadableLoadColour);
    EXPECT_EQ(emptyH.data(Qt::ToolTipRole).toString(),
              QStringLiteral("A carga H do caso de carga \"Caso 3\" está vazia: informe um número."));
    EXPECT_FALSE(number.data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(number.data(Qt::ToolTipRole).isValid());

    const QString path = folder.filePath(QStringLiteral("cargas.vrd"));
    dialogs->expectSave(path);
    dialogs->expectError();
    EXPECT_FALSE(FormDados->BitBtnSaveClick());
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors().last(),
              QStringLiteral("A carga H do caso de carga \"Caso 3\" está vazia: informe um número. Nada foi "
                             "gravado."));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(DataChanged);

    // Typed, the marks go; the first case's loads are the fields H, M and N, saved as typed as every
    // field is, even empty.
    for (int column : {LoadCasesModel::HColumn, LoadCasesModel::MColumn, LoadCasesModel::NColumn}) {
        TypeInCell(2, column, QStringLiteral("7"));
    }
    EXPECT_FALSE(emptyH.data(Qt::BackgroundRole).isValid());
    DataField("EditH")->clear();
    EXPECT_TRUE(table->model()->index(0, LoadCasesModel::HColumn).data(Qt::BackgroundRole).isValid());
    dialogs->expectSave(path);
    EXPECT_TRUE(FormDados->BitBtnSaveClick());
    EXPECT_FALSE(DataChanged);
}

// The project's open and save dialogs and the load report's start in the open project's folder; an
// unnamed project leaves the choice to the dialog.
TEST_F(LoadCasesEditorTest, FileDialogsStartInTheOpenProjectsFolder) {
    OpenEditor();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("obra")));
    const QString project = folder.filePath(QStringLiteral("obra/P1.vrd"));
    dialogs->expectOpenImport(QString());
    Click("BtnImportarCsv");
    dialogs->expectSave(project);
    ASSERT_TRUE(FormDados->BitBtnSaveClick());

    dialogs->expectSave(QString());
    FormDados->BitBtnSaveClick();
    dialogs->expectOpen(QString());
    FormDados->BitBtnOpenClick();
    dialogs->expectOpenImport(QString());
    Click("BtnImportarCsv");
    const QString obra = QFileInfo(project).absolutePath();
    EXPECT_EQ(dialogs->startFolders(), QStringList({QString(), QString(), obra, obra, obra}));
}

TEST_F(LoadCasesEditorTest, NewOpenAndTheirPromptsTreatTheCasesAsTheProject) {
    OpenEditor();
    const std::vector<LoadCase> three = {
        {"ELU1", "1", "2", "3"}, {"ELU2", "4", "5", "6"}, {"", "7", "8", "9"}};
    FormDados->setLoadCases(three);
    const QString path = folder.filePath(QStringLiteral("tres.vrd"));
    dialogs->expectSave(path);
    ASSERT_TRUE(FormDados->BitBtnSaveClick());

    // Unchanged since saved: "Novo" asks nothing.
    FormDados->BitBtnNovoClick();
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(CasesCaption(), QStringLiteral("&Casos de carga..."));

    // A case added is a change to keep or not.
    Click("BtnAdicionar");
    dialogs->expectConfirm(kAskSaveChanges, QMessageBox::Cancel);
    FormDados->BitBtnNovoClick();
    EXPECT_EQ(FormDados->loadCases().size(), 2u);
    dialogs->expectConfirm(kAskSaveChanges, QMessageBox::No);
    dialogs->expectOpen(path);
    FormDados->BitBtnOpenClick();
    EXPECT_EQ(Show(FormDados->loadCases()), Show(three));
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(Cell(1, LoadCasesModel::NameColumn), QStringLiteral("ELU2"));
    EXPECT_EQ(DataField("EditH")->text(), QStringLiteral("1"));
    EXPECT_EQ(CasesCaption(), QStringLiteral("&Casos (3)..."));
    EXPECT_FALSE(DataChanged);
}

// Ultimate cases pasted: a service case derived from each is offered, and without a service case of
// wind the user is told that the soil checks never see it.
TEST_F(LoadCasesEditorTest, ServiceCasesOfferedForUltimateOnes) {
    OpenEditor();
    const QString rows = QStringLiteral("ELU1 - Vento 0°\t100\t14\t28\r\nELS1\t100\t0\t0\r\n");
    dialogs->expectDialog([](QDialog& dialog) {
        auto* result = Find<QTableWidget>(&dialog, "TableResultado");
        EXPECT_EQ(result->item(0, 4)->text(), QStringLiteral("ELU"));  // the kind shown in the preview
        EXPECT_EQ(result->item(1, 4)->text(), QStringLiteral("ELS"));
        return true;
    });
    dialogs->expectConfirm(kOfferServiceCases, QMessageBox::Yes);
    Paste(rows);
    const std::vector<LoadCase> derived = FormDados->loadCases();
    EXPECT_EQ(Show(derived),
              "ELU1 - Vento 0°|14|28|100\nELU1 - Vento 0° ÷ 1,4|10,00|20,00|71,429\nELS1|0|0|100\n");
    ASSERT_EQ(derived.size(), 3u);
    EXPECT_EQ(derived[0].kind, CaseKind::Ultimate);
    EXPECT_EQ(derived[1].kind, CaseKind::Service);
    dialogs->verifyDone();
    // The mapping is remembered under the program's own name.
    const QSettings remembered(ProgramSettingsName(), ProgramSettingsName());
    EXPECT_TRUE(remembered.fileName().endsWith(QStringLiteral("/tubulao/tubulao.conf")))
        << remembered.fileName().toStdString();
    EXPECT_EQ(remembered.value(QStringLiteral("importacao/colunas")).toString(),
              QStringLiteral("name,N,H,M"));

    dialogs->expectDialog([](QDialog& dialog) {
        Find<QCheckBox>(&dialog, "CheckSubstituir")->setChecked(true);
        return true;
    });
    dialogs->expectConfirm(kOfferServiceCases, QMessageBox::No);
    dialogs->expectMessage(
        QStringLiteral("Nenhum caso de serviço (ELS) tem carga horizontal: nas verificações do "
                       "solo o vento nunca chega ao terreno."));
    Paste(rows);
    EXPECT_EQ(FormDados->loadCases().size(), 2u);
}

TEST_F(LoadCasesEditorTest, PastedRowsGoThroughTheMappingAndFollowTheCases) {
    FormDados->setLoadCases({{"A", "1", "2", "3"}});
    OpenEditor();
    DataChanged = false;
    dialogs->expectDialog([](QDialog& dialog) {
        EXPECT_FALSE(Find<QCheckBox>(&dialog, "CheckSubstituir")->isChecked());  // A is kept
        const char* combos[] = {"ComboColuna1", "ComboColuna2", "ComboColuna3", "ComboColuna4"};
        EXPECT_EQ(Shown(dialog, combos, 4), QStringList({"nome", "N", "H", "M"}));
        Choose(dialog, {{"ComboForcas", "tf"}});
        EXPECT_EQ(SkippedRows(dialog),
                  QStringList{QStringLiteral(
                      "Linha 2 (P2 | dez | 1 | 1): \"dez\" na coluna 2 (N) não é um número com o separador "
                      "decimal \",\"")});
        EXPECT_EQ(
            Find<QLabel>(&dialog, "LabelResumo")->text(),
            QStringLiteral("2 casos de carga a importar. 1 linha não converte e fica de fora (na lista)."));
        return true;
    });
    Paste(QStringLiteral("P1\t10\t2\t3\r\nP2\tdez\t1\t1\r\nP3\t20\t0,5\t1\r\n"));
    EXPECT_EQ(Show(FormDados->loadCases()), "A|1|2|3\nP1|2000|3|10000\nP3|500|1|20000\n");
    EXPECT_TRUE(DataChanged);

    // One value copied goes into the current cell, as typed.
    table->setCurrentIndex(table->model()->index(2, LoadCasesModel::HColumn));
    Paste(QStringLiteral("7,5\r\n"));
    EXPECT_EQ(FormDados->loadCases()[2].h, QStringLiteral("7,5"));
}

TEST_F(LoadCasesEditorTest, LoadReportImportedWithTheRowThatDoesNotConvertLeftOut) {
    // The example report with one value typed with a decimal point among decimal commas.
    QFile example(QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray bytes = example.readAll();
    ASSERT_TRUE(bytes.contains(";1076,1;"));
    bytes.replace(";1076,1;", ";1076.1;");
    const QString path = folder.filePath(QStringLiteral("cargas.csv"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();

    OpenEditor();
    dialogs->expectOpenImport(path);
    dialogs->expectDialog([&](QDialog& dialog) {
        EXPECT_TRUE(Find<QCheckBox>(&dialog, "CheckSubstituir")->isChecked());  // nothing typed to keep
        Choose(dialog, {{"ComboColuna1", "nome"},
                        {"ComboColuna2", "nome"},
                        {"ComboColuna3", "N"},
                        {"ComboColuna4", "Mx"},
                        {"ComboColuna5", "My"},
                        {"ComboColuna6", "Hx"},
                        {"ComboColuna7", "Hy"},
                        {"ComboForcas", "kN"},
                        {"ComboMomentos", "kN·m"}});
        Find<QRadioButton>(&dialog, "RadioResultantes")->click();
        EXPECT_EQ(SkippedRows(dialog),
                  QStringList{QStringLiteral("Linha 4 (P1 | ELU2 - Vento 0° | 1076.1 | -70,7 | 3,6 | -74,0 | "
                                             "-4,0): \"1076.1\" na coluna 3 (N) não é um número com o "
                                             "separador decimal \",\"")});
        EXPECT_EQ(Find<QLabel>(&dialog, "LabelResumo")->text(),
                  QStringLiteral("39 casos de carga a importar. Tomadas como cabeçalho: linhas 1, 2. 1 linha "
                                 "não converte e fica de fora (na lista)."));
        return true;
    });
    // Its ultimate cases come with service cases of wind: no service case is derived.
    dialogs->expectConfirm(kOfferServiceCases, QMessageBox::No);
    Click("BtnImportarCsv");
    const std::vector<LoadCase> cases = FormDados->loadCases();
    ASSERT_EQ(cases.size(), 39u);
    EXPECT_EQ(Show({cases.front(), cases[1], cases.back()}),
              "P1 ELU1 - Permanente+Sobrecarga|3494,6|6791,1|120622,2\n"
              "P1 ELU3 - Vento 90°|5313,5|13485,2|99024,6\n"
              "P8 ELS1 - Quase permanente|2830,9|8129,7|91264,6\n");
    EXPECT_EQ(DataField("EditH")->text(), QStringLiteral("3494,6"));
    EXPECT_EQ(CasesCaption(), QStringLiteral("&Casos (39)..."));
    EXPECT_TRUE(DataChanged);

    // The next paste proposes the mapping chosen, fitted to its columns; cancelled, it changes nothing.
    const struct {
        QString text;
        int columns;
        QStringList proposed;
    } pastes[] = {
        {QStringLiteral("a\tb\t1\t2\t3\t4\t5\t6\n"),
         8,
         {"nome", "nome", "N", "Mx", "My", "Hx", "Hy", "ignorar"}},
        {QStringLiteral("a\tb\t1\n"), 3, {"nome", "nome", "N"}},
    };
    for (const auto& p : pastes) {
        DataChanged = false;
        dialogs->expectDialog([&](QDialog& dialog) {
            const char* all[] = {"ComboColuna1", "ComboColuna2", "ComboColuna3", "ComboColuna4",
                                 "ComboColuna5", "ComboColuna6", "ComboColuna7", "ComboColuna8"};
            EXPECT_EQ(Shown(dialog, all, p.columns), p.proposed);
            EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("ComboColuna%1").arg(p.columns + 1)),
                      nullptr);
            EXPECT_EQ(Find<QComboBox>(&dialog, "ComboForcas")->currentText(), QStringLiteral("kN"));
            EXPECT_EQ(Find<QComboBox>(&dialog, "ComboMomentos")->currentText(), QStringLiteral("kN·m"));
            EXPECT_TRUE(Find<QRadioButton>(&dialog, "RadioResultantes")->isChecked());
            return false;
        });
        Paste(p.text);
        EXPECT_EQ(FormDados->loadCases().size(), 39u);
        EXPECT_FALSE(DataChanged);
    }
}

TEST_F(LoadCasesEditorTest, FileThatCannotBeReadIsReportedWithTheSystemsReason) {
    OpenEditor();
    const QString path = folder.filePath(QStringLiteral("falta.csv"));
    dialogs->expectOpenImport(path);
    dialogs->expectError();
    Click("BtnImportarCsv");
    EXPECT_TRUE(
        dialogs->errors().last().startsWith(QStringLiteral("Não foi possível abrir \"%1\": ").arg(path)))
        << dialogs->errors().last().toStdString();
    EXPECT_EQ(FormDados->loadCases().size(), 1u);
    EXPECT_FALSE(DataChanged);
}

TEST_F(LoadCasesEditorTest, AProjectHoldsAThousandCases) {
    FormDados->setLoadCases(std::vector<LoadCase>(kLargestCaseCount, LoadCase{"", "1", "2", "3"}));
    OpenEditor();
    EXPECT_EQ(CasesCaption(), QStringLiteral("&Casos (1000)..."));
    SelectRows({5});
    EXPECT_FALSE(Find<QPushButton>(editor, "BtnAdicionar")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(editor, "BtnDuplicar")->isEnabled());
    Click("BtnRemover");
    EXPECT_TRUE(Find<QPushButton>(editor, "BtnAdicionar")->isEnabled());
    // Two more would pass the limit, unless they replace the cases.
    dialogs->expectDialog([](QDialog& dialog) {
        auto* accept = Find<QPushButton>(&dialog, "BtnOk");
        EXPECT_FALSE(accept->isEnabled());
        EXPECT_EQ(
            Find<QLabel>(&dialog, "LabelResumo")->text(),
            QStringLiteral("2 casos de carga a importar. O projeto passaria a ter 1001 casos de carga, e "
                           "guarda até 1 000."));
        Find<QCheckBox>(&dialog, "CheckSubstituir")->click();
        EXPECT_TRUE(accept->isEnabled());
        return false;
    });
    Paste(QStringLiteral("A\t1\t2\t3\nB\t4\t5\t6\n"));
    EXPECT_EQ(FormDados->loadCases().size(), 999u);
}

}  // namespace

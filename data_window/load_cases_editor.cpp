/*
 * Edits a project's load cases in a table that mirrors the data window's list. The model holds the
 * rows: an accepted change leaves through its edited signal to TFormDados::setLoadCases, and
 * loadCasesChanged brings the form's list back through showFormCases, where an equal list changes
 * nothing and the round ends. The buttons work on the table's selection or current row and are
 * enabled again after each change of either. Pasted rows and imported files meet in importText,
 * which splits the text, runs the mapping dialog, offers service cases and then replaces or
 * appends.
 */
#include "data_window/load_cases_editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "data_window/load_import_dialog.h"
#include "document/import/derived_service_cases.h"
#include "document/import/import_file.h"
#include "document/import/import_mapping_settings.h"
#include "document/import/import_rows.h"
#include "document/number_format.h"
#include "platform/dialogs.h"

namespace {

// Push buttons in a QDialog are auto-default unless told otherwise, so Enter pressed in the table
// could click one of them. The object name lets a button be found by name.
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A spreadsheet ends even a single copied cell with a line break.
QString WithoutLastLineBreak(QString text) {
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    // The line feed goes first, so "12\r\n" loses both characters and becomes "12". One break at
    // most is taken: "12\n\n" keeps a "\n" and still counts as several lines.
    if (text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    return text;
}

// Tabs and line breaks are what separate a spreadsheet's copied cells. Text with other separators,
// such as "1;2;3", counts as one field here and goes into the current cell.
bool IsOneField(const QString& text) {
    return !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QLatin1Char('\r'));
}

}  // namespace

// The widgets are built first, then the connections, then the form's cases are loaded. The form is
// both the parent and the source of the cases, so it must outlive the editor.
LoadCasesEditor::LoadCasesEditor(TFormDados& form) : QDialog(&form), m_form(form) {
    setObjectName(QStringLiteral("FormCasos"));
    setWindowTitle(QStringLiteral("Casos de carga"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("TableCasos"));
    m_table->setModel(&m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // One line per case, however long its name: the rows stay even and a thousand of them scroll fast.
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(LoadCasesModel::NameColumn, QHeaderView::Stretch);
    // H, M and N lie together between the name and the kind, so this range covers the three load
    // columns. It relies on the order of LoadCasesModel::Column.
    for (int c = LoadCasesModel::HColumn; c < LoadCasesModel::KindColumn; ++c) {
        m_table->setColumnWidth(c, 110);
    }
    m_table->setColumnWidth(LoadCasesModel::KindColumn, 50);
    // Lets eventFilter see the table's keys before the table does. While a cell is open its own
    // editor has the focus, and Ctrl+V there pastes into the text being typed.
    m_table->installEventFilter(this);
    left->addWidget(m_table);
    auto* hint = new QLabel(QStringLiteral("A primeira linha é a dos campos H, M e N da janela de dados. "
                                           "Ctrl+V cola linhas copiadas de uma planilha."),
                            this);
    hint->setObjectName(QStringLiteral("LabelDica"));
    hint->setWordWrap(true);
    left->addWidget(hint);
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    m_add = MakeButton(QStringLiteral("BtnAdicionar"), QStringLiteral("Adicionar"), this);
    m_duplicate = MakeButton(QStringLiteral("BtnDuplicar"), QStringLiteral("Duplicar"), this);
    m_remove = MakeButton(QStringLiteral("BtnRemover"), QStringLiteral("Remover"), this);
    m_up = MakeButton(QStringLiteral("BtnSubir"), QStringLiteral("Subir"), this);
    m_down = MakeButton(QStringLiteral("BtnDescer"), QStringLiteral("Descer"), this);
    QPushButton* import =
        MakeButton(QStringLiteral("BtnImportarCsv"), QStringLiteral("Importar CSV..."), this);
    QPushButton* close = MakeButton(QStringLiteral("BtnFechar"), QStringLiteral("Fechar"), this);
    for (QPushButton* button : {m_add, m_duplicate, m_remove, m_up, m_down}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(import);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &LoadCasesEditor::addCase);
    connect(m_duplicate, &QPushButton::clicked, this, &LoadCasesEditor::duplicateCase);
    connect(m_remove, &QPushButton::clicked, this, &LoadCasesEditor::removeCases);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCase(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCase(+1); });
    connect(import, &QPushButton::clicked, this, &LoadCasesEditor::importFile);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // An edit here is the project's edit; an edit of the project elsewhere is shown here.
    connect(&m_model, &LoadCasesModel::edited, &m_form, &TFormDados::setLoadCases);
    connect(&m_model, &LoadCasesModel::refused, this, &LoadCasesEditor::showRefusal);
    connect(&m_form, &TFormDados::loadCasesChanged, this, &LoadCasesEditor::showFormCases);
    // The selection model exists only once setModel has been called, and another setModel would
    // replace it and leave these two connections behind. Both signals are needed, since the
    // current row can move without the selection changing, and the other way round.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LoadCasesEditor::updateButtons);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LoadCasesEditor::updateButtons);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &LoadCasesEditor::updateButtons);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &LoadCasesEditor::updateButtons);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &LoadCasesEditor::updateButtons);

    showFormCases();
    // Starts on the row of the fields H, M and N. The model holds at least one case, so row 0
    // exists.
    makeCurrent(0);
    resize(720, 460);
}

void LoadCasesEditor::showFormCases() {
    m_model.showCases(m_form.loadCases());
    updateButtons();
}

// Gives -1 when no cell is current, as after a model reset. The callers either test for it or pass
// it on to the model, which refuses it.
int LoadCasesEditor::currentRow() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LoadCasesEditor::makeCurrent(int row) {
    // Callers may pass a row that a removal has put past the end: after the last of six rows goes,
    // row 5 becomes row 4. The clamp needs at least one row, which the model guarantees by
    // refusing an empty list.
    row = std::clamp(row, 0, m_model.rowCount() - 1);
    // Keeps the user's column. An invalid index has column -1, which becomes the name column.
    const int column = std::max(m_table->currentIndex().column(), 0);
    m_table->setCurrentIndex(m_model.index(row, column));
    m_table->selectRow(row);
    updateButtons();
}

void LoadCasesEditor::updateButtons() {
    const int count = m_model.rowCount();
    const int row = currentRow();
    const bool room = count < kLargestCaseCount;
    // Counts fully selected rows. "Remover" needs at least one row left over: with three cases,
    // two selected rows can go but three cannot. With nothing selected it acts on the current row.
    const qsizetype selected = m_table->selectionModel()->selectedRows().size();
    m_add->setEnabled(room);
    m_duplicate->setEnabled(room && row >= 0);
    // A project always keeps a case: the first is the fields H, M and N.
    m_remove->setEnabled(count > 1 && (selected > 0 || row >= 0) && selected < count);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row < count - 1);
}

// The new case goes below the current one, or at the end when there is none. The row is therefore
// never 0, and a new case does not push the first one out of the fields H, M and N.
void LoadCasesEditor::addCase() {
    const int row = currentRow() >= 0 ? currentRow() + 1 : m_model.rowCount();
    if (m_model.insertCases(row, {LoadCase{}})) {
        makeCurrent(row);
    }
}

// The model places the copy right below its source, hence row + 1. It refuses the -1 of a missing
// current row, and then the selection stays as it was.
void LoadCasesEditor::duplicateCase() {
    const int row = currentRow();
    if (m_model.duplicateCase(row)) {
        makeCurrent(row + 1);
    }
}

void LoadCasesEditor::removeCases() {
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    if (rows.isEmpty() && currentRow() >= 0) {
        rows.append(currentRow());
    }
    if (rows.isEmpty()) {
        return;
    }
    // The smallest removed row is where the rows that follow close up. Removing rows 2 and 4 of
    // six makes row 2 current, which was row 3 before. It is read first because the removal
    // changes the selection.
    const int first = *std::min_element(rows.begin(), rows.end());
    if (m_model.removeCases(rows)) {
        makeCurrent(first);
    }
}

// `by` is -1 for up and +1 for down. The model refuses a target outside the table, so the ends
// need no test here. A case moved into row 0 becomes the first one, whose loads setLoadCases puts
// in the fields H, M and N.
void LoadCasesEditor::moveCase(int by) {
    const int row = currentRow();
    if (m_model.moveCase(row, row + by)) {
        makeCurrent(row + by);
    }
}

void LoadCasesEditor::showRefusal(const QString& why) {
    CurrentDialogs().message(why);
}

void LoadCasesEditor::importFile() {
    const QString path = CurrentDialogs().openImportFileName(this, CurrentProjectFolder());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    const ImportFileReading reading = ReadImportFile(path);
    if (!reading.error.isEmpty()) {
        CurrentDialogs().error(reading.error);
        return;
    }
    importText(reading.text);
}

// One value goes into the current cell, anything larger through the mapping step. Empty text does
// nothing.
void LoadCasesEditor::paste() {
    const QString text = WithoutLastLineBreak(QGuiApplication::clipboard()->text());
    if (text.isEmpty()) {
        return;
    }
    const QModelIndex current = m_table->currentIndex();
    if (IsOneField(text)) {
        // One value copied: it goes into the cell, as typed.
        if (current.isValid()) {
            // Goes through the model's own checks like a typed value, so a load that is no number
            // or a name already taken is refused with its message.
            m_model.setData(current, text, Qt::EditRole);
        }
        return;
    }
    importText(text);
}

void LoadCasesEditor::importText(const QString& text) {
    const SplitImport split = SplitImportText(text);
    int columns = 0;
    for (const ImportRow& row : split.rows) {
        // The widest row decides how many columns the mapping has; shorter rows simply lack the
        // last ones.
        columns = std::max(columns, int(row.fields.size()));
    }
    if (columns == 0) {
        return;
    }
    QSettings settings(ProgramSettingsName(), ProgramSettingsName());
    const char separator = DecimalSeparator();
    // The mapping is looked up by the number of columns, so it starts from choices made for data
    // of the same shape, with the decimal separator proposed from this text.
    ImportMapping proposed =
        RememberedImportMapping(settings, columns, ProposedDecimalSeparator(split, separator));
    // The units the report's heading names come before the ones chosen last time.
    const HeadingUnits named = UnitsNamedInHeading(split.rows);
    proposed.forceUnit = named.force.value_or(proposed.forceUnit);
    proposed.momentUnit = named.moment.value_or(proposed.momentUnit);
    // The dialog gets the present cases to number unnamed rows, to count the total and to decide
    // whether replacing is ticked at first.
    LoadImportDialog dialog(split, proposed, separator, m_model.cases(), this);
    if (!CurrentDialogs().runDialog(dialog)) {
        return;
    }
    // Remembered only after the dialog is accepted: cancelling changes neither the settings nor
    // the cases.
    RememberImportMapping(settings, dialog.mapping());
    const std::vector<LoadCase> cases = withServiceCasesOffered(dialog.imported().cases);
    if (dialog.replaces()) {
        m_model.replaceCases(cases);
        makeCurrent(0);
    } else {
        // Taken before the insertion: the old row count is the row of the first appended case,
        // which then becomes current.
        const int first = m_model.rowCount();
        if (m_model.insertCases(first, cases)) {
            makeCurrent(first);
        }
    }
    // Ultimate cases of wind with no service case of wind: the soil checks would never see it.
    if (AnyUltimateCase(cases) && !AnyServiceCaseWithHorizontalLoad(m_model.cases(), separator)) {
        // The cases are already in by now, so this only warns. Ultimate cases are looked for in
        // the imported list but service cases in the whole project, so one already there with a
        // horizontal load keeps the message away.
        CurrentDialogs().message(
            QStringLiteral("Nenhum caso de serviço (ELS) tem carga horizontal: nas verificações do solo o "
                           "vento nunca chega ao terreno."));
    }
}

// Returns the list unchanged when it has no ultimate case, without asking, or when the user
// answers no. It touches neither the model nor the form.
std::vector<LoadCase> LoadCasesEditor::withServiceCasesOffered(const std::vector<LoadCase>& cases) const {
    if (!AnyUltimateCase(cases)) {
        return cases;
    }
    // The factor is the project's own limit, not a constant. With 1.4, the question offers a
    // service case in which an N of 1400 becomes 1000.
    const Extended gammaF = m_form.checkLimits().gammaF;
    const char separator = DecimalSeparator();
    const QString factor = LoadFactorText(gammaF, separator);
    // The soil is judged under service loads only: a report of design values alone would leave it unjudged.
    const QMessageBox::StandardButton answer = CurrentDialogs().confirm(
        QStringLiteral("Os dados têm casos últimos (ELU). Acrescentar, depois de cada um, um caso de serviço "
                       "(ELS) com as cargas ÷ %1 (γf do projeto)?")
            .arg(factor),
        QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? WithDerivedServiceCases(cases, gammaF, separator, separator) : cases;
}

bool LoadCasesEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste();
        // Returning true keeps the key from the table, where AnyKeyPressed can start a cell edit.
        // Other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

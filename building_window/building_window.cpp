/*
 * Shows and edits one building: its pillars in a table that sorts and filters, its caisson
 * schedule and its site values. m_building is the document; after an edit recheck derives
 * m_inputs, m_sizings and m_schedule from it, in that order, and showSchedule fills the tables and
 * the status line from the result. A sizing runs in m_job, with the command buttons and the site
 * tab disabled: pillarSized takes in the results one by one and sizingDone ends the run. m_changed
 * decides whether opening, starting or closing a building first asks to save.
 */
#include "building_window/building_window.h"
#include "platform/program_icon.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/forms.h"
#include "building_window/building_texts.h"
#include "building_window/checked_schedule.h"
#include "building_window/loads_import.h"
#include "building_window/pillar_rows.h"
#include "building_window/pillars_columns.h"
#include "building_window/pillars_model.h"
#include "building_window/projects_adding.h"
#include "building_window/schedule_output.h"
#include "building_window/schedule_sheet.h"
#include "building_window/schedule_sheet_view.h"
#include "building_window/site_tab.h"
#include "building_window/sizing_job.h"
#include "building_window/type_count_dialog.h"
#include "data_window/confirm_dialog.h"
#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "document/building/building_check.h"
#include "document/building/building_file.h"
#include "document/building/decimal_swap.h"
#include "document/building/pillar_project.h"
#include "document/number_format.h"
#include "engine/sizing_types.h"
#include "platform/dialogs.h"
#include "platform/help_window.h"

BuildingWindow::BuildingWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormObra"));
    setWindowIcon(ProgramIcon());
    auto* layout = new QVBoxLayout(this);

    // Two rows of five: the window fits an 800-pixel-wide screen with every command in sight.
    auto* buttons = new QGridLayout;
    layout->addLayout(buttons);
    const struct {
        const char* caption;
        const char* name;
        void (BuildingWindow::*click)();
    } commands[] = {
        {"&Nova", "BtnObraNova", &BuildingWindow::BtnNovaClick},
        {"&Abrir", "BtnObraAbrir", &BuildingWindow::BtnAbrirClick},
        {"&Salvar", "BtnObraSalvar", nullptr},
        {"Salvar co&mo", "BtnObraSalvarComo", nullptr},
        {"&Importar cargas…", "BtnObraImportar", &BuildingWindow::BtnImportarClick},
        {"Adicionar pro&jetos…", "BtnObraAdicionar", &BuildingWindow::BtnAdicionarClick},
        {"&Dimensionar", "BtnObraDimensionar", &BuildingWindow::BtnDimensionarClick},
        {"&Uniformizar…", "BtnObraUniformizar", &BuildingWindow::BtnUniformizarClick},
        {"Imp&rimir…", "BtnObraImprimir", &BuildingWindow::BtnImprimirClick},
        {"&Exportar…", "BtnObraExportar", &BuildingWindow::BtnExportarClick},
    };
    for (const auto& command : commands) {
        QPushButton* button = addButton(QString::fromUtf8(command.caption), command.name);
        // addButton has already appended the button, so its index is the size less one: the
        // seventh has index 6 and goes to row 1, column 1.
        const int place = int(m_commands.size()) - 1;
        buttons->addWidget(button, place / 5, place % 5);
        if (command.click != nullptr) {
            connect(button, &QPushButton::clicked, this, command.click);
        }
    }
    // These two return bool, since the save question needs to know whether the file was written,
    // so they don't fit the table's pointer type and are connected here.
    connect(findChild<QPushButton*>(QStringLiteral("BtnObraSalvar")), &QPushButton::clicked, this,
            &BuildingWindow::BtnSalvarClick);
    connect(findChild<QPushButton*>(QStringLiteral("BtnObraSalvarComo")), &QPushButton::clicked, this,
            &BuildingWindow::BtnSalvarComoClick);
    // Column 5 lies past the five used, 0 to 4, and takes the spare width, so the buttons stay
    // together on the left.
    buttons->setColumnStretch(5, 1);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("TabsObra"));
    layout->addWidget(m_tabs, 1);

    auto* pillarsPage = new QWidget;
    auto* pillarsLayout = new QVBoxLayout(pillarsPage);
    m_onlyFailing = new QCheckBox(QStringLiteral("Só os pilares que não atendem"));
    m_onlyFailing->setObjectName(QStringLiteral("CheckObraFalhas"));
    pillarsLayout->addWidget(m_onlyFailing);
    m_pillars = new PillarsModel(this);
    m_filter = new FailingPillarsFilter(this);
    m_filter->setSourceModel(m_pillars);
    m_pillarsView = new QTableView;
    m_pillarsView->setObjectName(QStringLiteral("GridPilares"));
    m_pillarsView->setModel(m_filter);
    m_pillarsView->setSortingEnabled(true);
    m_pillarsView->sortByColumn(-1, Qt::AscendingOrder);  // the building's order until a heading is clicked
    m_pillarsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double-click and Enter open the pillar; typing or F2 edits L, Tadm, the level or the caisson.
    m_pillarsView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_pillarsView->verticalHeader()->hide();
    // One line a pillar: a text its column cuts ends in "…" and is whole in its tip.
    m_pillarsView->setWordWrap(false);
    m_pillarsView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The view itself is watched for Enter, its viewport for a change of width; eventFilter tells
    // the two apart.
    m_pillarsView->installEventFilter(this);
    m_pillarsView->viewport()->installEventFilter(this);  // its width refits the columns
    pillarsLayout->addWidget(m_pillarsView);
    connect(m_pillars, &PillarsModel::cellTyped, this,
            [this](std::size_t pillar, int column, const QString& text) {
                // Shown after the edit returns to the view, which still holds the editor's index now.
                QMetaObject::invokeMethod(
                    this,
                    [this, pillar, column, text] {
                        // The lambda holds the pillar, column and text by value, because it runs
                        // after the signal's own arguments are gone.
                        setBuilding(WithPillarCell(m_building, pillar, column,
                                                   SwappedDecimal(text, DecimalSeparator())));
                    },
                    Qt::QueuedConnection);
            });
    // The column sorted by keeps room for its arrow.
    connect(m_pillarsView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { FitPillarColumns(*m_pillarsView, *m_pillars); });
    connect(m_onlyFailing, &QCheckBox::toggled, m_filter, &FailingPillarsFilter::setOnlyFailing);
    connect(m_pillarsView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The view's row counts only what the filter lets through, in the sorted order; mapped to
        // the source it is the pillar's index in m_building.
        emit pillarOpened(std::size_t(m_filter->mapToSource(index).row()));
    });
    m_tabs->addTab(pillarsPage, QStringLiteral("&Pilares"));

    m_sheet = new QTableWidget;
    m_sheet->setObjectName(QStringLiteral("GridQuadro"));
    m_sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sheet->horizontalHeader()->hide();
    m_sheet->verticalHeader()->hide();
    m_sheet->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // One line a cell: a text its column cuts ends in "…" and is whole in its tip.
    m_sheet->setWordWrap(false);
    m_sheet->viewport()->installEventFilter(this);  // its width refits the columns
    m_tabs->addTab(m_sheet, QStringLiteral("&Quadro de tubulões"));

    m_site = new SiteTab;
    m_site->setObjectName(QStringLiteral("TabTerreno"));
    connect(m_site, &SiteTab::edited, this, &BuildingWindow::siteEdited);
    m_tabs->addTab(m_site, QStringLiteral("&Terreno e regras"));

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("LabelObraSituacao"));
    m_status->setWordWrap(true);
    bottom->addWidget(m_status, 1);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("ProgressObra"));
    m_progress->setTextVisible(true);
    bottom->addWidget(m_progress, 1);
    m_cancel = new QPushButton(QStringLiteral("&Cancelar"));
    m_cancel->setObjectName(QStringLiteral("BtnObraCancelar"));
    connect(m_cancel, &QPushButton::clicked, this, &BuildingWindow::BtnCancelarClick);
    bottom->addWidget(m_cancel);
    // Hides the progress bar and Cancelar. It touches the command buttons, the site tab and both
    // of these, so it has to follow their creation.
    setSizingState(false);

    InstallHelpKey(*this, QStringLiteral("janela-obra"));
    resize(1000, 700);
    // Comes last because it fills the tables, the site tab and the status line. The window starts
    // with an empty building that has no file and no changes.
    showBuilding(Building{}, QString());
}

BuildingWindow::~BuildingWindow() = default;

// An unsaved building borrows the folder of the current project. That may be empty too, which
// besideBuilding allows for.
QString BuildingWindow::folder() const {
    return m_path.isEmpty() ? CurrentProjectFolder() : QFileInfo(m_path).absolutePath();
}

// With no folder known the bare name is returned, which leaves the place open.
QString BuildingWindow::besideBuilding(const QString& name) const {
    const QString start = folder();
    return start.isEmpty() ? name : QDir(start).filePath(name);
}

// Only the last suffix is replaced: "predio.v2.obra" suggests "predio.v2.pdf", and a building
// without a file suggests "SemNome.pdf".
QString BuildingWindow::schedulePdfName() const {
    return besideBuilding(QFileInfo(BuildingDisplayName(m_path)).completeBaseName() + QStringLiteral(".pdf"));
}

// Entering the button in m_commands is what makes setSizingState disable it during a sizing; a
// command created any other way would stay enabled.
QPushButton* BuildingWindow::addButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    m_commands.push_back(button);
    return button;
}

// Puts another document in the window, so nothing of the previous one may remain: its sizings are
// dropped, recheck gets none to carry over, and the change mark is cleared at the end. Callers ask
// about unsaved changes beforehand, as nothing is asked here.
void BuildingWindow::showBuilding(Building building, const QString& path) {
    m_building = std::move(building);
    m_path = path;
    m_sizings.clear();
    setWindowTitle(BuildingWindowTitle(m_path));
    m_site->showBuilding(m_building);
    recheck(false);
    setChanged(false);
}

// Takes an edited version of the same building: unlike showBuilding it keeps the path and title
// and marks the building changed.
void BuildingWindow::setBuilding(Building building) {
    m_building = std::move(building);
    m_site->showBuilding(m_building);
    recheck();
    setChanged(true);
}

// The flag drives the save question and the window property drives the "[*]" mark in the title, so
// both are set together.
void BuildingWindow::setChanged(bool changed) {
    m_changed = changed;
    setWindowModified(changed);
}

// Each step reads the result of the one before, so the order is fixed. With keepUnsolved the
// previous sizings are handed to the check; without it the check starts from an empty list and
// earlier outcomes are forgotten.
void BuildingWindow::recheck(bool keepUnsolved) {
    m_inputs = SizingInputsOf(m_building);
    m_sizings = CheckedSizings(m_building, m_inputs, keepUnsolved ? m_sizings : std::vector<PillarSizing>{});
    m_schedule = BuildSchedule(m_building, m_inputs, m_sizings);
    showSchedule();
}

void BuildingWindow::showSchedule() {
    m_pillars->setRows(PillarRows(m_building, m_schedule));
    // Fitted after the rows are set, since the widths depend on the new texts.
    FitPillarColumns(*m_pillarsView, *m_pillars);
    ShowScheduleSheet(*m_sheet, ScheduleSheet(m_schedule, m_building));
    // A value the file would refuse is told as soon as it is typed, not first when saving.
    const QString fault = BuildingFault(m_building);
    // A fault in the building itself hides the schedule's error; with neither, the label is
    // emptied. Whatever the label said before is overwritten on every call.
    m_status->setText(fault.isEmpty() ? m_schedule.error : fault);
}

// The site tab is not filled again here, as setBuilding would do, because the new values come from
// it.
void BuildingWindow::siteEdited() {
    m_building = m_site->appliedTo(m_building);
    // The site's values change every pillar: a "sem solução" of the last sizing no longer stands.
    recheck(false);
    setChanged(true);
}

// True means the caller may go on: nothing had changed, the file was written, or the changes were
// given up. Cancelling the question, cancelling the choice of a file name and a failed save all
// give false.
bool BuildingWindow::saveChangesIfWanted() {
    if (!m_changed) {
        return true;
    }
    switch (ConfirmDialog(SaveBuildingQuestion(m_path), DialogKind::Custom,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 0)) {
        case QMessageBox::Yes:
            return BtnSalvarClick();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

// The path, title and change mark move only once the file is written, so a failed "Salvar como"
// leaves the building tied to its former file and still marked as it was.
bool BuildingWindow::saveTo(const QString& path) {
    if (const QString error = SaveBuildingFile(path, m_building); !error.isEmpty()) {
        CurrentDialogs().error(error);
        return false;
    }
    m_path = path;
    setWindowTitle(BuildingWindowTitle(m_path));
    setChanged(false);
    return true;
}

bool BuildingWindow::BtnSalvarClick() {
    return m_path.isEmpty() ? BtnSalvarComoClick() : saveTo(m_path);
}

bool BuildingWindow::BtnSalvarComoClick() {
    const QString path = CurrentDialogs().saveFileNameOfKind(this, kBuildingFileKind,
                                                             besideBuilding(BuildingDisplayName(m_path)));
    // An empty path means no name was chosen; it counts as not saved, which stops a pending close
    // or open.
    return !path.isEmpty() && saveTo(path);
}

bool BuildingWindow::openBuilding(const QString& path) {
    if (path.isEmpty() || !saveChangesIfWanted()) {
        return false;
    }
    // Read into a separate object, so a file that can't be read never touches m_building.
    BuildingReading reading = ReadBuildingFile(path);
    if (!reading.error.isEmpty()) {
        // The open building stays as it was.
        CurrentDialogs().error(reading.error);
        return false;
    }
    showBuilding(std::move(reading.building), path);
    return true;
}

bool BuildingWindow::startBuilding(const Building& building) {
    if (!saveChangesIfWanted()) {
        return false;
    }
    showBuilding(building, QString());
    return true;
}

void BuildingWindow::BtnAbrirClick() {
    if (!saveChangesIfWanted()) {
        return;
    }
    const QString path = CurrentDialogs().openBuildingFileName(this, folder());
    if (path.isEmpty()) {
        return;
    }
    // Asked once: the prompt above already answered for the building open now.
    const bool changed = m_changed;
    // Only the flag is lowered, not the title's mark. If the file can't be opened the flag gets
    // its old value back, so changes the user declined to save are still asked about later; on
    // success showBuilding clears both.
    m_changed = false;
    if (!openBuilding(path)) {
        m_changed = changed;
    }
}

void BuildingWindow::BtnNovaClick() {
    // On the site of the project open in the data window, its values and limits, when there is one.
    Building building;
    // Without a data window the new building starts from the defaults of Building.
    if (FormDados != nullptr) {
        building = NewBuilding(FormDados->projectContents(), DecimalSeparator());
    }
    startBuilding(building);
}

void BuildingWindow::BtnImportarClick() {
    if (std::optional<ImportedLoads> imported = ImportLoads(this, m_building, folder())) {
        setBuilding(std::move(imported->building));
        // Set after setBuilding, whose showSchedule writes the same label and would wipe out the
        // import's message.
        m_status->setText(imported->said);
    }
}

void BuildingWindow::BtnAdicionarClick() {
    if (std::optional<AddedProjects> added = AddProjects(this, m_building, folder())) {
        setBuilding(std::move(added->building));
        TellOtherLimits(added->otherLimits);
    }
}

// Gives indexes into m_building.pillars: the selected rows, fixed pillars included, or with no
// selection every pillar that is not fixed. With pillars 0, 1 and 2 of which 1 is fixed, no
// selection gives 0 and 2. The list is empty when nothing is selected and all are fixed.
std::vector<std::size_t> BuildingWindow::chosenPillars() const {
    std::vector<std::size_t> chosen;
    for (const QModelIndex& index : m_pillarsView->selectionModel()->selectedRows()) {
        chosen.push_back(std::size_t(m_filter->mapToSource(index).row()));
    }
    if (chosen.empty()) {
        for (std::size_t p = 0; p < m_building.pillars.size(); ++p) {
            if (!m_building.pillars[p].geometry.fixed) {
                chosen.push_back(p);
            }
        }
    }
    // The selection comes in no promised order, and the table may be sorted by a column; sorting
    // restores the building's order, so rows 7 and 2 are sized as 2, 7.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// Sizes the chosen pillars in a job that reports back through pillarSized and sizingDone. A second
// run can't start while m_job is set, and inputs with an error are refused before any are indexed.
void BuildingWindow::BtnDimensionarClick() {
    if (m_job) {
        return;
    }
    if (!m_inputs.ok()) {
        CurrentDialogs().message(m_inputs.error);
        return;
    }
    m_jobPillars = chosenPillars();
    if (m_jobPillars.empty()) {
        return;
    }
    std::vector<SizingPillar> pillars;
    for (const std::size_t p : m_jobPillars) {
        SizingPillar pillar = m_inputs.pillars[p];
        pillar.fixed.reset();  // a fixed pillar the engineer selected is sized as asked
        pillars.push_back(std::move(pillar));
    }
    // The counter, the bar and the disabled commands are all in place before the job exists,
    // because its callbacks change them.
    m_jobDone = 0;
    m_progress->setRange(0, int(m_jobPillars.size()));
    m_progress->setValue(0);
    m_progress->setFormat(QStringLiteral("0 de %1").arg(m_jobPillars.size()));
    setSizingState(true);
    // The job numbers pillars by their place in its own list, and m_jobPillars turns that into the
    // building's index: with 2 and 7 chosen, job index 1 is pillar 7.
    m_job = std::make_unique<SizingJob>(
        std::move(pillars), m_inputs.settings,
        [this](std::size_t i, const PillarSizing& sizing) { pillarSized(m_jobPillars[i], sizing); },
        [this] { sizingDone(); }, nullptr);
}

// Takes in one result at once, so the tables grow during the run and a cancelled sizing keeps what
// was finished. The building is marked changed each time for the same reason.
void BuildingWindow::pillarSized(std::size_t pillar, const PillarSizing& sizing) {
    std::vector<PillarSizing> one(m_building.pillars.size());  // Cancelled: left as they are
    one[pillar] = sizing;
    m_building = WithSizedCaissons(std::move(m_building), one);
    // Brings the list to one entry per pillar so that the index below is in range; outcomes
    // already there are kept.
    m_sizings.resize(m_building.pillars.size());
    m_sizings[pillar] = sizing;
    m_schedule = BuildSchedule(m_building, m_inputs, m_sizings);
    showSchedule();
    setChanged(true);
    // Counted before the text is made, so the third of 60 pillars to finish reads "3 de 60",
    // whatever its place in the building.
    ++m_jobDone;
    m_progress->setValue(int(m_jobDone));
    m_progress->setFormat(
        SizingProgressText(m_building.pillars[pillar].name, m_jobDone, m_jobPillars.size()));
}

// The site tab was not refreshed pillar by pillar, so it gets the sized building here. The signal
// goes out last: when it ends the loop in stopSizing, m_job is already empty and the commands are
// enabled.
void BuildingWindow::sizingDone() {
    m_job.reset();
    setSizingState(false);
    m_site->showBuilding(m_building);
    emit sizingFinished();
}

// Only asks the job to stop. m_job stays set and the commands stay disabled until sizingDone runs.
void BuildingWindow::BtnCancelarClick() {
    if (m_job) {
        m_job->cancel();
    }
}

// Waits in a nested event loop, so the job's end is handled before the caller goes on. The
// connection is made before cancelling so that the signal can't be missed.
void BuildingWindow::stopSizing() {
    if (!m_job) {
        return;
    }
    // Each pillar finished is delivered before the end is, so the loop ends with all of them taken.
    QEventLoop untilDone;
    connect(this, &BuildingWindow::sizingFinished, &untilDone, &QEventLoop::quit);
    m_job->cancel();
    untilDone.exec();
}

void BuildingWindow::setSizingState(bool running) {
    // While the cores size, the building holds still: only Cancelar answers.
    for (QPushButton* button : m_commands) {
        button->setEnabled(!running);
    }
    m_site->setEnabled(!running);
    m_progress->setVisible(running);
    m_cancel->setVisible(running);
}

void BuildingWindow::BtnUniformizarClick() {
    if (!m_inputs.ok() || m_job) {
        return;
    }
    const std::optional<int> types = AskMaximumTypes(this, int(m_schedule.types.size()));
    if (!types) {
        return;
    }
    const Uniformising uniformising =
        UniformiseTypes(m_inputs.pillars, m_sizings, std::size_t(*types), m_inputs.settings);
    // The limit may be out of reach, and the result is still applied: asked for 3 types with 5
    // left, the message gives both numbers and the building takes the 5.
    if (uniformising.typeCount > std::size_t(*types)) {
        CurrentDialogs().message(QStringLiteral("Não foi possível reduzir a %1 tipos: restam %2")
                                     .arg(*types)
                                     .arg(uniformising.typeCount));
    }
    // Worked on a copy, so m_sizings itself keeps the Fixed status. WithSizedCaissons leaves a
    // pillar marked Cancelled as it is.
    std::vector<PillarSizing> written = m_sizings;
    for (PillarSizing& sizing : written) {
        if (sizing.status == SizingStatus::Fixed) {
            sizing.status = SizingStatus::Cancelled;  // the engineer's caisson is not rewritten
        }
    }
    setBuilding(WithSizedCaissons(m_building, written, &uniformising));
}

void BuildingWindow::BtnImprimirClick() {
    PrintSchedule(this, m_schedule, m_building, schedulePdfName());
}

void BuildingWindow::BtnExportarClick() {
    ExportSchedule(this, m_schedule, m_building, schedulePdfName());
}

void BuildingWindow::closeEvent(QCloseEvent* event) {
    if (mayClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Decides whether the building may leave the window, settling in turn the running sizing, the
// unsaved changes and the open pillar. A false return keeps the building open, though a sizing
// already stopped is not resumed.
bool BuildingWindow::mayClose(bool askForPillar) {
    if (m_job) {
        if (CurrentDialogs().confirm(StopSizingQuestion(), QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes) {
            return false;
        }
        stopSizing();  // the pillars done are kept, and the save question below covers them
    }
    // A pillar of this building open in the data window goes with it: one question for both.
    const bool pillarOpen = FormDados != nullptr && FormDados->holdsPillar();
    if (askForPillar && pillarOpen && DataChanged) {
        switch (ConfirmDialog(SaveBuildingQuestion(m_path), DialogKind::Custom,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 0)) {
            case QMessageBox::Yes:
                // The pillar goes back into the building first, so the file includes its edits. If
                // that fails nothing is saved, and if the save fails the window stays open.
                if (!FormDados->returnPillar() || !BtnSalvarClick()) {
                    return false;
                }
                break;
            case QMessageBox::No:
                break;
            default:
                return false;
        }
    } else if (!saveChangesIfWanted()) {
        return false;
    }
    if (pillarOpen) {
        // Reached only once the close is agreed, so a cancelled question leaves the pillar open in
        // the data window.
        FormDados->ClearProject();
    }
    return true;
}

// Resizes are passed on after the columns are fitted; only an Enter that opens a pillar is
// swallowed, so the table doesn't act on it too.
bool BuildingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pillarsView->viewport() && event->type() == QEvent::Resize) {
        FitPillarColumns(*m_pillarsView, *m_pillars);
    }
    // The pillars table is watched before the schedule table is created, so events can arrive
    // while m_sheet is still null.
    if (m_sheet != nullptr && watched == m_sheet->viewport() && event->type() == QEvent::Resize) {
        FitScheduleSheet(*m_sheet);
    }
    if (watched == m_pillarsView && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
            m_pillarsView->currentIndex().isValid()) {
            emit pillarOpened(std::size_t(m_filter->mapToSource(m_pillarsView->currentIndex()).row()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

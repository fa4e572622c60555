#include "results_window/form_res.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "app/forms.h"
#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "document/diagrams/diagram_geometry.h"
#include "document/project/project_file.h"
#include "platform/dialogs.h"
#include "platform/help_window.h"
#include "platform/keys.h"
#include "platform/one_line_edit.h"
#include "platform/screen.h"
#include "platform/screen_fit.h"
#include "results_window/case_selector.h"
#include "results_window/checks_tab.h"
#include "results_window/column_sizer.h"
#include "results_window/envelope_view.h"
#include "results_window/frozen_headers.h"
#include "results_window/grid_cell_delegate.h"
#include "results_window/grid_copy.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "results_window/study_tab.h"
#include "results_window/workbook_export.h"
#include "ui_form_res.h"

namespace {

const QColor kTipColour(255, 255, 225);
const QColor kGridGrey(180, 186, 177);
const QColor kLightGrey(208, 208, 208);
const QColor kSilver(192, 192, 192);

void SetColumnWidths(QTableView& view, std::initializer_list<int> widths) {
    int column = 0;
    for (int width : widths) {
        view.setColumnWidth(column++, width);
    }
}

}  // namespace

TFormRes::TFormRes(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::TFormRes>()),
      m_gridEsf(new StringGridModel(5, 5, this)),
      m_gridValNot(new StringGridModel(4, 15, this)),
      m_gridRecal(new StringGridModel(2, 4, this)) {
    m_ui->setupUi(this);
    // FormCreate: the scan resolution before any scan can run, the fixed texts of the dimension grid;
    // the layout fitted to the screen waits for the first show (buildForScreen).
    ScanSteps = 1000;
    setupGrids();
    setupDiagrams();
    setupLoadCases();

    connect(m_ui->BtnCalc, &QPushButton::clicked, this, &TFormRes::BtnCalcClick);
    connect(m_ui->BtnCalcInd, &QPushButton::clicked, this, &TFormRes::BtnCalcIndClick);
    connect(m_ui->BtnRecal, &QPushButton::clicked, this, &TFormRes::BtnRecalClick);
    connect(m_ui->BitBtnVolta, &QPushButton::clicked, this, &TFormRes::BitBtnVoltaClick);
    connect(m_ui->BitBtnFim, &QPushButton::clicked, this, &TFormRes::BitBtnFimClick);
    connect(m_ui->BitBtnImpress, &QPushButton::clicked, this, &TFormRes::BitBtnImpressClick);
    connect(m_ui->BtnVoltaG, &QPushButton::clicked, this, &TFormRes::BitBtnVoltaClick);
    connect(m_ui->BtnFimG, &QPushButton::clicked, this, &TFormRes::BitBtnFimClick);
    connect(m_ui->EditY, &QLineEdit::textChanged, this, &TFormRes::EditYChange);
    connect(m_ui->EditY, &QLineEdit::returnPressed, this, &TFormRes::BtnCalcIndClick);
    for (QLineEdit* edit : {m_ui->EditNumSec, m_ui->EditTadm}) {
        edit->installEventFilter(this);
        edit->setMaxLength(kUnlimitedText);  // a project text has no length limit
        KeepOnOneLine(*edit);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditNumSecChange(edit); });
    }
    connect(m_ui->PageControlRes, &QTabWidget::currentChanged, this, [this](int) {
        if (m_ui->PageControlRes->currentWidget() == m_ui->TabSheetGraf) {
            TabSheetGrafShow();
        }
    });
    InstallHelpKey(*this);
}

TFormRes::~TFormRes() = default;

bool TFormRes::event(QEvent* event) {
    if (event->type() == QEvent::PolishRequest && !m_builtForScreen) {
        // Every new widget asks to be polished at the first event loop, which the start runs: the window
        // is polished when it is first shown instead.
        return true;
    }
    if (event->type() == QEvent::Polish) {
        // Showing the window polishes it first, before the window state, the native window or the
        // layout are touched: the last moment to lay it out as it would have been laid out when made.
        buildForScreen();
    }
    return QWidget::event(event);
}

// The window is made at start but first shown only after an analysis: the grids' fixed parts, the
// layout fitted to the screen and the study cost the start a good part of its time and memory (their
// fonts, their texts measured) for nothing on screen. They are made here, once, in the order they always
// had.
void TFormRes::buildForScreen() {
    if (m_builtForScreen) {
        return;
    }
    m_builtForScreen = true;
    freezeGrids();
    ScreenFit(*this, ScreenSize(), {m_ui->PanelVerusoRes, m_ui->PanelVerAutorRes});
    // The design study, after "Gráficos"; its own layout sizes it, so the fit leaves it alone. Its table
    // and chart cost more still: an empty page keeps its place, disabled as the study is while the data
    // do not solve, until the window is first shown.
    m_studyPlaceholder = new QWidget;
    m_ui->PageControlRes->setTabEnabled(
        m_ui->PageControlRes->addTab(m_studyPlaceholder, QStringLiteral("Estudo")), false);
    // The design checks after the study; they read the allowable stress and the project's limits.
    m_checksTab = new ChecksTab(*m_ui->EditTadm, *FormDados, nullptr);
    m_checksTab->setSolved(m_checksSolved);
    showChecksOfChoice();
    m_ui->PageControlRes->addTab(m_checksTab, QStringLiteral("Verificações"));
    // Its table, as every table of the window, passes Tab on to the next control ("Limites...").
    for (QAbstractItemView* table : m_checksTab->findChildren<QAbstractItemView*>()) {
        table->setTabKeyNavigation(false);
    }
}

ChecksTab& TFormRes::checksTab() {
    buildForScreen();
    return *m_checksTab;
}

void TFormRes::setChecksSolved(bool solved) {
    m_checksSolved = solved;
    if (m_checksTab != nullptr) {
        m_checksTab->setSolved(solved);
    }
}

StudyTab& TFormRes::studyTab() {
    buildForScreen();
    if (m_studyTab == nullptr) {
        QTabWidget& tabs = *m_ui->PageControlRes;
        const bool wasCurrent = tabs.currentWidget() == m_studyPlaceholder;
        const int place = tabs.indexOf(m_studyPlaceholder);
        tabs.removeTab(place);
        delete m_studyPlaceholder;
        m_studyPlaceholder = nullptr;
        m_studyTab = new StudyTab(tabs, FormDados, *m_ui->EditTadm);  // added last: back where the page was
        tabs.tabBar()->moveTab(tabs.indexOf(m_studyTab), place);
        if (wasCurrent) {
            tabs.setCurrentWidget(m_studyTab);
        }
    }
    return *m_studyTab;
}

void TFormRes::showEvent(QShowEvent* event) {
    studyTab();
    QWidget::showEvent(event);
}

void TFormRes::setupGrids() {
    struct Grid {
        QTableView* view;
        StringGridModel* model;
        QColor cells, fixed;
    } grids[] = {{m_ui->StringGridEsf, m_gridEsf, kTipColour, kGridGrey},
                 {m_ui->StringGridValNot, m_gridValNot, kTipColour, kGridGrey},
                 {m_ui->StringGridRecal, m_gridRecal, kLightGrey, kSilver}};
    for (const Grid& g : grids) {
        g.model->setColours(g.cells, g.fixed);
        g.view->setModel(g.model);
        g.view->horizontalHeader()->hide();
        g.view->verticalHeader()->hide();
        g.view->setTabKeyNavigation(false);  // Tab passes on to the next control, as in the other fields
        // Before the dimension grid opens its editors, so they come from the grid's own delegate.
        InstallCellDrawing(*g.view,
                           g.view == m_ui->StringGridRecal ? GridKind::Editable : GridKind::ReadOnly);
    }
    SetColumnWidths(*m_ui->StringGridEsf, {45, 57, 159, 134, 149});
    SetColumnWidths(*m_ui->StringGridValNot, {234, 92, 109, 312});
    SetColumnWidths(*m_ui->StringGridRecal, {63, 63});
    m_ui->StringGridRecal->verticalHeader()->setDefaultSectionSize(24);

    m_gridRecal->setEditableColumn(1);
    m_gridRecal->setCell(0, 0, QStringLiteral("ÍTEM"));
    m_gridRecal->setCell(1, 0, QStringLiteral("VALOR"));
    m_gridRecal->setCell(0, 1, QStringLiteral("Df( m )"));
    m_gridRecal->setCell(0, 2, QStringLiteral("Db( m )"));
    m_gridRecal->setCell(0, 3, QStringLiteral("L( m )"));
    // Only the three value cells take keys: the grid itself takes no focus, so a typed character always
    // lands in a cell's editor (and a fixed cell is never the one being typed into).
    m_ui->StringGridRecal->setFocusPolicy(Qt::NoFocus);
    for (int row = 1; row <= 3; ++row) {
        const QModelIndex cell = m_gridRecal->index(row, 1);
        m_ui->StringGridRecal->openPersistentEditor(cell);  // the in-place editor is always shown
        if (auto* editor = qobject_cast<QLineEdit*>(m_ui->StringGridRecal->indexWidget(cell))) {
            editor->installEventFilter(this);
            // An edit without a key (an input method, a paste from the menu, a drop, undo) makes the
            // shown results stale just as a typed key does.
            connect(editor, &QLineEdit::textEdited, this, &TFormRes::StringGridRecalKeyPress);
        }
    }
}

// The grids' parts that only a shown window needs.
void TFormRes::freezeGrids() {
    // The headings and the first column stay in sight while the long tables scroll; the dimension
    // grid never scrolls.
    FreezeFixedCells(*m_ui->StringGridEsf);
    const FrozenHeaders& notableFixed = FreezeFixedCells(*m_ui->StringGridValNot);
    // The user may drag its column widths, also in the fixed row and column.
    new ColumnSizer(*m_ui->StringGridValNot);
    for (FixedCellsView* part : notableFixed.parts()) {
        new ColumnSizer(*part);
    }
    // Copying to a spreadsheet; the section table also saves itself as CSV.
    new GridCopy(*m_ui->StringGridEsf, true);
    new GridCopy(*m_ui->StringGridValNot, false);
    new GridCopy(*m_ui->StringGridRecal, false);
    // Beside "Copiar": the whole project as a workbook.
    for (QTableView* grid : {m_ui->StringGridEsf, m_ui->StringGridValNot, m_ui->StringGridRecal}) {
        new WorkbookExport(*grid);
    }
}

QWidget* TFormRes::projectFieldContainer() const {
    return m_ui->TabSheetRes;
}
QLineEdit* TFormRes::sectionCountEdit() const {
    return m_ui->EditNumSec;
}
QLineEdit* TFormRes::allowableStressEdit() const {
    return m_ui->EditTadm;
}

void TFormRes::setResultControlsEnabled(bool enabled) {
    m_ui->BtnCalc->setEnabled(enabled);
    m_ui->PaintBoxM->setEnabled(enabled);
    m_ui->PaintBoxV->setEnabled(enabled);
    m_ui->PaintBoxT->setEnabled(enabled);
}

void TFormRes::showShortCaisson(const QString& df, const QString& db, const QString& l) {
    SolutionValid = true;
    setChecksSolved(true);
    setResultControlsEnabled(true);
    bringToFront();
    m_gridRecal->setCell(1, 1, df);
    m_gridRecal->setCell(1, 2, db);
    m_gridRecal->setCell(1, 3, l);
    redrawDiagrams();
    if (!m_ui->EditNumSec->text().isEmpty()) {
        showValues(false);
        // Closing a message of the fill must not leave the data window on top.
        bringToFront();
    }
    showChosenView();
}

void TFormRes::bringToFront() {
    SetWorkingWindow(this);
    showMaximized();
    raise();
    activateWindow();
}

void TFormRes::showNotShortCaisson() {
    m_notShortNoticed = false;  // the diagrams may say once that this new solution is not short
    setChecksSolved(true);      // the checks say it is not short, with what the base gives
    clearReadouts();
    m_gridEsf->clearOutsideFixed();
    m_gridValNot->clearOutsideFixed();
    m_ui->EditM->clear();
    m_ui->EditV->clear();
    m_ui->EditT->clear();
    m_ui->StaticTextVol->setText(QStringLiteral("Volume Enterrado do Tubulão ="));
    showChosenView();
    repaintDiagrams();  // what the boxes show must follow at once, as the paper would
}

void TFormRes::showSolveFailure() {
    SolutionValid = false;
    setChecksSolved(false);
    clearReadouts();
    setResultControlsEnabled(false);
    m_gridValNot->clearAll();
    m_gridEsf->clearAll();
    showChosenView();
    repaintDiagrams();
}

void TFormRes::clearForNewProject() {
    for (QLineEdit* edit :
         {m_ui->EditNumSec, m_ui->EditTadm, m_ui->EditY, m_ui->EditM, m_ui->EditV, m_ui->EditT}) {
        edit->clear();
    }
    m_gridEsf->clearAll();
    m_gridValNot->clearAll();
    setChecksSolved(false);
    // The cases solved belong to the project now gone.
    m_cases.clear();
    m_caseResults.clear();
    m_caseLoads.clear();
    m_casesScanned = false;
    m_envelope = {};
    m_caseSelector->setItems({});
    showChosenView();
}

void TFormRes::BtnRecalClick() {
    FormDados->setDimensionTexts(m_gridRecal->cell(1, 1), m_gridRecal->cell(1, 2), m_gridRecal->cell(1, 3));
    FormDados->BitBtnAvancarClick();
}

void TFormRes::BitBtnVoltaClick() {
    SetWorkingWindow(FormDados);
    FormDados->show();
    FormDados->raise();
    FormDados->activateWindow();
}

void TFormRes::BitBtnFimClick() {
    SetWorkingWindow(FormDados);
    hide();
    FormDados->close();
}

void TFormRes::EditYChange() {
    m_ui->EditM->clear();
    m_ui->EditV->clear();
    m_ui->EditT->clear();
}

void TFormRes::StringGridRecalKeyPress() {
    // A changed dimension makes every shown result stale until the next successful analysis.
    DataChanged = true;
    m_gridValNot->clearAll();
    m_gridEsf->clearAll();
    m_ui->StaticTextVol->clear();
    m_envelopeView->clear();
    m_casesStale = true;
    SolutionValid = false;
    setChecksSolved(false);
    setResultControlsEnabled(false);
    repaintDiagrams();
}

void TFormRes::EditNumSecChange(QObject* sender) {
    DataChanged = true;
    if (sender == m_ui->EditTadm) {
        m_gridValNot->clearAll();
        fillEnvelope();  // its verdicts on the stress at a follow the allowable stress typed
    } else if (sender == m_ui->EditNumSec) {
        m_gridEsf->clearAll();
    }
}

bool TFormRes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == m_ui->EditNumSec || watched == m_ui->EditTadm) {
            // Every typed character counts, also one that leaves the text as it was (such as Enter).
            if (TypesACharacter(key)) {
                EditNumSecChange(watched);
            }
        } else if (TypesACharacter(key)) {
            StringGridRecalKeyPress();  // one of the dimension grid's editors
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormRes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitToClientArea(*this);
}

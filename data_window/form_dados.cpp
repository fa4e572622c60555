#include "data_window/form_dados.h"
#include "platform/program_icon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <array>
#include <string>

#include "app/forms.h"
#include "data_window/confirm_dialog.h"
#include "data_window/document_state.h"
#include "data_window/load_cases_editor.h"
#include "data_window/reference_values.h"
#include "document/messages.h"
#include "document/number_format.h"
#include "document/output/file_writing.h"
#include "document/project/load_numbers.h"
#include "document/project/project_contents.h"
#include "document/project/project_file.h"
#include "document/project/project_reading.h"
#include "engine/caisson.h"
#include "platform/dialogs.h"
#include "platform/help_window.h"
#include "platform/keys.h"
#include "platform/one_line_edit.h"
#include "platform/screen.h"
#include "platform/screen_fit.h"
#include "results_window/form_res.h"
#include "ui_form_dados.h"

namespace {

const QString kTitle = QStringLiteral("TUBULÃO CURTO");
const QString kHintValues = QStringLiteral("CLIQUE NO BOTÃO VALORES");

// The start-up warning; its lines are separated by a lone carriage return.
const QString kStartupWarning = QStringLiteral(
    "ATENÇÃO :\r"
    "\r"
    "1 - Este Aplicativo É Apresentado Em Tela Cheia E A\r"
    "     Resolução De Vídeo Recomendada É 800x600;\r"
    "\r"
    "2 - Os Valores E As Interpretações Dos Resultados\r"
    "     Gerados São De Inteira Responsabilidade Dos\r"
    "     Usuários Deste Aplicativo.");

const QString kAskSaveChanges = QStringLiteral("Deseja Salvar As Modificações?...");
const QString kAskSaveOnClose = QStringLiteral("Deseja Salvar Modificações?...");
// "Salvar" while a building's pillar is shown: Sim returns it, Não saves a project of its own.
const QString kAskReturnPillar =
    QStringLiteral("Devolver o pilar %1 à obra?...\r\r(Não: salvar como projeto)");

struct FieldGroup {
    QWidget* container;
    int lastTag;
};

QList<QLineEdit*> TaggedEdits(const FieldGroup& group) {
    QList<QLineEdit*> edits;
    for (QObject* child : group.container->children()) {
        auto* edit = qobject_cast<QLineEdit*>(child);
        if (edit == nullptr) {
            continue;
        }
        bool isNumber = false;
        const int tag = edit->property("Tag").toInt(&isNumber);
        if (isNumber && tag >= 1 && tag <= group.lastTag) {
            edits.append(edit);
        }
    }
    return edits;
}

// The caption of a field's label in its own window, by which the user knows the field.
QString FieldCaption(const QLineEdit& field) {
    const auto* label =
        field.window()->findChild<QLabel*>(field.objectName().replace(0, 4, QStringLiteral("Label")));
    return label ? label->text() : field.objectName();
}

}  // namespace

TFormDados::TFormDados(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TFormDados>()) {
    m_ui->setupUi(this);
    // The designed restored window is smaller than the layout, which it clips; it is shown maximised.
    setGeometry(228, 148, 492, 363);
    setWindowIcon(ProgramIcon());
    m_ui->RichEditVal->setPlainText(ReferenceValuesText());
    addBuildingButton();
    FormCreate();

    for (QLineEdit* edit : dataFields()) {
        edit->installEventFilter(this);
        edit->setMaxLength(kUnlimitedText);  // a project text has no length limit
        KeepOnOneLine(*edit);
        // Every change a person makes counts, also those that come without a key: a dead key or an
        // input method, a paste or cut from the menu, the middle button, a drop, undo and redo.
        connect(edit, &QLineEdit::textEdited, this, [] { DataChanged = true; });
    }
    connect(m_ui->BitBtnVal, &QPushButton::clicked, this, &TFormDados::BitBtnValClick);
    connect(m_ui->BitBtnSave, &QPushButton::clicked, this, &TFormDados::BitBtnSaveClick);
    connect(m_ui->BitBtnOpen, &QPushButton::clicked, this, &TFormDados::BitBtnOpenClick);
    connect(m_ui->BitBtnNovo, &QPushButton::clicked, this, &TFormDados::BitBtnNovoClick);
    connect(m_ui->BitBtnAvancar, &QPushButton::clicked, this, &TFormDados::BitBtnAvancarClick);
    connect(m_ui->BitBtnFim, &QPushButton::clicked, this, &TFormDados::BitBtnFimClick);
    connect(m_ui->BtnImpFig, &QPushButton::clicked, this, &TFormDados::BtnImpFigClick);
    connect(m_ui->BitBtnCasos, &QPushButton::clicked, this, &TFormDados::BitBtnCasosClick);
    // The fields H, M and N are the first case's loads.
    for (QLineEdit* load : {m_ui->EditH, m_ui->EditM, m_ui->EditN}) {
        connect(load, &QLineEdit::textChanged, this, [this] {
            if (!m_settingCases) {
                emit loadCasesChanged();
            }
        });
    }
    connect(this, &TFormDados::loadCasesChanged, this, &TFormDados::showCaseCount);
    InstallHelpKey(*this);
    m_ui->EditKa->setFocus();
    SetWorkingWindow(this);
}

TFormDados::~TFormDados() = default;

void TFormDados::addBuildingButton() {
    // Under "Salvar", in the look of the project's buttons, before the window is fitted to the screen.
    const QPushButton* save = m_ui->BitBtnSave;
    auto* button = new QPushButton(QStringLiteral("Nova &obra..."), save->parentWidget());
    button->setObjectName(QStringLiteral("BitBtnNovaObra"));
    button->setFont(save->font());
    button->setPalette(save->palette());
    button->setFocusPolicy(save->focusPolicy());
    button->setGeometry(save->geometry().translated(0, save->y() - m_ui->BitBtnNovo->y()));
    button->setToolTip(QStringLiteral("Uma obra no terreno deste projeto, na janela da obra"));
    connect(button, &QPushButton::clicked, this, [] { StartBuildingWindow(); });
}

void TFormDados::FormCreate() {
    CurrentDialogs().message(kStartupWarning);
    ScreenFit(*this, ScreenSize(), {m_ui->PanelVeruso, m_ui->PanelVerAutor});
    m_ui->ImageTub->loadResource(QStringLiteral("TubFig"));
}

QList<QLineEdit*> TFormDados::dataFields() const {
    QList<QLineEdit*> fields;
    for (const FieldGroup& group : {FieldGroup{m_ui->GroupBoxFis, 9}, FieldGroup{m_ui->GroupBoxGeom, 9},
                                    FieldGroup{m_ui->GroupBoxIdent, 3}}) {
        fields += TaggedEdits(group);
    }
    return fields;
}

QList<QLineEdit*> TFormDados::ProjectFields() const {
    QList<QLineEdit*> fields = dataFields();
    if (FormRes != nullptr) {
        fields += TaggedEdits({FormRes->projectFieldContainer(), 2});
    }
    return fields;
}

void TFormDados::setCaptions(const QString& caption) {
    setWindowTitle(caption);
    if (FormRes != nullptr) {
        FormRes->setWindowTitle(caption);
    }
}

bool TFormDados::SaveProjectFile(const QString& path) {
    const QList<QLineEdit*> fields = ProjectFields();
    for (const QLineEdit* field : fields) {
        if (HasLineBreak(field->text())) {
            // A line break would split the text over two lines and shift every later field.
            CurrentDialogs().error(QStringLiteral("O campo \"%1\" contém uma quebra de linha, que o arquivo "
                                                  "de projeto não pode guardar. Nada foi gravado.")
                                       .arg(FieldCaption(*field)));
            return false;
        }
    }
    const EncodedProjectContents encoded = EncodeProjectContents(projectContents());
    if (encoded.unencodableField >= 0) {
        // Windows-1252 would store another character in its place: refuse rather than alter the text.
        const QString name = FieldCaption(*fields[encoded.unencodableField]);
        CurrentDialogs().error(
            QStringLiteral("O campo \"%1\" contém o caractere \"%2\" (U+%3), que o arquivo "
                           "de projeto não pode guardar. Nada foi gravado.")
                .arg(name, QString(encoded.unencodableChar))
                .arg(encoded.unencodableChar.unicode(), 4, 16, QLatin1Char('0')));
        return false;
    }
    if (!encoded.blockError.isEmpty()) {
        CurrentDialogs().error(encoded.blockError);
        return false;
    }
    // The first case's loads are the fields H, M and N, kept as typed like every field; a further case
    // lives only in the cases' editor, which takes nothing but numbers, so one that is not came from a
    // new row left empty or a file edited by hand: named, so the user finds it.
    if (const std::optional<UnreadableLoad> unreadable =
            FirstUnreadableLoad(loadCases(), 1, DecimalSeparator())) {
        CurrentDialogs().error(unreadable->why + QStringLiteral(" Nada foi gravado."));
        return false;
    }
    // A failure leaves the earlier file intact.
    if (const QString failure = WriteWholeFile(path, encoded.bytes); !failure.isEmpty()) {
        CurrentDialogs().error(failure);
        return false;
    }
    CurrentFileName = path;
    setCaptions(kTitle + QStringLiteral(" - ") + path);
    DataChanged = false;
    m_returnPillar = nullptr;  // a project of its own now
    return true;
}

bool TFormDados::ShowPillar(const ProjectContents& contents, const QString& name, const QString& title,
                            std::function<bool(const ProjectContents&)> returnPillar) {
    if (!SaveChangesIfWanted(kAskSaveChanges)) {
        return false;
    }
    ShowProject(contents, QString());
    CurrentFileName.clear();
    m_pillarName = name;
    m_returnPillar = std::move(returnPillar);
    setCaptions(title);
    return true;
}

bool TFormDados::returnPillar() {
    if (!m_returnPillar(projectContents())) {
        return false;
    }
    DataChanged = false;
    return true;
}

bool TFormDados::LoadProjectFile(const QString& path) {
    const ProjectReading reading = ReadProjectFile(path);
    if (!reading.error.isEmpty()) {
        CurrentDialogs().error(reading.error);
        return false;
    }
    ShowProject(reading.contents, path);
    m_returnPillar = nullptr;
    return true;
}

void TFormDados::ShowProject(const ProjectContents& contents, const QString& path) {
    const QList<QLineEdit*> fields = ProjectFields();
    {
        const QScopedValueRollback settingCases(m_settingCases, true);  // announced once, below
        for (int i = 0; i < fields.size() && i < contents.texts.size(); ++i) {
            fields[i]->setText(contents.texts[i]);
        }
    }
    m_loadCases = contents.cases.empty() ? std::vector<LoadCase>{LoadCase{}} : contents.cases;
    m_checkLimits = contents.checks;
    emit checkLimitsChanged();
    CurrentFileName = path;
    setCaptions(kTitle + QStringLiteral(" - ") + path);
    DataChanged = false;
    emit loadCasesChanged();
}

std::vector<LoadCase> TFormDados::loadCases() const {
    std::vector<LoadCase> cases = m_loadCases;
    cases.front().h = m_ui->EditH->text();
    cases.front().m = m_ui->EditM->text();
    cases.front().n = m_ui->EditN->text();
    return cases;
}

void TFormDados::setLoadCases(const std::vector<LoadCase>& cases) {
    if (cases.empty()) {
        return;  // a project always has its first case
    }
    // `cases` may be a listener's own list, which the announcements below change: copied first.
    m_loadCases = cases;
    const LoadCase first = m_loadCases.front();
    {
        // The three fields change as one edit, announced once.
        const QScopedValueRollback settingCases(m_settingCases, true);
        m_ui->EditH->setText(first.h);
        m_ui->EditM->setText(first.m);
        m_ui->EditN->setText(first.n);
    }
    DataChanged = true;
    emit loadCasesChanged();
}

void TFormDados::setCheckLimits(const CheckLimits& limits) {
    if (limits == m_checkLimits) {
        return;
    }
    m_checkLimits = limits;
    DataChanged = true;
    emit checkLimitsChanged();
}

ProjectContents TFormDados::projectContents() const {
    ProjectContents contents;
    for (const QLineEdit* field : ProjectFields()) {
        contents.texts.append(field->text());
    }
    contents.cases = loadCases();
    contents.checks = m_checkLimits;
    return contents;
}

void TFormDados::ClearProject() {
    {
        const QScopedValueRollback settingCases(m_settingCases, true);  // announced once, below
        for (QLineEdit* field : dataFields()) {
            field->clear();
        }
    }
    m_loadCases = {LoadCase{}};
    m_checkLimits = {};
    m_returnPillar = nullptr;
    emit checkLimitsChanged();
    setWindowTitle(kTitle + QStringLiteral(" - SemNome.vrd"));
    CurrentFileName.clear();
    if (FormRes != nullptr) {
        FormRes->setWindowTitle(windowTitle());
        FormRes->clearForNewProject();
    }
    DataChanged = false;
    emit loadCasesChanged();
}

bool TFormDados::SaveChangesIfWanted(const QString& question) {
    if (!DataChanged) {
        return true;
    }
    switch (ConfirmDialog(question, DialogKind::Custom,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 0)) {
        case QMessageBox::Yes:
            return SaveBeforeDiscard();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

bool TFormDados::SaveBeforeDiscard() {
    // The user asked to keep the changes: a cancelled or failed save stops the pending command.
    if (m_returnPillar) {
        return returnPillar();
    }
    if (!CurrentFileName.isEmpty()) {
        return SaveProjectFile(CurrentFileName);
    }
    return BitBtnSaveClick();
}

bool TFormDados::BitBtnSaveClick() {
    if (m_returnPillar) {
        switch (ConfirmDialog(kAskReturnPillar.arg(m_pillarName), DialogKind::Custom,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 0)) {
            case QMessageBox::Yes:
                return returnPillar();
            case QMessageBox::No:
                break;  // saved as a project of its own
            default:
                return false;
        }
    }
    const QString path = CurrentDialogs().saveFileName(this, CurrentProjectFolder());
    if (path.isEmpty()) {
        return false;
    }
    return SaveProjectFile(path);
}

void TFormDados::BitBtnOpenClick() {
    if (!SaveChangesIfWanted(kAskSaveChanges)) {
        return;
    }
    openChosenFile(CurrentDialogs().openFileName(this, CurrentProjectFolder()));
}

void TFormDados::OpenProject(const QString& path) {
    if (IsBuildingPath(path)) {
        OpenBuildingWindow(path);  // the project stays as it is: no question about it
        return;
    }
    if (!SaveChangesIfWanted(kAskSaveChanges)) {
        return;
    }
    openChosenFile(path);
}

void TFormDados::openChosenFile(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    if (IsBuildingPath(path)) {
        OpenBuildingWindow(path);
        return;
    }
    LoadProjectFile(path);
}

void TFormDados::BitBtnNovoClick() {
    if (!SaveChangesIfWanted(kAskSaveChanges)) {
        return;
    }
    ClearProject();
    m_ui->EditKa->setFocus();
}

void TFormDados::closeEvent(QCloseEvent* event) {
    // FormClose: the main window closes only past the save prompt, and its closing ends the program.
    // The building window's changes are asked for too: its closing ends with the program's.
    if (!SaveChangesIfWanted(kAskSaveOnClose) || !CloseBuildingWindow()) {
        event->ignore();
        return;
    }
    event->accept();
    if (FormRes != nullptr) {
        FormRes->hide();
    }
    QCoreApplication::quit();
}

void TFormDados::BitBtnFimClick() {
    close();
}

void TFormDados::BitBtnCasosClick() {
    if (m_casesEditor == nullptr) {
        m_casesEditor = new LoadCasesEditor(*this);
    }
    m_casesEditor->show();
    m_casesEditor->raise();
    m_casesEditor->activateWindow();
}

void TFormDados::showCaseCount() {
    const std::size_t count = m_loadCases.size();
    m_ui->BitBtnCasos->setText(count > 1 ? QStringLiteral("&Casos (%1)...").arg(count)
                                         : QStringLiteral("&Casos de carga..."));
}

void TFormDados::BitBtnValClick() {
    const bool showTables = !m_ui->RichEditVal->isVisible();
    m_ui->RichEditVal->setVisible(showTables);
    // Alt+G and Alt+V: the captions read "Figura" and "Valores", the letter underlined.
    m_ui->BitBtnVal->setText(showTables ? QStringLiteral("Fi&gura") : QStringLiteral("&Valores"));
    const QString hint = showTables ? QString() : kHintValues;
    for (QLineEdit* edit : TaggedEdits({m_ui->GroupBoxFis, 9})) {
        edit->setToolTip(hint);
    }
}

void TFormDados::setDimensionTexts(const QString& df, const QString& db, const QString& l) {
    // The fields free the texts of line breaks themselves.
    m_ui->EditDf->setText(df);
    m_ui->EditDb->setText(db);
    m_ui->EditL->setText(l);
}

void TFormDados::BitBtnAvancarClick() {
    QLineEdit* const inputs[18] = {m_ui->EditKa, m_ui->EditKp, m_ui->EditPn, m_ui->EditPs, m_ui->EditPv,
                                   m_ui->EditE,  m_ui->EditNh, m_ui->EditKn, m_ui->EditKh, m_ui->EditYs,
                                   m_ui->EditL,  m_ui->EditDb, m_ui->EditDf, m_ui->Editd,  m_ui->Edits,
                                   m_ui->EditH,  m_ui->EditM,  m_ui->EditN};
    std::array<std::string, 18> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = inputs[i]->text().toStdString();
    }
    const char separator = DecimalSeparator();
    // Every case at once, each in a state of its own; the one the results window shows becomes the
    // current solution and is shown as a single case always was.
    FormRes->solveLoadCases(texts, loadCases(), separator);
    const CaseResult& shown = FormRes->shownResult();
    CurrentCaisson() = shown.state;
    if (shown.failure == CaseFailure::Solve) {
        // No case solves (a case that alone fails says so in the results window's list).
        CurrentDialogs().message(SolveFailureMessage(separator));
        FormRes->showSolveFailure();
        // Show the user which field the analysis could not read (none when every value read but the
        // arithmetic failed).
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!ParseNumber(texts[i], separator)) {
                inputs[i]->setFocus();
                break;
            }
        }
        return;
    }
    if (shown.failure == CaseFailure::Long) {
        // The loads do not change Z: the caisson is long for every case.
        FormRes->showNotShortCaisson();
        CurrentDialogs().message(EnlargeShaftMessage());
        return;
    }
    FormRes->showShortCaisson(m_ui->EditDf->text(), m_ui->EditDb->text(), m_ui->EditL->text());
}

void TFormDados::focusNextField(QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isEnabled() &&
            next->isVisibleTo(this) && next->window() == this) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool TFormDados::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // EditKaKeyPress, shared by the twenty-one fields.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Ctrl+Enter is a line feed, another character, not the Enter that moves on.
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
            !(key.modifiers() & Qt::ControlModifier)) {
            focusNextField(static_cast<QWidget*>(watched));
            return true;  // swallowed: nothing inserted, no beep
        }
        if (TypesACharacter(key)) {
            DataChanged = true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDados::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitToClientArea(*this);
}

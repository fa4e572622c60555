#include "results_window/study_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/forms.h"
#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "document/number_format.h"
#include "document/project/project_fields.h"
#include "document/report/study_texts.h"
#include "engine/sweep_range.h"
#include "platform/dialogs.h"
#include "results_window/study_chart_loading.h"
#include "results_window/study_checks_button.h"
#include "results_window/study_printing.h"
#include "results_window/study_table_model.h"

namespace {

// Long enough to let a typed number be finished, short enough to feel immediate.
constexpr int kDebounceMs = 120;

std::optional<Extended> Parse(const QString& text, char separator) {
    return ParseNumber(text.toStdString(), separator);
}

// Each column as wide as its heading and the texts of the first rows and the last: the numbers of a
// sweep grow or shrink steadily, so these hold the widest. Measuring all of a thousand rows, as the view
// would, costs more than the sweep.
void FitColumns(QTableView& table) {
    constexpr int kRowsMeasured = 40;
    constexpr int kCellPadding = 10;
    const QAbstractItemModel& model = *table.model();
    const QFontMetrics metrics(table.font());
    // Rows as tall as the font the window's fit gives the table.
    table.verticalHeader()->setDefaultSectionSize(std::max(20, metrics.height() + 6));
    const int rows = model.rowCount();
    for (int column = 0; column < model.columnCount(); ++column) {
        int width = table.horizontalHeader()->sectionSizeHint(column);
        auto measure = [&](int row) {
            const QString text = model.index(row, column).data().toString();
            width = std::max(width, metrics.horizontalAdvance(text) + kCellPadding);
        };
        for (int row = 0; row < std::min(rows, kRowsMeasured); ++row) {
            measure(row);
        }
        if (rows > kRowsMeasured) {
            measure(rows - 1);
        }
        table.horizontalHeader()->resizeSection(column, width);
    }
}

// The verdict, the last column, in the room the others leave: a long list of failing cases is cut
// (its tip holds it whole) rather than pushing the table sideways out of the window.
void FitVerdictToRoom(QTableView& table, int verdictWidth) {
    QHeaderView& header = *table.horizontalHeader();
    const int last = header.count() - 1;
    if (last < 0) {
        return;
    }
    int others = 0;
    for (int column = 0; column < last; ++column) {
        others += header.sectionSize(column);
    }
    const int room = table.viewport()->width() - others;
    header.resizeSection(last, std::max(header.sectionSizeHint(last), std::min(verdictWidth, room)));
}

QLabel* Caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

}  // namespace

namespace {

StudyOutcome SweepStudy(const StudyRequest& r, const std::atomic<bool>* cancel, SweepFunction sweep) {
    StudyOutcome outcome;
    outcome.quantity = r.quantity;
    CaissonState own{};
    outcome.baseSolves = SolveCaisson(r.texts, r.decimalSeparator, own);
    outcome.cases = r.cases;
    outcome.caseNames = StudyCaseNames(r.cases);
    const SweepBase base = ParseSweepBase(r.texts, r.decimalSeparator, r.quantity);
    if (!base.ok()) {
        outcome.problem = StudyProblemText(StudyProblem::DataNotNumber);
        return outcome;
    }
    const std::vector<CaseLoads> caseLoads = EngineCaseLoads(r.cases);
    const SweepCases cases = ParseSweepCases(caseLoads, r.decimalSeparator);
    if (!cases.ok()) {
        outcome.problem = CaseLoadsNotNumberText(CaseDisplayName(r.cases, *cases.badCase));
        return outcome;
    }
    const auto from = Parse(r.from, r.decimalSeparator), to = Parse(r.to, r.decimalSeparator),
               step = Parse(r.step, r.decimalSeparator);
    if (!from || !to || !step) {
        outcome.problem = SweepRangeErrorText(SweepRangeError::NotFinite);
        return outcome;
    }
    SweepCriteria& criteria = outcome.criteria;
    criteria.shortCaisson = r.shortCaisson;
    criteria.noUplift = r.noUplift;
    if (r.safety) {
        criteria.minSafetyFactor = Parse(r.minSafety, r.decimalSeparator);
        if (!criteria.minSafetyFactor) {
            outcome.problem = StudyProblemText(StudyProblem::MinSafetyMissing);
            return outcome;
        }
    }
    if (r.baseStress) {
        criteria.allowableStress = Parse(r.tadm, r.decimalSeparator);
        if (!criteria.allowableStress) {
            outcome.problem = StudyProblemText(StudyProblem::AllowableStressMissing);
            return outcome;
        }
    }
    criteria.designChecks = r.designChecks;
    criteria.checkLimits = r.checkLimits;
    if (r.designChecks[std::size_t(CheckKey::MeanBaseStress)] ||
        r.designChecks[std::size_t(CheckKey::EdgeBaseStress)]) {
        criteria.checksTadm = Parse(r.tadm, r.decimalSeparator);
        if (!criteria.checksTadm) {
            outcome.problem = StudyProblemText(StudyProblem::CheckStressWithoutTadm);
            return outcome;
        }
    }
    if (r.displacement && !r.maxDisplacement.trimmed().isEmpty()) {
        criteria.maxTopDisplacementMm = Parse(r.maxDisplacement, r.decimalSeparator);
        if (!criteria.maxTopDisplacementMm) {
            outcome.problem = StudyProblemText(StudyProblem::DisplacementNotNumber);
            return outcome;
        }
    }
    SweepOptions options;
    options.cancel = cancel;
    if (r.keepAngle) {
        const auto typed = [&r](std::size_t field) {
            return ParseNumber(r.texts[field], r.decimalSeparator);
        };
        options.keptBell =
            KeptBellFor(typed(SweepFieldIndex(SweepQuantity::Db)), typed(SweepFieldIndex(SweepQuantity::Df)),
                        typed(kBellHeightField), r.checkLimits.minBellAngle);
    }
    if (!r.price.trimmed().isEmpty()) {
        options.concretePrice = Parse(r.price, r.decimalSeparator);
        if (!options.concretePrice) {
            outcome.problem = StudyProblemText(StudyProblem::PriceNotNumber);
            return outcome;
        }
    }
    const SweepRange range = SweepValues(*from, *to, *step);
    if (range.error != SweepRangeError::None) {
        outcome.problem = SweepRangeErrorText(range.error);
        return outcome;
    }
    outcome.result = sweep(base.input, cases.loads, r.quantity, range.values, criteria, options);
    return outcome;
}

}  // namespace

QString StudySummaryText(const StudyOutcome& outcome) {
    if (!outcome.problem.isEmpty()) {
        return outcome.problem;
    }
    const SweepResult& result = outcome.result;
    QString text = RecommendationText(result, outcome.quantity);
    if (result.recommended) {
        const QString governing = GoverningCasesText(result.rows[*result.recommended], outcome.quantity,
                                                     result.valueDecimals, outcome.caseNames);
        if (!governing.isEmpty()) {
            text += QLatin1Char('\n') + governing;
        }
    }
    return text;
}

QString StudyPageTitle(const StudyOutcome& outcome) {
    QString title = QStringLiteral("Estudo — ") + StudySummaryText(outcome);
    if (outcome.caseNames.size() > 1) {
        title += QStringLiteral("\nCasos de carga: %1 — cada número é o do caso mais desfavorável")
                     .arg(outcome.caseNames.join(QStringLiteral(", ")));
    }
    return title;
}

StudyOutcome RunStudy(const StudyRequest& r, const std::atomic<bool>* cancel, SweepFunction sweep) {
    try {
        return SweepStudy(r, cancel, sweep);
    } catch (const std::exception& failure) {
        // Off the GUI thread nothing would catch it: the program would end and take the project along.
        StudyOutcome failed;
        failed.quantity = r.quantity;
        failed.baseSolves = true;  // the tab stays usable, to show why and to try again
        failed.problem = StudyFailedText(failure);
        return failed;
    }
}

StudyTab::StudyTab(QTabWidget& tabs, QWidget* dataWindow, QLineEdit& tadm)
    : QWidget(&tabs), m_tabs(tabs), m_tadm(tadm) {
    setObjectName(QStringLiteral("TabSheetEstudo"));

    m_vary = new QComboBox(this);
    m_vary->setObjectName(QStringLiteral("ComboStudyVary"));
    m_vary->addItems({QStringLiteral("L"), QStringLiteral("Df"), QStringLiteral("Db")});
    auto edit = [this](const char* name, const QString& text = QString()) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaximumWidth(90);
        return e;
    };
    auto check = [this](const char* name, const QString& text, bool on) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        return c;
    };
    m_from = edit("EditStudyFrom");
    m_to = edit("EditStudyTo");
    m_step = edit("EditStudyStep");
    m_minSafety = edit("EditStudySafety", TypedNumber(kDefaultMinSafetyFactor));
    m_maxDisplacement = edit("EditStudyDisplacement");
    m_price = edit("EditStudyPrice");
    m_short = check("CheckStudyShort", QStringLiteral("Tubulão curto (Z ≤ 4)"), true);
    m_safety = check("CheckStudySafety", QStringLiteral("Coef. de segurança ≥"), true);
    // The larger of the two edge stresses, whichever edge the loads press.
    m_stress = check("CheckStudyStress", QStringLiteral("Tensão na base ≤ 1,3 × Tadm"), true);
    m_stress->setToolTip(QStringLiteral("A maior das tensões nas bordas a e b da base"));
    // No limit, no test: the box is ticked by typing one.
    m_displacement = check("CheckStudyDisplacement", QStringLiteral("Deslocamento do topo ≤ (mm)"), false);
    m_uplift = check("CheckStudyUplift", QStringLiteral("Sem tração na base (tensões ≥ 0)"), false);
    m_keepAngle = check("CheckStudyKeepAngle", QStringLiteral("Manter o ângulo da base"), true);
    m_keepAngle->setToolTip(
        QStringLiteral("Variando Db ou Df, s acompanha para manter o ângulo da base "
                       "(ou o ângulo mínimo, se a base digitada for mais aberta)"));
    m_checks = new StudyChecksButton(this);

    auto* inputs = new QGridLayout;
    inputs->addWidget(Caption(QStringLiteral("Variar"), this), 0, 0);
    inputs->addWidget(m_vary, 0, 1);
    inputs->addWidget(Caption(QStringLiteral("de"), this), 0, 2);
    inputs->addWidget(m_from, 0, 3);
    inputs->addWidget(Caption(QStringLiteral("até"), this), 0, 4);
    inputs->addWidget(m_to, 0, 5);
    inputs->addWidget(Caption(QStringLiteral("passo"), this), 0, 6);
    inputs->addWidget(m_step, 0, 7);
    inputs->addWidget(Caption(QStringLiteral("Preço do concreto (por m³)"), this), 0, 8);
    inputs->addWidget(m_price, 0, 9);
    inputs->addWidget(m_short, 1, 0, 1, 2);
    inputs->addWidget(m_safety, 1, 2, 1, 2);
    inputs->addWidget(m_minSafety, 1, 4);
    inputs->addWidget(m_stress, 1, 5, 1, 2);
    inputs->addWidget(m_displacement, 1, 7, 1, 2);
    inputs->addWidget(m_maxDisplacement, 1, 9);
    inputs->addWidget(m_uplift, 2, 0, 1, 4);
    inputs->addWidget(m_keepAngle, 2, 4, 1, 3);
    inputs->addWidget(m_checks, 2, 7, 1, 3, Qt::AlignLeft);
    inputs->setColumnStretch(10, 1);

    m_model = new StudyTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("GridStudy"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);  // Tab passes on to the chart and the buttons; arrows move in it
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->viewport()->installEventFilter(this);
    // The chart joins the table when the tab is first shown (chart()).
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("SplitterStudy"));
    m_split->addWidget(m_table);
    m_split->setChildrenCollapsible(false);

    m_recommendation = new QLabel(this);
    m_recommendation->setObjectName(QStringLiteral("LabelStudyRecommendation"));
    // Only the weight is its own: the size follows the tab's font as the window's fit scales it.
    QFont bold;
    bold.setBold(true);
    m_recommendation->setFont(bold);
    // With many load cases the governing ones make a long line: it wraps in the tab's width rather than
    // widening the page past the window and pushing the buttons beside it out of sight.
    m_recommendation->setWordWrap(true);
    m_use = new QPushButton(QStringLiteral("Usar este valor"), this);
    m_use->setObjectName(QStringLiteral("BtnStudyUse"));
    m_print = new QPushButton(QStringLiteral("Imprimir"), this);
    m_print->setObjectName(QStringLiteral("BtnStudyPrint"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_recommendation, 1);
    bottom->addWidget(m_use);
    bottom->addWidget(m_print);

    // The page scrolls rather than asking for more room than the window, fitted to the screen, has.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(inputs);
    layout->addWidget(m_split, 1);
    layout->addLayout(bottom);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, [this] {
        cancelRunningSweep();
        const unsigned generation = ++m_generation;
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        m_cancel = cancel;
        auto* watcher = new QFutureWatcher<StudyOutcome>(this);
        connect(watcher, &QFutureWatcher<StudyOutcome>::finished, this, [this, watcher, generation] {
            if (generation == m_generation) {  // a later change has its own sweep coming
                showOutcome(watcher->result());
            }
            watcher->deleteLater();
        });
        // The flag lives in the task as long as the sweep reads it, whatever the tab does meanwhile.
        watcher->setFuture(QtConcurrent::run([r = request(), cancel] { return RunStudy(r, cancel.get()); }));
    });

    for (QLineEdit* e : {m_from, m_to, m_step}) {
        connect(e, &QLineEdit::textEdited, this, [this] { m_rangeTyped = true; });
    }
    for (QLineEdit* e : {m_from, m_to, m_step, m_minSafety, m_maxDisplacement, m_price, &m_tadm}) {
        connect(e, &QLineEdit::textChanged, this, &StudyTab::scheduleSweep);
    }
    connect(m_maxDisplacement, &QLineEdit::textChanged, this,
            [this](const QString& limit) { m_displacement->setChecked(!limit.trimmed().isEmpty()); });
    for (QCheckBox* c : {m_short, m_safety, m_stress, m_displacement, m_uplift, m_keepAngle}) {
        connect(c, &QCheckBox::toggled, this, &StudyTab::scheduleSweep);
    }
    connect(m_checks, &StudyChecksButton::tickedChanged, this, &StudyTab::scheduleSweep);
    connect(m_vary, &QComboBox::currentIndexChanged, this, &StudyTab::quantityChanged);
    m_dataWindow = qobject_cast<TFormDados*>(dataWindow);
    if (m_dataWindow) {
        connect(m_dataWindow, &TFormDados::loadCasesChanged, this, &StudyTab::scheduleSweep);
        connect(m_dataWindow, &TFormDados::checkLimitsChanged, this, &StudyTab::followProjectLimits);
        connect(m_dataWindow, &TFormDados::checkLimitsChanged, this, &StudyTab::scheduleSweep);
        followProjectLimits();
    }
    if (dataWindow) {
        for (std::size_t i = 0; i < kInputLines.size(); ++i) {
            const QString name = QString::fromLatin1(kProjectFieldNames[std::size_t(kInputLines[i])]);
            m_inputs[i] = dataWindow->findChild<QLineEdit*>(name);
        }
    }
    for (QLineEdit* field : m_inputs) {
        if (field) {
            connect(field, &QLineEdit::textChanged, this, [this] {
                if (!m_rangeTyped && !m_usingValue) {
                    fillDefaultRange();
                }
                scheduleSweep();
            });
        }
    }
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StudyTab::updateUseButton);
    connect(m_use, &QPushButton::clicked, this, &StudyTab::BtnStudyUseClick);
    connect(m_print, &QPushButton::clicked, this, &StudyTab::BtnStudyPrintClick);

    m_tabs.addTab(this, QStringLiteral("Estudo"));
    fillDefaultRange();
    showOutcome(RunStudy(request()));
}

StudyTab::~StudyTab() {
    cancelRunningSweep();
}

// The window's fit to the screen scales its fonts: columns measured at the old size would cut the texts.
void StudyTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitColumns();
        arrangeTableAndChart();
    }
}

void StudyTab::showEvent(QShowEvent* event) {
    chart();
    if (m_dataWindow && m_dataWindow->loadCases() != m_outcome.cases) {
        scheduleSweep();  // the cases changed where no signal tells of it
    }
    QWidget::showEvent(event);
}

// The chart is the study's costliest part to make (its module with Qt Charts, its scene, series and axes,
// its fonts) and only the tab shown, or printed, needs it.
StudyChartView& StudyTab::chart() {
    if (m_chart == nullptr) {
        m_chart = MakeStudyChart();
        m_split->addWidget(m_chart);
        m_chart->setOutcome(m_outcome);
        arrangeTableAndChart();
    }
    return *m_chart;
}

void StudyTab::fitColumns() {
    FitColumns(*m_table);
    QHeaderView& header = *m_table->horizontalHeader();
    m_columnsWidth = header.length();
    m_verdictWidth = header.count() > 0 ? header.sectionSize(header.count() - 1) : 0;
    FitVerdictToRoom(*m_table, m_verdictWidth);
}

bool StudyTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) {
        FitVerdictToRoom(*m_table, m_verdictWidth);
    }
    return QWidget::eventFilter(watched, event);
}

void StudyTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeTableAndChart();
}

// Every column of the table whole: beside the chart when the width holds both, the table's full width
// and a readable chart; above it otherwise (a laptop's 1366 pixels).
void StudyTab::arrangeTableAndChart() {
    const int columns =
        m_columnsWidth + m_table->verticalScrollBar()->sizeHint().width() + 2 * m_table->frameWidth();
    const int chartWidth = 30 * QFontMetrics(font()).averageCharWidth();
    const int room = m_split->width();
    if (room >= columns + m_split->handleWidth() + chartWidth) {
        m_split->setOrientation(Qt::Horizontal);
        m_split->setSizes({columns, room - columns - m_split->handleWidth()});
    } else {
        m_split->setOrientation(Qt::Vertical);
        const int height = m_split->height();
        m_split->setSizes({height * 11 / 20, height - height * 11 / 20});
    }
}

QLineEdit* StudyTab::dataField(SweepQuantity quantity) const {
    return m_inputs[SweepFieldIndex(quantity)];
}

StudyRequest StudyTab::request() const {
    StudyRequest r;
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        if (m_inputs[i]) {
            r.texts[i] = m_inputs[i]->text().toStdString();
        }
    }
    if (m_dataWindow) {
        r.cases = m_dataWindow->loadCases();
    }
    r.decimalSeparator = DecimalSeparator();
    r.quantity = static_cast<SweepQuantity>(m_vary->currentIndex());
    r.from = m_from->text();
    r.to = m_to->text();
    r.step = m_step->text();
    r.minSafety = m_minSafety->text();
    r.maxDisplacement = m_maxDisplacement->text();
    r.tadm = m_tadm.text();
    r.price = m_price->text();
    r.shortCaisson = m_short->isChecked();
    r.safety = m_safety->isChecked();
    r.baseStress = m_stress->isChecked();
    r.displacement = m_displacement->isChecked();
    r.noUplift = m_uplift->isChecked();
    r.keepAngle = m_keepAngle->isChecked();
    r.designChecks = m_checks->ticked();
    if (m_dataWindow) {
        r.checkLimits = m_dataWindow->checkLimits();
    }
    return r;
}

void StudyTab::fillDefaultRange() {
    const QLineEdit* field = dataField(static_cast<SweepQuantity>(m_vary->currentIndex()));
    const std::optional<Extended> current =
        field ? Parse(field->text(), DecimalSeparator()) : std::optional<Extended>();
    if (!current) {
        return;  // nothing sensible to start from: the range stays as it was
    }
    const StudyRange range = DefaultStudyRange(static_cast<SweepQuantity>(m_vary->currentIndex()), *current);
    const QSignalBlocker a(m_from), b(m_to), c(m_step);
    m_from->setText(TypedNumber(range.from));
    m_to->setText(TypedNumber(range.to));
    m_step->setText(TypedNumber(range.step));
}

void StudyTab::followProjectLimits() {
    const CheckLimits& limits = m_dataWindow->checkLimits();
    m_short->setText(QStringLiteral("Tubulão curto (Z ≤ %1)").arg(TypedNumber(limits.maxZ)));
    m_stress->setText(QStringLiteral("Tensão na base ≤ %1 × Tadm").arg(TypedNumber(limits.edgeStressFactor)));
    // A factor the user typed stays; the one the tab proposed follows the project.
    if (m_minSafety->text() == TypedNumber(m_shownMinSafety) ||
        m_minSafety->text() == TypedNumber(kDefaultMinSafetyFactor)) {
        m_minSafety->setText(TypedNumber(limits.minSafetyFactor));
    }
    m_shownMinSafety = limits.minSafetyFactor;
}

void StudyTab::quantityChanged() {
    m_rangeTyped = false;
    fillDefaultRange();
    scheduleSweep();
}

void StudyTab::cancelRunningSweep() {
    if (m_cancel) {
        m_cancel->store(true, std::memory_order_relaxed);
        m_cancel.reset();
    }
}

void StudyTab::scheduleSweep() {
    ++m_generation;  // whatever is running now is already stale: stop it rather than wait for it
    cancelRunningSweep();
    m_debounce->start();
}

void StudyTab::refreshNow() {
    m_debounce->stop();
    ++m_generation;
    cancelRunningSweep();
    showOutcome(RunStudy(request()));
}

void StudyTab::showOutcome(StudyOutcome outcome) {
    m_outcome = std::move(outcome);
    m_tabs.setTabEnabled(m_tabs.indexOf(this), m_outcome.baseSolves);
    m_model->setRows(m_outcome.quantity, m_outcome.result.rows, m_outcome.result.valueDecimals,
                     m_outcome.caseNames);
    fitColumns();
    arrangeTableAndChart();
    m_recommendation->setText(StudySummaryText(m_outcome));
    if (m_chart != nullptr) {
        m_chart->setOutcome(m_outcome);
    }
    updateUseButton();
    emit refreshed();
}

void StudyTab::updateUseButton() {
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    m_use->setEnabled(m_outcome.result.recommended.has_value() || !selected.isEmpty());
}

void StudyTab::BtnStudyUseClick() {
    const std::vector<SweepRow>& rows = m_outcome.result.rows;
    std::optional<std::size_t> chosen = m_outcome.result.recommended;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (!selected.isEmpty() && std::size_t(selected.first().row()) < rows.size()) {
        chosen = std::size_t(selected.first().row());
    }
    QLineEdit* field = dataField(m_outcome.quantity);
    if (!chosen || !field || !FormDados) {
        return;
    }
    // Typed as a user would type it: the project has changed. The range stays as the user left it, so
    // the study goes on showing the values the choice was made from.
    m_usingValue = true;
    if (m_outcome.result.bellFollows && m_inputs[kBellHeightField]) {
        m_inputs[kBellHeightField]->setText(
            TypedNumber(rows[*chosen].s));  // the bell the value was solved with
    }
    field->setText(TypedNumber(rows[*chosen].value));
    m_usingValue = false;
    DataChanged = true;
    FormDados->BitBtnAvancarClick();
}

void StudyTab::BtnStudyPrintClick() {
    refreshNow();  // the page shows what the fields say now, not a sweep still on its way
    PrintStudy(StudyPageTitle(m_outcome), m_model->headings(), m_model->texts(), chart(), this);
}

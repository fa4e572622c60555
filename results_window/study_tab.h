#pragma once
// The results window's "Estudo" tab: one of L, Df or Db swept over a range with every other input as
// typed in the data window, each value checked against the chosen criteria, shown as a table, a chart
// and a recommendation. It reruns by itself, off the GUI thread, whenever a field changes, and never
// touches the program's current solution; "Usar este valor" types a value into the data window.

#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "document/project/load_cases_block.h"
#include "engine/sweep.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class StudyChartView;
class StudyChecksButton;
class StudyTableModel;

// Everything a sweep needs, copied from the controls, so it can run on another thread.
struct StudyRequest {
    std::array<std::string, 18> texts;  // the solver's inputs as typed, CaissonInput order
    // The project's load cases, the first one's loads those of `texts`; none: the loads of `texts` alone.
    std::vector<LoadCase> cases;
    char decimalSeparator = ',';
    SweepQuantity quantity = SweepQuantity::L;
    QString from, to, step, minSafety, maxDisplacement, tadm, price;
    bool shortCaisson = true, safety = true, baseStress = true, displacement = false, noUplift = false;
    bool keepAngle = true;  // a study of Db or Df moves s with the diameter
    // The design checks ticked, by CheckKey, and the project's limits they are judged against; the
    // least bell angle is also the one a flatter typed bell is given when s follows.
    std::array<bool, kCheckCount> designChecks = GeometricDesignChecks();
    CheckLimits checkLimits;
};

// What the sweep gives back: the rows, or why there are none.
struct StudyOutcome {
    bool baseSolves = false;  // the data window's values solve as typed
    QString problem;          // set when the sweep could not run (a field that is no number, a bad
                              // range) or failed on its way (memory ran out)
    SweepResult result;
    SweepQuantity quantity = SweepQuantity::L;
    SweepCriteria criteria;       // as read from the controls
    std::vector<LoadCase> cases;  // as requested
    QStringList caseNames;        // the names the verdicts give; none with one case
};
// Never throws: a sweep that fails ends in `problem`. A `cancel` set by another thread stops the sweep
// between values; its outcome says result.cancelled and is not to be shown.
// `sweep` is the engine's, or a stand-in that fails for a test.
using SweepFunction = SweepResult (*)(const CaissonInput&, std::span<const SweepLoads>, SweepQuantity,
                                      std::span<const Extended>, const SweepCriteria&, const SweepOptions&);
StudyOutcome RunStudy(const StudyRequest& request, const std::atomic<bool>* cancel = nullptr,
                      SweepFunction sweep = static_cast<SweepFunction>(RunSweep));

// What the tab says under its table: why there are no rows, or the recommendation; with several load
// cases, followed by the cases that govern the recommended value.
QString StudySummaryText(const StudyOutcome& outcome);
// The printed page's title: the summary and, with several cases, the cases studied.
QString StudyPageTitle(const StudyOutcome& outcome);

class StudyTab : public QWidget {
    Q_OBJECT
public:
    // Adds itself to `tabs` as "Estudo", after the tabs already there. `dataWindow` holds the fields the
    // study reads (by their names); `tadm` is the results window's allowable stress field.
    StudyTab(QTabWidget& tabs, QWidget* dataWindow, QLineEdit& tadm);
    ~StudyTab() override;

    const StudyOutcome& outcome() const { return m_outcome; }
    // What the controls and the data window's fields ask for now.
    StudyRequest request() const;
    // Runs the pending sweep now, on this thread (for printing and for tests that must not wait).
    void refreshNow();
    // Shows a finished sweep: the table, the recommendation and the chart.
    void showOutcome(StudyOutcome outcome);
    // The chart, made on first need: the tab's first show, or a call here.
    StudyChartView& chart();

public slots:
    void BtnStudyUseClick();
    void BtnStudyPrintClick();

signals:
    void refreshed();  // a fresh outcome is shown

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void scheduleSweep();
    // The criteria's captions and the least safety factor follow the project's limits.
    void followProjectLimits();
    void quantityChanged();
    Extended m_shownMinSafety = 0;  // the project's factor last typed into the field for the user
    QLineEdit* dataField(SweepQuantity quantity) const;
    void fillDefaultRange();
    void updateUseButton();
    void cancelRunningSweep();
    void arrangeTableAndChart();
    // Each column as wide as its texts, the verdict cut to the room left.
    void fitColumns();

    QTabWidget& m_tabs;
    class TFormDados* m_dataWindow = nullptr;  // the load cases' source, when the fields are its
    std::array<QLineEdit*, 18> m_inputs{};     // the data window's fields of the solver's inputs, in order
    QLineEdit& m_tadm;
    QComboBox* m_vary;
    QLineEdit *m_from, *m_to, *m_step, *m_minSafety, *m_maxDisplacement, *m_price;
    QCheckBox *m_short, *m_safety, *m_stress, *m_displacement, *m_uplift, *m_keepAngle;
    StudyChecksButton* m_checks;
    QSplitter* m_split;
    QTableView* m_table;
    StudyTableModel* m_model;
    StudyChartView* m_chart = nullptr;
    QLabel* m_recommendation;
    QPushButton *m_use, *m_print;
    QTimer* m_debounce;
    bool m_rangeTyped = false;  // the user typed the range: it no longer follows the field's value
    bool m_usingValue = false;  // "Usar este valor" is typing: the range stays as the user left it
    unsigned m_generation = 0;  // of the latest request; older results are dropped
    // Set to stop the sweep on its way when a change makes its answer stale.
    std::shared_ptr<std::atomic<bool>> m_cancel;
    StudyOutcome m_outcome;
    int m_columnsWidth = 0;  // every column as wide as its texts
    int m_verdictWidth = 0;  // the verdict's part of it
};

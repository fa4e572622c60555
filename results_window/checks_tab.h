#pragma once
// The results window's "Verificações" tab: one row per design check of the current solution against the
// project's limits (what is checked, value, limit, verdict in red when it fails, what would pass) and
// "Limites..." to edit them. It reads CurrentCaisson() (or, for the envelope, every case's solution), the
// allowable stress field and the data window's limits whenever it refreshes: after each analysis, on a
// choice of case, on an edit of Tadm or of a limit, and when shown.

#include <QStringList>
#include <QWidget>
#include <vector>

#include "document/report/check_texts.h"
#include "engine/load_cases.h"

class CheckLimitsDialog;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFormDados;

class ChecksTab : public QWidget {
    Q_OBJECT
public:
    // `tadm` is the results window's allowable stress field; `dataWindow` holds the project's limits.
    ChecksTab(QLineEdit& tadm, TFormDados& dataWindow, QWidget* parent);

    // Whether CurrentCaisson() holds the solution of the last analysis; false before any and after one
    // that failed or a dimension edited since. Refreshes.
    void setSolved(bool solved);
    // The envelope of every case in place of the current solution, each row naming its governing case in
    // the column "Caso"; null `cases` shows the current solution again. `cases` outlives the choice.
    // Refreshes.
    void setEnvelope(const std::vector<CaseResult>* cases, const QStringList& caseNames);
    // The kind of the case the current solution is (service unless told). Refreshes.
    void setCaseKind(CaseKind kind);
    // Recomputes the table from what it reads now.
    void refresh();
    // The current solution's rows as the table shows a single case, whatever the choice, computed from
    // what it reads now: the checks of the case a report prints.
    std::array<CheckRowTexts, kCheckCount> currentCaseRows() const;
    // The dialog "Limites..." while it is open, else null.
    CheckLimitsDialog* limitsDialog() const { return m_dialog; }

public slots:
    void BtnLimitesClick();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The current solution's rows.
    std::array<CheckRowTexts, kCheckCount> caseRows(const CaissonState& state,
                                                    std::optional<Extended> tadm) const;
    // The allowable stress field's value; absent when empty or not a number.
    std::optional<Extended> tadm() const;
    void fill(const std::array<CheckRowTexts, kCheckCount>& rows);
    // The columns share the table's width: the hint "Para atender" and the envelope's case keep room to
    // be read, their texts wrapping at blanks rather than pushing a column out of sight.
    void shareWidth();

    QLineEdit& m_tadm;
    TFormDados& m_dataWindow;
    QTableWidget* m_table;
    QPushButton* m_limits;
    CheckLimitsDialog* m_dialog = nullptr;
    bool m_solved = false;
    CaseKind m_kind = CaseKind::Service;
    const std::vector<CaseResult>* m_cases = nullptr;
    QStringList m_caseNames;
};

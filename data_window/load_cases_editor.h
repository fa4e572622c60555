#pragma once
// The load cases' editor of the data window: one row per case (name, H, M, N), add, duplicate, remove
// and move, Ctrl+V of rows copied from a spreadsheet and "Importar CSV...", both through the mapping
// step. Its first row is the data window's fields H, M and N with the first case's name: an edit in
// either place is the one edit of the project, taken by TFormDados::setLoadCases.

#include <QDialog>

#include "data_window/load_cases_model.h"

class QPushButton;
class QTableView;
class TFormDados;
struct SplitImport;

class LoadCasesEditor : public QDialog {
    Q_OBJECT
public:
    explicit LoadCasesEditor(TFormDados& form);

    // The rows of a spreadsheet's paste or a file, through the mapping step, into the cases.
    void importText(const QString& text);
    // The cases with, when they hold ultimate ones and the user accepts, a service case after each.
    std::vector<LoadCase> withServiceCasesOffered(const std::vector<LoadCase>& cases) const;

    void addCase();
    void duplicateCase();
    void removeCases();
    void moveCase(int by);
    void importFile();
    void showRefusal(const QString& why);
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFormCases();
    void updateButtons();
    int currentRow() const;
    void makeCurrent(int row);

    TFormDados& m_form;
    LoadCasesModel m_model;
    QTableView* m_table;
    QPushButton* m_add;
    QPushButton* m_duplicate;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
};

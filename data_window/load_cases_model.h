#pragma once
// The load cases as a table of five columns (name, H, M, N and the kind, ELU or ELS), one row per case,
// for the cases' editor. A name another case has is refused, so each name shows one case among the
// results; so is a load that is no number, and a load that came in some other way as no number is
// marked with kUnreadableLoadColour and a tip saying why.
// Every edit made through it is announced with the whole list, so the data window can take it as the
// project's; cases changed elsewhere (the fields H, M and N, a project opened) are shown with showCases.

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

#include <vector>

#include "document/project/load_cases_block.h"

inline const QColor kUnreadableLoadColour{255, 205, 205};

class LoadCasesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, HColumn, MColumn, NColumn, KindColumn, ColumnCount };

    explicit LoadCasesModel(QObject* parent = nullptr);

    const std::vector<LoadCase>& cases() const { return m_cases; }
    // Shows the cases as they are now; rows whose texts alone changed keep the view's place and selection.
    void showCases(const std::vector<LoadCase>& cases);

    // The edits. Each refuses what would leave no case or more than kLargestCaseCount, and announces the
    // result with edited().
    bool insertCases(int row, const std::vector<LoadCase>& cases);
    bool duplicateCase(int row);
    bool removeCases(QList<int> rows);
    bool moveCase(int row, int to);
    void replaceCases(const std::vector<LoadCase>& cases);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void edited(const std::vector<LoadCase>& cases);
    // An edit refused, with the reason to show.
    void refused(const QString& why);

private:
    void announce();
    // Why `text` cannot be the load in (row, column); empty when it can, or the column holds no load.
    QString loadFault(int row, int column, const QString& text) const;

    std::vector<LoadCase> m_cases{LoadCase{}};
};

#pragma once
// The "Pilares" tab's model over PillarRows, the verdict green or red, and the filter that keeps the
// pillars that fail.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <vector>

#include "building_window/pillar_rows.h"

class PillarsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kStandingRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::vector<PillarRow> rows);
    // One row replaced, as a pillar's sizing finishes.
    void setRow(std::size_t index, PillarRow row);
    // The headings as their columns' widths break them into lines; none given, each on two lines.
    void setShownHeadings(QStringList headings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit is announced, not kept: the window puts it into the building and shows the rows again.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void cellTyped(std::size_t pillar, int column, const QString& text);  // text as typed

private:
    std::vector<PillarRow> m_rows;
    QStringList m_shownHeadings;
};

class FailingPillarsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FailingPillarsFilter(QObject* parent);
    void setOnlyFailing(bool only);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    bool m_onlyFailing = false;
};

#pragma once
// The rows of the design study as the "Estudo" tab's table shows them. A cell's text comes whole from
// the document layer and is made when the view asks for it: a sweep of a thousand values shows a few
// dozen rows at a time, and writing every number of every row on each keystroke would cost more than
// the sweep itself.

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include <vector>

#include "engine/sweep.h"

class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // `valueDecimals`: the sweep's, so each value is shown as exactly the value checked. `caseNames`: the
    // load cases', when there are several: the verdicts name them and each figure's tip names the case
    // it comes from.
    void setRows(SweepQuantity quantity, std::vector<SweepRow> rows, unsigned valueDecimals,
                 QStringList caseNames = {});
    const QStringList& headings() const { return m_headings; }
    // Every cell of every row, for the printed page.
    QVector<QStringList> texts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headings;
    std::vector<SweepRow> m_rows;
    unsigned m_valueDecimals = 0;
    QStringList m_caseNames;
};

#pragma once
// The rows of the design study as the "Estudo" tab's table shows them: the texts come whole from the
// document layer, the model only hands them to the view.

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QStringList headings, QVector<QStringList> rows);
    const QVector<QStringList>& rows() const { return m_rows; }
    const QStringList& headings() const { return m_headings; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headings;
    QVector<QStringList> m_rows;
};

#pragma once
// The envelope of the load cases in the results tab, in the place of the section and notable tables
// while "Envoltória" is chosen: a title and one table of the governing values, their cases and verdicts.

#include <QObject>
#include <vector>

#include "document/report/load_case_texts.h"

class QLabel;
class QTableView;
class QWidget;
class StringGridModel;

class EnvelopeView : public QObject {
    Q_OBJECT
public:
    // Made on the results page at its designed place, hidden, before the page is fitted to the screen;
    // the title takes the look of `titleLook`, a title of the case's tables.
    EnvelopeView(QWidget& page, const QLabel& titleLook);

    void setVisible(bool visible);
    bool isVisible() const;
    void show(const std::vector<EnvelopeRow>& rows);
    void clear();
    StringGridModel& model() const { return *m_model; }

private:
    QLabel* m_title;
    QTableView* m_table;
    StringGridModel* m_model;
    bool m_visible = false;
};

#pragma once
// The one mapping step of pasting and importing load cases: the rows as read, what each column holds,
// the units of forces and moments, the decimal separator, and with two directions a case for each or
// one with the resultants. The cases it gives and the rows that do not convert (shown with their line
// and why, and left out) follow every choice at once.

#include <QDialog>

#include <optional>
#include <vector>

#include "document/building/building.h"
#include "document/import/import_rows.h"
#include "document/import/load_import.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class LoadImportDialog : public QDialog {
    Q_OBJECT
public:
    // `casesNow` are the project's cases, which the imported ones follow or replace.
    LoadImportDialog(const SplitImport& split, const ImportMapping& proposed, char projectSeparator,
                     const std::vector<LoadCase>& casesNow, QWidget* parent = nullptr);

    ImportMapping mapping() const;
    const LoadImport& imported() const { return m_imported; }
    // Whether the imported cases take the place of the project's, or follow them.
    bool replaces() const;
    // For a building: a table of pillars and their places (x, y, cota) with no loads is accepted too,
    // previewed as this building takes it.
    void acceptPlacesAlone(const Building& building);

private:
    void showRows();
    void update();
    // The pillars of the pillar column, to choose one; disabled without that column.
    void showPillars(ImportMapping all);

    std::vector<ImportRow> m_rows;
    char m_projectSeparator;
    std::size_t m_casesNow;
    LoadImport m_imported;

    std::vector<QComboBox*> m_columns;
    QComboBox* m_forces;
    QComboBox* m_moments;
    QComboBox* m_decimal;
    QComboBox* m_pillar;
    bool m_updating = false;
    std::optional<Building> m_placesFor;  // the building a location table goes into
    QGroupBox* m_directionsBox;
    QButtonGroup* m_directions;
    QCheckBox* m_replace;
    QTableWidget* m_data;
    QTableWidget* m_result;
    QLabel* m_summary;
    QListWidget* m_skipped;
    QPushButton* m_accept;
};

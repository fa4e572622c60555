#pragma once
// "Exportar planilha..." beside "Copiar" in the results tables' menu: the project as the data window
// holds it, every case solved, saved as the workbook `tubulao export --format xlsx` writes, through the
// Dialogs seam and whole or not at all.

#include <QObject>

#include "platform/dialogs.h"

class QTableView;

// The save dialog's kind: "planilhas .xlsx (*.xlsx)".
const FileKind& WorkbookFileKind();

class WorkbookExport : public QObject {
    Q_OBJECT
public:
    // Owned by the grid; its menu gains the action after those it has ("Copiar", "Exportar CSV...").
    explicit WorkbookExport(QTableView& grid);

    void exportWorkbook() const;

private:
    QTableView& m_grid;
};

/*
 * Exports the data window's project to an .xlsx file picked in a save dialog. The contents are
 * read into an outcome, its cases are solved, and the workbook is made in memory before the file
 * is touched. A step that fails shows its message and ends the export there.
 */
#include "results_window/workbook_export.h"

#include <QAction>
#include <QFileInfo>
#include <QTableView>

#include "app/forms.h"
#include "cli/project_cases.h"
#include "cli/project_workbook.h"
#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "document/number_format.h"
#include "document/output/file_writing.h"
#include "platform/dialogs.h"
#include "results_window/frozen_headers.h"
#include "results_window/results_state.h"

const FileKind& WorkbookFileKind() {
    static const FileKind kind{QStringLiteral("planilhas .xlsx (*.xlsx)"), QStringLiteral("xlsx")};
    return kind;
}

WorkbookExport::WorkbookExport(QTableView& grid) : QObject(&grid), m_grid(grid) {
    // The action belongs to this object, which belongs to the grid, so the three go together.
    auto* action = new QAction(QStringLiteral("Exportar &planilha..."), this);
    action->setObjectName(QStringLiteral("ActionExportarPlanilha"));
    connect(action, &QAction::triggered, this, &WorkbookExport::exportWorkbook);
    // The grid and the parts that keep its fixed cells in place show one menu.
    grid.addAction(action);
    // This finds just the parts that exist now, so they must be made before this object.
    for (FixedCellsView* part : grid.findChildren<FixedCellsView*>()) {
        part->addAction(action);
    }
}

void WorkbookExport::exportWorkbook() const {
    // completeBaseName drops the last suffix alone: "a.b.c" proposes "a.b.xlsx".
    const QString proposed = CurrentFileName.isEmpty()
                                 ? QStringLiteral("SemNome.xlsx")
                                 : QFileInfo(CurrentFileName).completeBaseName() + QStringLiteral(".xlsx");
    const QString path = CurrentDialogs().saveFileNameOfKind(m_grid.window(), WorkbookFileKind(), proposed);
    if (path.isEmpty()) {
        return;
    }
    // The project as "Salvar" would write it, taken through the command line's own steps.
    JobSettings settings;
    settings.decimalSeparator = DecimalSeparator();
    settings.scanSteps = ScanSteps;
    settings = WorkbookJobSettings(settings);
    // A project never saved has no file name, so the chosen path stands in for it.
    ProjectOutcome outcome = RunProjectContents(FormDados->projectContents(),
                                                CurrentFileName.isEmpty() ? path : CurrentFileName, settings);
    if (!outcome.error.isEmpty()) {
        CurrentDialogs().error(outcome.error);
        return;
    }
    SolveEveryCase(outcome, settings, 0);
    QString error;
    // Empty bytes are the sign of failure, and `error` then holds the message to show.
    const QByteArray bytes = ProjectWorkbook(outcome, settings.scanSteps, &error);
    if (bytes.isEmpty()) {
        CurrentDialogs().error(error);
        return;
    }
    if (const QString failure = WriteWholeFile(path, bytes); !failure.isEmpty()) {
        CurrentDialogs().error(failure);
    }
}

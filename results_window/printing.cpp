// The two print commands: "Imprimir" of the results window (the diagrams page and the text report) and
// "Imprime Figura" of the data window. The report repeats the texts the windows show, and the picture
// pages are what the windows show, painted by the windows themselves at the page's resolution.
#include "results_window/printing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/forms.h"
#include "data_window/confirm_dialog.h"
#include "data_window/document_state.h"
#include "data_window/form_dados.h"
#include "document/number_format.h"
#include "document/report/report_layout.h"
#include "document/report/report_texts_cases.h"
#include "engine/caisson.h"
#include "platform/dialogs.h"
#include "results_window/checks_tab.h"
#include "results_window/form_res.h"
#include "results_window/printer_document.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"

namespace {

const QString kCheckPrinterForReport =
    QStringLiteral("VERIFIQUE SE A IMPRESSORA ESTÁ LIGADA E COM PAPEL SUFICIENTE...");
const QString kCheckPrinterForFigure =
    QStringLiteral("VERIFIQUE SE A IMPRESSORA ESTÁ LIGADA E CONTÉM PAPEL...");
const QString kAskDiagrams = QStringLiteral("Deseja Imprimir Gráficos?...");

// Beyond this many pages the report shows its progress and can be cancelled.
constexpr int kLongReportPages = 10;

struct PrinterState {
    QPrinter printer{QPrinter::HighResolution};
    QFont canvasFont;
};
PrinterState* g_printerState = nullptr;

PrinterState& State() {
    if (g_printerState == nullptr) {
        g_printerState = new PrinterState;
        QFont initial = QGuiApplication::font();
        initial.setPointSize(8);
        g_printerState->canvasFont = initial;
        // Freed while the application still exists: a printer engine must not outlive its platform plugin.
        qAddPostRoutine([] {
            delete g_printerState;
            g_printerState = nullptr;
        });
    }
    return *g_printerState;
}

// Above this the picture of a page gains nothing a reader sees, and a page at a PDF's 1200 dpi would
// take half a gigabyte of memory.
constexpr int kPictureDotsPerInch = 300;

}  // namespace

QSize PrintedPictureSize(const QPaintDevice& page) {
    const int resolution = std::max(1, page.logicalDpiX());
    const double factor = std::min(1.0, double(kPictureDotsPerInch) / resolution);
    return {std::max(1, int(std::lround(page.width() * factor))),
            std::max(1, int(std::lround(page.height() * factor)))};
}

QImage RenderWindowArea(QWidget& window, const QRect& area, const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    // Fonts are sized for the window's own screen, so the text takes the same room as on screen.
    picture.setDotsPerMeterX(int(std::lround(window.logicalDpiX() / 0.0254)));
    picture.setDotsPerMeterY(int(std::lround(window.logicalDpiY() / 0.0254)));
    picture.fill(window.palette().window().color());
    QPainter painter(&picture);
    painter.scale(double(size.width()) / area.width(), double(size.height()) / area.height());
    window.render(&painter, QPoint(0, 0), QRegion(area),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

namespace {

// A rectangle of a window's client area as the window shows it, stretched over the whole page, whatever
// the proportions of the two. The window paints it anew at the page's resolution (up to the limit above)
// rather than a copy of the screen being enlarged: the same picture, with sharp text and lines.
bool PrintWindowArea(PrinterDocument& document, QWidget& window, const QRect& area) {
    if (!document.startPage()) {
        return false;
    }
    const QPaintDevice& page = document.device();  // the page just started, in its orientation
    const QImage picture = RenderWindowArea(window, area, PrintedPictureSize(page));
    // The picture is text and lines: a lossy encoding would blur them on paper.
    document.painter().setRenderHint(QPainter::LosslessImageRendering);
    document.painter().drawImage(QRect(0, 0, page.width(), page.height()), picture);
    return true;
}

}  // namespace

std::size_t ReportedCaseIndex(std::size_t caseCount) {
    // The case whose results the window's tables show, so the loads printed are the ones solved: under
    // "Envoltória" the first case that solved.
    const std::size_t shown = FormRes->shownIndex();
    return shown < caseCount ? shown : 0;
}

ReportTexts ReportTextsShown() {
    const TFormRes& results = *FormRes;
    const std::vector<LoadCase> cases = FormDados->loadCases();
    const std::size_t reported = ReportedCaseIndex(cases.size());
    ReportTexts texts;
    texts.header = ReportHeaderLines([&](const QString& name) -> QString {
        // The loads of the case whose results the tables show.
        if (name == QLatin1String("EditH")) {
            return cases[reported].h;
        }
        if (name == QLatin1String("EditM")) {
            return cases[reported].m;
        }
        if (name == QLatin1String("EditN")) {
            return cases[reported].n;
        }
        if (name == QLatin1String("EditNumSec")) {
            return results.sectionCountEdit()->text();
        }
        if (name == QLatin1String("EditTadm")) {
            return results.allowableStressEdit()->text();
        }
        if (const auto* label = FormDados->findChild<QLabel*>(name)) {
            return label->text();
        }
        if (const auto* field = FormDados->findChild<QLineEdit*>(name)) {
            return field->text();
        }
        return {};
    });
    const StringGridModel& notable = results.gridValNot();
    for (int row = 0; row < kNotableRows; ++row) {
        for (int column = 0; column < kNotableColumns; ++column) {
            texts.notable[row][column] = notable.cell(column, row);
        }
    }
    // The checks of the case printed as the "Verificações" tab shows a single case, with the allowable
    // stress and the limits in effect now; not the table itself, which holds the envelope's rows (other
    // cases' values) while "Envoltória" is chosen and the first case is printed.
    const auto checks = FormRes->checksTab().currentCaseRows();
    texts.checks.assign(checks.begin(), checks.end());
    // Exactly the rows of the last fill, whatever the grid holds now.
    const StringGridModel& sections = results.gridEsf();
    texts.sections.resize(std::size_t(SectionCount) + 1);
    for (int i = 0; i <= int(SectionCount); ++i) {
        for (int column = 0; column < kSectionColumns; ++column) {
            texts.sections[i][column] = sections.cell(column, i + 1);
        }
    }
    texts.volume = ReportVolumeLine(CurrentCaisson().solution.Volume);
    texts.casesPage = SolveCasesPage(FormDados->projectContents().texts, cases, reported, DecimalSeparator(),
                                     Tadm, FormDados->checkLimits(), ScanSteps);
    return texts;
}

namespace {

// The text report on the document's current page and the pages after it. False when it failed (already
// reported) or was cancelled; the document is then abandoned.
bool PrintReport(PrinterDocument& document, TFormRes& results) {
    QPainter& painter = document.painter();

    // SetReportMetrics: "W" is measured in the font the canvas holds now, and only then does the canvas
    // take the report's font, which the next report of the run will measure in.
    QFont& canvasFont = PrinterCanvasFont();
    painter.setFont(canvasFont);
    const QFontMetrics measured = painter.fontMetrics();
    ReportMetrics metrics =
        SetReportMetrics(QSize(measured.horizontalAdvance(QLatin1Char('W')), measured.height()));
    canvasFont = QFont(QStringLiteral("Arial"), 8);
    painter.setFont(canvasFont);
    const QFontMetrics printed = painter.fontMetrics();
    const int ascent = printed.ascent();  // positions name a text's top, QPainter its baseline
    metrics.textWidth = [printed](const QString& text) { return printed.horizontalAdvance(text); };

    const ReportLayout layout = LayOutReport(metrics, document.device().height(), ReportTextsShown());

    std::unique_ptr<QProgressDialog> progress;
    if (layout.pages > kLongReportPages) {
        progress = std::make_unique<QProgressDialog>(&results);
        progress->setWindowTitle(QStringLiteral("Imprimindo"));
        progress->setCancelButtonText(QStringLiteral("Cancelar"));
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        progress->setRange(0, layout.pages);
        progress->show();
    }

    std::size_t next = 0;
    for (int page = 1; page <= layout.pages; ++page) {
        if (progress) {
            progress->setLabelText(
                QStringLiteral("Imprimindo o relatório: página %1 de %2").arg(page).arg(layout.pages));
            progress->setValue(page - 1);
            QCoreApplication::processEvents();  // the dialog is modal: only its Cancel button can be pressed
            if (progress->wasCanceled()) {
                document.abandon();
                return false;
            }
        }
        if (!document.startPage()) {
            return false;
        }
        for (; next < layout.lines.size() && layout.lines[next].page == page; ++next) {
            const ReportLine& line = layout.lines[next];
            painter.drawText(line.x, line.y + ascent, line.text);
        }
    }
    return true;
}

}  // namespace

QString ProposedPdfFile() {
    if (!CurrentFileName.isEmpty()) {
        const QFileInfo project(CurrentFileName);
        return project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString current = QDir::currentPath();
    const QString folder = QFileInfo(current).isWritable() ? current : QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("SemNome.pdf"));
}

QPrinter& SharedPrinter() {
    return State().printer;
}

QFont& PrinterCanvasFont() {
    return State().canvasFont;
}

namespace {

// The diagrams tab as the window shows it, stretched over the next page. The tab comes to the front
// for the copy, as it does on screen while "Imprimir" runs.
bool PrintDiagramsPage(PrinterDocument& document, TFormRes& results) {
    auto* pageControl = results.findChild<QTabWidget*>(QStringLiteral("PageControlRes"));
    auto* diagramsTab = results.findChild<QWidget*>(QStringLiteral("TabSheetGraf"));
    pageControl->setCurrentWidget(diagramsTab);
    const QRect diagramsArea(diagramsTab->mapTo(&results, QPoint(0, 0)), diagramsTab->size());
    return PrintWindowArea(document, results, diagramsArea);
}

void ShowResultsTab(TFormRes& results) {
    results.findChild<QTabWidget*>(QStringLiteral("PageControlRes"))
        ->setCurrentWidget(results.findChild<QWidget*>(QStringLiteral("TabSheetRes")));
}

// Whatever the data window shows over the figure's place: the figure, or the reference tables, on the
// next page, which the caller has turned to landscape.
bool PrintFigurePage(PrinterDocument& document, TFormDados& data) {
    const auto* image = data.findChild<QWidget*>(QStringLiteral("ImageTub"));
    const QRect figureArea(image->mapTo(&data, QPoint(0, 0)), image->size());
    return PrintWindowArea(document, data, figureArea);
}

}  // namespace

void TFormRes::BitBtnImpressClick() {
    Dialogs& dialogs = CurrentDialogs();
    dialogs.message(kCheckPrinterForReport);

    auto* pageControl = findChild<QTabWidget*>(QStringLiteral("PageControlRes"));
    pageControl->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TabSheetGraf")));

    QPrinter& printer = SharedPrinter();
    if (!dialogs.choosePrinterProposing(printer, this, ProposedPdfFile())) {
        return;
    }
    const bool withDiagrams = ConfirmDialog(kAskDiagrams, DialogKind::Custom,
                                            QMessageBox::Yes | QMessageBox::No, 0) == QMessageBox::Yes;
    printer.setDocName(windowTitle());

    // A printer that writes to a file gets one document: a second one would overwrite the diagrams page
    // the user asked for. A real printer gets two jobs, the diagrams page and the report.
    const bool oneDocument = !printer.outputFileName().isEmpty();
    PrinterDocument document(printer);
    if (withDiagrams) {
        if (!document.begin() || !PrintDiagramsPage(document, *this)) {
            return;
        }
        if (!oneDocument && !document.end()) {
            return;
        }
    }
    ShowResultsTab(*this);

    if (!document.isOpen() && !document.begin()) {
        return;
    }
    if (PrintReport(document, *this)) {
        document.end();
    }
}

void TFormDados::BtnImpFigClick() {
    Dialogs& dialogs = CurrentDialogs();
    dialogs.message(kCheckPrinterForFigure);
    QPrinter& printer = SharedPrinter();
    if (!dialogs.choosePrinterProposing(printer, this, ProposedPdfFile())) {
        return;
    }
    // The figure is wider than a portrait page can show well, whatever the dialog chose.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    {
        PrinterDocument document(printer);
        if (document.begin() && PrintFigurePage(document, *this)) {
            document.end();
        }
    }
    printer.setPageOrientation(QPageLayout::Portrait);
}

bool PrintPagesToPdf(const QString& path, bool withDiagrams, bool withFigure) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(FormRes->windowTitle());
    PrinterDocument document(printer);
    if (!document.begin()) {
        return false;
    }
    if (withDiagrams && !PrintDiagramsPage(document, *FormRes)) {
        return false;
    }
    ShowResultsTab(*FormRes);
    if (!PrintReport(document, *FormRes)) {
        return false;
    }
    if (withFigure) {
        // The figure's page is landscape, as "Imprime Figura" prints it; the pages before keep theirs.
        document.setPageOrientation(QPageLayout::Landscape);
        if (!PrintFigurePage(document, *FormDados)) {
            return false;
        }
    }
    return document.end();
}

// "Imprimir" and "Imprime Figura" end to end: a scripted print dialog sends both commands to a PDF file,
// which poppler's tools read back (text, pages, orientation, pictures).

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "data_window/document_state.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "document/report/report_layout.h"
#include "engine/caisson.h"
#include "engine/design_checks.h"
#include "results_window/printing.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The system's text for an error number, in the locale in effect (never an English word of our own).
QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString kCheckForReport =
    QStringLiteral("VERIFIQUE SE A IMPRESSORA ESTÁ LIGADA E COM PAPEL SUFICIENTE...");
const QString kCheckForFigure = QStringLiteral("VERIFIQUE SE A IMPRESSORA ESTÁ LIGADA E CONTÉM PAPEL...");
const QString kAskDiagrams = QStringLiteral("Deseja Imprimir Gráficos?...");

bool PopplerInstalled() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return false;
        }
    }
    return true;
}

QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, runs of blanks made one: pdftotext places words by their position, not by the
// blanks drawn between them.
QStringList PageTexts(const QString& pdf) {
    QStringList pages =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    for (QString& page : pages) {
        page = page.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    return pages;
}

QString OneBlank(QString text) {
    return text.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

// Width and height in points of every page.
QList<QSizeF> PageSizes(const QString& pdf) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const QString perPage = RunTool(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages), pdf});
    QList<QSizeF> sizes;
    const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = size.globalMatch(perPage); it.hasNext();) {
        const auto match = it.next();
        sizes.append({match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    EXPECT_EQ(sizes.size(), pages);
    return sizes;
}

struct PdfImage {
    int page;
    QSize size;
};

QList<PdfImage> Images(const QString& pdf) {
    QList<PdfImage> images;
    const QStringList lines =
        RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 4) {
            images.append({fields[0].toInt(), {fields[3].toInt(), fields[4].toInt()}});
        }
    }
    return images;
}

// Mean difference per colour channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) {
        return 255;
    }
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// A picture page against the window area it shows. The page's picture has the page's pixels (up to 300
// dots per inch); brought down to the window's size it is the window's own picture but for the smoothing
// of edges, much closer to it than to the same picture moved by one pixel (so what shows is in its place);
// and it is no copy of the screen enlarged (nearest pixel, as the page used to be), but painted anew.
void ExpectSamePictureSharper(const QImage& printed, const QImage& shown, const QSize& pageSize) {
    ASSERT_EQ(printed.size(), pageSize);
    const QImage reduced = printed.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double same = MeanDifference(reduced, shown);
    const double moved = MeanDifference(reduced, shown.copy(QRect(QPoint(1, 1), shown.size())));
    EXPECT_LT(same, 4.5);
    EXPECT_LT(2 * same, moved) << same << " against " << moved;
    const QImage enlarged = shown.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_GT(MeanDifference(printed, enlarged), 1.0);
}

// The print dialog as a person uses it for "Print to File (PDF)".
std::function<bool(QPrinter&)> ToPdf(const QString& path,
                                     QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    return [path, orientation](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        return true;
    };
}

QTabWidget* PageControl() {
    return Find<QTabWidget>(FormRes, "PageControlRes");
}
QWidget* Tab(const char* name) {
    return Find<QWidget>(FormRes, name);
}

class PrintingTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        pdf = folder.filePath(QStringLiteral("impressao.pdf"));
    }

    // A solved project whose tables hold texts of their own, filled after the fields that empty them.
    void PrepareProject(int sections) {
        TypeBelledCaisson();
        DataField("EditEmp")->setText(QStringLiteral("Construtora Exemplo"));
        DataField("EditObra")->setText(QStringLiteral("Ponte do Rio"));
        DataField("EditTub")->setText(QStringLiteral("T-12"));
        FormDados->BitBtnAvancarClick();
        ASSERT_TRUE(FormRes->isVisible());
        FormRes->sectionCountEdit()->setText(QString::number(sections));
        FormRes->allowableStressEdit()->setText(QStringLiteral("3"));
        FillTables(sections);
    }

    static void FillTables(int sections) {
        StringGridModel& esf = FormRes->gridEsf();
        SectionCount = std::uint16_t(sections);
        esf.setSize(5, sections + 2);
        esf.setRow(0, {QStringLiteral("Seção"), QStringLiteral("Y (m)"), QStringLiteral("Tensão"),
                       QStringLiteral("Esf."), QStringLiteral("Mom.")});
        for (int i = 0; i <= sections; ++i) {
            esf.setRow(i + 1, SectionCells(i));
        }
        StringGridModel& notable = FormRes->gridValNot();
        notable.setRow(0, {QStringLiteral("DISCRIMINAÇÂO"), QStringLiteral("Y(m)"), QStringLiteral("VALOR"),
                           QStringLiteral("OBSERVAÇÔES")});
        for (int r = 1; r < kNotableRows; ++r) {
            notable.setRow(r, NotableCells(r));
        }
    }
    static QStringList SectionCells(int i) {
        return {QString::number(i), FormatTable(i * 0.6L), FormatTable(i * 0.25L), FormatTable(-1000.5L * i),
                FormatTable(2000 + 10.25L * i)};
    }
    static QStringList NotableCells(int r) {
        return {QStringLiteral("Valor notável %1").arg(r), r % 2 ? FormatTable(r) : QString(),
                FormatTable(r * 1.5L), r == 1 ? QStringLiteral("Z<=4:Tubulão Curto") : QString()};
    }

    static void ClickPrint() { Find<QPushButton>(FormRes, "BitBtnImpress")->click(); }

    // Every text of the report, in order, as one blank-separated line per printed line.
    static QStringList ExpectedReportLines(int sections) {
        QStringList lines;
        const ReportTexts texts = ReportTextsShown();
        for (const QString& line : texts.header) {
            lines.append(line);
        }
        lines.append(QStringLiteral("DISCRIMINAÇÂO Y(m) VALOR OBSERVAÇÔES"));
        for (int r = 1; r < kNotableRows; ++r) {
            lines.append(NotableCells(r).join(QLatin1Char(' ')));
        }
        lines.append(QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO"));
        lines.append(QStringLiteral("SEÇÂO Y (m) Ty (kgf/cm²) Vy (kgf) My (kgm)"));
        for (int i = 0; i <= sections; ++i) {
            lines.append(SectionCells(i).join(QLatin1Char(' ')));
        }
        lines.append(texts.volume);
        return lines;
    }

    QString pdf;
};

TEST_F(PrintingTest, CanvasFontStartsAsTheToolkitDefaultAt8Points) {
    // Only printing changes it, and nothing has printed yet in this process when this test runs first.
    QFont expected = QGuiApplication::font();
    expected.setPointSize(8);
    EXPECT_EQ(PrinterCanvasFont(), expected);
}

TEST_F(PrintingTest, ReportWithDiagramsToAFileIsOneDocument) {
    if (!PopplerInstalled()) {
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdfimages) is not installed";
    }
    PrepareProject(10);
    dialogs->expectMessage(kCheckForReport);
    dialogs->expectPrinter([this](QPrinter& printer) {
        // The dialog is shown with the diagrams in front.
        EXPECT_EQ(PageControl()->currentWidget(), Tab("TabSheetGraf"));
        return ToPdf(pdf)(printer);
    });
    dialogs->expectConfirm(kAskDiagrams, QMessageBox::Yes);
    ClickPrint();

    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(dialogs->confirmButtons(),
              (QList<QMessageBox::StandardButtons>{QMessageBox::Yes | QMessageBox::No}));
    EXPECT_EQ(PageControl()->currentWidget(), Tab("TabSheetRes"));

    // The diagrams page first: the tab's picture over the whole page, and no text of its own.
    const QList<PdfImage> images = Images(pdf);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].page, 1);
    const QString prefix = folder.filePath(QStringLiteral("graficos"));
    RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    PageControl()->setCurrentWidget(Tab("TabSheetGraf"));
    const QRect area(Tab("TabSheetGraf")->mapTo(FormRes, QPoint(0, 0)), Tab("TabSheetGraf")->size());
    ExpectSamePictureSharper(QImage(prefix + QStringLiteral("-000.png")), FormRes->grab(area).toImage(),
                             PrintedPictureSize(SharedPrinter()));
    const QStringList pages = PageTexts(pdf);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].trimmed().isEmpty()) << pages[0].toStdString();

    // Then the report, every line in order, on portrait pages.
    const QString report = pages.mid(1).join(QString());
    qsizetype from = 0;
    for (const QString& line : ExpectedReportLines(10)) {
        const qsizetype at = report.indexOf(OneBlank(line).trimmed(), from);
        EXPECT_GE(at, from) << "missing or out of order: " << line.toStdString();
        from = at < 0 ? from : at;
    }
    EXPECT_TRUE(report.contains(QStringLiteral("EMPRESA:Construtora Exemplo")));
    EXPECT_TRUE(report.contains(QStringLiteral("Coeficiente Empuxo Ativo,Ka (adimensional):0,333")));
    EXPECT_TRUE(report.contains(QStringLiteral("Número de Seções no Fuste:10")));
    EXPECT_TRUE(report.contains(OneBlank(ReportVolumeLine(CurrentCaisson().solution.Volume))));
    // Eleven section rows: grid rows 1 to 11, and nothing of a twelfth.
    EXPECT_TRUE(report.contains(OneBlank(SectionCells(10).join(QLatin1Char(' ')))));
    EXPECT_FALSE(report.contains(OneBlank(FormatTable(2000 + 10.25L * 11))));
    for (const QSizeF& size : PageSizes(pdf)) {
        EXPECT_LT(size.width(), size.height());
    }
}

TEST_F(PrintingTest, AnsweringNoPrintsTheReportAlone) {
    if (!PopplerInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    PrepareProject(10);
    dialogs->expectMessage(kCheckForReport);
    dialogs->expectPrinter(ToPdf(pdf));
    dialogs->expectConfirm(kAskDiagrams, QMessageBox::No);
    ClickPrint();

    EXPECT_TRUE(Images(pdf).isEmpty());
    const QStringList pages = PageTexts(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].trimmed().startsWith(QStringLiteral("EMPRESA:Construtora Exemplo")))
        << pages[0].toStdString();
    EXPECT_EQ(PageControl()->currentWidget(), Tab("TabSheetRes"));
}

// What "Exibir Valores" wrote into the two grids, row by row, one blank between cells.
QStringList GridRows(const StringGridModel& grid, int firstRow, int lastRow) {
    QStringList rows;
    for (int r = firstRow; r <= lastRow; ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c) {
            cells.append(grid.cell(c, r));
        }
        rows.append(OneBlank(cells.join(QLatin1Char(' '))).trimmed());
    }
    return rows;
}

TEST_F(PrintingTest, ReportRepeatsTheTablesAsExibirValoresFilledThem) {
    if (!PopplerInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    TypeBelledCaisson();
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("10"));
    FormDados->BitBtnAvancarClick();  // with a section count typed, the tables are filled at once
    ASSERT_EQ(SectionCount, 10);
    ASSERT_FALSE(FormRes->gridEsf().cell(4, 11).isEmpty());
    ASSERT_FALSE(FormRes->gridValNot().cell(2, 14).isEmpty());

    dialogs->expectMessage(kCheckForReport);
    dialogs->expectPrinter(ToPdf(pdf));
    dialogs->expectConfirm(kAskDiagrams, QMessageBox::No);
    ClickPrint();

    const QString report = PageTexts(pdf).join(QString());
    QStringList expected = GridRows(FormRes->gridValNot(), 0, 14);
    expected.append(QStringLiteral("SEÇÂO Y (m) Ty (kgf/cm²) Vy (kgf) My (kgm)"));
    expected += GridRows(FormRes->gridEsf(), 1, 11);
    expected.append(OneBlank(FormRes->findChild<QLabel*>(QStringLiteral("StaticTextVol"))->text())
                        .replace(QStringLiteral("Volume Enterrado do Tubulão ="),
                                 QStringLiteral("VOLUME ENTERRADO DO TUBULÂO:")));
    qsizetype from = 0;
    for (const QString& row : expected) {
        const qsizetype at = report.indexOf(row, from);
        EXPECT_GE(at, from) << "missing or out of order: " << row.toStdString();
        from = at < 0 ? from : at;
    }
}

TEST_F(PrintingTest, CancellingThePrintDialogPrintsNothing) {
    PrepareProject(10);
    PageControl()->setCurrentWidget(Tab("TabSheetRes"));
    dialogs->expectMessage(kCheckForReport);
    dialogs->expectPrinter([this](QPrinter& printer) {
        ToPdf(pdf)(printer);
        return false;
    });
    ClickPrint();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(PageControl()->currentWidget(), Tab("TabSheetGraf"));
    EXPECT_TRUE(dialogs->confirmTexts().isEmpty());
}

TEST_F(PrintingTest, LinesOneLineHeightApartMeasuredInTheCanvasFontThenArial8) {
    if (!PopplerInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    PrepareProject(10);
    // Whatever font the canvas holds when a report starts is the one "W" is measured in.
    PrinterCanvasFont() = QFont(QStringLiteral("DejaVu Serif"), 12);
    const QFont fonts[] = {PrinterCanvasFont(), QFont(QStringLiteral("Arial"), 8)};
    for (const QFont& font : fonts) {
        dialogs->expectMessage(kCheckForReport);
        dialogs->expectPrinter(ToPdf(pdf));
        dialogs->expectConfirm(kAskDiagrams, QMessageBox::No);
        ClickPrint();
        EXPECT_EQ(PrinterCanvasFont(), QFont(QStringLiteral("Arial"), 8));

        QPrinter& printer = SharedPrinter();
        const QFontMetrics w(font, &printer);
        const double lineHeight =
            SetReportMetrics({w.horizontalAdvance(QLatin1Char('W')), w.height()}).LineHeight * 72.0 /
            printer.resolution();
        // Tops of the first words of lines 1, 2 and 25 and of the first notable row, in points.
        const QString boxes =
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        auto top = [&boxes](const QString& word) {
            const QRegularExpression re(
                QStringLiteral("yMin=\"([\\d.]+)\"[^>]*>%1").arg(QRegularExpression::escape(word)));
            const auto match = re.match(boxes);
            EXPECT_TRUE(match.hasMatch()) << word.toStdString();
            return match.captured(1).toDouble();
        };
        const double line1 = top(QStringLiteral("EMPRESA:Construtora"));
        EXPECT_NEAR(top(QStringLiteral("OBRA:Ponte")) - line1, lineHeight, 0.01)
            << font.family().toStdString();
        EXPECT_NEAR(top(QStringLiteral("VALORES")) - line1, 24 * lineHeight, 0.01);
        EXPECT_NEAR(top(QStringLiteral("DISCRIMINAÇÂO")) - line1, 25 * lineHeight, 0.01);
    }
}

TEST_F(PrintingTest, ReportReadsTheWindowsAsTheyAreNow) {
    PrepareProject(10);
    // Thirteen filled rows in the grid; the last fill was for ten sections.
    FormRes->gridEsf().setSize(5, 14);
    FormRes->gridEsf().setRow(12, SectionCells(11));
    FormRes->gridEsf().setRow(13, SectionCells(12));
    ReportTexts texts = ReportTextsShown();
    ASSERT_EQ(texts.sections.size(), std::size_t(11));
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(QStringList(texts.sections[i].begin(), texts.sections[i].end()), SectionCells(i));
    }
    EXPECT_EQ(texts.notable[1][3], QStringLiteral("Z<=4:Tubulão Curto"));
    EXPECT_EQ(texts.header[14], QStringLiteral("Comprimento do Tubulão,L(m):6"));
    EXPECT_EQ(texts.header[20], QStringLiteral("Momento Externo no Tubulão-M( kgm ):2000"));

    // The captions are read when printing, not remembered.
    QLabel* label = Find<QLabel>(FormDados, "LabelKa");
    const QString caption = label->text();
    label->setText(QStringLiteral("Ka (novo)"));
    EXPECT_EQ(ReportTextsShown().header[4], QStringLiteral("Coeficiente Empuxo Ativo,Ka (novo):0,333"));
    label->setText(caption);

    // A section count typed after the fill: line 23 shows it, the emptied grid still gives eleven rows.
    FormRes->sectionCountEdit()->setText(QStringLiteral("25"));
    texts = ReportTextsShown();
    EXPECT_EQ(texts.header[22], QStringLiteral("Número de Seções no Fuste:25"));
    ASSERT_EQ(texts.sections.size(), std::size_t(11));
    for (const ReportSectionRow& row : texts.sections) {
        for (const QString& cell : row) {
            EXPECT_TRUE(cell.isEmpty());
        }
    }
}

TEST_F(PrintingTest, WithLoadCasesTheReportIsTheSelectedCasesThenEveryCaseFollows) {
    TypeBelledCaisson();
    const LoadCase first{QStringLiteral("ELU-1"), DataField("EditH")->text(), DataField("EditM")->text(),
                         DataField("EditN")->text()};
    const LoadCase wind{QStringLiteral("Vento"), QStringLiteral("30000"), QStringLiteral("20000"),
                        QStringLiteral("40000")};
    const LoadCase unreadable{QString(), QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("1")};
    FormDados->setLoadCases({first, wind, unreadable});
    FormDados->BitBtnAvancarClick();
    ASSERT_TRUE(FormRes->isVisible());
    // "Exibir Valores" for the first case; an allowable stress its base needs no warning for.
    FormRes->sectionCountEdit()->setText(QStringLiteral("4"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("5"));
    FormRes->BtnCalcClick();

    ReportTexts texts = ReportTextsShown();
    EXPECT_EQ(texts.header[19], QStringLiteral("Esforço Horizontal Externo no Tubulão-H( kgf ):") + first.h);
    EXPECT_EQ(texts.casesPage.reportCase, QStringLiteral("Caso do relatório acima: ELU-1"));
    ASSERT_EQ(texts.casesPage.rows.size(), std::size_t(3));
    // The first case's row holds what the notable values show for it, solved with the window's own
    // allowable stress, scan and decimal separator.
    const StringGridModel& notable = FormRes->gridValNot();
    const CaseRowTexts& row = texts.casesPage.rows[0];
    const int notableRowOfColumn[] = {2, 3, 5, 6, 12, 11};
    for (int c = 4; c < 10; ++c) {
        EXPECT_EQ(row[c], notable.cell(2, notableRowOfColumn[c - 4])) << c;
    }
    EXPECT_EQ(texts.casesPage.rows[1][0], QStringLiteral("Vento"));
    // Its checks' verdict, the shaft's tension said apart with the section to reinforce (the texts
    // themselves are tested with the checks' rows).
    const QString verdict = texts.casesPage.rows[1][10];
    EXPECT_TRUE(verdict.startsWith(
        QStringLiteral("Ângulo da base, Tensão na borda da base, Compressão no fuste, Fator de segurança; "
                       "fuste tracionado: armar em y = ")))
        << verdict.toStdString();
    EXPECT_TRUE(verdict.endsWith(QStringLiteral(" kgm, N = 40000,00 kgf)"))) << verdict.toStdString();
    EXPECT_EQ(texts.casesPage.rows[2][0], QStringLiteral("Caso 3"));
    EXPECT_EQ(texts.casesPage.rows[2][10], QStringLiteral("Falha no cálculo"));

    // The results window's case selector: the loads printed are those of the case it shows; the
    // envelope's report is the first case's.
    auto* selector = FormRes->findChild<QComboBox*>(QStringLiteral("ComboCaso"));
    std::unique_ptr<QComboBox> standIn;
    if (selector == nullptr) {
        standIn = std::make_unique<QComboBox>(FormRes);
        standIn->setObjectName(QStringLiteral("ComboCaso"));
        standIn->addItems({QStringLiteral("ELU-1"), QStringLiteral("Vento"), QStringLiteral("Caso 3"),
                           QStringLiteral("Envoltória")});
        selector = standIn.get();
    }
    selector->setCurrentIndex(1);
    texts = ReportTextsShown();
    EXPECT_EQ(texts.header[19], QStringLiteral("Esforço Horizontal Externo no Tubulão-H( kgf ):30000"));
    EXPECT_EQ(texts.header[20], QStringLiteral("Momento Externo no Tubulão-M( kgm ):20000"));
    EXPECT_EQ(texts.header[21], QStringLiteral("Esforço Normal no Tubulão-N( kgf ):40000"));
    EXPECT_EQ(texts.casesPage.reportCase, QStringLiteral("Caso do relatório acima: Vento"));
    selector->setCurrentIndex(3);
    texts = ReportTextsShown();
    EXPECT_EQ(texts.header[19], QStringLiteral("Esforço Horizontal Externo no Tubulão-H( kgf ):") + first.h);
    EXPECT_EQ(texts.casesPage.reportCase, QStringLiteral("Caso do relatório acima: ELU-1"));
    standIn.reset();

    // One case: no page after the report.
    FormDados->setLoadCases({first});
    EXPECT_TRUE(ReportTextsShown().casesPage.rows.empty());
}

// With "Envoltória" chosen the report is the first case's: its checks too, not the envelope's rows that
// the "Verificações" tab shows then (values of other cases, without their names).
TEST_F(PrintingTest, WithTheEnvelopeChosenTheReportPrintsTheFirstCasesChecks) {
    TypeBelledCaisson();
    const LoadCase first{QStringLiteral("ELU-1"), DataField("EditH")->text(), DataField("EditM")->text(),
                         DataField("EditN")->text()};
    // Heavier and windier: it governs most checks of the envelope.
    const LoadCase wind{QStringLiteral("Vento"), QStringLiteral("10000"), QStringLiteral("10000"),
                        QStringLiteral("150000")};
    FormDados->setLoadCases({first, wind});
    FormRes->sectionCountEdit()->setText(QStringLiteral("4"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("100"));
    FormDados->BitBtnAvancarClick();
    ASSERT_TRUE(FormRes->isVisible());
    auto* selector = FormRes->findChild<QComboBox*>(QStringLiteral("ComboCaso"));
    ASSERT_NE(selector, nullptr);
    selector->setCurrentIndex(2);
    emit selector->activated(2);
    ASSERT_EQ(selector->currentText(), QStringLiteral("Envoltória"));

    const ReportTexts texts = ReportTextsShown();
    EXPECT_EQ(texts.header[19], QStringLiteral("Esforço Horizontal Externo no Tubulão-H( kgf ):") + first.h);
    const CaissonState& state = CurrentCaisson();
    const auto expected =
        CheckRows(RunDesignChecks({&state, ScanMaxAbs(state, Profile::Moment, ScanSteps), Extended(100)},
                                  CheckLimits{}),
                  &state.input);
    ASSERT_EQ(texts.checks.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const CheckRowTexts& got = texts.checks[r];
        EXPECT_EQ((QStringList{got.what, got.value, got.limit, got.verdict, got.hint}),
                  (QStringList{expected[r].what, expected[r].value, expected[r].limit, expected[r].verdict,
                               expected[r].hint}))
            << r;
    }
}

// Under "Envoltória" the tables show the first case that solved: the report prints its loads and names
// it, not a first case that has no results.
TEST_F(PrintingTest, WithTheEnvelopeChosenTheReportIsTheFirstSolvedCase) {
    TypeBelledCaisson();
    const LoadCase unreadable{QStringLiteral("Ruim"), QStringLiteral("abc"), QStringLiteral("0"),
                              QStringLiteral("1")};
    const LoadCase wind{QStringLiteral("Vento"), QStringLiteral("10000"), QStringLiteral("10000"),
                        QStringLiteral("150000")};
    const LoadCase gravity{QStringLiteral("Peso"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("90000")};
    FormDados->setLoadCases({unreadable, wind, gravity});
    FormRes->sectionCountEdit()->setText(QStringLiteral("4"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("100"));
    FormDados->BitBtnAvancarClick();
    ASSERT_TRUE(FormRes->isVisible());
    auto* selector = FormRes->findChild<QComboBox*>(QStringLiteral("ComboCaso"));
    ASSERT_NE(selector, nullptr);
    selector->setCurrentIndex(3);
    emit selector->activated(3);
    ASSERT_EQ(selector->currentText(), QStringLiteral("Envoltória"));

    const ReportTexts texts = ReportTextsShown();
    EXPECT_EQ(texts.header[19], QStringLiteral("Esforço Horizontal Externo no Tubulão-H( kgf ):10000"));
    EXPECT_EQ(texts.header[21], QStringLiteral("Esforço Normal no Tubulão-N( kgf ):150000"));
    EXPECT_EQ(texts.casesPage.reportCase, QStringLiteral("Caso do relatório acima: Vento"));
}

TEST_F(PrintingTest, FigureOnALandscapePageThenThePrinterIsPortraitAgain) {
    if (!PopplerInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QWidget* image = Find<QWidget>(FormDados, "ImageTub");
    const QRect area(image->mapTo(FormDados, QPoint(0, 0)), image->size());
    QImage shown[2];
    for (int panel = 0; panel < 2; ++panel) {
        if (panel == 1) {
            FormDados->BitBtnValClick();  // the reference tables over the figure
        }
        const QString file = folder.filePath(QStringLiteral("figura%1.pdf").arg(panel));
        dialogs->expectMessage(kCheckForFigure);
        dialogs->expectPrinter(ToPdf(file, QPageLayout::Portrait));
        Find<QPushButton>(FormDados, "BtnImpFig")->click();

        EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Portrait);
        const QList<QSizeF> sizes = PageSizes(file);
        ASSERT_EQ(sizes.size(), 1);
        EXPECT_GT(sizes[0].width(), sizes[0].height());
        const QList<PdfImage> images = Images(file);
        ASSERT_EQ(images.size(), 1);
        EXPECT_TRUE(PageTexts(file).join(QString()).trimmed().isEmpty());

        // The picture is what the window shows there, painted at the page's resolution.
        const QString prefix = folder.filePath(QStringLiteral("imagem%1").arg(panel));
        RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), file, prefix});
        shown[panel] = QImage(prefix + QStringLiteral("-000.png"));
        const QSize portrait = PrintedPictureSize(SharedPrinter());
        ExpectSamePictureSharper(shown[panel], FormDados->grab(area).toImage(), portrait.transposed());
    }
    FormDados->BitBtnValClick();
    EXPECT_GT(MeanDifference(shown[0], shown[1]), 20.0);
}

TEST_F(PrintingTest, PrinterFailuresEndInAnErrorBoxWithTheReason) {
    const QString missingFolder = folder.filePath(QStringLiteral("nao-existe/saida.pdf"));
    // The system's own words for each failure, in the language the system speaks now.
    struct Case {
        QString output;
        QString reason;
    } cases[] = {
        {missingFolder, SystemReason(ENOENT)},
        {folder.path(), SystemReason(EISDIR)},
    };
    PrepareProject(10);
    for (const Case& c : cases) {
        auto choose = [&c](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(c.output);
            return true;
        };
        // The report, with and without the diagrams page before it, then the figure.
        for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
            dialogs->expectMessage(kCheckForReport);
            dialogs->expectPrinter(choose);
            dialogs->expectConfirm(kAskDiagrams, answer);
            dialogs->expectError();
            ClickPrint();
        }
        dialogs->expectMessage(kCheckForFigure);
        dialogs->expectPrinter(choose);
        dialogs->expectError();
        FormDados->BtnImpFigClick();
        EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Portrait);

        dialogs->verifyDone();
        ASSERT_EQ(dialogs->errors().size(), 3);
        for (const QString& error : dialogs->errors()) {
            EXPECT_TRUE(error.contains(c.reason)) << error.toStdString() << " / " << c.reason.toStdString();
            EXPECT_TRUE(error.contains(c.output)) << error.toStdString();
        }
        EXPECT_FALSE(QFile::exists(missingFolder));
        dialogs.reset();  // the old one lets go of the seam before the next one takes it
        dialogs = std::make_unique<ScriptedDialogs>();
    }
}

// A folder whose files cannot grow past a few kilobytes: a full file system of 64 KiB where this process
// may mount one, or a limit of 16 KiB on every file the process writes, which needs no privilege.
class SmallDisk {
public:
    enum Kind { FullFileSystem, FileSizeLimit };
    SmallDisk(Kind kind, const QString& path) : m_kind(kind), m_path(path) {
        QDir().mkpath(path);
        if (kind == FullFileSystem) {
            m_ready =
                geteuid() == 0 && mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
        } else {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of a signal
            getrlimit(RLIMIT_FSIZE, &m_saved);
            rlimit limit = m_saved;
            limit.rlim_cur = 16 * 1024;
            m_ready = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~SmallDisk() {
        if (m_ready && m_kind == FullFileSystem) {
            umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
        } else if (m_ready) {
            setrlimit(RLIMIT_FSIZE, &m_saved);
        }
    }
    bool ready() const { return m_ready; }
    // What the system says when a write does not fit.
    QString reason() const { return SystemReason(m_kind == FullFileSystem ? ENOSPC : EFBIG); }

private:
    Kind m_kind;
    QString m_path;
    rlimit m_saved{};
    bool m_ready = false;
};

TEST_F(PrintingTest, AFileThatCannotBeWrittenWholeIsNotLeftBehindAndTheErrorBoxSaysWhy) {
    PrepareProject(40);
    struct Case {
        SmallDisk::Kind kind;
        const char* name;
    } cases[] = {{SmallDisk::FullFileSystem, "full file system"},
                 {SmallDisk::FileSizeLimit, "file size limit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString place =
            folder.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString output = QDir(place).filePath(QStringLiteral("relatorio.pdf"));
        const QString older = QDir(place).filePath(QStringLiteral("anterior.pdf"));
        SmallDisk disk(c.kind, place);
        if (!disk.ready()) {
            std::cout << "skipped (needs root and tmpfs): " << c.name << std::endl;
            continue;
        }
        // A file of that name from before keeps what it held.
        {
            QFile before(older);
            ASSERT_TRUE(before.open(QIODevice::WriteOnly));
            before.write("%PDF-1.4 anterior");
        }

        // "Imprimir" with the diagrams page, the study's printed page and the command line's pdf form
        // all write through the same file; each says why and leaves nothing.
        const std::function<bool()> prints[] = {
            [&] {
                dialogs->expectMessage(kCheckForReport);
                dialogs->expectPrinter(ToPdf(output));
                dialogs->expectConfirm(kAskDiagrams, QMessageBox::Yes);
                dialogs->expectError();
                ClickPrint();
                return QFile::exists(output) || QFile(older).size() > 17;
            },
            [&] {
                dialogs->expectMessage(kCheckForReport);
                dialogs->expectPrinter(ToPdf(older));
                dialogs->expectConfirm(kAskDiagrams, QMessageBox::Yes);
                dialogs->expectError();
                ClickPrint();
                return QFile::exists(output) || QFile(older).size() > 17;
            },
            [&] {
                dialogs->expectError();
                return PrintPagesToPdf(output, true, true);
            },
        };
        for (const auto& print : prints) {
            EXPECT_FALSE(print());
            dialogs->verifyDone();
            ASSERT_EQ(dialogs->errors().size(), 1);
            const QString error = dialogs->errors().constFirst();
            EXPECT_TRUE(error.contains(disk.reason()))
                << error.toStdString() << " / " << disk.reason().toStdString();
            EXPECT_FALSE(QFile::exists(output));
            EXPECT_EQ(QDir(place).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("anterior.pdf")});
            QFile kept(older);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("%PDF-1.4 anterior"));
            dialogs.reset();
            dialogs = std::make_unique<ScriptedDialogs>();
        }
    }
}

TEST_F(PrintingTest, PrintingToAFileProposesTheProjectsNameBesideTheProject) {
    PrepareProject(10);
    // A printer that prints to a file, as on a machine with no printer or after a print to a file.
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    const QString unnamed =
        QDir(QFileInfo(QDir::currentPath()).isWritable() ? QDir::currentPath() : QDir::homePath())
            .filePath(QStringLiteral("SemNome.pdf"));
    struct Case {
        QString project;
        QString proposed;
    } cases[] = {
        {folder.filePath(QStringLiteral("obras/ponte do rio.vrd")),
         folder.filePath(QStringLiteral("obras/ponte do rio.pdf"))},
        {folder.filePath(QStringLiteral("T-12.v2.vrd")), folder.filePath(QStringLiteral("T-12.v2.pdf"))},
        {QString(), unnamed},
    };
    for (const Case& c : cases) {
        CurrentFileName = c.project;
        QStringList proposed;
        auto cancel = [&proposed](QPrinter& printer) {
            proposed.append(printer.outputFileName());
            return false;
        };
        dialogs->expectMessage(kCheckForReport);
        dialogs->expectPrinter(cancel);
        ClickPrint();
        dialogs->expectMessage(kCheckForFigure);
        dialogs->expectPrinter(cancel);
        FormDados->BtnImpFigClick();
        dialogs->verifyDone();
        EXPECT_EQ(proposed, QStringList({c.proposed, c.proposed}));
    }
    CurrentFileName.clear();
}

TEST_F(PrintingTest, LongReportShowsItsProgressAndCanBeCancelled) {
    if (!PopplerInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    PrepareProject(1500);
    for (const bool cancel : {false, true}) {
        QString label;
        bool modal = false;
        dialogs->expectMessage(kCheckForReport);
        dialogs->expectPrinter(ToPdf(pdf));
        dialogs->expectConfirm(kAskDiagrams, QMessageBox::No);
        // Runs inside the printing, at its first look for events.
        QTimer::singleShot(0, FormRes, [&] {
            auto* progress = FormRes->findChild<QProgressDialog*>();
            ASSERT_NE(progress, nullptr);
            label = progress->labelText();
            modal = progress->isVisible() && progress->isModal();
            if (cancel) {
                progress->cancel();
            }
        });
        ClickPrint();
        EXPECT_TRUE(modal);
        EXPECT_EQ(FormRes->findChild<QProgressDialog*>(), nullptr);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^Imprimindo o relatório: página 1 de (\\d+)$")).match(label);
        ASSERT_TRUE(match.hasMatch()) << label.toStdString();
        if (cancel) {
            // Nothing of a cancelled report is left behind.
            EXPECT_FALSE(QFile::exists(pdf));
        } else {
            EXPECT_EQ(PageSizes(pdf).size(), match.captured(1).toInt());
            EXPECT_GT(match.captured(1).toInt(), 10);
            EXPECT_TRUE(
                PageTexts(pdf).last().contains(OneBlank(ReportVolumeLine(CurrentCaisson().solution.Volume))));
            QFile::remove(pdf);
        }
    }
}

}  // namespace

#include "document/report/report_layout.h"

#include "document/number_format.h"
#include "document/report/report_layout_cases.h"
#include "document/report/report_layout_checks.h"

namespace {

const QString kSectionTitle = QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO");
const std::array<QString, kSectionColumns> kSectionHeader = {
    QStringLiteral("SEÇÂO"), QStringLiteral("Y (m)"), QStringLiteral("Ty (kgf/cm²)"),
    QStringLiteral("Vy (kgf)"), QStringLiteral("My (kgm)")};

// Where the next text goes, and what has gone on paper so far.
struct PrintPosition {
    const ReportMetrics& metrics;
    int pageHeight;
    int page = 1;
    int x = 0;
    int y = 0;
    std::vector<ReportLine> lines;

    void print(const QString& text) {
        if (!text.isEmpty()) {
            lines.push_back({page, x, y, text});
        }
    }
    void newLine() { y += metrics.LineHeight; }
    // Strict: a row that ends exactly on the bottom margin keeps its page.
    bool pastBottom() const { return y > pageHeight - metrics.BottomMargin; }
    void newPage(int top) {
        ++page;
        y = top;
    }
};

void PrintSectionHeader(PrintPosition& at) {
    for (const QString& text : kSectionHeader) {
        at.print(text);
        at.x += at.metrics.ColumnWidth;
    }
    at.newLine();
}

}  // namespace

ReportMetrics SetReportMetrics(QSize sizeOfW) {
    ReportMetrics m;
    m.TopMargin = 40;
    m.LeftMargin = 40;
    m.BottomMargin = 40;
    // 1.8 × height, rounded: 18 × height is even, so it never lies halfway between two whole numbers.
    m.LineHeight = (18 * sizeOfW.height() + 5) / 10;
    m.ColumnWidth = 12 * sizeOfW.width();
    m.FirstColumnWidth = 30 * sizeOfW.width();
    return m;
}

ReportLayout LayOutReport(const ReportMetrics& metrics, int pageHeight, const ReportTexts& texts) {
    PrintPosition at{metrics, pageHeight, 1, metrics.LeftMargin, metrics.TopMargin + metrics.LineHeight, {}};

    // The identification and the inputs fit the first page; no break is looked for here.
    for (const QString& line : texts.header) {
        at.print(line);
        at.newLine();
    }

    for (const ReportNotableRow& row : texts.notable) {
        at.x = metrics.LeftMargin;
        for (int column = 0; column < kNotableColumns; ++column) {
            at.print(row[column]);
            at.x += column == 0 ? metrics.FirstColumnWidth : metrics.ColumnWidth;
        }
        at.newLine();
        if (at.pastBottom()) {
            at.newPage(metrics.TopMargin);  // this table's header row is not repeated
        }
    }

    const std::size_t checksBegin = at.lines.size();
    LayOutChecks(metrics, pageHeight, texts.checks, at.page, at.y, at.lines);
    const std::size_t checksEnd = at.lines.size();

    at.x = metrics.LeftMargin;
    at.newLine();
    at.print(kSectionTitle);
    at.newLine();
    PrintSectionHeader(at);

    for (const ReportSectionRow& row : texts.sections) {
        at.x = metrics.LeftMargin;
        for (const QString& cell : row) {
            at.print(cell);
            at.x += metrics.ColumnWidth;
        }
        at.newLine();
        if (at.pastBottom()) {
            at.newPage(metrics.TopMargin + metrics.LineHeight);
            at.x = metrics.LeftMargin;
            PrintSectionHeader(at);
        }
    }

    at.newLine();
    if (at.y + metrics.LineHeight > pageHeight) {
        // The blank line before it would push the volume off the paper, where the reader would never
        // see it: it starts the next page instead.
        at.newPage(metrics.TopMargin);
    }
    at.x = metrics.LeftMargin;
    at.print(texts.volume);
    const int lastPage = LayOutCasesPage(metrics, pageHeight, texts.casesPage, at.page, at.lines);
    return {std::move(at.lines), lastPage, checksBegin, checksEnd};
}

std::array<QString, kReportHeaderLines> ReportHeaderLines(
    const std::function<QString(const QString&)>& textOf) {
    // Each line: a fixed text, then the label's caption and a colon when the line names a label, then the
    // field's text as typed.
    struct Recipe {
        const char* fixed;
        const char* label;
        const char* field;
    };
    static const Recipe recipes[kReportHeaderLines] = {
        {"", "LabelEmp", "EditEmp"},
        {"", "LabelObra", "EditObra"},
        {"", "LabelTub", "EditTub"},
        {"DADOS:", nullptr, nullptr},
        {"Coeficiente Empuxo Ativo,", "LabelKa", "EditKa"},
        {"Coeficiente Empuxo Passivo,", "LabelKp", "EditKp"},
        {"Peso Específico Natural do Solo,", "LabelPn", "EditPn"},
        {"Peso Específico Submerso do Solo,", "LabelPs", "EditPs"},
        {"Peso Específico Material Tubulão,", "LabelPv", "EditPv"},
        {"Módulo Elasticidade Material Tubulão,", "LabelE", "EditE"},
        {"Coeficiente Característico do Solo,", "LabelNh", "EditNh"},
        {"Coeficiente de Recalque Vertical,", "LabelKn", "EditKn"},
        {"Coeficiente de Recalque Horizontal,", "LabelKh", "EditKh"},
        {"Cota do NA,", "LabelYs", "EditYs"},
        {"Comprimento do Tubulão,", "LabelL", "EditL"},
        {"Diâmetro da Base do Tubulão,", "LabelDb", "EditDb"},
        {"Diâmetro do Fuste do Tubulão,", "LabelDf", "EditDf"},
        {"Batente Base do Tubulão,", "Labeld", "Editd"},
        {"Altura Saia do Tubulão,", "Labels", "Edits"},
        {"Esforço Horizontal Externo no Tubulão-H( kgf ):", nullptr, "EditH"},
        {"Momento Externo no Tubulão-M( kgm ):", nullptr, "EditM"},
        {"Esforço Normal no Tubulão-N( kgf ):", nullptr, "EditN"},
        {"Número de Seções no Fuste:", nullptr, "EditNumSec"},
        {"Tensão Admissível do Solo na Base do Tubulão,Tadm( kgf/cm² ):", nullptr, "EditTadm"},
        {"VALORES NOTÁVEIS", nullptr, nullptr},
    };
    std::array<QString, kReportHeaderLines> lines;
    for (int k = 0; k < kReportHeaderLines; ++k) {
        const Recipe& r = recipes[k];
        QString line = QString::fromUtf8(r.fixed);
        if (r.label != nullptr) {
            line += textOf(QString::fromLatin1(r.label)) + QLatin1Char(':');
        }
        if (r.field != nullptr) {
            line += textOf(QString::fromLatin1(r.field));
        }
        lines[k] = line;
    }
    return lines;
}

QString ReportVolumeLine(Extended volume) {
    return QStringLiteral("VOLUME ENTERRADO DO TUBULÂO:") + FormatTable(volume) + QStringLiteral("m³");
}

// Where every text of the printed report lands: metrics, the 25 opening lines, the two tables with their
// page breaks, and the closing volume line.

#include <gtest/gtest.h>

#include <QLocale>

#include <optional>

#include "document/report/report_layout.h"
#include "document/report/report_texts.h"

namespace {

// Round numbers make every expected position easy to read off.
const ReportMetrics kMetrics{40, 40, 40, 10, 100, 300, {}};

// Every text names its own place: "L1" … "L25", "N<row>.<column>", "S<section>.<column>", "V".
ReportTexts NamedTexts(int sectionRows) {
    ReportTexts texts;
    for (int k = 0; k < kReportHeaderLines; ++k) {
        texts.header[k] = QStringLiteral("L%1").arg(k + 1);
    }
    for (int r = 0; r < kNotableRows; ++r) {
        for (int c = 0; c < kNotableColumns; ++c) {
            texts.notable[r][c] = QStringLiteral("N%1.%2").arg(r).arg(c);
        }
    }
    for (int i = 0; i < sectionRows; ++i) {
        ReportSectionRow row;
        for (int c = 0; c < kSectionColumns; ++c) {
            row[c] = QStringLiteral("S%1.%2").arg(i).arg(c);
        }
        texts.sections.push_back(row);
    }
    texts.volume = QStringLiteral("V");
    return texts;
}

std::optional<ReportLine> Find(const ReportLayout& layout, const QString& text) {
    for (const ReportLine& line : layout.lines) {
        if (line.text == text) {
            return line;
        }
    }
    return std::nullopt;
}

// Page and top of a text that must be on paper exactly once.
std::pair<int, int> PageAndY(const ReportLayout& layout, const QString& text) {
    int found = 0;
    for (const ReportLine& line : layout.lines) {
        found += line.text == text ? 1 : 0;
    }
    EXPECT_EQ(found, 1) << text.toStdString();
    const auto line = Find(layout, text);
    return line ? std::pair{line->page, line->y} : std::pair{0, 0};
}

std::vector<ReportLine> Headers(const ReportLayout& layout) {
    std::vector<ReportLine> headers;
    for (const ReportLine& line : layout.lines) {
        if (line.text == QStringLiteral("SEÇÂO")) {
            headers.push_back(line);
        }
    }
    return headers;
}

TEST(ReportMetricsTest, FromTheSizeOfW) {
    struct Case {
        QSize w;
        int lineHeight, columnWidth, firstColumnWidth;
    } cases[] = {
        {{10, 15}, 27, 120, 300},     // 27.0
        {{7, 13}, 23, 84, 210},       // 23.4 rounds down
        {{8, 11}, 20, 96, 240},       // 19.8 rounds up
        {{83, 153}, 275, 996, 2490},  // Arial 8 at 1200 dots per inch
        {{0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ReportMetrics m = SetReportMetrics(c.w);
        EXPECT_EQ(m.TopMargin, 40);
        EXPECT_EQ(m.LeftMargin, 40);
        EXPECT_EQ(m.BottomMargin, 40);
        EXPECT_EQ(m.LineHeight, c.lineHeight) << c.w.height();
        EXPECT_EQ(m.ColumnWidth, c.columnWidth);
        EXPECT_EQ(m.FirstColumnWidth, c.firstColumnWidth);
    }
}

TEST(ReportLayoutTest, OpeningLinesOneLineHeightApartThenTheNotableTable) {
    // Metrics as measured, and a page so short that any break test in the opening block would fire.
    const ReportMetrics m = SetReportMetrics({7, 13});
    const ReportLayout layout = LayOutReport(m, 100, NamedTexts(0));
    for (int k = 1; k <= kReportHeaderLines; ++k) {
        EXPECT_EQ(layout.lines[k - 1],
                  (ReportLine{1, 40, 40 + k * m.LineHeight, QStringLiteral("L%1").arg(k)}));
    }
    // The table's header row right after line 25, its columns after the wide first one.
    const int y = 40 + 26 * m.LineHeight;
    const int x[] = {40, 40 + m.FirstColumnWidth, 40 + m.FirstColumnWidth + m.ColumnWidth,
                     40 + m.FirstColumnWidth + 2 * m.ColumnWidth};
    for (int c = 0; c < kNotableColumns; ++c) {
        EXPECT_EQ(layout.lines[kReportHeaderLines + c],
                  (ReportLine{1, x[c], y, QStringLiteral("N0.%1").arg(c)}));
    }
}

TEST(ReportLayoutTest, WholeReportOnOnePage) {
    const ReportLayout layout = LayOutReport(kMetrics, 10000, NamedTexts(3));
    EXPECT_EQ(layout.pages, 1);
    // 25 lines, 15 × 4 notable cells, the title, 5 header texts, 3 × 5 section cells, the volume.
    EXPECT_EQ(layout.lines.size(), std::size_t(25 + 60 + 1 + 5 + 15 + 1));
    // Notable rows at 300 … 440; an empty line; the title at 460, the column header at 470.
    EXPECT_EQ(PageAndY(layout, "N14.3"), std::pair(1, 440));
    EXPECT_EQ(*Find(layout, QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO")),
              (ReportLine{1, 40, 460, QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO")}));
    const char* header[] = {"SEÇÂO", "Y (m)", "Ty (kgf/cm²)", "Vy (kgf)", "My (kgm)"};
    for (int c = 0; c < kSectionColumns; ++c) {
        EXPECT_EQ(*Find(layout, QString::fromUtf8(header[c])),
                  (ReportLine{1, 40 + 100 * c, 470, QString::fromUtf8(header[c])}));
        EXPECT_EQ(*Find(layout, QStringLiteral("S2.%1").arg(c)),
                  (ReportLine{1, 40 + 100 * c, 500, QStringLiteral("S2.%1").arg(c)}));
    }
    // One empty line after the last section row.
    EXPECT_EQ(layout.lines.back(), (ReportLine{1, 40, 520, QStringLiteral("V")}));
}

TEST(ReportLayoutTest, BreakInTheNotableTableIsStrictAndRepeatsNoHeader) {
    // Notable row r starts at 300 + 10 r on the first page; after each row y is tested against
    // page height − 40, and a new page starts at y = 40.
    struct Case {
        int pageHeight;
        int row;
        std::pair<int, int> pageAndY;
    } cases[] = {
        {390, 5, {1, 350}},  // after row 4, y = 350 = 390 − 40: no break
        {390, 6, {2, 40}},   // after row 5, y = 360 > 350
        {389, 4, {1, 340}},
        {389, 5, {2, 40}},   // after row 4, y = 350 > 349
        {350, 1, {1, 310}},  // after row 0, y = 310 = 350 − 40: no break
        {350, 2, {2, 40}},
        {349, 1, {2, 40}},  // after row 0, y = 310 > 309
        {349, 0, {1, 300}},
        // The opening block runs past this bottom unchecked; then every page holds rows down to y = 80.
        {120, 0, {1, 300}},
        {120, 1, {2, 40}},
        {120, 5, {2, 80}},  // after row 4, y = 80 = 120 − 40: no break
        {120, 6, {3, 40}},
        {120, 11, {4, 40}},
        {120, 14, {4, 70}},
    };
    for (const Case& c : cases) {
        const ReportLayout layout = LayOutReport(kMetrics, c.pageHeight, NamedTexts(0));
        for (int column = 0; column < kNotableColumns; ++column) {
            EXPECT_EQ(PageAndY(layout, QStringLiteral("N%1.%2").arg(c.row).arg(column)), c.pageAndY)
                << "page height " << c.pageHeight << ", row " << c.row;
        }
        EXPECT_EQ(PageAndY(layout, "L25").first, 1);
        // No section header comes before the section title: the notable table repeats none.
        const auto title = Find(layout, QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO"));
        ASSERT_TRUE(title);
        const std::vector<ReportLine> headers = Headers(layout);
        ASSERT_EQ(headers.size(), std::size_t(1));
        EXPECT_EQ(headers[0].page, title->page);
        EXPECT_EQ(headers[0].y, title->y + 10);
    }
}

TEST(ReportLayoutTest, BreakInTheSectionTableRepeatsTheColumnHeader) {
    // Page height 1000: the column header at 470, section row i at 480 + 10 i; after row i, y = 490 + 10 i
    // is tested against 960.
    const ReportLayout layout = LayOutReport(kMetrics, 1000, NamedTexts(100));
    struct Case {
        int section;
        std::pair<int, int> pageAndY;
    } cases[] = {
        {0, {1, 480}}, {47, {1, 950}}, {48, {1, 960}},  // after row 47, y = 960: no break
        {49, {2, 60}},  // after row 48, y = 970: the header at 40 + 10, the row one line lower
        {50, {2, 70}}, {99, {2, 560}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < kSectionColumns; ++column) {
            const auto line = Find(layout, QStringLiteral("S%1.%2").arg(c.section).arg(column));
            ASSERT_TRUE(line) << c.section;
            EXPECT_EQ(std::pair(line->page, line->y), c.pageAndY) << "section " << c.section;
            EXPECT_EQ(line->x, 40 + 100 * column);
        }
    }
    const std::vector<ReportLine> headers = Headers(layout);
    ASSERT_EQ(headers.size(), std::size_t(2));
    EXPECT_EQ(headers[0], (ReportLine{1, 40, 470, QStringLiteral("SEÇÂO")}));
    EXPECT_EQ(headers[1], (ReportLine{2, 40, 50, QStringLiteral("SEÇÂO")}));
    EXPECT_EQ(*Find(layout, "My (kgm)"), (ReportLine{1, 440, 470, QStringLiteral("My (kgm)")}));
    EXPECT_EQ(layout.lines.back(), (ReportLine{2, 40, 580, QStringLiteral("V")}));
    EXPECT_EQ(layout.pages, 2);
}

TEST(ReportLayoutTest, VolumeLineFollowsTheLastSectionRow) {
    // With page height 1000 the 49th section row (index 48) ends at y = 970 > 960.
    struct Case {
        int sectionRows;
        int pages;
        int volumeY;
        int headers;
    } cases[] = {
        {48, 1, 970, 1},  // ends at y = 960: no break, the volume one empty line lower
        {49, 2, 70, 2},   // breaks: the new page carries the header at 50 and, two lines below, the volume
        {11, 1, 600, 1},  // ten sections: rows 0 … 10, the last at 580
    };
    for (const Case& c : cases) {
        const ReportLayout layout = LayOutReport(kMetrics, 1000, NamedTexts(c.sectionRows));
        EXPECT_EQ(layout.pages, c.pages) << c.sectionRows;
        EXPECT_EQ(layout.lines.back(), (ReportLine{c.pages, 40, c.volumeY, QStringLiteral("V")}))
            << c.sectionRows;
        EXPECT_EQ(Headers(layout).size(), std::size_t(c.headers));
        EXPECT_TRUE(Find(layout, QStringLiteral("S%1.4").arg(c.sectionRows - 1)));
        EXPECT_FALSE(Find(layout, QStringLiteral("S%1.0").arg(c.sectionRows)));
    }
    const ReportLayout broken = LayOutReport(kMetrics, 1000, NamedTexts(49));
    EXPECT_EQ(Headers(broken).back(), (ReportLine{2, 40, 50, QStringLiteral("SEÇÂO")}));
    // Lines taller than half the bottom margin, as on a real printer: when the last row ends on the
    // margin, the empty line and the volume below it would lie past the paper's edge. The volume opens
    // the next page instead of being lost.
    ReportMetrics tall = kMetrics;
    tall.LineHeight = 30;
    const int lastRowEnd = LayOutReport(tall, 100000, NamedTexts(5)).lines.back().y - tall.LineHeight;
    const ReportLayout tight = LayOutReport(tall, lastRowEnd + 40, NamedTexts(5));
    EXPECT_EQ(tight.lines.back(), (ReportLine{2, 40, 40, QStringLiteral("V")}));
    EXPECT_EQ(tight.pages, 2);
    EXPECT_EQ(Headers(tight).size(), std::size_t(1));  // no section row moved: no header repeated
    // With room for it, it stays on its page.
    const ReportLayout roomy = LayOutReport(tall, lastRowEnd + 60, NamedTexts(5));
    EXPECT_EQ(roomy.lines.back(), (ReportLine{1, 40, lastRowEnd + 30, QStringLiteral("V")}));
}

TEST(ReportLayoutTest, EmptyCellsPrintNothingButKeepTheirLine) {
    // A section grid emptied after the fill still gives its rows: only the volume line shows where they end.
    ReportTexts texts = NamedTexts(11);
    for (ReportSectionRow& row : texts.sections) {
        row.fill(QString());
    }
    texts.notable[3].fill(QString());
    texts.header[0].clear();
    const ReportLayout layout = LayOutReport(kMetrics, 1000, texts);
    EXPECT_FALSE(Find(layout, "S0.0"));
    EXPECT_FALSE(Find(layout, "N3.0"));
    EXPECT_EQ(layout.lines.front(), (ReportLine{1, 40, 60, QStringLiteral("L2")}));
    EXPECT_EQ(PageAndY(layout, "N4.0"), std::pair(1, 340));
    EXPECT_EQ(layout.lines.back(), (ReportLine{1, 40, 600, QStringLiteral("V")}));
    for (const ReportLine& line : layout.lines) {
        EXPECT_FALSE(line.text.isEmpty());
    }
}

TEST(ReportTextsTest, OpeningLinesFromCaptionsAndFields) {
    const auto lines =
        ReportHeaderLines([](const QString& name) { return QStringLiteral("<%1>").arg(name); });
    const char* expected[kReportHeaderLines] = {
        "<LabelEmp>:<EditEmp>",
        "<LabelObra>:<EditObra>",
        "<LabelTub>:<EditTub>",
        "DADOS:",
        "Coeficiente Empuxo Ativo,<LabelKa>:<EditKa>",
        "Coeficiente Empuxo Passivo,<LabelKp>:<EditKp>",
        "Peso Específico Natural do Solo,<LabelPn>:<EditPn>",
        "Peso Específico Submerso do Solo,<LabelPs>:<EditPs>",
        "Peso Específico Material Tubulão,<LabelPv>:<EditPv>",
        "Módulo Elasticidade Material Tubulão,<LabelE>:<EditE>",
        "Coeficiente Característico do Solo,<LabelNh>:<EditNh>",
        "Coeficiente de Recalque Vertical,<LabelKn>:<EditKn>",
        "Coeficiente de Recalque Horizontal,<LabelKh>:<EditKh>",
        "Cota do NA,<LabelYs>:<EditYs>",
        "Comprimento do Tubulão,<LabelL>:<EditL>",
        "Diâmetro da Base do Tubulão,<LabelDb>:<EditDb>",
        "Diâmetro do Fuste do Tubulão,<LabelDf>:<EditDf>",
        "Batente Base do Tubulão,<Labeld>:<Editd>",
        "Altura Saia do Tubulão,<Labels>:<Edits>",
        "Esforço Horizontal Externo no Tubulão-H( kgf ):<EditH>",
        "Momento Externo no Tubulão-M( kgm ):<EditM>",
        "Esforço Normal no Tubulão-N( kgf ):<EditN>",
        "Número de Seções no Fuste:<EditNumSec>",
        "Tensão Admissível do Solo na Base do Tubulão,Tadm( kgf/cm² ):<EditTadm>",
        "VALORES NOTÁVEIS",
    };
    for (int k = 0; k < kReportHeaderLines; ++k) {
        EXPECT_EQ(lines[k].toStdString(), expected[k]) << "line " << k + 1;
    }
}

TEST(ReportTextsTest, FieldTextsPrintAsTyped) {
    const auto lines = ReportHeaderLines([](const QString& name) {
        return name == QLatin1String("EditKa") ? QStringLiteral(" 0,3x ") : QString();
    });
    EXPECT_EQ(lines[4], QStringLiteral("Coeficiente Empuxo Ativo,: 0,3x "));
    EXPECT_EQ(lines[0], QStringLiteral(":"));
}

TEST(ReportTextsTest, VolumeLineInTheTablePattern) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Case {
        Extended volume;
        const char* text;
    } cases[] = {
        {2.57L, "VOLUME ENTERRADO DO TUBULÂO:     2,57m³"},
        {1234.5L, "VOLUME ENTERRADO DO TUBULÂO: 1.234,50m³"},
        {0, "VOLUME ENTERRADO DO TUBULÂO:     0,00m³"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportVolumeLine(c.volume).toStdString(), c.text);
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ReportVolumeLine(1234.5L).toStdString(), "VOLUME ENTERRADO DO TUBULÂO: 1,234.50m³");
}

}  // namespace

// ---- The design checks, after the notable values.

// One check that passes, one that fails with what would pass, one that cannot be computed.
std::vector<CheckRowTexts> ThreeChecks() {
    return {
        {QStringLiteral("Df (m)"),
         QStringLiteral("1,2"),
         QStringLiteral("≥ 0,9"),
         QStringLiteral("Atende"),
         {},
         {},
         false},
        {QStringLiteral("Ângulo (°)"),
         QStringLiteral("54,46"),
         QStringLiteral("≥ 60"),
         QStringLiteral("NÃO ATENDE"),
         QStringLiteral("s mínimo para 60°: 0,95 m"),
         {},
         true},
        {QStringLiteral("Tensão média"), {}, {}, QStringLiteral("Não calculada: sem solução"), {}, {}, false},
    };
}

ReportTexts WithChecks(int sectionRows) {
    ReportTexts texts = NamedTexts(sectionRows);
    texts.checks = ThreeChecks();
    return texts;
}

TEST(ReportChecksLayoutTest, ChecksFollowTheNotableValuesLineByLine) {
    const ReportLayout layout = LayOutReport(kMetrics, 10000, WithChecks(1));
    // Columns at 26, 35 and 44 widths of "W": 100 × 26 / 12 = 216 and so on; the hint under the value.
    const std::vector<ReportLine> expected = {
        {1, 40, 460, QStringLiteral("VERIFICAÇÕES")},
        {1, 40, 470, QStringLiteral("Verificação")},
        {1, 256, 470, QStringLiteral("Valor")},
        {1, 331, 470, QStringLiteral("Limite")},
        {1, 406, 470, QStringLiteral("Resultado")},
        {1, 40, 480, QStringLiteral("Df (m)")},
        {1, 256, 480, QStringLiteral("1,2")},
        {1, 331, 480, QStringLiteral("≥ 0,9")},
        {1, 406, 480, QStringLiteral("Atende")},
        {1, 40, 490, QStringLiteral("Ângulo (°)")},
        {1, 256, 490, QStringLiteral("54,46")},
        {1, 331, 490, QStringLiteral("≥ 60")},
        {1, 406, 490, QStringLiteral("NÃO ATENDE")},
        {1, 256, 500, QStringLiteral("Para atender: s mínimo para 60°: 0,95 m")},
        {1, 40, 510, QStringLiteral("Tensão média")},
        {1, 406, 510, QStringLiteral("Não calculada: sem solução")},
    };
    ASSERT_EQ(layout.checksEnd - layout.checksBegin, expected.size());
    EXPECT_EQ(std::vector<ReportLine>(layout.lines.begin() + std::ptrdiff_t(layout.checksBegin),
                                      layout.lines.begin() + std::ptrdiff_t(layout.checksEnd)),
              expected);
    // Right after the last notable row, and the section table a blank line after the last check.
    EXPECT_EQ(layout.lines[layout.checksBegin - 1],
              (ReportLine{1, 40 + 300 + 200, 440, QStringLiteral("N14.3")}));
    EXPECT_EQ(PageAndY(layout, "VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO"), std::pair(1, 530));
    EXPECT_EQ(layout.lines.back(), (ReportLine{1, 40, 570, QStringLiteral("V")}));
}

TEST(ReportChecksLayoutTest, PageBreaksKeepTheTitleWithItsRowsAndEachHintWithItsRow) {
    // Notable rows end at 450; the title would be at 460, the checks' header at 470 and the rows at 480,
    // 490 (its hint at 500) and 510. The bottom is the page height less 40, and a break is looked for
    // after each row with its hint.
    const struct Case {
        int pageHeight;
        std::vector<std::pair<int, int>> headers;  // page and top of each "Verificação"
        std::pair<int, int> title, lastRow, sectionTitle;
    } cases[] = {
        // 510 after the hint passes 500: the last row overleaf, under the header repeated.
        {540, {{1, 470}, {2, 50}}, {1, 460}, {2, 60}, {2, 80}},
        // 520 after the last row passes 510: no header repeated for no row; the tables go on overleaf.
        {550, {{1, 470}}, {1, 460}, {1, 510}, {2, 50}},
        // 510 exactly on the bottom keeps its page.
        {560, {{1, 470}}, {1, 460}, {1, 510}, {1, 530}},
        // The first row would start past 460: the title does not stay alone at the foot.
        {500, {{2, 60}}, {2, 50}, {2, 100}, {2, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageHeight);
        const ReportLayout layout = LayOutReport(kMetrics, c.pageHeight, WithChecks(1));
        std::vector<std::pair<int, int>> headers;
        for (const ReportLine& line : layout.lines) {
            if (line.text == QStringLiteral("Verificação")) {
                headers.emplace_back(line.page, line.y);
            }
        }
        EXPECT_EQ(headers, c.headers);
        EXPECT_EQ(PageAndY(layout, "VERIFICAÇÕES"), c.title);
        EXPECT_EQ(PageAndY(layout, "Tensão média"), c.lastRow);
        EXPECT_EQ(PageAndY(layout, "Não calculada: sem solução"), c.lastRow);
        EXPECT_EQ(PageAndY(layout, "VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO"), c.sectionTitle);
        // The hint is on the page of its row.
        EXPECT_EQ(PageAndY(layout, "NÃO ATENDE").first,
                  Find(layout, QStringLiteral("Para atender: s mínimo para 60°: 0,95 m"))->page);
    }
}

TEST(ReportChecksLayoutTest, TextReportPutsTheChecksBetweenTheTablesWhichKeepTheirColumns) {
    const QStringList without = ReportTextLines(NamedTexts(2));
    const QStringList with = ReportTextLines(WithChecks(2));
    // In text "W" is one character: the columns at 26, 35 and 44, no text reaching the next column.
    auto at = [](std::initializer_list<std::pair<int, const char*>> cells) {
        QString line;
        for (const auto& [column, text] : cells) {
            line = line.leftJustified(column) + QString::fromUtf8(text);
        }
        return line;
    };
    const QStringList checks = {
        QString(),
        QStringLiteral("VERIFICAÇÕES"),
        at({{0, "Verificação"}, {26, "Valor"}, {35, "Limite"}, {44, "Resultado"}}),
        at({{0, "Df (m)"}, {26, "1,2"}, {35, "≥ 0,9"}, {44, "Atende"}}),
        at({{0, "Ângulo (°)"}, {26, "54,46"}, {35, "≥ 60"}, {44, "NÃO ATENDE"}}),
        at({{26, "Para atender: s mínimo para 60°: 0,95 m"}}),
        at({{0, "Tensão média"}, {44, "Não calculada: sem solução"}}),
    };
    const qsizetype afterNotable = kReportHeaderLines + kNotableRows;
    EXPECT_EQ(with, without.mid(0, afterNotable) + checks + without.mid(afterNotable));
}

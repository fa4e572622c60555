// The load cases' page of the printed report: where its texts land on paper and in the text report, and
// what each row and each governing line says, against the cases solved one at a time.

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "document/report/check_texts.h"
#include "document/report/report_layout.h"
#include "document/report/report_layout_cases.h"
#include "document/report/report_texts.h"
#include "document/report/report_texts_cases.h"
#include "document/report/result_cells.h"
#include "engine/caisson.h"
#include "engine/case_evaluation.h"

namespace {

// Round numbers make every expected position easy to read off: "W" is 10 dots wide.
const ReportMetrics kMetrics{40, 40, 40, 10, 120, 300, {}};

// Every text names its own place: "T" the title, "R" the case reported, "H<row>.<column>" the header,
// "C<case>.<column>" the rows, "E" the envelope's title, "G.<column>" its header, "G<row>.<column>" its rows.
CasesPageTexts NamedCasesPage(int caseRows, int governingRows) {
    CasesPageTexts page;
    page.title = QStringLiteral("T");
    page.reportCase = QStringLiteral("R");
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < kCaseColumns; ++c) {
            page.header[r][c] = QStringLiteral("H%1.%2").arg(r).arg(c);
        }
    }
    for (int i = 0; i < caseRows; ++i) {
        CaseRowTexts row;
        for (int c = 0; c < kCaseColumns; ++c) {
            row[c] = QStringLiteral("C%1.%2").arg(i).arg(c);
        }
        page.rows.push_back(row);
    }
    page.envelopeTitle = QStringLiteral("E");
    for (int c = 0; c < kGoverningColumns; ++c) {
        page.envelopeHeader[c] = QStringLiteral("G.%1").arg(c);
    }
    for (int i = 0; i < governingRows; ++i) {
        GoverningRowTexts row;
        for (int c = 0; c < kGoverningColumns; ++c) {
            row[c] = QStringLiteral("G%1.%2").arg(i).arg(c);
        }
        page.governing.push_back(row);
    }
    return page;
}

// A short report that ends on its first page (its volume line at y = 400), then the cases' page.
ReportTexts ReportWithCases(const CasesPageTexts& cases) {
    ReportTexts texts;
    for (int k = 0; k < kReportHeaderLines; ++k) {
        texts.header[k] = QStringLiteral("L%1").arg(k + 1);
    }
    for (int r = 0; r < kNotableRows; ++r) {
        texts.notable[r][0] = QStringLiteral("N%1").arg(r);
        texts.notable[r][2] = QStringLiteral("%1,00").arg(r);
    }
    texts.sections.push_back({QStringLiteral("0"), QStringLiteral("0,00")});
    texts.volume = QStringLiteral("V");
    texts.casesPage = cases;
    return texts;
}

// The lines after the report's own: the cases' page.
std::vector<ReportLine> CasesLines(const ReportLayout& layout) {
    std::vector<ReportLine> lines;
    bool after = false;
    for (const ReportLine& line : layout.lines) {
        if (after) {
            lines.push_back(line);
        }
        after = after || line.text == QStringLiteral("V");
    }
    return lines;
}

std::vector<std::pair<int, int>> PagesAndYs(const ReportLayout& layout, const QString& text) {
    std::vector<std::pair<int, int>> found;
    for (const ReportLine& line : layout.lines) {
        if (line.text == text) {
            found.emplace_back(line.page, line.y);
        }
    }
    return found;
}

TEST(CasesPageLayoutTest, StartsAPageOfItsOwnWithTheCasesThenTheEnvelope) {
    const ReportLayout layout = LayOutReport(kMetrics, 10000, ReportWithCases(NamedCasesPage(2, 2)));
    EXPECT_EQ(layout.pages, 2);
    // In widths of "W": the name 10, every load and value 5, the verdict from 55 on; the envelope the
    // notable values' wide first column, then 10 each for depth, value and case, the observation last.
    const int caseX[kCaseColumns] = {40, 140, 190, 240, 290, 340, 390, 440, 490, 540, 590};
    const int governingX[kGoverningColumns] = {40, 340, 440, 540, 640};
    std::vector<ReportLine> expected = {{2, 40, 50, QStringLiteral("T")}, {2, 40, 60, QStringLiteral("R")}};
    auto caseRow = [&](const QString& prefix, int y) {
        for (int c = 0; c < kCaseColumns; ++c) {
            expected.push_back({2, caseX[c], y, prefix + QString::number(c)});
        }
    };
    auto governingRow = [&](const QString& prefix, int y) {
        for (int c = 0; c < kGoverningColumns; ++c) {
            expected.push_back({2, governingX[c], y, prefix + QString::number(c)});
        }
    };
    // An empty line under the case reported, then the two header lines and the rows.
    caseRow(QStringLiteral("H0."), 80);
    caseRow(QStringLiteral("H1."), 90);
    caseRow(QStringLiteral("C0."), 100);
    caseRow(QStringLiteral("C1."), 110);
    // An empty line, then the envelope.
    expected.push_back({2, 40, 130, QStringLiteral("E")});
    governingRow(QStringLiteral("G."), 140);
    governingRow(QStringLiteral("G0."), 150);
    governingRow(QStringLiteral("G1."), 160);
    EXPECT_EQ(CasesLines(layout), expected);
}

TEST(CasesPageLayoutTest, PageBreaksFollowTheReportsRulesAndLeaveNoHeaderAlone) {
    using Places = std::vector<std::pair<int, int>>;
    const struct {
        const char* why;
        int pageHeight;  // the bottom margin is 40 above it
        int caseRows, governingRows;
        int pages;  // of the cases, as every place's page: 1 is the page after the report
        std::vector<std::pair<const char*, Places>> places;
    } cases[] = {
        {"a row ending on the margin stays; the next turns the page and the header is repeated",
         150,
         3,
         2,
         3,
         {{"C0.0", {{1, 100}}},
          {"C1.0", {{1, 110}}},
          {"H0.0", {{1, 80}, {2, 50}}},
          {"H1.0", {{1, 90}, {2, 60}}},
          {"C2.0", {{2, 70}}},
          {"E", {{2, 90}}},
          {"G.0", {{2, 100}, {3, 50}}},
          {"G0.0", {{2, 110}}},
          {"G1.0", {{3, 60}}}}},
        {"the envelope's title, header and first row do not fit: they start the next page; the last case row "
         "past the margin turns no page for a header alone",
         150,
         2,
         1,
         2,
         {{"C1.0", {{1, 110}}},
          {"H0.0", {{1, 80}}},
          {"E", {{2, 50}}},
          {"G.0", {{2, 60}}},
          {"G0.0", {{2, 70}}}}},
        {"the last governing row past the margin adds no page",
         190,
         1,
         2,
         1,
         {{"E", {{1, 120}}}, {"G.0", {{1, 130}}}, {"G1.0", {{1, 150}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ReportLayout layout = LayOutReport(
            kMetrics, c.pageHeight, ReportWithCases(NamedCasesPage(c.caseRows, c.governingRows)));
        // On pages this short the report itself takes several.
        const int reportPages = LayOutReport(kMetrics, c.pageHeight, ReportWithCases({})).pages;
        EXPECT_EQ(layout.pages, reportPages + c.pages);
        for (const auto& [text, places] : c.places) {
            Places onPaper = places;
            for (auto& [page, y] : onPaper) {
                page += reportPages;
            }
            EXPECT_EQ(PagesAndYs(layout, QString::fromLatin1(text)), onPaper) << text;
        }
    }
}

TEST(CasesPageLayoutTest, OnPaperALongNameIsShortenedBeforeTheColumnBesideIt) {
    const QString longName = QStringLiteral("P1 ELU1 - Permanente+Sobrecarga");  // 310 dots, a column 100
    CasesPageTexts page = NamedCasesPage(2, 2);
    page.rows[0][0] = longName;
    page.governing[1][3] = longName;
    // A number's leading blanks may reach into the column before it: numbers are never shortened.
    page.rows[1][4] = QStringLiteral("    -3.487,40");
    ReportMetrics paper = kMetrics;
    paper.textWidth = [](const QString& text) { return 10 * int(text.size()); };  // every letter a "W"

    std::vector<ReportLine> printed;
    LayOutCasesPage(paper, 100000, page, 0, printed);
    std::vector<ReportLine> whole;
    LayOutCasesPage(kMetrics, 100000, page, 0, whole);
    ASSERT_EQ(printed.size(), whole.size());
    int shortened = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const ReportLine& line = printed[i];
        EXPECT_EQ(line.x, whole[i].x);
        EXPECT_EQ(line.y, whole[i].y);
        if (whole[i].text == longName) {
            // Ten dots of blank, a twelfth of a column, before the next text of the row.
            for (const ReportLine& other : printed) {
                if (other.page == line.page && other.y == line.y && other.x > line.x) {
                    EXPECT_LE(line.x + paper.textWidth(line.text) + 10, other.x) << line.text.toStdString();
                }
            }
            // Nine letters fit in 90 dots: eight of the name, the last a blank left out, and "…".
            EXPECT_EQ(line.text, QStringLiteral("P1 ELU1…"));
            ++shortened;
        } else {
            EXPECT_EQ(line.text, whole[i].text);  // what fits, and every number, is printed whole
        }
    }
    EXPECT_EQ(shortened, 2);
    // Without the paper's widths, the text report, the names stay whole.
    EXPECT_EQ(
        std::count_if(whole.begin(), whole.end(), [&](const ReportLine& l) { return l.text == longName; }),
        2);
}

TEST(CasesPageLayoutTest, TextReportKeepsTheReportAndLinesUpTheCasesColumnsAmongThemselves) {
    CasesPageTexts page = NamedCasesPage(2, 1);
    // Texts wider than their paper columns: the text report moves the columns right, in this table only.
    page.rows[0][0] = QStringLiteral("Combinação de vento muito longa");
    page.rows[1][1] = QStringLiteral("123456789,123");
    const ReportTexts texts = ReportWithCases(page);
    ReportTexts alone = texts;
    alone.casesPage = {};
    const QStringList report = ReportTextLines(alone);
    const QStringList lines = ReportTextLines(texts);

    ASSERT_GT(lines.size(), report.size() + 7);
    EXPECT_EQ(lines.mid(0, report.size()), report);  // byte for byte the report without cases
    const QStringList rest = lines.mid(report.size());
    EXPECT_EQ(rest.mid(0, 4), (QStringList{QString(), QStringLiteral("T"), QStringLiteral("R"), QString()}));
    // Header lines and case rows: every text starts where its column's header does, after a blank.
    const QStringList table = rest.mid(4, 4);
    for (int c = 0; c < kCaseColumns; ++c) {
        const qsizetype column = table[0].indexOf(page.header[0][c]);
        ASSERT_GE(column, 0) << c;
        EXPECT_TRUE(column == 0 || table[0][column - 1] == u' ');
        EXPECT_EQ(table[1].indexOf(page.header[1][c]), column) << c;
        EXPECT_EQ(table[2].indexOf(page.rows[0][c]), column) << c;
        EXPECT_EQ(table[3].indexOf(page.rows[1][c]), column) << c;
    }
    EXPECT_EQ(rest.mid(8, 2), (QStringList{QString(), QStringLiteral("E")}));
    ASSERT_EQ(rest.size(), 12);
    for (int c = 0; c < kGoverningColumns; ++c) {
        const qsizetype column = rest[10].indexOf(page.envelopeHeader[c]);
        ASSERT_GE(column, 0) << c;
        EXPECT_TRUE(column == 0 || rest[10][column - 1] == u' ');
        EXPECT_EQ(rest[11].indexOf(page.governing[0][c]), column) << c;
    }
}

// ---- The texts, from the belled caisson of the engine's tests under several loads.

// The project's 23 lines in the order of the file: Ka Kp Pn Ps E Nh Kn Kh Pv Ys L Db Df H M N d s, the
// identification, the section count and the allowable stress.
QStringList BelledProject(const QString& diameterOfShaft = QStringLiteral("1")) {
    return {QStringLiteral("0,333"),   QStringLiteral("3"),          QStringLiteral("1800"),
            QStringLiteral("1000"),    QStringLiteral("2100000000"), QStringLiteral("770000"),
            QStringLiteral("6000000"), QStringLiteral("1740000"),    QStringLiteral("2500"),
            QStringLiteral("2"),       QStringLiteral("6"),          QStringLiteral("2"),
            diameterOfShaft,           QStringLiteral("5000"),       QStringLiteral("2000"),
            QStringLiteral("100000"),  QStringLiteral("0,2"),        QStringLiteral("0,8"),
            QStringLiteral("E"),       QStringLiteral("O"),          QStringLiteral("T"),
            QStringLiteral("4"),       QStringLiteral("3")};
}

CaissonState SolveAlone(const QStringList& project, const LoadCase& loads) {
    const std::array<int, 18> order = {0, 1, 2, 3, 8, 4, 5, 6, 7, 9, 10, 11, 12, 16, 17, 13, 14, 15};
    std::array<std::string, 18> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = project[order[k]].toStdString();
    }
    texts[15] = loads.h.toStdString();
    texts[16] = loads.m.toStdString();
    texts[17] = loads.n.toStdString();
    CaissonState state{};
    EXPECT_TRUE(SolveCaisson(texts, ',', state));
    return state;
}

class CasesPageTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Each notable quantity governed by a different case (the comments say which), the second case unnamed;
// then a case whose loads do not read, and one unstable with its base too small, which would govern
// much.
const std::vector<LoadCase> kCases = {
    {QStringLiteral("A"), QStringLiteral("5390"), QStringLiteral("8970"), QStringLiteral("379600")},  // σa
    {QString(), QStringLiteral("-6180"), QStringLiteral("11440"), QStringLiteral("40100")},           // σb
    {QStringLiteral("C"), QStringLiteral("11090"), QStringLiteral("-10420"),
     QStringLiteral("324800")},  // |V|
    {QStringLiteral("D"), QStringLiteral("-8220"), QStringLiteral("-7240"),
     QStringLiteral("38000")},  // rotation
    {QStringLiteral("E"), QStringLiteral("10840"), QStringLiteral("-4710"), QStringLiteral("189100")},  // SF
    {QStringLiteral("F"), QStringLiteral("-10120"), QStringLiteral("1200"), QStringLiteral("203400")},  // top
    {QStringLiteral("G"), QStringLiteral("6100"), QStringLiteral("15480"), QStringLiteral("254300")},  // |σ|
    {QStringLiteral("H"), QStringLiteral("-1600"), QStringLiteral("30180"), QStringLiteral("160600")},  // |M|
    {QStringLiteral("I"), QStringLiteral("-1520"), QStringLiteral("-7470"),
     QStringLiteral("384300")},  // settlement
    {QStringLiteral("J"), QStringLiteral("-2720"), QStringLiteral("17080"),
     QStringLiteral("286500")},  // zero σ
    {QStringLiteral("Sem ler"), QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("9000000")},
    {QStringLiteral("Instável"), QStringLiteral("30000"), QStringLiteral("20000"), QStringLiteral("40000")},
};
constexpr std::size_t kUnreadable = 10;
// The cases without the unstable one, where each quantity has a governing case of its own.
const std::vector<LoadCase> kGoverningCases(kCases.begin(), kCases.end() - 1);

TEST_F(CasesPageTextsTest, EachRowIsWhatItsCasesOwnReportShows) {
    const QStringList project = BelledProject();
    const CasesPageTexts page = SolveCasesPage(project, kCases, 3, ',', 3, CheckLimits{}, 1000);
    EXPECT_EQ(page.title, QStringLiteral("CASOS DE CARGA"));
    EXPECT_EQ(page.reportCase, QStringLiteral("Caso do relatório acima: D"));
    ASSERT_EQ(page.rows.size(), kCases.size());
    // The columns after the loads repeat these notable rows' values.
    const int notableRowOfColumn[] = {2, 3, 5, 6, 12, 11};
    std::set<QString> verdicts;
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        SCOPED_TRACE(i);
        const CaseRowTexts& row = page.rows[i];
        EXPECT_EQ(row[0], i == 1 ? QStringLiteral("Caso 2") : kCases[i].name);
        EXPECT_EQ(row[1], kCases[i].h);
        EXPECT_EQ(row[2], kCases[i].m);
        EXPECT_EQ(row[3], kCases[i].n);
        if (i == kUnreadable) {
            for (int c = 4; c < 10; ++c) {
                EXPECT_TRUE(row[c].isEmpty()) << c;
            }
            EXPECT_EQ(row[10], QStringLiteral("Falha no cálculo"));
            continue;
        }
        const CaissonState alone = SolveAlone(project, kCases[i]);
        for (int c = 4; c < 10; ++c) {
            EXPECT_EQ(row[c],
                      NotableValuesRow(alone, notableRowOfColumn[c - 4], 3, 1000)[2].value_or(QString()))
                << c;
        }
        // The verdict is the case's checks' verdict, as its "Verificações" tab gives it.
        const CaseEvaluation own = EvaluateSolved(alone, true, CaseKind::Service, {CheckLimits{}, 3, 1000});
        EXPECT_EQ(row[10], CaseVerdictText(own.checks));
        verdicts.insert(row[10]);
    }
    // The cases fail different checks (the project's 58° bell fails them all), so the verdicts differ.
    EXPECT_GE(verdicts.size(), 2u);
}

TEST_F(CasesPageTextsTest, EachGoverningLineIsTheGoverningCasesOwnNotableLine) {
    const QStringList project = BelledProject();
    const CasesPageTexts page = SolveCasesPage(project, kGoverningCases, 0, ',', 3, CheckLimits{}, 1000);
    const struct {
        int notableRow;
        std::size_t governing;
    } expected[] = {{2, 3}, {3, 5}, {4, 8}, {5, 0}, {6, 1}, {8, 9}, {11, 4}, {12, 7}, {13, 2}, {14, 6}};
    ASSERT_EQ(page.governing.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const auto& e = expected[k];
        SCOPED_TRACE(e.notableRow);
        if (e.notableRow == 5 || e.notableRow == 6) {
            // The base stresses are the largest and the smallest edge over the cases.
            Extended worst = e.notableRow == 5 ? -1e30L : 1e30L;
            for (const LoadCase& c : kGoverningCases) {
                if (c.h == QLatin1String("abc")) {  // the case that does not read
                    continue;
                }
                const CaissonSolution s = SolveAlone(project, c).solution;
                worst = e.notableRow == 5 ? std::max(worst, LargerEdgeStress(s).value)
                                          : std::min(worst, SmallerEdgeStress(s).value);
            }
            EXPECT_EQ(page.governing[k][0], e.notableRow == 5 ? QStringLiteral("Maior tensão na base")
                                                              : QStringLiteral("Menor tensão na base"));
            EXPECT_EQ(page.governing[k][2], StressText(worst));
            continue;
        }
        const NotableRow own =
            NotableValuesRow(SolveAlone(project, kCases[e.governing]), e.notableRow, 3, 1000);
        const GoverningRowTexts line = page.governing[k];
        EXPECT_EQ(line[0], own[0].value_or(QString()));
        EXPECT_EQ(line[1], own[1].value_or(QString()));
        EXPECT_EQ(line[2], own[2].value_or(QString()));
        EXPECT_EQ(line[3], e.governing == 1 ? QStringLiteral("Caso 2") : kCases[e.governing].name);
        EXPECT_EQ(line[4], own[3].value_or(QString()));
    }
}

TEST_F(CasesPageTextsTest, ADerivedServiceCaseIsMarkedAndTheTitleSaysWhatTheMarkMeans) {
    const QStringList project = BelledProject();
    const std::vector<LoadCase> cases = {
        {QStringLiteral("ELU1"), QStringLiteral("7000"), QStringLiteral("2800"), QStringLiteral("140000"),
         CaseKind::Ultimate},
        {QStringLiteral("ELU1 ÷ 1,4"), QStringLiteral("5000"), QStringLiteral("2000"),
         QStringLiteral("100000"), CaseKind::Service},
        {QStringLiteral("ELS2 ÷ 1,4"), QStringLiteral("5000"), QStringLiteral("2000"),
         QStringLiteral("100000"), CaseKind::Ultimate},
    };
    const CasesPageTexts page = SolveCasesPage(project, cases, 0, ',', 3, CheckLimits{}, 1000);
    EXPECT_EQ(page.title, QStringLiteral("CASOS DE CARGA (* caso de serviço derivado: cargas ÷ γf)"));
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[0][0], QStringLiteral("ELU1"));
    EXPECT_EQ(page.rows[1][0], QStringLiteral("* ELU1 ÷ 1,4"));
    EXPECT_EQ(page.rows[2][0], QStringLiteral("ELS2 ÷ 1,4"));  // an ultimate case is no derived one
}

TEST_F(CasesPageTextsTest, OneCaseGivesNoPageAndNoCaseSolvedGivesNoGoverningValue) {
    const QStringList project = BelledProject();
    EXPECT_TRUE(SolveCasesPage(project, {kCases[0]}, 0, ',', 3, CheckLimits{}, 1000).rows.empty());

    // A shaft too thin for a short caisson under every load.
    const CasesPageTexts page =
        SolveCasesPage(BelledProject(QStringLiteral("0,3")), kCases, 0, ',', 3, CheckLimits{}, 1000);
    ASSERT_EQ(page.rows.size(), kCases.size());
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        EXPECT_EQ(page.rows[i][10], i == kUnreadable ? QStringLiteral("Falha no cálculo")
                                                     : QStringLiteral("Tubulão longo (Z > 4)"))
            << i;
        EXPECT_TRUE(page.rows[i][4].isEmpty());
    }
    ASSERT_EQ(page.governing.size(), 1u);
    EXPECT_EQ(page.governing[0][0], QStringLiteral("Nenhum caso tem resultados."));
}

}  // namespace

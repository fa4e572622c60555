// The building's load import pillar by pillar, its schedule (types, totals, the checks that need the plan,
// the verdicts) and the schedule's paper layout.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "document/building/building_import.h"
#include "document/building/building_sizing.h"
#include "document/building/schedule.h"
#include "document/building/schedule_paper.h"
#include "document/building/schedule_texts.h"
#include "document/import/import_rows.h"

// Builds small buildings from text values and takes them through import, BuildSchedule, the tables
// and the page layout. Site supplies the values the whole building shares, Placed makes one pillar
// with its geometry and load cases, and Rows turns semicolon text into import rows. Each test
// starts from a fresh Site, so their order does not matter. PrintTo lets GoogleTest show a QString
// as text when an expectation fails; it stays outside the unnamed namespace because
// argument-dependent lookup searches the global namespace, where QString is declared.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Values are texts with a decimal point, as the import also leaves them. L is the shaft length a
// pillar takes unless its own map overrides it, and no pillar is added here: each test adds those
// it needs.
Building Site() {
    Building building;
    building.site = {{"Ka", "0.333"},  {"Kp", "3"},          {"Pn", "1800"},    {"Ps", "1000"},
                     {"E", "2.1E9"},   {"Nh", "770000"},     {"Kn", "6000000"}, {"Kh", "1740000"},
                     {"Pv", "2500"},   {"Ys", "2"},          {"L", "6"},        {"d", "0.2"},
                     {"company", "C"}, {"work", "Edifício"}, {"caisson", "T"},  {"sections", "10"},
                     {"Tadm", "4"}};
    return building;
}

// Every pillar gets the same level, which the founding depth and the import's empty-level
// expectation rely on. Empty x and y make a pillar with no place.
Pillar Placed(const char* name, const char* x, const char* y, PillarGeometry geometry,
              std::vector<LoadCase> cases) {
    Pillar pillar;
    pillar.name = name;
    pillar.x = x;
    pillar.y = y;
    pillar.level = "-1.20";
    pillar.geometry = geometry;
    pillar.cases = std::move(cases);
    return pillar;
}

std::vector<ImportRow> Rows(const QString& text) {
    return SplitImportText(text, QLatin1Char(';')).rows;
}

TEST(BuildingImport, EachPillarOfTheReportGetsItsRowsAndTheOthersStay) {
    Building building = Site();
    // P1 starts with a case that the import must drop, while P3 is absent from the pasted rows and
    // must keep its own.
    building.pillars.push_back(Placed("P1", "", "", {}, {{"velho", "1", "1", "1"}}));
    building.pillars.push_back(Placed("P3", "", "", {}, {{"fica", "1", "1", "1"}}));
    ImportMapping mapping;
    mapping.columns = {ImportColumn::Pillar, ImportColumn::Name, ImportColumn::N, ImportColumn::H,
                       ImportColumn::M};
    // One tonne-force is 1000 kgf, so 100 in the N column must be stored as "100000", and 1,5 in
    // the H column as "1500".
    mapping.forceUnit = ForceUnit::Tf;
    mapping.momentUnit = MomentUnit::TfM;
    mapping.decimalSeparator = ',';
    const BuildingImport imported = ImportIntoBuilding(
        building, Rows("Pilar;Caso;N;H;M\nP1;ELU1;100;2;3\nP2;ELS1;50,5;1;1\nP1;ELS1;70;1,5;2\n"), mapping,
        true);
    // An assertion rather than an expectation: the indexing below makes sense only if the import
    // succeeded.
    ASSERT_TRUE(imported.error.isEmpty()) << imported.error.toStdString();
    EXPECT_EQ(imported.replaced, QStringList{"P1"});
    EXPECT_EQ(imported.created, QStringList{"P2"});
    EXPECT_EQ(imported.untouched, QStringList{"P3"});
    // Pillars already in the building keep their positions and a new one goes to the end, so the
    // order is P1, P3, P2 although P2's row comes before P1's second one.
    const std::vector<Pillar>& pillars = imported.building.pillars;
    ASSERT_EQ(pillars.size(), 3U);
    // P1: its two rows, the ultimate one followed by its service case, named without the pillar.
    ASSERT_EQ(pillars[0].cases.size(), 3U);
    EXPECT_EQ(pillars[0].cases[0].name, "ELU1");
    EXPECT_EQ(pillars[0].cases[0].kind, CaseKind::Ultimate);
    EXPECT_EQ(pillars[0].cases[0].n, "100000");
    EXPECT_EQ(pillars[0].cases[1].kind, CaseKind::Service);
    EXPECT_EQ(pillars[0].cases[2].h, "1500");
    EXPECT_EQ(pillars[1].cases[0].name, "fica");
    EXPECT_EQ(pillars[2].name, "P2");
    EXPECT_EQ(pillars[2].cases[0].n, "50500");

    // A location table: places alone, its heading passed over, a place that does not read named.
    ImportMapping places;
    places.columns = {ImportColumn::Pillar, ImportColumn::X, ImportColumn::Y, ImportColumn::Level};
    places.decimalSeparator = ',';
    // This starts from the first import's result, so P2 exists and its row is refused only for the
    // x that is not a number.
    const BuildingImport placed = ImportIntoBuilding(
        imported.building, Rows("Pilar;X (m);Y (m);Cota (m)\nP1;0,00;5,20;-1,20\nP2;x;0;-1\nP3;1,5;2;\n"),
        places, false);
    ASSERT_TRUE(placed.error.isEmpty()) << placed.error.toStdString();
    EXPECT_EQ(placed.placed, (QStringList{"P1", "P3"}));
    ASSERT_EQ(placed.skipped.size(), 1U);
    EXPECT_EQ(placed.skipped[0].line, 3);
    // The decimal comma becomes a point but the text keeps its trailing zero, so "5,20" gives
    // "5.20" and not "5.2".
    EXPECT_EQ(placed.building.pillars[0].y, "5.20");
    EXPECT_EQ(placed.building.pillars[0].level, "-1.20");
    EXPECT_EQ(placed.building.pillars[1].x, "1.5");
    EXPECT_EQ(placed.building.pillars[1].level, "-1.20");  // an empty place leaves the pillar's

    // With no pillar column there is nothing to tell which pillar a row belongs to, so the whole
    // import is refused with an error instead of skipping rows.
    ImportMapping noPillar = mapping;
    noPillar.columns[0] = ImportColumn::Skip;
    EXPECT_FALSE(ImportIntoBuilding(building, Rows("P1;A;1;1;1\n"), noPillar, false).error.isEmpty());
}

TEST(BuildingSchedule, TypesTotalsAndTheChecksThatNeedThePlan) {
    Building building = Site();
    building.sizing.price = "500";
    const PillarGeometry small{"1.00", "1.80", "0.70", true};
    const PillarGeometry large{"1.20", "2.40", "1.04", false};
    // The last number of a case is its normal force. The second case pulls upwards with -5000, and
    // its index 1 is what upliftCases must report.
    const std::vector<LoadCase> light = {{"ELS1", "1000", "500", "40000"},
                                         {"ELU1", "1400", "700", "-5000", CaseKind::Ultimate}};
    const std::vector<LoadCase> heavy = {{"ELS1", "3000", "2000", "120000"}};
    // P1 and P2 share one geometry, P3 and P4 another. P5 has neither place nor geometry, and a
    // normal force of 9000000 that no base found for it can carry.
    building.pillars = {Placed("P1", "0", "0", small, light), Placed("P2", "10", "0", small, light),
                        Placed("P3", "20", "0", large, heavy), Placed("P4", "21.9", "0", large, heavy),
                        Placed("P5", "", "", {}, {{"ELS1", "0", "0", "9000000"}})};
    building.pillars[1].own["L"] = "7";  // the same type on a longer shaft
    const Schedule schedule = BuildSchedule(building);
    ASSERT_TRUE(schedule.error.isEmpty());
    ASSERT_EQ(schedule.types.size(), 2U);
    EXPECT_EQ(schedule.types[0].name, "T1");
    EXPECT_EQ(schedule.types[0].type.pillars, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(schedule.types[1].type.pillars, (std::vector<std::size_t>{2, 3}));
    // The expected volume is summed pillar by pillar, because P2's longer shaft keeps a type's
    // volume from being simply multiplied by its count. The loop stops before P5, which has no
    // solution and so no volume to add.
    Extended volume = 0;
    for (std::size_t p = 0; p < 4; ++p) {
        volume += schedule.pillars[p].sizing.volume;
    }
    EXPECT_NEAR(double(schedule.totals.volume()), double(volume), 1e-12);
    ASSERT_TRUE(schedule.totals.cost.has_value());
    EXPECT_NEAR(double(*schedule.totals.cost), double(volume * 500), 1e-9);
    // P5 still counts as a pillar, although it belongs to no type.
    EXPECT_EQ(schedule.totals.pillars, 5U);

    // P3 and P4: bases of 2,40 m whose centres are 1,90 m apart.
    EXPECT_EQ(schedule.pillars[2].tooClose, QStringList{"P4"});
    EXPECT_EQ(schedule.pillars[3].tooClose, QStringList{"P3"});
    EXPECT_TRUE(schedule.pillars[0].tooClose.isEmpty());
    // Uplift is reported beside the verdict and does not fail the pillar: the text for P1 below
    // still begins with "Atende".
    EXPECT_EQ(schedule.pillars[0].upliftCases, std::vector<std::size_t>{1});
    // The pillar's own 7 wins over the site's 6, yet P2 stays in type T1, so shaft length does not
    // split a type.
    EXPECT_EQ(schedule.pillars[1].L, 7);
    // The founding level is the pillar's level less the shaft length: -1.20 - 7 = -8.20. The
    // comparison is exact, so the expected value is built from the same long double.
    EXPECT_EQ(schedule.pillars[1].founding, Extended(-1.2L) - 7);
    EXPECT_EQ(schedule.pillars[4].standing, PillarStanding::NoSolution);
    EXPECT_FALSE(schedule.pillars[4].type.has_value());

    EXPECT_EQ(PillarVerdictText(schedule.pillars[0], building), "Atende; arrancamento (N < 0): ELU1");
    EXPECT_TRUE(PillarVerdictText(schedule.pillars[2], building).endsWith("bases próximas de P4"));
    EXPECT_EQ(PillarVerdictText(schedule.pillars[4], building),
              "Sem solução: Tensão média na base (ELS1); Tensão na borda da base (ELS1); Compressão no fuste "
              "(ELS1)");
    EXPECT_TRUE(schedule.notes.contains("Inspecionar a base de cada tubulão antes da concretagem."));

    const ScheduleTable types = TypesTable(schedule, building);
    EXPECT_EQ(types.rows[0][1], "P1, P2");
    EXPECT_EQ(types.rows[0][2], "2");
    // The unsolved pillar keeps its row, giving five rows for two types.
    EXPECT_EQ(PillarsTable(schedule, building).rows.size(), 5U);
}

TEST(SchedulePaper, LongTablesRunOntoPagesThatRepeatTheirHeadingAndStayOnPaper) {
    Building building = Site();
    for (int p = 1; p <= 120; ++p) {
        // The pointer from qPrintable lasts only until the end of this statement, so Placed has to
        // take the name within the call.
        building.pillars.push_back(Placed(qPrintable(QStringLiteral("P%1").arg(p)), "", "",
                                          {"1.00", "1.80", "0.70", true},
                                          {{"ELS1", "1000", "500", "40000"}}));
    }
    const Schedule schedule = BuildSchedule(building);
    // Seven points a character, twelve a line: any measure the layout is given, it keeps to it.
    const TextMeasure measure = [](const QString& text, qreal width, bool) {
        const qreal one = 7 * text.size();
        if (width <= 0) {
            return QSizeF(one, 12);
        }
        return QSizeF(std::min(one, width), 12 * std::ceil(std::max<qreal>(one, 1) / width));
    };
    const std::vector<PaperPage> pages = LayOutSchedule(schedule, building, false, kA4Landscape, measure);
    // More than two pages guarantees a middle page; with fewer, the repeated heading would never
    // be checked.
    ASSERT_GT(pages.size(), 2U);
    int pillarRows = 0;
    for (const PaperPage& page : pages) {
        ASSERT_FALSE(page.cells.empty());
        EXPECT_EQ(page.cells.front().text, "Quadro de tubulões — Edifício");
        bool headingSeen = false;
        for (const PaperCell& cell : page.cells) {
            EXPECT_TRUE(QRectF(QPointF(0, 0), kA4Landscape).contains(cell.rect)) << cell.text.toStdString();
            headingSeen = headingSeen || (cell.bold && cell.framed && cell.text == "Pilar");
            static const QRegularExpression pillarName(QStringLiteral("^P\\d+$"));
            // Only the name cell at the left edge counts as a row. Headings are bold, and the
            // position keeps out a pillar name standing in another column.
            if (cell.framed && !cell.bold && pillarName.match(cell.text).hasMatch() &&
                cell.rect.left() < 40) {
                ++pillarRows;
            }
        }
        // Comparing addresses works because the loop takes pages by reference. The first and last
        // pages are exempt, as they need not hold the pillars' table.
        if (&page != &pages.front() && &page != &pages.back()) {
            EXPECT_TRUE(headingSeen);  // a page in the middle of the pillars' table repeats its heading
        }
    }
    // A row lost or drawn twice at a page break would change this count.
    EXPECT_EQ(pillarRows, 120);
}

}  // namespace

// A pillar as a plain project and back: the site's values with the pillar's own over them, its geometry
// and cases; the same digits under either decimal separator, through the project file's bytes too; a
// building started from a project's site; a project imported as a pillar keeping what differs.

#include <gtest/gtest.h>

#include "document/building/building_check.h"
#include "document/building/pillar_project.h"
#include "document/project/project_contents.h"
#include "document/project/project_fields.h"

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Values are written with decimal points, the form a building stores whichever separator the
// project uses. CommaProject holds the same values with commas and the tests compare the two, so a
// change here needs the same change there.
Building Site() {
    Building building;
    building.site = {{"Ka", "0.333"},
                     {"Kp", "3"},
                     {"Pn", "1800"},
                     {"Ps", "1000"},
                     {"E", "2.1E9"},
                     {"Nh", "770000"},
                     {"Kn", "6000000"},
                     {"Kh", "1740000"},
                     {"Pv", "2500"},
                     {"Ys", "2"},
                     {"L", "6"},
                     {"d", "0.2"},
                     {"company", "Fundações Exemplo Ltda."},
                     {"work", "Galpão, bloco B"},
                     {"caisson", "Tubulão"},
                     {"sections", "10"},
                     {"Tadm", "3.5"}};
    building.limits.maxBellHeight = 2;
    return building;
}

// Pillars that go to a project and come back as they were.
std::vector<Pillar> Pillars() {
    // Nothing of its own, so its values come from the site. The project's caisson line becomes
    // "P1", which has to be dropped again on the way back.
    Pillar plain;
    plain.name = "P1";
    plain.geometry = {"1.00", "2.10", "0.96", true};
    // The point in "-2800.5" has to turn into a comma and back. The second case leaves out its
    // kind, which defaults to service.
    plain.cases = {{"ELU-1", "1400", "-2800.5", "98000", CaseKind::Ultimate},
                   {"ELS-1", "1E3", "2000", "70000"}};
    // An empty "Tadm" is not the same as a missing one: it blanks the site's 3.5. The commas in
    // the caisson and company texts must survive a trip that converts the commas of numbers.
    Pillar own = plain;
    own.name = "P2";
    own.own = {
        {"L", "7.25"}, {"Tadm", ""}, {"Nh", "5.5E5"}, {"caisson", "T-2, canto"}, {"company", "Outra, Ltda."}};
    Pillar unnamedCase = plain;
    unnamedCase.name = "P3";
    unnamedCase.cases = {{"", "0", "0", "120000"}};
    // Without cases the project still gets one blank case, which must not come back as a case. The
    // height "0" is a value and must not be taken for an empty line.
    Pillar noCase;
    noCase.name = "P4";
    noCase.geometry = {"0.90", "0.90", "0", true};
    return {plain, own, unnamedCase, noCase};
}

class PillarProjectTest : public ::testing::TestWithParam<char> {};

TEST_P(PillarProjectTest, PillarComesBackEqualThroughTheProjectAndItsBytes) {
    const char separator = GetParam();
    Building building = Site();
    building.pillars = Pillars();
    // An empty text means no fault. The trips assume a valid building, so a bad fixture stops the
    // test here.
    ASSERT_EQ(BuildingFault(building), QString());
    for (std::size_t i = 0; i < building.pillars.size(); ++i) {
        const Pillar& pillar = building.pillars[i];
        const ProjectContents project = PillarProject(building, i, separator);
        // The name is passed in because the project's caisson line need not hold it: P2 puts "T-2,
        // canto" there.
        EXPECT_EQ(PillarFromProject(project, pillar.name, building, separator), pillar) << i;

        const EncodedProjectContents encoded = EncodeProjectContents(project);
        ASSERT_FALSE(encoded.bytes.isEmpty()) << i << encoded.blockError.toStdString();
        const ProjectContentsReading decoded = DecodeProjectContents(encoded.bytes);
        ASSERT_EQ(decoded.error, QString()) << i;
        EXPECT_EQ(decoded.contents.texts, project.texts) << i;
        EXPECT_EQ(PillarFromProject(decoded.contents, pillar.name, building, separator), pillar) << i;
        // Limits belong to the building, so comparing pillars would not show that they were lost.
        EXPECT_EQ(decoded.contents.checks, building.limits) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EitherSeparator, PillarProjectTest, ::testing::Values(',', '.'));

TEST(PillarProject, SiteWithThePillarsOwnOverItGeometryAndFirstCaseOnTheirLines) {
    Building building = Site();
    building.pillars = Pillars();
    const ProjectContents project = PillarProject(building, 1, ',');
    // Index 5 is the pillar's "Nh" in place of the site's 770000, index 10 its 7.25 in place of 6,
    // and the last entry its blank "Tadm". The geometry lands at 12, 11 and 17, in that order, and
    // the first case's loads at 13 to 15.
    const QStringList expected = {"0,333",      "3",       "1800",    "1000",         "2,1E9",
                                  "5,5E5",      "6000000", "1740000", "2500",         "2",
                                  "7,25",       "2,10",    "1,00",    "1400",         "-2800,5",
                                  "98000",      "0,2",     "0,96",    "Outra, Ltda.", "Galpão, bloco B",
                                  "T-2, canto", "10",      ""};
    EXPECT_EQ(project.texts, expected);
    ASSERT_EQ(project.cases.size(), 2u);
    EXPECT_EQ(project.cases[1], (LoadCase{"ELS-1", "1E3", "2000", "70000", CaseKind::Service}));
    EXPECT_EQ(project.checks, building.limits);
    // Without a caisson text of its own, the project names the pillar.
    EXPECT_EQ(PillarProject(building, 0, ',').texts[kCaissonLine], QStringLiteral("P1"));
    const ProjectContents noCase = PillarProject(building, 3, '.');
    EXPECT_EQ(noCase.cases, std::vector<LoadCase>{LoadCase{}});
}

// A project typed with commas, as the windows of a Portuguese desktop save it.
ProjectContents CommaProject() {
    ProjectContents project;
    project.texts = QStringList{"0,333",
                                "3",
                                "1800",
                                "1000",
                                "2,1E9",
                                "770000",
                                "6000000",
                                "1740000",
                                "2500",
                                "2",
                                "6",
                                "2,10",
                                "1,00",
                                "1400",
                                "2800",
                                "98000",
                                "0,2",
                                "0,96",
                                "Fundações Exemplo Ltda.",
                                "Galpão, bloco B",
                                "T1",
                                "10",
                                "3,5"};
    // The first case repeats the loads at indexes 13 to 15 of the texts, because the project file
    // keeps them once, on those field lines.
    project.cases = {{"ELU-1", "1400", "2800", "98000", CaseKind::Ultimate},
                     {"ELS-1", "1000", "2000", "70000"}};
    project.checks.maxBellHeight = 2;
    return project;
}

TEST(PillarProject, NewBuildingTakesTheSiteAndLimitsOfAProject) {
    const Building building = NewBuilding(CommaProject(), ',');
    Building expected = Site();
    // The project calls its caisson "T1"; the other site values equal those of Site() once their
    // commas are points.
    expected.site["caisson"] = "T1";
    EXPECT_EQ(building.site, expected.site);
    EXPECT_EQ(building.limits, expected.limits);
    EXPECT_EQ(building.sizing, BuildingSizing{});
    EXPECT_TRUE(building.pillars.empty());
    EXPECT_EQ(BuildingFault(building), QString());
}

// Only what differs from the site is the pillar's own; a caisson line that is the pillar's name is not.
TEST(PillarProject, ImportedProjectKeepsWhatDiffersAsItsOwnAndItsGeometryFixed) {
    const Building building = NewBuilding(CommaProject(), ',');
    struct Case {
        int line;
        QString text;
        std::map<QString, QString> own;
    };
    // The building took "T1" from the same project, so "T1" is no difference, while "canto" is.
    // "7,5" is a number and is stored as "7.5", but the comma in the work's name is text and
    // stays. Clearing "Tadm" counts as a difference from 3.5 and is kept as an empty value.
    const Case cases[] = {
        {kCaissonLine, "T1", {}},
        {kCaissonLine, "P7", {}},
        {kCaissonLine, "canto", {{"caisson", "canto"}}},
        {10, "7,5", {{"L", "7.5"}}},
        {kAllowableStressLine, "", {{"Tadm", ""}}},
        {kWorkLine, "Galpão, bloco C", {{"work", "Galpão, bloco C"}}},
        {5, "1.000", {{"Nh", "1,000"}}},  // typed with the other separator: kept so it does not read
    };
    for (const Case& c : cases) {
        ProjectContents project = CommaProject();
        project.texts[c.line] = c.text;
        const Pillar pillar = PillarFromProject(project, "P7", building, ',');
        EXPECT_EQ(pillar.own, c.own) << c.line << ' ' << c.text.toStdString();
        EXPECT_EQ(pillar.geometry, (PillarGeometry{"1.00", "2.10", "0.96", true}));
        EXPECT_EQ(pillar.cases, CommaProject().cases);
        EXPECT_EQ(pillar.name, QStringLiteral("P7"));
    }
    // With a comma as separator, "1.000" is stored as "1,000". Stored as typed it would pass for
    // the number 1; swapped, it fails the building's check, which names the key and the pillar.
    Building withPillar = building;
    ProjectContents project = CommaProject();
    project.texts[5] = "1.000";
    withPillar.pillars = {PillarFromProject(project, "P7", building, ',')};
    EXPECT_EQ(
        BuildingFault(withPillar),
        QStringLiteral("O valor \"1,000\" da chave \"Nh\" dos valores próprios do pilar \"P7\" não é um "
                       "número com ponto decimal."));
}

TEST(PillarProject, ProjectWithoutGeometryOrLoadsIsAnUnsizedPillarWithoutCases) {
    ProjectContents project = CommaProject();
    // Indexes 13 to 15 are the first case's loads. They are cleared together with the case below,
    // so that neither place still holds a load.
    for (const int line : {kDfLine, kDbLine, kBellHeightLine, 13, 14, 15}) {
        project.texts[line].clear();
    }
    project.cases = {LoadCase{}};
    const Pillar pillar = PillarFromProject(project, "P8", NewBuilding(CommaProject(), ','), ',');
    EXPECT_EQ(pillar.geometry, PillarGeometry{});
    EXPECT_TRUE(pillar.cases.empty());
}

}  // namespace

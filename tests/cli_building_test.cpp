// The building's command forms end to end on the example files: a site, a load report of eight pillars
// and their location; the sizing, the schedule in its three formats, the split into projects whose export
// agrees, and reports that change nothing when they do not read.

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "support/program_run.h"

namespace {

// Drives the built program's building commands through RunProgram and judges them by exit status,
// standard error and the files they write. The fixture makes a fresh building file from a ground
// project before each test, and each later command reads or changes that same file on disk. The
// order of steps therefore matters: loads and locations are imported first, then the sizing runs,
// and then the schedule and the split are read. The JSON schedule is the reference against which
// the CSV, the PDF and the split projects are compared.
QString Data(const char* name) {
    return QStringLiteral(TUBULAO_TEST_DATA "/") + QString::fromLatin1(name);
}

// Two list elements, the option and its value, so further options can be appended with +. The
// value names the report's columns by position, the first being the pillar.
const QStringList kReportColumns = {"--columns", "pillar,name,N,Mx,My,Hx,Hy"};

// GoogleTest builds a new fixture object for each test, so what one test imports is never seen by
// another.
class BuildingForms : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a building that
    // was not created.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_building = m_dir.filePath(QStringLiteral("predio.obra"));
        const ProgramRun created = RunProgram({"building", "new", Data("terreno.vrd"), "-o", m_building});
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    }

    // Imports into the fixture's building in place. The run is returned unjudged because some
    // tests expect the import to fail.
    ProgramRun Import(const QString& report, const QStringList& more = {}) {
        return RunProgram(QStringList{"building", "import", report, "--into", m_building} + more);
    }

    // Uses EXPECT because GoogleTest's fatal assertions need a function returning void. When the
    // run gives no JSON, the result is an empty object and the callers' size checks fail.
    QJsonObject ScheduleJson() {
        const ProgramRun run = RunProgram({"building", "schedule", m_building, "--format", "json"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }

    // Removes the directory and what the test wrote in it when the fixture is destroyed.
    QTemporaryDir m_dir;
    QString m_building;
};

// One long walk rather than several tests, since each step needs the building as the step before
// left it.
TEST_F(BuildingForms, TheWholeWalkSizesEveryPillarAndSplitsIntoProjectsThatAgree) {
    // The report names its units in its heading (kN, kN.m): no unit option is needed.
    ProgramRun run =
        Import(Data("relatorio-cargas.csv"), kReportColumns + QStringList{"--service-from-ultimate"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("cargas de 8 pilares")) << run.err.toStdString();
    // The second report adds x, y and level to pillars that already have loads; the pillar column
    // joins the two.
    run = Import(Data("locacao.csv"), {"--columns", "pillar,x,y,level"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    run = RunProgram({"building", "size", m_building});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QJsonObject schedule = ScheduleJson();
    const QJsonArray pillars = schedule["pillars"].toArray();
    ASSERT_EQ(pillars.size(), 8);
    double volume = 0;
    // Pillars by name, for the comparisons with the types and with the split project further down.
    QHash<QString, QJsonObject> byName;
    for (const QJsonValue& value : pillars) {
        const QJsonObject pillar = value.toObject();
        byName.insert(pillar["name"].toString(), pillar);
        EXPECT_TRUE(pillar["passes"].toBool()) << pillar["verdict"].toString().toStdString();
        EXPECT_FALSE(pillar["fixed"].toBool());
        EXPECT_GE(pillar["Df"].toDouble(), 0.9);
        volume += pillar["Volume"].toDouble();
        // Every case carries its checks; a service case's soil checks apply, an ultimate one's do not.
        // Each ultimate case is followed by its service case, named in the engineer's words.
        const QJsonArray cases = pillar["cases"].toArray();
        // Fatal, because the next line reads cases[0] and cases[1].
        ASSERT_GE(cases.size(), 2);
        EXPECT_EQ(cases[1]["name"].toString(), cases[0]["name"].toString() + QStringLiteral(" ÷ 1,4"));
        for (const QJsonValue& c : cases) {
            const QJsonObject soil = c["checks"].toArray()[4].toObject();
            EXPECT_EQ(soil["key"].toString(), "mean_base_stress");
            EXPECT_EQ(soil["applies"].toBool(), c["kind"].toString() == "ELS");
        }
    }
    // Exact equality holds because the JSON number and the literal are read to the same double.
    EXPECT_EQ(byName["P3"]["x"].toDouble(), 10.4);
    EXPECT_EQ(byName["P7"]["level"].toDouble(), -1.35);
    // The founding level lies 6 below the pillar's level: -1.35 - 6 = -7.35. That is a computed
    // value, so rounding in the last places is allowed.
    EXPECT_DOUBLE_EQ(byName["P7"]["founding_level"].toDouble(), -7.35);
    const QJsonObject totals = schedule["totals"].toObject();
    EXPECT_EQ(totals["pillars"].toInt(), 8);
    // The total may be added up in another order or precision than the sum made here, hence a
    // tolerance.
    EXPECT_NEAR(totals["volume"].toDouble(), volume, 1e-9);
    // The counts of the types must add up to the eight pillars, and each pillar listed under a
    // type must carry that type's name and dimensions.
    int counted = 0;
    for (const QJsonValue& value : schedule["types"].toArray()) {
        const QJsonObject type = value.toObject();
        counted += type["count"].toInt();
        for (const QJsonValue& name : type["pillars"].toArray()) {
            // A name the schedule does not have gives an empty object here, and the comparisons
            // below then fail.
            const QJsonObject pillar = byName[name.toString()];
            EXPECT_EQ(pillar["type"].toString(), type["name"].toString());
            EXPECT_EQ(pillar["Df"].toDouble(), type["Df"].toDouble());
            EXPECT_EQ(pillar["Db"].toDouble(), type["Db"].toDouble());
            EXPECT_EQ(pillar["s"].toDouble(), type["s"].toDouble());
        }
    }
    EXPECT_EQ(counted, 8);

    // No format is given, so this is the default one, CSV. The Brazilian locale makes the decimal
    // separator a comma and the column separator a semicolon.
    const ProgramRun csv = RunProgram({"building", "schedule", m_building}, QStringLiteral("pt_BR.UTF-8"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(csv.out), u';');
    // A heading row and eight pillars, so rows[3] is P3, whose x of 10.4 prints as "10,40".
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0][0], "Pilar");
    EXPECT_EQ(rows[3][1], "10,40");

    const QString pdf = m_dir.filePath(QStringLiteral("quadro.pdf"));
    const ProgramRun printed = RunProgram({"building", "schedule", m_building, "--format", "pdf", "-o", pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    EXPECT_TRUE(printed.err.isEmpty()) << printed.err.toStdString();
    // With --pillar-pages each pillar's printed report follows the schedule, on portrait pages, in the
    // schedule's order, as `report` prints the pillar's own project.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString withReports = m_dir.filePath(QStringLiteral("quadro-pilares.pdf"));
        const ProgramRun reports = RunProgram(
            {"building", "schedule", m_building, "--format", "pdf", "--pillar-pages", "-o", withReports});
        ASSERT_EQ(reports.exitCode, 0) << reports.err.toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), withReports, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        // Each search starts at the previous report, and a name that is missing gives -1, so the
        // assertion proves both presence and order. P1 must lie beyond 0 because the schedule
        // comes first.
        qsizetype at = 0;
        for (int p = 1; p <= 8; ++p) {
            const qsizetype report = pages.indexOf(QStringLiteral("TUBULÃO:P%1").arg(p), at);
            ASSERT_GT(report, at) << "no report of P" << p;
            at = report;
        }
        EXPECT_TRUE(pages.mid(at).contains(QStringLiteral("VALORES NOTÁVEIS")));
        QProcess info;
        // Without a last page pdfinfo gives the size of the first page alone; 99 is more than
        // enough to list them all.
        info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-l"), QStringLiteral("99"), withReports});
        ASSERT_TRUE(info.waitForFinished(60000));
        const QString sizes = QString::fromUtf8(info.readAllStandardOutput());
        // A4 in points: 842 x 595 is the schedule's landscape page, 595 x 842 a pillar's portrait
        // one.
        EXPECT_TRUE(sizes.contains(QRegularExpression(QStringLiteral("Page +1 size: +842 x 595"))));
        EXPECT_TRUE(sizes.contains(QStringLiteral("595 x 842"))) << sizes.toStdString();
    }

    const QString folder = m_dir.filePath(QStringLiteral("projetos"));
    run = RunProgram({"building", "split", m_building, "--into", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList({"*.vrd"}, QDir::Files).size(), 8);
    // A pillar's project is the same caisson: its export gives the schedule's volume and passes its checks.
    const ProgramRun exported = RunProgram({"export", "--format", "json", QDir(folder).filePath("P4.vrd")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // The export is an array with one object per file, even for a single file.
    const QJsonObject project = QJsonDocument::fromJson(exported.out).array().first().toObject();
    EXPECT_EQ(project["results"]["Volume"].toDouble(), byName["P4"]["Volume"].toDouble());
    EXPECT_EQ(project["cases"].toArray().size(), byName["P4"]["cases"].toArray().size());
    // Split again: the projects are there, and nothing is overwritten without --force.
    run = RunProgram({"building", "split", m_building, "--into", folder});
    // Status 1 is a command that failed, status 2 one whose words are wrong.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("--force"));
    EXPECT_EQ(RunProgram({"building", "split", m_building, "--into", folder, "--force"}).exitCode, 0);
}

TEST_F(BuildingForms, AReportThatDoesNotReadChangesNothingAndAHopelessPillarFailsTheSizing) {
    // The file's bytes before the import, to prove that a refused report leaves the building
    // untouched.
    const QByteArray before = ReadAll(m_building);
    const QString bad =
        WriteFile(m_dir.filePath("ruim.csv"),
                  CrLfLines({"Pilar;Caso;N (kN);M (kN.m);H (kN)", "P1;ELS1;500;10;5", "P2;ELS1;muito;10;5"}));
    ProgramRun run = Import(bad, {"--columns", "pillar,name,N,M,H"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("linha 3")) << run.err.toStdString();
    // P1's row reads well, yet it is not kept either: a report goes in whole or not at all unless
    // bad rows are skipped.
    EXPECT_EQ(ReadAll(m_building), before);

    run = Import(bad, {"--columns", "pillar,name,N,M,H", "--skip-bad-rows"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString heavy = WriteFile(m_dir.filePath("pesado.csv"),
                                    CrLfLines({"Pilar;Caso;N (kN);M (kN.m);H (kN)", "P9;ELS1;90000;10;5"}));
    // A second import adds its pillar to those already there: P1 from the first report, P9 from
    // this one.
    ASSERT_EQ(Import(heavy, {"--columns", "pillar,name,N,M,H"}).exitCode, 0);

    run = RunProgram({"building", "size", m_building});
    // The status reports P9's failure, but P1's sizing is still saved, as the schedule below
    // shows.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("P9: Sem solução: Tensão média na base (ELS1)")) << run.err.toStdString();
    const QJsonObject schedule = ScheduleJson();
    const QJsonArray pillars = schedule["pillars"].toArray();
    // P1 and P9; P2 had the unreadable row that was skipped.
    ASSERT_EQ(pillars.size(), 2);
    EXPECT_TRUE(pillars[0].toObject()["passes"].toBool());
    // A pillar without a solution belongs to no type, so one type remains, P1's.
    EXPECT_TRUE(pillars[1].toObject()["type"].isNull());
    EXPECT_EQ(schedule["types"].toArray().size(), 1);
}

TEST_F(BuildingForms, WordsThatAreNoValidUseAreRefused) {
    // The test creates no x.obra, so status 2 rather than 1 shows that the words are judged before
    // the file is missed.
    const QList<QStringList> cases = {
        {"building"},
        {"building", "frobnicate"},
        {"building", "size"},
        {"building", "import", Data("relatorio-cargas.csv")},
        {"building", "schedule", "x.obra", "--format", "xls"},
        {"building", "size", "x.obra", "--types", "0"},
        {"building", "size", "x.obra", "--checks", "everything"},
        {"building", "new", Data("terreno.vrd")},
        {"building", "split", "x.obra", "--pillar-pages"},
    };
    for (const QStringList& words : cases) {
        const ProgramRun run = RunProgram(words);
        EXPECT_EQ(run.exitCode, 2) << words.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("--help")) << words.join(' ').toStdString();
    }
}

}  // namespace

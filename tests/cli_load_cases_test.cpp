// Load cases on the command line, end to end: the export of a project with several cases parsed back
// and compared with the exports of one-case projects holding the same loads, and `cases import` turning
// a load report into a project's cases (units converted exactly, bad rows named, nothing half-written).

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "document/project/project_fields.h"
#include "document/project/project_reading.h"
#include "support/program_run.h"

namespace {

// Ka Kp Pn Ps E Nh Kn Kh Pv Ys L Db Df H M N d s, the identification, the section count, Tadm.
const QStringList kFields = {"0,333", "3",   "1800",    "1000", "2100000000", "770000", "6000000", "1740000",
                             "2500",  "2",   "6",       "2",    "1",          "5000",   "2000",    "100000",
                             "0,2",   "0,8", "Empresa", "Obra", "T1",         "4",      "3"};

struct Case {
    QString name, h, m, n;
};

// A project file as a script would write it: the fields with the first case's loads, then the cases'
// block when there is more to say than one unnamed case, and any further lines.
QByteArray ProjectBytes(const std::vector<Case>& cases, const QStringList& trailing = {}) {
    QStringList lines = kFields;
    lines[kHLine] = cases[0].h;
    lines[kHLine + 1] = cases[0].m;
    lines[kHLine + 2] = cases[0].n;
    if (cases.size() > 1 || !cases[0].name.isEmpty()) {
        lines << QStringLiteral("[casos de carga]") << cases[0].name;
        for (std::size_t k = 1; k < cases.size(); ++k) {
            lines << QStringList{cases[k].name, cases[k].h, cases[k].m, cases[k].n}.join(QLatin1Char(';'));
        }
    }
    return CrLfLines(lines + trailing);
}

class LoadCasesCommandTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString write(const QString& name, const QByteArray& bytes) { return WriteFile(path(name), bytes); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// The loads are chosen so that different cases govern different quantities, with one case of no
// lateral load (solved, with nothing to overturn: no safety factor) and one whose load is no number.
const std::vector<Case> kCases = {
    {"ELU1", "5000", "2000", "100000"},  {"", "-8000", "1500", "60000"},  {"parado", "0", "0", "100000"},
    {"ELU3", "2000", "-6000", "250000"}, {"texto", "abc", "0", "100000"}, {"ELS", "-6500", "-3000", "40000"},
};
constexpr std::size_t kUnreadable = 4;

const char* const kCaseKeys[] = {"results",    "short", "rotation_degrees", "max_moment", "max_shear",
                                 "max_stress", "error"};

TEST_F(LoadCasesCommandTest, ExportOfEveryCaseEqualsTheExportsOfOneCaseProjectsWithTheSameLoads) {
    const QString multi = write(QStringLiteral("multi.vrd"), ProjectBytes(kCases));
    QStringList singles;
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        Case single = kCases[k];
        single.name = k == 1 ? QString() : single.name;  // unnamed, as the case it stands for
        singles.append(write(QStringLiteral("single%1.vrd").arg(k), ProjectBytes({single})));
    }

    // In a batch (each project's cases on one thread) and alone (its cases on every core).
    const ProgramRun batch = RunProgram(QStringList{"export", "--format", "json", multi} + singles);
    EXPECT_EQ(batch.exitCode, 1);
    const QJsonArray array = QJsonDocument::fromJson(batch.out).array();
    ASSERT_EQ(array.size(), singles.size() + 1) << batch.out.toStdString();
    const ProgramRun alone = RunProgram({"export", "--format", "json", multi});
    EXPECT_EQ(alone.exitCode, 1);
    const QJsonObject object = array[0].toObject();
    EXPECT_EQ(QJsonDocument::fromJson(alone.out).array().first().toObject(), object);

    // The top is the first case, exactly as a project holding it alone.
    const QJsonObject first = array[1].toObject();
    for (auto it = first.begin(); it != first.end(); ++it) {
        if (it.key() != QLatin1String("file") && it.key() != QLatin1String("cases") &&
            it.key() != QLatin1String("envelope")) {
            EXPECT_EQ(object[it.key()], it.value()) << it.key().toStdString();
        }
    }

    const QJsonArray cases = object["cases"].toArray();
    ASSERT_EQ(cases.size(), qsizetype(kCases.size()));
    for (qsizetype k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        const QJsonObject got = cases[k].toObject();
        const QJsonObject single = array[k + 1].toObject();
        EXPECT_EQ(got["name"].toString(), k == 1 ? QStringLiteral("Caso 2") : kCases[std::size_t(k)].name);
        // A project holding the case alone has one case, the same as its top.
        const QJsonArray own = single["cases"].toArray();
        ASSERT_EQ(own.size(), 1);
        EXPECT_EQ(own[0].toObject()["name"].toString(),
                  k == 1 ? QStringLiteral("Caso 1") : got["name"].toString());
        for (const char* key : kCaseKeys) {
            EXPECT_EQ(own[0].toObject()[key], single[key]) << key;
            if (std::size_t(k) != kUnreadable) {
                EXPECT_EQ(got[key], single[key]) << key;
            }
        }
        const QJsonObject inputs = single["inputs"].toObject();
        for (const char* load : {"H", "M", "N"}) {
            EXPECT_EQ(got["inputs"].toObject().value(load), inputs.value(load)) << load;
        }
    }
    // A load that is no number is named by its caption, not by a line of the fields it is not on.
    const QJsonObject unreadable = cases[kUnreadable].toObject();
    EXPECT_EQ(unreadable["error"].toString(),
              QStringLiteral("H: \"abc\" não é um número com o separador decimal \",\""));
    EXPECT_TRUE(unreadable["inputs"].isNull());
    EXPECT_TRUE(unreadable["results"].isNull());
    EXPECT_FALSE(array[kUnreadable + 1].toObject()["error"].isNull());
    // Each failing case on standard error, named, one line each.
    const QString err = QString::fromUtf8(alone.err);
    EXPECT_FALSE(err.contains(QStringLiteral("caso \"parado\""))) << err.toStdString();
    EXPECT_TRUE(cases[2].toObject()["results"].toObject()["SafetyFactor"].isNull());
    EXPECT_TRUE(err.contains(multi + QStringLiteral(": caso \"texto\": H: \"abc\" não é")))
        << err.toStdString();

    // The envelope, worked out here from the one-case exports: the largest magnitude (the first case
    // among equals), the largest value or the smallest value, among the cases that give one.
    enum Worst { Magnitude, Smallest, Largest };
    const auto stress = [](const QJsonObject& o, bool larger) {
        const double a = o["results"]["StressA"].toDouble(), b = o["results"]["StressB"].toDouble();
        return larger ? std::max(a, b) : std::min(a, b);
    };
    const struct {
        const char* key;
        std::function<double(const QJsonObject&)> value;
        Worst worst;
        const char* depth;  // the key holding the depth, for the three maxima
    } quantities[] = {
        {"rotation_degrees", [](const QJsonObject& o) { return o["rotation_degrees"].toDouble(); }, Magnitude,
         nullptr},
        {"TopDisplacement", [](const QJsonObject& o) { return o["results"]["TopDisplacement"].toDouble(); },
         Magnitude, nullptr},
        {"Settlement", [](const QJsonObject& o) { return o["results"]["Settlement"].toDouble(); }, Magnitude,
         nullptr},
        {"max_base_stress", [&](const QJsonObject& o) { return stress(o, true); }, Largest, nullptr},
        {"max_moment", [](const QJsonObject& o) { return o["max_moment"]["value"].toDouble(); }, Magnitude,
         "max_moment"},
        {"max_shear", [](const QJsonObject& o) { return o["max_shear"]["value"].toDouble(); }, Magnitude,
         "max_shear"},
        {"max_stress", [](const QJsonObject& o) { return o["max_stress"]["value"].toDouble(); }, Magnitude,
         "max_stress"},
        {"min_base_stress", [&](const QJsonObject& o) { return stress(o, false); }, Smallest, nullptr},
        // A case with no lateral load has no safety factor (null) and takes no part.
        {"SafetyFactor", [](const QJsonObject& o) { return o["results"]["SafetyFactor"].toDouble(qQNaN()); },
         Smallest, nullptr},
    };
    const QJsonObject envelope = object["envelope"].toObject();
    std::set<QString> governing;
    for (const auto& q : quantities) {
        SCOPED_TRACE(q.key);
        qsizetype best = -1;
        for (qsizetype k = 0; k < cases.size(); ++k) {
            const QJsonObject single = array[k + 1].toObject();
            if (!single["error"].isNull()) {
                continue;
            }
            const double v = q.value(single);
            if (std::isnan(v)) {
                continue;
            }
            const double b = best < 0 ? 0 : q.value(array[best + 1].toObject());
            const bool worse = q.worst == Smallest  ? v < b
                               : q.worst == Largest ? v > b
                                                    : std::fabs(v) > std::fabs(b);
            if (best < 0 || worse) {
                best = k;
            }
        }
        ASSERT_GE(best, 0);
        const QJsonObject entry = envelope[q.key].toObject();
        const QJsonObject single = array[best + 1].toObject();
        EXPECT_EQ(entry["value"].toDouble(), q.value(single));
        EXPECT_EQ(entry["case"].toString(), cases[best].toObject()["name"].toString());
        EXPECT_EQ(entry.contains("depth"), q.depth != nullptr);
        if (q.worst != Magnitude && QLatin1String(q.key) != QLatin1String("SafetyFactor")) {
            // The edge where the governing case reaches it.
            const QJsonObject results = single["results"].toObject();
            const char* edge = results["StressA"].toDouble() == q.value(single) ? "a" : "b";
            EXPECT_EQ(entry["edge"].toString(), QLatin1String(edge));
        }
        if (q.depth) {
            EXPECT_EQ(entry["depth"], single[q.depth]["depth"]);
        }
        governing.insert(entry["case"].toString());
    }
    EXPECT_GE(governing.size(), 3u) << "the loads must make several cases govern";

    // A one-case project: its single case governs every quantity with its own values.
    const QJsonObject one = array[1].toObject();
    EXPECT_EQ(one["envelope"]["SafetyFactor"]["value"], one["results"]["SafetyFactor"]);
    EXPECT_EQ(one["envelope"]["max_shear"]["case"].toString(), QStringLiteral("ELU1"));
}

TEST_F(LoadCasesCommandTest, CsvHasARowPerCaseEqualToTheRowOfAProjectHoldingItAlone) {
    const QString multi = write(QStringLiteral("multi.vrd"), ProjectBytes(kCases));
    const ProgramRun run = RunProgram({"export", multi});
    EXPECT_EQ(run.exitCode, 1);
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(run.out), u';');
    ASSERT_EQ(rows.size(), qsizetype(kCases.size()) + 1);
    const QStringList& header = rows[0];
    ASSERT_EQ(header.indexOf("case"), header.indexOf("caisson") + 1);
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        if (k == kUnreadable) {
            continue;
        }
        SCOPED_TRACE(k);
        const QString single = write(QStringLiteral("single%1.vrd").arg(k), ProjectBytes({kCases[k]}));
        const QList<QStringList> own = ParseCsv(QString::fromUtf8(RunProgram({"export", single}).out), u';');
        ASSERT_EQ(own.size(), 2);
        EXPECT_EQ(own[0], header);
        // A one-case project keeps its single row, its case named as the windows name it.
        EXPECT_EQ(own[1][header.indexOf("case")], k == 1 ? QStringLiteral("Caso 1") : kCases[k].name);
        QStringList expected = own[1];
        expected[header.indexOf("file")] = multi;
        expected[header.indexOf("case")] = k == 1 ? QStringLiteral("Caso 2") : kCases[k].name;
        EXPECT_EQ(rows[qsizetype(k) + 1], expected);
    }
    EXPECT_EQ(rows[kUnreadable + 1].last(),
              QStringLiteral("H: \"abc\" não é um número com o separador decimal \",\""));
}

// The example load report: pillar and combination name each case, kN and kN·m become kgf and kgf·m
// with two digits beyond those typed (1 kN = 1000 / 9,806 65 kgf exactly).
const QStringList kReportImport = {"--force-unit", "kN",        "--moment-unit",
                                   "kN.m",         "--columns", "name,name,N,Mx,My,Hx,Hy"};

TEST_F(LoadCasesCommandTest, CasesImportOfTheExampleReportConvertsExactlyAndKeepsTheRestOfTheProject) {
    const QByteArray original = ProjectBytes({{"", "5000", "2000", "100000"}}, {"[verificações]", "fck;25"});
    const QString report = QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv");
    const struct {
        const char* directions;
        std::size_t count;
        Case first, second;
    } runs[] = {
        // √(34,2² + 2,2²) kN = 3 494,637 5… kgf, √(55,9² + 36,2²) kN·m = 6 791,072 6… kgf·m, 1 182,9 kN =
        // 120 622,230 8… kgf.
        {"resultant",
         40,
         {"P1 ELU1 - Permanente+Sobrecarga", "3494,6", "6791,1", "120622,2"},
         {"P1 ELU2 - Vento 0°", "7556,9", "7218,7", "109731,7"}},
        // A force along x turns the caisson about y: Hx = -34,2 kN with My = 36,2 kN·m; a force along y
        // about x the other way: Hy = 2,2 kN with -Mx = 55,9 kN·m.
        {"separate",
         80,
         {"P1 ELU1 - Permanente+Sobrecarga x", "-3487,4", "3691,4", "120622,2"},
         {"P1 ELU1 - Permanente+Sobrecarga y", "224,3", "5700,2", "120622,2"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.directions);
        const QString project = write(QStringLiteral("P.vrd"), original);
        const ProgramRun run = RunProgram(QStringList{"cases", "import", report, "--into", project} +
                                          kReportImport + QStringList{"--directions", r.directions});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The confirmation is a message, on standard error; standard output stays for results.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(
            QString::fromUtf8(run.err),
            QStringLiteral("tubulao: %1 casos de carga gravados em \"%2\"\n").arg(r.count).arg(project));

        const QByteArray bytes = ReadAll(project);
        const QList<QByteArray> before = original.split('\n');
        const QList<QByteArray> after = bytes.split('\n');
        for (int line = 0; line < 23; ++line) {
            if (line < kHLine || line > kHLine + 2) {
                EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
            }
        }
        EXPECT_TRUE(
            bytes.endsWith("[verifica\xe7\xf5"
                           "es]\r\nfck;25\r\n"));  // Windows-1252
        const ProjectReading reading = ReadProjectFile(project);
        ASSERT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
        const std::vector<LoadCase>& cases = reading.contents.cases;
        ASSERT_EQ(cases.size(), r.count);
        for (const auto& [index, c] : {std::pair{0, r.first}, std::pair{1, r.second}}) {
            // Their names say ELU: ultimate cases.
            EXPECT_EQ(cases[std::size_t(index)], (LoadCase{c.name, c.h, c.m, c.n, CaseKind::Ultimate}))
                << index;
        }
        EXPECT_EQ(reading.contents.texts.mid(kHLine, 3), (QStringList{r.first.h, r.first.m, r.first.n}));
    }
}

// The units the report's heading names in brackets are taken as the windows' mapping proposes them; a
// unit typed wins, and a heading that names none asks for it before anything is written.
TEST_F(LoadCasesCommandTest, UnitsComeFromTheHeadingUnlessTyped) {
    const QByteArray original = ProjectBytes({{"", "5000", "2000", "100000"}});
    const QString example = QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv");
    const QString tonnes =
        write(QStringLiteral("t.csv"), "nome;N (tf);H (tf);M (tf.m)\r\nA;12,5;1,25;-0,5\r\n");
    const QString bare = write(QStringLiteral("b.csv"), "nome;N;H;M\r\nA;12,5;1,25;-0,5\r\n");
    const QString forces = write(QStringLiteral("f.csv"), "nome;N (kN);H (kN);M\r\nA;12,5;1,25;-0,5\r\n");
    const QStringList nameNHM = {"--columns", "name,N,H,M"};
    const struct {
        QString report;
        QStringList options;
        int status;
        Case first;
        QString error;
    } runs[] = {
        // "N (kN)" and "Mx (kN.m)": as the example's import with the units typed.
        {example,
         {"--columns", "name,name,N,Mx,My,Hx,Hy", "--directions", "resultant"},
         0,
         {"P1 ELU1 - Permanente+Sobrecarga", "3494,6", "6791,1", "120622,2"},
         {}},
        {tonnes, nameNHM, 0, {"A", "1250", "-500", "12500"}, {}},
        {tonnes, nameNHM + QStringList{"--force-unit", "kgf"}, 0, {"A", "1,25", "-500", "12,5"}, {}},
        {bare,
         nameNHM + QStringList{"--force-unit", "tf", "--moment-unit", "tf.m"},
         0,
         {"A", "1250", "-500", "12500"},
         {}},
        {bare,
         nameNHM,
         2,
         {},
         QStringLiteral(
             "falta --force-unit kgf, tf ou kN: o cabeçalho de \"%1\" não diz a unidade das forças")
             .arg(bare)},
        {forces,
         nameNHM,
         2,
         {},
         QStringLiteral(
             "falta --moment-unit kgf.m, tf.m ou kN.m: o cabeçalho de \"%1\" não diz a unidade dos "
             "momentos")
             .arg(forces)},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.options.join(' ').toStdString());
        const QString project = write(QStringLiteral("P.vrd"), original);
        const ProgramRun run =
            RunProgram(QStringList{"cases", "import", r.report, "--into", project} + r.options);
        EXPECT_EQ(run.exitCode, r.status) << run.err.toStdString();
        if (r.status != 0) {
            EXPECT_TRUE(QString::fromUtf8(run.err).contains(r.error)) << run.err.toStdString();
            EXPECT_EQ(ReadAll(project), original);
            continue;
        }
        const ProjectReading reading = ReadProjectFile(project);
        ASSERT_FALSE(reading.contents.cases.empty()) << reading.error.toStdString();
        const LoadCase& first = reading.contents.cases.front();
        EXPECT_EQ((QStringList{first.name, first.h, first.m, first.n}),
                  (QStringList{r.first.name, r.first.h, r.first.m, r.first.n}));
    }
}

TEST_F(LoadCasesCommandTest, TonnesWithDecimalPointsBetweenCommasAreTakenExactly) {
    // A project whose numbers take the decimal point, as the report's do.
    const QString project =
        write(QStringLiteral("P.vrd"), ProjectBytes({{"", "5000", "2000", "100000"}}).replace(',', '.'));
    const QString report =
        write(QStringLiteral("t.csv"), "nome,N,H,M\r\nA,12.5,1.25,-0.5\r\nB,3e2,0.001,0\r\n");
    const ProgramRun run =
        RunProgram({"cases", "import", report, "--into", project, "--force-unit", "tf", "--moment-unit",
                    "tf.m", "--columns", "name,N,H,M", "--decimal-separator", "."});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const ProgramRun read = RunProgram({"export", project, "--format", "json", "--decimal-separator", "."});
    const QJsonArray cases = QJsonDocument::fromJson(read.out).array().first().toObject()["cases"].toArray();
    ASSERT_EQ(cases.size(), 2);
    EXPECT_EQ(cases[0]["inputs"].toObject(), (QJsonObject{{"H", 1250}, {"M", -500}, {"N", 12500}}));
    EXPECT_EQ(cases[1]["inputs"].toObject(), (QJsonObject{{"H", 1}, {"M", 0}, {"N", 300000}}));
    const QList<QByteArray> lines = ReadAll(project).split('\n');
    EXPECT_EQ(lines.mid(kHLine, 3), (QList<QByteArray>{"1250\r", "-500\r", "12500\r"}));
}

// The report's separator and the project's are two things: --decimal-separator reads the report, and
// the project keeps the separator its own numbers use, so it still opens as it did.
TEST_F(LoadCasesCommandTest, ReportSeparatorLeavesTheProjectsOwn) {
    const QString report = write(QStringLiteral("t.csv"), "nome,N,H,M\r\nA,12.5,1.25,-0.5\r\n");
    const QByteArray comma = ProjectBytes({{"", "5000", "2000", "100000"}});
    QByteArray point = comma;
    point.replace(',', '.');
    // 1,25 kN = 127,464… kgf, 0,5 kN·m = 50,985… kgf·m and 12,5 kN = 1 274,64… kgf, each to two digits
    // more than typed.
    const struct {
        QByteArray project;
        QList<QByteArray> loads;
    } runs[] = {
        {comma, {"127,46\r", "-51,0\r", "1274,6\r"}},
        {point, {"127.46\r", "-51.0\r", "1274.6\r"}},
    };
    for (const auto& r : runs) {
        const QString project = write(QStringLiteral("P.vrd"), r.project);
        const ProgramRun run =
            RunProgram({"cases", "import", report, "--into", project, "--force-unit", "kN", "--moment-unit",
                        "kN.m", "--columns", "name,N,H,M", "--decimal-separator", "."});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(ReadAll(project).split('\n').mid(kHLine, 3), r.loads);
    }
}

// One project is one caisson: a report of several pillars gives the one chosen.
TEST_F(LoadCasesCommandTest, PillarColumnTakesThePillarChosen) {
    const QByteArray original = ProjectBytes({{"", "5000", "2000", "100000"}});
    const QString report = QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv");
    const QStringList words = {"--force-unit", "kN",        "--moment-unit",
                               "kN.m",         "--columns", "pillar,name,N,Mx,My,Hx,Hy",
                               "--directions", "resultant"};
    const QString project = write(QStringLiteral("P.vrd"), original);
    const ProgramRun refused = RunProgram(QStringList{"cases", "import", report, "--into", project} + words);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("8 pilares (P1, P2, P3, P4, P5, P6, P7, P8): escolha um com --pillar"))
        << refused.err.toStdString();
    EXPECT_EQ(ReadAll(project), original);
    const ProgramRun chosen =
        RunProgram(QStringList{"cases", "import", report, "--into", project, "--pillar", "P3"} + words);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    const std::vector<LoadCase> cases = ReadProjectFile(project).contents.cases;
    ASSERT_EQ(cases.size(), 5u);
    EXPECT_EQ(cases[0].name, QStringLiteral("ELU1 - Permanente+Sobrecarga"));
    EXPECT_EQ(cases[0].kind, CaseKind::Ultimate);
    EXPECT_EQ(cases[4].kind, CaseKind::Service);
    // Written as the file says kinds: ";ELU" on the ultimate cases' lines only.
    EXPECT_TRUE(ReadAll(project).contains("[casos de carga]\r\nELU1 - Permanente+Sobrecarga;ELU\r\n"));
}

// Standard input read as the project is still the project: an output that is the file standard input
// reads is refused before anything is written.
TEST_F(LoadCasesCommandTest, StandardInputsFileIsNoOutput) {
    const QByteArray original = ProjectBytes({{"", "5000", "2000", "100000"}});
    const QString project = write(QStringLiteral("X.vrd"), original);
    const ProgramRun run =
        RunWithoutDisplay(QStringLiteral("/bin/sh"), {"-c", "\"$T\" export - -o \"$0\" < \"$0\"", project},
                          QStringLiteral("C.UTF-8"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("é o projeto lido da entrada padrão")) << run.err.toStdString();
    EXPECT_EQ(ReadAll(project), original);
    const QString csv = write(QStringLiteral("c.csv"), "A;1;2;3\r\n");
    const ProgramRun import = RunWithoutDisplay(QStringLiteral("/bin/sh"),
                                                {"-c",
                                                 "\"$T\" cases import - --into \"$0\" --force-unit kgf "
                                                 "--moment-unit kgf.m --columns name,N,H,M < \"$0\"",
                                                 project},
                                                QStringLiteral("C.UTF-8"));
    EXPECT_EQ(import.exitCode, 2) << import.err.toStdString();
    EXPECT_EQ(ReadAll(project), original);
}

TEST_F(LoadCasesCommandTest, RowsThatDoNotConvertAreListedWithTheirLinesAndNothingIsWritten) {
    const QByteArray original = ProjectBytes({{"", "5000", "2000", "100000"}});
    const QByteArray csv =
        "Pilar;N;H;M\r\n"
        "P1;1000;50;20\r\n"
        "P2;mil;50;20\r\n"
        "\r\n"
        "P3;900;40\r\n"
        "P4;800;30;10\r\n";
    const QString report = write(QStringLiteral("cargas.csv"), csv);
    const QStringList words = {"cases",         "import", report,      "--force-unit", "kgf",
                               "--moment-unit", "kgf.m",  "--columns", "name,N,H,M"};

    const QString project = write(QStringLiteral("P.vrd"), original);
    const ProgramRun refused = RunProgram(words + QStringList{"--into", project});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    const QStringList err = QString::fromUtf8(refused.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(err.size(), 3) << refused.err.toStdString();
    EXPECT_EQ(err[0], QStringLiteral("tubulao: %1, linha 3: \"mil\" na coluna 2 (N) não é um número com o "
                                     "separador decimal \",\"")
                          .arg(report));
    EXPECT_EQ(err[1],
              QStringLiteral("tubulao: %1, linha 5: falta a coluna 4 (M): a linha tem 3 campos").arg(report));
    EXPECT_TRUE(
        err[2].startsWith(QStringLiteral("tubulao: nada foi gravado em \"%1\": 2 linhas").arg(project)));
    EXPECT_EQ(ReadAll(project), original);

    const ProgramRun skipping = RunProgram(words + QStringList{"--into", project, "--skip-bad-rows"});
    EXPECT_EQ(skipping.exitCode, 0) << skipping.err.toStdString();
    EXPECT_TRUE(skipping.err.contains("linha 3: ") && skipping.err.contains("(linha ignorada)"));
    const std::vector<LoadCase> cases = ReadProjectFile(project).contents.cases;
    EXPECT_EQ(cases, (std::vector<LoadCase>{{"P1", "50", "20", "1000"}, {"P4", "30", "10", "800"}}));

    // Fields between commas with a decimal comma cannot be told apart: refused, nothing written.
    const QString project2 = write(QStringLiteral("P2.vrd"), original);
    const QString commas = write(QStringLiteral("virgulas.csv"), "P1,1000,50,20\r\n");
    const ProgramRun ambiguous = RunProgram({"cases", "import", commas, "--into", project2, "--force-unit",
                                             "kgf", "--moment-unit", "kgf.m", "--columns", "name,N,H,M"});
    EXPECT_EQ(ambiguous.exitCode, 1);
    EXPECT_TRUE(ambiguous.err.contains("--decimal-separator .")) << ambiguous.err.toStdString();
    EXPECT_EQ(ReadAll(project2), original);
}

TEST_F(LoadCasesCommandTest, WrongUseOfCasesImportEndsWithStatusTwoBeforeAnythingIsRead) {
    const QByteArray original = ProjectBytes({{"", "5000", "2000", "100000"}});
    const QString project = write(QStringLiteral("P.vrd"), original);
    const QString report = write(QStringLiteral("c.csv"), "P1;1000;50;20\r\n");
    const QStringList good = {"--into",        project, "--force-unit", "kN",
                              "--moment-unit", "kN.m",  "--columns",    "name,N,H,M"};
    auto without = [&good](const char* option) {
        QStringList words = good;
        const qsizetype at = words.indexOf(QLatin1String(option));
        words.remove(at, 2);
        return words;
    };
    const QStringList cases[] = {
        {"cases"},
        {"cases", "export", report},
        QStringList{"cases", "import"} + good,
        QStringList{"cases", "import", report, report} + good,
        QStringList{"cases", "import", report} + without("--into"),
        QStringList{"cases", "import", report} + without("--force-unit"),
        QStringList{"cases", "import", report} + without("--moment-unit"),
        QStringList{"cases", "import", report} + without("--columns"),
        QStringList{"cases", "import", report, "--force-unit", "lbf"} + without("--force-unit"),
        QStringList{"cases", "import", report, "--moment-unit", "kN"} + without("--moment-unit"),
        QStringList{"cases", "import", report, "--columns", "name,N,H"} + without("--columns"),
        QStringList{"cases", "import", report, "--columns", "name,N,Q,M"} + without("--columns"),
        QStringList{"cases", "import", report, "--directions", "both"} + good,
        QStringList{"cases", "import", report, "-o", "x.vrd"} + good,
        QStringList{"cases", "import", report, "--tadm", "3"} + good,
        QStringList{"cases", "import", report, "--into", "-"} + without("--into"),
        QStringList{"cases", "import", project} + good,  // the report is the project
        {"export", project, "--into", project},
        {"export", project, "--skip-bad-rows"},
    };
    for (const QStringList& words : cases) {
        SCOPED_TRACE(words.join(' ').toStdString());
        const ProgramRun run = RunProgram(words);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("tubulao --help")) << run.err.toStdString();
    }
    EXPECT_EQ(ReadAll(project), original);
}

}  // namespace

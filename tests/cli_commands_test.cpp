// The command forms end to end: the built program run with no display at all, its output read back
// (JSON with QJsonDocument, CSV by the RFC 4180 rules, the report against the paper layout, the PDF with
// poppler's tools) and compared with what the engine and the document layer compute in this process.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <cfloat>
#include <cmath>
#include <map>

#include "document/messages.h"
#include "document/number_format.h"
#include "document/project/load_cases_block.h"
#include "document/project/project_reading.h"
#include "document/report/check_texts.h"
#include "document/report/report_layout.h"
#include "document/report/report_texts.h"
#include "engine/caisson.h"
#include "engine/design_checks.h"
#include "engine/profiles.h"
#include "support/program_run.h"

namespace {

// A project as typed: the eighteen inputs in the model's order, the identification, the two results
// fields. Its file puts them in the order the windows save them.
struct Project {
    // Not owned: the text must outlive the project. It gives the file its name and labels the
    // failures.
    const char* name;
    // Kept in the order SolveCaisson takes them, which is not the file's. Tests that change the
    // loads rely on the positions: 15 is H, 16 is M, 17 is N.
    std::array<QString, 18> inputs;  // Ka Kp Pn Ps Pv E Nh Kn Kh Ys L Db Df d s H M N
    QString company, work, caisson, sections, tadm;
};

// Reorders the inputs from the model's order to the file's: Pv is fifth in the model and ninth in
// the file, and d and s come after N. The position of a line matters, because a project line
// carries no name.
QByteArray FileBytes(const Project& p) {
    const auto& i = p.inputs;
    // Ka Kp Pn Ps E Nh Kn Kh Pv Ys L Db Df H M N d s, then the identification and the results fields.
    const QStringList lines = {i[0],  i[1],  i[2],      i[3],   i[5],      i[6],       i[7],  i[8],
                               i[4],  i[9],  i[10],     i[11],  i[12],     i[15],      i[16], i[17],
                               i[13], i[14], p.company, p.work, p.caisson, p.sections, p.tadm};
    // The last line gets its CR LF as well, so a block such as the load cases can be appended
    // directly.
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";  // every text here is Latin-1, which Windows-1252 extends
    }
    return bytes;
}

// The file's texts by zero-based line: H is 13, M 14, N 15, the section count 21, the allowable
// stress 22. The closing CR LF adds an empty text at the end, 24 in all, so callers that need
// exactly the fields take the first 23.
QStringList FileTexts(const Project& p) {
    return QString::fromLatin1(FileBytes(p)).split(QStringLiteral("\r\n"));
}

// Works on its own copy and changes just the numeric texts. The company and work names keep their
// commas, which the CSV test needs in order to check quoting.
Project WithPoint(Project p) {
    for (QString& text : p.inputs) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    p.tadm.replace(QLatin1Char(','), QLatin1Char('.'));
    return p;
}

// The project most tests start from: it solves as a short caisson and asks for four sections. Its
// company holds quotes and a semicolon and its work a comma, so whichever CSV separator is in use,
// some field must be quoted.
const Project kBelled = {"belled",
                         {"0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000", "1740000",
                          "2", "6", "2", "1", "0,2", "0,8", "5000", "2000", "100000"},
                         "Fundações \"Exemplo\"; Ltda.",
                         "Galpão, bloco B",
                         "T1",
                         "4",
                         "3"};
// Solves too, with a negative moment and no section count. The export then gives no section rows,
// while the report falls back to ten sections.
const Project kLoaded = {"loaded",
                         {"0,3", "3,5", "1750", "950", "2500", "2100000000", "800000", "6500000", "1800000",
                          "1,5", "5,5", "2,2", "1,1", "0,25", "0,9", "8000", "-1500", "120000"},
                         "Outra Empresa",
                         "Obra 2",
                         "T2",
                         "",
                         "2,5"};
// The first input does not read under either decimal separator, so the same file serves both. The
// identification stays readable and must still be exported.
const Project kNotANumber = {"not_a_number",
                             {"abc", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000",
                              "1740000", "2", "6", "2", "1", "0,2", "0,8", "5000", "2000", "100000"},
                             "E",
                             "O",
                             "T3",
                             "10",
                             "3"};
// kBelled's inputs with a shaft of 0,3 instead of 1. It solves, but Z comes out above 4, so the
// caisson does not count as short.
const Project kNotShort = {"not_short",
                           {"0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000",
                            "1740000", "2", "6", "2", "0,3", "0,2", "0,8", "5000", "2000", "100000"},
                           "E",
                           "O",
                           "T4",
                           "10",
                           "3"};

// What this process computes for a project, with the engine alone.
struct Expected {
    bool solved = false;
    CaissonState state{};
};

// Computes the reference values in this process, without the program or its file reading. The
// inputs are already in SolveCaisson's order; the separator must be the one the texts are typed
// with.
Expected Solve(const Project& p, char separator) {
    std::array<std::string, 18> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = p.inputs[k].toStdString();
    }
    Expected e;
    e.solved = SolveCaisson(texts, separator, e.state);
    return e;
}

// Gives each test its own temporary directory and writes projects into it.
class CommandFormsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Names the file after the project plus the suffix, for example belled_comma.vrd. Variants of
    // one project that must exist side by side in a test need different suffixes.
    QString write(const Project& p, const QString& suffix = QString()) {
        return WriteFile(path(QString::fromLatin1(p.name) + suffix + QStringLiteral(".vrd")), FileBytes(p));
    }
    // Builds the path without creating anything, so it also serves for files that must be missing.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Rounds the engine's extended value to double first, since the exported number is read back as
// one. The tolerance is relative, about 8.9e-16 for an expected 1; the DBL_MIN term keeps it above
// zero when the expected value is zero.
void ExpectSame(double actual, Extended expected, const std::string& what) {
    const double e = double(expected);
    EXPECT_NEAR(actual, e, 4 * DBL_EPSILON * std::fabs(e) + DBL_MIN) << what;
}

// Must keep the same order as kInputNames, because the comparisons pair the two by index.
std::array<Extended, 18> InputValues(const CaissonInput& i) {
    return {i.Ka, i.Kp, i.Pn, i.Ps, i.Pv, i.E, i.Nh, i.Kn, i.Kh,
            i.Ys, i.L,  i.Db, i.Df, i.d,  i.s, i.H,  i.M,  i.N};
}
// Paired by index with kResultNames, so a field moved here must move there too.
std::array<Extended, 18> ResultValues(const CaissonSolution& s) {
    return {s.Inertia,         s.StiffnessFactor, s.Z,
            s.BaseArea,        s.Volume,          s.CaissonWeight,
            s.SoilWeight,      s.Rotation,        s.TopDisplacement,
            s.Settlement,      s.StressA,         s.StressB,
            s.ZeroStressDepth, s.MaxStressDepth,  s.MaxShaftStress,
            s.ActingForce,     s.ResistingForce,  s.SafetyFactor};
}
// The keys of the JSON "inputs" object and also the CSV column names, in the order of InputValues.
const std::array<const char*, 18> kInputNames = {"Ka", "Kp", "Pn", "Ps", "Pv", "E", "Nh", "Kn", "Kh",
                                                 "Ys", "L",  "Db", "Df", "d",  "s", "H",  "M",  "N"};
// The keys of the JSON "results" object and also the CSV column names, in the order of
// ResultValues.
const std::array<const char*, 18> kResultNames = {"Inertia",         "StiffnessFactor", "Z",
                                                  "BaseArea",        "Volume",          "CaissonWeight",
                                                  "SoilWeight",      "Rotation",        "TopDisplacement",
                                                  "Settlement",      "StressA",         "StressB",
                                                  "ZeroStressDepth", "MaxStressDepth",  "MaxShaftStress",
                                                  "ActingForce",     "ResistingForce",  "SafetyFactor"};

// One exported object against the engine's own numbers.
void ExpectSolvedObject(const QJsonObject& o, const Project& p, const Expected& e, unsigned sections) {
    const std::string name = p.name;
    EXPECT_EQ(o[QStringLiteral("company")].toString(), p.company) << name;
    EXPECT_EQ(o[QStringLiteral("work")].toString(), p.work) << name;
    EXPECT_EQ(o[QStringLiteral("caisson")].toString(), p.caisson) << name;
    EXPECT_TRUE(o[QStringLiteral("error")].isNull())
        << name << o[QStringLiteral("error")].toString().toStdString();
    // This helper serves solved short caissons; a project that is not short carries an error and
    // is checked apart.
    EXPECT_TRUE(o[QStringLiteral("short")].toBool()) << name;
    const QJsonObject inputs = o[QStringLiteral("inputs")].toObject();
    const QJsonObject results = o[QStringLiteral("results")].toObject();
    // Fixing the size at 18 means an extra key fails as well, which the loop over the known names
    // would not notice.
    ASSERT_EQ(inputs.size(), 18) << name;
    ASSERT_EQ(results.size(), 18) << name;
    const auto in = InputValues(e.state.input);
    const auto out = ResultValues(e.state.solution);
    for (std::size_t k = 0; k < 18; ++k) {
        ExpectSame(inputs[QLatin1String(kInputNames[k])].toDouble(), in[k], name + " " + kInputNames[k]);
        ExpectSame(results[QLatin1String(kResultNames[k])].toDouble(), out[k], name + " " + kResultNames[k]);
    }
    ExpectSame(o[QStringLiteral("rotation_degrees")].toDouble(), RotationDegrees(e.state), name);
    // Pairs each exported key with the profile that is scanned again here.
    const struct {
        const char* key;
        Profile profile;
    } maxima[] = {
        {"max_moment", Profile::Moment}, {"max_shear", Profile::Shear}, {"max_stress", Profile::Stress}};
    for (const auto& m : maxima) {
        // Both the value and the depth must agree with a scan made here with 1000, so the export
        // has to find its maximum at the same depth.
        const ScanResult scan = ScanMaxAbs(e.state, m.profile, 1000);
        const QJsonObject got = o[QLatin1String(m.key)].toObject();
        ExpectSame(got[QStringLiteral("value")].toDouble(), scan.value, name + " " + m.key);
        ExpectSame(got[QStringLiteral("depth")].toDouble(), scan.depth, name + " " + m.key);
    }
    const QJsonArray rows = o[QStringLiteral("sections")].toArray();
    // A shaft cut into n sections has n + 1 rows, both ends included: 4 sections give 5 rows.
    // Without a count the array is empty.
    ASSERT_EQ(rows.size(), sections == 0 ? 0 : qsizetype(sections) + 1) << name;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        // The stress, shear and moment are evaluated at the engine's own extended depth, not at
        // the depth read back from the JSON, which would bring its rounding into them.
        const Extended y = SectionDepth(e.state, unsigned(i), sections);
        ExpectSame(row[QStringLiteral("depth")].toDouble(), y, name + " depth");
        ExpectSame(row[QStringLiteral("stress")].toDouble(), StressAt(e.state, y), name + " stress");
        ExpectSame(row[QStringLiteral("shear")].toDouble(), ShearAt(e.state, y), name + " shear");
        ExpectSame(row[QStringLiteral("moment")].toDouble(), MomentAt(e.state, y), name + " moment");
    }
}

// Returns an empty array when the text does not parse. The callers assert the size before they
// index it.
QJsonArray ParseJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isArray());
    return document.array();
}

// One run over good and bad files together, once per decimal separator. It shows that a failing
// file leaves the others' results intact and keeps its own place in the array.
TEST_F(CommandFormsTest, JsonExportGivesTheEngineValuesOfEveryFileInOrderAndNamesEachFailure) {
    // Both decimal separators: the locale's (a C locale reads Brazilian numbers) and the one asked for.
    const struct {
        char separator;
        QStringList options;
    } cases[] = {{',', {}}, {'.', {QStringLiteral("--decimal-separator"), QStringLiteral(".")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("separator ") + c.separator);
        // The texts must be typed with the separator the program is told to read, or the good
        // projects would fail too.
        const Project belled = c.separator == ',' ? kBelled : WithPoint(kBelled);
        const Project loaded = c.separator == ',' ? kLoaded : WithPoint(kLoaded);
        // Keeps the files of the two rounds apart in the shared directory.
        const QString suffix = QLatin1String(c.separator == ',' ? "_comma" : "_point");
        const QString missing = path(QStringLiteral("missing.vrd"));
        const QString directory = path(QStringLiteral("a_folder.vrd"));
        // A folder with a project's extension: the path exists, yet it cannot be read as a file.
        QDir().mkpath(directory);
        // Good files sit between failing ones on purpose: 0 and 2 solve, 1 does not read, 3 is
        // missing, 4 is not short and 5 is a folder. kNotANumber keeps its commas in both rounds,
        // as its first field already fails.
        const QStringList files = {write(belled, suffix),
                                   write(kNotANumber, suffix),
                                   write(loaded, suffix),
                                   missing,
                                   write(c.separator == ',' ? kNotShort : WithPoint(kNotShort), suffix),
                                   directory};

        const ProgramRun run = RunProgram(
            QStringList{QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("json")} +
            c.options + files);
        // One failing file is enough for status 1, although the results of the others are still
        // written.
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        const QJsonArray array = ParseJson(run.out);
        // Failed files keep their entry, so the array is as long as the list of files and the
        // indexes below are valid.
        ASSERT_EQ(array.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            EXPECT_EQ(array[i].toObject()[QStringLiteral("file")].toString(), files[i]);
        }
        // kBelled asks for four sections, kLoaded has no count and gets none.
        ExpectSolvedObject(array[0].toObject(), belled, Solve(belled, c.separator), 4);
        ExpectSolvedObject(array[2].toObject(), loaded, Solve(loaded, c.separator), 0);

        const QJsonObject failed = array[1].toObject();
        // The first field that does not read, named for a script's user.
        EXPECT_EQ(failed[QStringLiteral("error")].toString(),
                  UnreadableFieldMessage(FileTexts(kNotANumber), c.separator));
        // Nothing was computed, so the results are null, but the identification was read and is
        // still given.
        EXPECT_TRUE(failed[QStringLiteral("results")].isNull());
        EXPECT_EQ(failed[QStringLiteral("caisson")].toString(), QStringLiteral("T3"));

        const QJsonObject absent = array[3].toObject();
        EXPECT_EQ(absent[QStringLiteral("error")].toString(), ReadProjectFile(missing).error);
        EXPECT_TRUE(
            absent[QStringLiteral("error")].toString().startsWith(QStringLiteral("Não foi possível abrir")));
        // The file was never opened, so even the identification is null.
        EXPECT_TRUE(absent[QStringLiteral("company")].isNull());

        // An error that comes after the solution: the results are there and show Z above 4, while
        // the maxima along the shaft are null.
        const QJsonObject notShort = array[4].toObject();
        EXPECT_EQ(notShort[QStringLiteral("error")].toString(), EnlargeShaftMessage());
        // The default of true makes a null or absent value fail here, so "short" must really be
        // false.
        EXPECT_FALSE(notShort[QStringLiteral("short")].toBool(true));
        EXPECT_GT(notShort[QStringLiteral("results")].toObject()[QStringLiteral("Z")].toDouble(), 4);
        EXPECT_TRUE(notShort[QStringLiteral("max_moment")].isNull());

        // The rest of the wording is left open; the folder's path is what a user needs to find the
        // culprit.
        const QString unreadable = array[5].toObject()[QStringLiteral("error")].toString();
        EXPECT_FALSE(unreadable.isEmpty());
        EXPECT_TRUE(unreadable.contains(directory)) << unreadable.toStdString();

        // Each failure is named on standard error too, in file order; no progress on a pipe.
        const QString err = QString::fromUtf8(run.err);
        // Standard error must follow the order of the arguments, whichever file finishes first.
        EXPECT_LT(err.indexOf(files[1]), err.indexOf(files[3]));
        EXPECT_LT(err.indexOf(files[3]), err.indexOf(files[4]));
        EXPECT_FALSE(err.contains(QStringLiteral(" / ")));
    }
}

// Forty projects that differ in H alone, so two results in the wrong order cannot pass for each
// other.
TEST_F(CommandFormsTest, ManyFilesOnEveryCoreComeOutInTheOrderGiven) {
    QStringList files;
    std::vector<Project> projects;
    for (int k = 0; k < 40; ++k) {
        Project p = kBelled;
        // From 1000 for the first file to 1000 + 250 * 39 = 10750 for the last.
        p.inputs[15] = QString::number(1000 + 250 * k);  // H
        // Owns the characters p.name points to, and lives for this pass of the loop only.
        const QByteArray name = "many" + QByteArray::number(k);
        p.name = name.constData();
        files.append(write(p));
        // A literal replaces the pointer before the copy is stored; otherwise the stored project
        // would point into the name that is destroyed at the end of this pass.
        p.name = "many";
        projects.push_back(p);
    }
    // The option joined to its value with "=", where other tests give them as two words.
    const ProgramRun run =
        RunProgram(QStringList{QStringLiteral("export"), QStringLiteral("--format=json")} + files);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Nothing failed, so standard error must be empty, progress included.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonArray array = ParseJson(run.out);
    ASSERT_EQ(array.size(), files.size());
    for (qsizetype k = 0; k < files.size(); ++k) {
        EXPECT_EQ(array[k].toObject()[QStringLiteral("file")].toString(), files[k]);
        ExpectSolvedObject(array[k].toObject(), projects[std::size_t(k)],
                           Solve(projects[std::size_t(k)], ','), 4);
    }
}

// Covers the locale's separator and the option overriding it, in both directions. The column
// separator follows the decimal one: a semicolon beside a decimal comma, a comma beside a decimal
// point.
TEST_F(CommandFormsTest, CsvRowsHoldTheSameQuantitiesWithTheSeparatorsOfTheDecimalPoint) {
    const struct {
        const char* locale;
        QStringList options;
        char decimal;
        QChar separator;
    } cases[] = {
        {"C.UTF-8", {}, ',', u';'},
        {"en_US.UTF-8", {}, '.', u','},  // the windows' rule: the user's locale
        {"C.UTF-8", {QStringLiteral("--decimal-separator"), QStringLiteral(".")}, '.', u','},
        {"en_US.UTF-8", {QStringLiteral("--decimal-separator=,")}, ',', u';'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.options.join(QLatin1Char(' ')).toStdString());
        // Typed with the separator this case reads, whether it comes from the locale or from the
        // option.
        const Project belled = c.decimal == ',' ? kBelled : WithPoint(kBelled);
        const QStringList files = {write(belled, QLatin1String(c.locale)), write(kNotANumber)};
        const QString out = path(QStringLiteral("out.csv"));
        const ProgramRun run = RunProgram(QStringList{QStringLiteral("export")} + files + c.options +
                                              QStringList{QStringLiteral("-o"), out},
                                          QLatin1String(c.locale));
        // The unreadable second file sets status 1, yet the CSV is still written with a row for
        // it.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QStringList> rows = ParseCsv(QString::fromUtf8(file.readAll()), c.separator);
        // The heading, the good file and the failed one.
        ASSERT_EQ(rows.size(), 3);
        const QStringList& header = rows[0];
        ASSERT_EQ(header.size(), 61);
        // A field whose separator or quotes were not escaped would split its row, and the row's
        // size would differ from the heading's.
        for (const QStringList& row : rows) {
            EXPECT_EQ(row.size(), header.size());
        }
        // The good row by column name, so the checks below do not depend on where a column stands.
        std::map<QString, QString> good;
        for (qsizetype k = 0; k < header.size(); ++k) {
            good[header[k]] = rows[1][k];
        }
        EXPECT_EQ(good["file"], files[0]);
        EXPECT_EQ(good["company"], kBelled.company);  // its quotes and separators survive
        EXPECT_EQ(good["work"], kBelled.work);
        EXPECT_EQ(good["short"], QStringLiteral("true"));
        EXPECT_TRUE(good["error"].isEmpty());
        EXPECT_EQ(header.indexOf(QStringLiteral("sections")), -1);  // no section rows in a CSV row
        const Expected e = Solve(belled, c.decimal);
        auto number = [&c](const QString& text) {
            EXPECT_FALSE(text.contains(QLatin1Char(c.decimal == ',' ? '.' : ','))) << text.toStdString();
            return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        const auto in = InputValues(e.state.input);
        const auto out2 = ResultValues(e.state.solution);
        for (std::size_t k = 0; k < 18; ++k) {
            ExpectSame(number(good[QLatin1String(kInputNames[k])]), in[k], kInputNames[k]);
            ExpectSame(number(good[QLatin1String(kResultNames[k])]), out2[k], kResultNames[k]);
        }
        const ScanResult moment = ScanMaxAbs(e.state, Profile::Moment, 1000);
        ExpectSame(number(good["max_moment_value"]), moment.value, "max moment");
        ExpectSame(number(good["max_moment_depth"]), moment.depth, "max moment depth");
        ExpectSame(number(good["rotation_degrees"]), RotationDegrees(e.state), "rotation");
        // The failed file: its identification, empty numbers and the field that does not read.
        EXPECT_EQ(rows[2][header.indexOf(QStringLiteral("caisson"))], QStringLiteral("T3"));
        EXPECT_TRUE(rows[2][header.indexOf(QStringLiteral("Z"))].isEmpty());
        // The error is the last column. The message depends on the separator because it quotes the
        // one the field was read with.
        EXPECT_EQ(rows[2].last(), UnreadableFieldMessage(FileTexts(kNotANumber), c.decimal));
    }
}

// The report's text against the paper layout of the same texts: every printed line is one text line, its
// texts in the printed order with nothing but blanks between them, and texts printed one under the other
// start in the same character column.
void ExpectReportFollowsLayout(const QStringList& lines, const ReportTexts& texts) {
    // The smallest possible paper size is enough, as only relative positions are used. The huge
    // page height puts the whole report on one page, so y grows steadily and gives the text line.
    const ReportMetrics metrics = SetReportMetrics(QSize(1, 1));
    const ReportLayout layout = LayOutReport(metrics, 1 << 30, texts);
    ASSERT_EQ(layout.pages, 1);
    const int firstY = layout.lines.front().y;
    // The row is the distance from the first line in line heights: a text 3 * LineHeight below the
    // first belongs to row 3. A gap in the layout therefore has to appear as an empty line in the
    // text.
    const int lastRow = (layout.lines.back().y - firstY) / metrics.LineHeight;
    ASSERT_EQ(lines.size(), lastRow + 1);
    // The character column in which the first text printed at each x was found; later texts at
    // that x must start there as well.
    std::map<int, qsizetype> columnOfX;
    std::map<int, QString> rest;  // what is left of each line once its texts are taken out
    for (int row = 0; row <= lastRow; ++row) {
        rest[row] = lines[row];
    }
    qsizetype from = 0;
    int previousRow = -1;
    for (const ReportLine& printed : layout.lines) {
        const int row = (printed.y - firstY) / metrics.LineHeight;
        // A new row is searched from its start; within a row the search goes on after the previous
        // text.
        if (row != previousRow) {
            from = 0;
            previousRow = row;
        }
        // Searching from the end of the previous text keeps the printed order and stops a repeated
        // text, such as two equal numbers, from matching the same place twice.
        const qsizetype at = lines[row].indexOf(printed.text, from);
        ASSERT_GE(at, 0) << "\"" << printed.text.toStdString() << "\" not in line " << row << ": "
                         << lines[row].toStdString();
        // A text must begin its line or follow a blank, so "5" is not accepted inside "15".
        EXPECT_TRUE(at == 0 || lines[row][at - 1] == u' ') << lines[row].toStdString();
        // emplace keeps an entry that is already there, so the first text at this x sets the
        // column and the others are compared with it.
        const auto [place, inserted] = columnOfX.emplace(printed.x, at);
        EXPECT_EQ(place->second, at) << "column of x " << printed.x << " in line " << row;
        // Overwritten with as many blanks, so the positions of the texts still to come do not
        // shift.
        rest[row].replace(at, printed.text.size(), QString(printed.text.size(), QLatin1Char(' ')));
        from = at + printed.text.size();
    }
    // What the layout did not account for must be blank; anything else is text the printed report
    // does not have.
    for (const auto& [row, left] : rest) {
        EXPECT_TRUE(left.trimmed().isEmpty())
            << "line " << row << " holds more: " << lines[row].toStdString();
    }
}

// Computes the report in this process from the engine and the document layer, and compares the
// program's text with its layout. The cases cover the values saved in the file, the defaults and
// the options that replace them.
TEST_F(CommandFormsTest, ReportIsThePrintedReportLineByLine) {
    const struct {
        Project project;
        QStringList options;
        char decimal;
        unsigned sections;
        // The count as the report prints it, whether it comes from the file, from the option or
        // from the default of ten.
        QString sectionsText;
        Extended tadm;
        QString tadmText;
    } cases[] = {
        {kBelled, {}, ',', 4, QStringLiteral("4"), 3, QStringLiteral("3")},
        // No count anywhere: ten sections. The allowable stress typed with a comma, read either way and
        // printed with the report's own decimal point.
        {WithPoint(kLoaded),
         {QStringLiteral("--decimal-separator"), QStringLiteral("."), QStringLiteral("--tadm"),
          QStringLiteral("1,5")},
         '.',
         10,
         QStringLiteral("10"),
         1.5L,
         QStringLiteral("1.5")},
        {kBelled,
         {QStringLiteral("--sections"), QStringLiteral("7")},
         ',',
         7,
         QStringLiteral("7"),
         3,
         QStringLiteral("3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.project.name) + " " + c.options.join(QLatin1Char(' ')).toStdString());
        const QString file = write(c.project);
        const ProgramRun run = RunProgram(QStringList{QStringLiteral("report"), file} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty());
        // The last line is ended too; its newline is taken off before the split, which would
        // otherwise give an extra empty line.
        ASSERT_TRUE(run.out.endsWith('\n'));
        const QStringList lines = QString::fromUtf8(run.out.chopped(1)).split(QLatin1Char('\n'));

        // The expected texts are formatted in this process with the default locale, so it must
        // have the decimal separator the program used.
        QLocale::setDefault(c.decimal == ',' ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                             : QLocale(QLocale::English, QLocale::UnitedStates));
        const Expected e = Solve(c.project, c.decimal);
        ASSERT_TRUE(e.solved);
        QStringList texts = QString::fromLatin1(FileBytes(c.project)).split(QStringLiteral("\r\n"));
        texts[21] = c.sectionsText;
        texts[22] = c.tadmText;
        ReportTexts expected =
            ComputeReportTexts(texts.mid(0, 23), e.state, std::uint16_t(c.sections), c.tadm, 1000);
        // After the notable values, the checks as the "Verificações" tab shows them, default limits.
        const auto checks = CheckRows(
            RunDesignChecks({&e.state, ScanMaxAbs(e.state, Profile::Moment, 1000), c.tadm}, CheckLimits{}),
            &e.state.input);
        expected.checks.assign(checks.begin(), checks.end());
        ExpectReportFollowsLayout(lines, expected);
        // A check with a hint takes a second line, so the number of hints enters the length of the
        // report below.
        const int hints = int(std::count_if(checks.begin(), checks.end(),
                                            [](const CheckRowTexts& row) { return !row.hint.isEmpty(); }));
        EXPECT_GT(hints, 0);  // both bells are flatter than 60°

        // A few lines read on their own, as a user checks a printout.
        EXPECT_EQ(lines[0], QStringLiteral("EMPRESA:") + c.project.company);
        EXPECT_EQ(lines[4],
                  QStringLiteral("Coeficiente Empuxo Ativo,Ka (adimensional):") + c.project.inputs[0]);
        // A fixed place in the heading, where the count in effect must appear.
        EXPECT_EQ(lines[22], QStringLiteral("Número de Seções no Fuste:") + c.sectionsText);
        EXPECT_EQ(lines.last(), QStringLiteral("VOLUME ENTERRADO DO TUBULÂO:") +
                                    FormatTable(e.state.solution.Volume) + QStringLiteral("m³"));
        EXPECT_TRUE(lines[26].contains(FormatTable(e.state.solution.Z)));
        // The 25 lines of the heading part and the 15 after them take indexes 0 to 39. Index 40 is
        // therefore the blank line and 41 the checks' title.
        EXPECT_EQ(lines[40], QString());
        EXPECT_EQ(lines[41], QStringLiteral("VERIFICAÇÕES"));
        // The parts in printed order. The table has a row for each end of the shaft, hence the
        // sections plus one, and the hints are counted because they differ between projects.
        EXPECT_EQ(lines.size(), 25 + 15 + 1 + 2 + int(kCheckCount) + hints + 1 + 2 + int(c.sections) + 1 + 2);
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

// Each command here is worded correctly and fails on its data or its files, hence status 1 and no
// text on standard output.
TEST_F(CommandFormsTest, FailuresEndWithTheWindowsMessagesAndStatusOne) {
    // The report needs an allowable stress from the file or from --tadm; this project has none and
    // the command gives none.
    Project noTadm = kBelled;
    noTadm.name = "no_tadm";
    noTadm.tadm.clear();
    // A section count that is no number, while the eighteen inputs still read.
    Project badCount = kBelled;
    badCount.name = "bad_count";
    badCount.sections = QStringLiteral("dez");
    const struct {
        QStringList arguments;
        QString message;  // empty: any message naming the file
    } cases[] = {
        {{QStringLiteral("report"), write(kNotANumber)}, UnreadableFieldMessage(FileTexts(kNotANumber), ',')},
        {{QStringLiteral("report"), write(kNotShort)}, EnlargeShaftMessage()},
        {{QStringLiteral("report"), write(badCount)}, CheckValuesMessage()},
        {{QStringLiteral("report"), write(noTadm)}, QString()},
        {{QStringLiteral("report"), path(QStringLiteral("missing.vrd"))},
         ReadProjectFile(path(QStringLiteral("missing.vrd"))).error},
        {{QStringLiteral("pdf"), write(kNotANumber), QStringLiteral("-o"), path(QStringLiteral("x.pdf"))},
         QStringLiteral("linha 1 (Ka): \"abc\" não é um número com o separador decimal \",\"")},
        {{QStringLiteral("report"), write(kBelled), QStringLiteral("-o"),
          path(QStringLiteral("no/such/dir.txt"))},
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        QString expected = c.message;
        // The messages shared with the windows may break their lines with a carriage return; on
        // standard error the breaks must be newlines.
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("tubulao: ")));
        if (!expected.isEmpty()) {
            EXPECT_EQ(err, QStringLiteral("tubulao: ") + expected + QLatin1Char('\n'));
        } else {
            // The prefix alone is 9 characters, so more than 20 means that a real message follows
            // it.
            EXPECT_GT(err.size(), 20);
        }
    }
    // The pdf form that failed must not leave a file behind.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.pdf"))));
}

// These fail on the words of the command, before any result, and are told apart from failing data
// by status 2. The file itself is a good one, so it cannot be the cause.
TEST_F(CommandFormsTest, WrongUsageEndsWithStatusTwoAndAPointerToTheHelp) {
    const QString file = write(kBelled);
    // Missing and surplus files, unknown options and values, options that belong to another
    // command, and options with no value. The section counts 0 and 65536 stand just outside the
    // range 1 to 65535 that a 16-bit count can hold.
    const QStringList cases[] = {
        {QStringLiteral("report")},
        {QStringLiteral("export")},
        {QStringLiteral("report"), file, file},
        {QStringLiteral("export"), file, QStringLiteral("--format"), QStringLiteral("xml")},
        {QStringLiteral("export"), file, QStringLiteral("--format")},
        {QStringLiteral("report"), file, QStringLiteral("--sections"), QStringLiteral("0")},
        {QStringLiteral("report"), file, QStringLiteral("--sections"), QStringLiteral("65536")},
        {QStringLiteral("report"), file, QStringLiteral("--tadm"), QStringLiteral("três")},
        {QStringLiteral("export"), file, QStringLiteral("--decimal-separator"), QStringLiteral(";")},
        {QStringLiteral("report"), file, QStringLiteral("--figure")},
        {QStringLiteral("report"), file, QStringLiteral("--format"), QStringLiteral("json")},
        {QStringLiteral("pdf"), file},
        {QStringLiteral("export"), file, QStringLiteral("--colour")},
        {QStringLiteral("--version"), QStringLiteral("extra")},
        {QStringLiteral("export"), file, QStringLiteral("--case"), QStringLiteral("1")},
        {QStringLiteral("study"), file, QStringLiteral("--vary"), QStringLiteral("L"),
         QStringLiteral("--case"), QStringLiteral("1")},
        {QStringLiteral("report"), file, QStringLiteral("--case")},
        {QStringLiteral("report"), file, QStringLiteral("--case=")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tubulao: ")) << run.err.toStdString();
        // The pointer to the help distinguishes these messages from the ones about a project's
        // data.
        EXPECT_TRUE(run.err.contains("tubulao --help")) << run.err.toStdString();
    }
}

// Looks for the start of each example rather than its whole text, so the file names in the help
// can change without touching this test.
TEST_F(CommandFormsTest, HelpShowsAnExamplePerCommandAndVersionItsNumber) {
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const char* example :
         {"Exemplo: tubulao report ", "Exemplo: tubulao export ", "Exemplo: tubulao pdf ",
          "Exemplo: tubulao cases import ", "Exemplo: tubulao drawing ", "--format dxf -o predio.dxf"}) {
        EXPECT_TRUE(text.contains(QLatin1String(example))) << example;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Opções")));
    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // Anchored at both ends, so nothing but the name, the number and a newline may be printed. The
    // last part of the number is left free.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tubulao 1\\.0\\.\\d+\\n$"))
                    .match(QString::fromUtf8(version.out))
                    .hasMatch())
        << version.out.toStdString();
}

// The command forms start without Qt Gui, Widgets or Print Support, which only the window module
// loads: the dynamic loader, asked to list what the program itself needs, names Qt Core alone, and the
// module is there to be loaded for the windows and the pdf form.
TEST_F(CommandFormsTest, ProgramItselfNeedsQtCoreAlone) {
    // With this variable set, the glibc loader prints the libraries it resolves and ends without
    // running the program, as ldd does.
    QProcess loader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    // Starts from the current environment, so that the libraries are searched for as in a normal
    // run.
    loader.setProcessEnvironment(environment);
    loader.start(QStringLiteral(TUBULAO_BINARY), {QStringLiteral("--version")});
    ASSERT_TRUE(loader.waitForFinished(60000));
    const QString needed = QString::fromUtf8(loader.readAllStandardOutput());
    // Proves that the list really was printed; on an empty output the absences checked below would
    // mean nothing.
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Core"))) << needed.toStdString();
    // A library reached through another one is in the list too, so an indirect dependency also
    // fails here.
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6Svg"}) {
        EXPECT_FALSE(needed.contains(QLatin1String(library))) << library;
    }
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TUBULAO_WINDOW_MODULE)));
}

// Runs an outside program to its end and returns its standard output. It uses EXPECT because it
// returns a value; if the tool fails, the test goes on with whatever text there is.
QString Tool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(CommandFormsTest, PdfHoldsTheDiagramsPageTheReportAndTheFigurePage) {
    // The tools that read the PDF back are not part of the program, so the test is skipped where
    // they are not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    const QString file = write(kBelled);
    const struct {
        QStringList options;
        int pages;
        bool diagramsFirst;
        bool figureLast;
    } cases[] = {
        // With four sections the first report page has no room left for the volume line: it opens a page.
        {{}, 3, true, false},
        {{QStringLiteral("--no-diagrams")}, 2, false, false},
        // Sixty sections take three pages of report.
        {{QStringLiteral("--figure"), QStringLiteral("--sections"), QStringLiteral("60")}, 5, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const QString pdf = path(QStringLiteral("out.pdf"));
        // The cases share one file name; removing it first keeps a run that writes nothing from
        // passing on the previous PDF.
        QFile::remove(pdf);
        const ProgramRun run =
            RunProgram(QStringList{QStringLiteral("pdf"), file, QStringLiteral("-o"), pdf} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        // The range makes pdfinfo list the size of each page. Nine is beyond the five pages of the
        // longest case, so an extra page would still show up in the count.
        const QString info =
            Tool(QStringLiteral("pdfinfo"),
                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9"), pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
            << info.toStdString();
        QList<bool> landscape;
        const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        for (auto it = size.globalMatch(info); it.hasNext();) {
            const auto match = it.next();
            // Wider than high; the page sizes appear in page order, so the index is the page less
            // one.
            landscape.append(match.captured(1).toDouble() > match.captured(2).toDouble());
        }
        // Fatal, because the loop below reads one entry per expected page.
        ASSERT_EQ(landscape.size(), c.pages);
        for (int page = 0; page < c.pages; ++page) {
            // The figure's page is the single landscape one; the diagrams and the report are
            // portrait.
            EXPECT_EQ(landscape[page], c.figureLast && page == c.pages - 1) << "page " << page + 1;
        }

        // pdftotext ends each page with a form feed, so the pieces are the pages in order, with
        // one more piece after the last.
        QStringList pages =
            Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
        // The index of the first page of the report: 1 when the diagrams take page 0, otherwise 0.
        const int reportPage = c.diagramsFirst ? 1 : 0;
        // The diagrams page is a picture of the tab: no text; the report starts on the next page.
        if (c.diagramsFirst) {
            EXPECT_TRUE(pages[0].trimmed().isEmpty()) << pages[0].toStdString();
        }
        EXPECT_TRUE(pages[reportPage].startsWith(QStringLiteral("EMPRESA:") + kBelled.company))
            << pages[reportPage].toStdString();
        // Joined, because the page on which a heading falls depends on the number of sections.
        const QString all = pages.join(QString());
        EXPECT_TRUE(all.contains(QStringLiteral("VALORES NOTÁVEIS")));
        EXPECT_TRUE(all.contains(QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO")));
        EXPECT_TRUE(all.contains(QStringLiteral("Z<=4:Tubulão Curto")));
        EXPECT_TRUE(all.contains(QStringLiteral("VOLUME ENTERRADO DO TUBULÂO:")));
    }
}

// ---- Load cases: the report of the case chosen, then the cases' page.

// kBelled with three more load cases after its first ("ELU-1", its own loads): an unnamed one, an
// unstable one and one whose H is no number.
const LoadCase kFirstCase{QStringLiteral("ELU-1"), QStringLiteral("5000"), QStringLiteral("2000"),
                          QStringLiteral("100000")};
// The indexes are used below: 0 repeats the project's own loads, 1 has no name and is shown as
// "Caso 2", 2 is the unstable case, and 3 cannot be solved because its H does not read.
const std::vector<LoadCase> kFileCases = {
    kFirstCase,
    {QString(), QStringLiteral("-6180"), QStringLiteral("11440"), QStringLiteral("40100")},
    {QStringLiteral("Vento"), QStringLiteral("30000"), QStringLiteral("20000"), QStringLiteral("40000")},
    {QStringLiteral("Ruim"), QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("9000000")},
};
// What the cases' page prints in place of values and verdict for the case that does not read.
const QString kUnreadableCase = QStringLiteral("Falha no cálculo");

// Appends the block after the project's 23 lines. The first case is a name alone, since its loads
// are the project's own lines; each other case is name;H;M;N, so the unnamed one becomes
// ";-6180;11440;40100".
QByteArray WithCasesBlock(const Project& p) {
    QByteArray bytes = FileBytes(p) + "[casos de carga]\r\n" + kFirstCase.name.toLatin1() + "\r\n";
    for (std::size_t i = 1; i < kFileCases.size(); ++i) {
        const LoadCase& c = kFileCases[i];
        bytes += QStringList{c.name, c.h, c.m, c.n}.join(QLatin1Char(';')).toLatin1() + "\r\n";
    }
    return bytes;
}

// The same project with other loads on its own lines, which turns one case of a file into a
// project's single case.
Project WithLoads(Project p, const LoadCase& loads) {
    p.inputs[15] = loads.h;
    p.inputs[16] = loads.m;
    p.inputs[17] = loads.n;
    return p;
}

// For reports that must succeed in silence. It drops the final newline before the split, so that
// the last text is the last line of the report.
QStringList ReportLines(const ProgramRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Without a report there are no lines to give; the empty list makes the callers' size checks
    // fail rather than their indexing.
    if (!run.out.endsWith('\n')) {
        ADD_FAILURE() << "no report";
        return {};
    }
    return QString::fromUtf8(run.out.chopped(1)).split(QLatin1Char('\n'));
}

// The words of a line after `label`: the value of a notable row is the first (the second when the row
// has a depth), its observation the rest.
QStringList WordsAfter(const QStringList& lines, const QString& label) {
    for (const QString& line : lines) {
        // The first line that begins with the label counts, so callers that mean a later part of
        // the report pass only the lines from there on.
        if (line.startsWith(label)) {
            return line.mid(label.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    ADD_FAILURE() << "no line " << label.toStdString();
    // An empty list keeps callers that read with value() or mid() within bounds after the failure.
    return {};
}

// Uses the program against itself: the report of each case as a single-case project is the
// reference for the report of the whole file, and each row of the cases' page must repeat the
// values printed there.
TEST_F(CommandFormsTest, ReportOfACaseIsItsOneCaseReportThenEveryCaseAndTheEnvelope) {
    const QString file = WriteFile(path(QStringLiteral("casos.vrd")), WithCasesBlock(kBelled));
    // What each case's report says when it is a project's only case.
    std::map<std::size_t, QStringList> alone;
    // Stops before the fourth case, which does not solve and so has no report of its own.
    for (std::size_t i = 0; i < 3; ++i) {
        Project single = WithLoads(kBelled, kFileCases[i]);
        // The suffix gives each single-case project its own file: belled0, belled1 and belled2.
        alone[i] = ReportLines(RunProgram({QStringLiteral("report"), write(single, QString::number(i))}));
    }

    const struct {
        QStringList options;
        // An index from 0, while the number given to --case counts from 1: "2" reports index 1.
        std::size_t reported;
        QString name;
    } choices[] = {
        {{}, 0, QStringLiteral("ELU-1")},
        {{QStringLiteral("--case"), QStringLiteral("2")}, 1, QStringLiteral("Caso 2")},
        {{QStringLiteral("--case=Caso 2")}, 1, QStringLiteral("Caso 2")},
        {{QStringLiteral("--case"), QStringLiteral("Vento")}, 2, QStringLiteral("Vento")},
        {{QStringLiteral("--case"), QStringLiteral("3")}, 2, QStringLiteral("Vento")},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.options.join(QLatin1Char(' ')).toStdString());
        const QStringList lines =
            ReportLines(RunProgram(QStringList{QStringLiteral("report"), file} + choice.options));
        const QStringList& own = alone[choice.reported];
        // Leaves room for the four lines that open the cases' page and for the table under them;
        // it also guards the slices taken below.
        ASSERT_GT(lines.size(), own.size() + 6);
        // The report of the case chosen, line by line as if it were the project's only case.
        EXPECT_EQ(lines.mid(0, own.size()), own);
        // What follows the chosen case's report. Searching here keeps its own lines from being
        // taken for rows of the table.
        const QStringList page = lines.mid(own.size());
        EXPECT_EQ(page.mid(0, 4),
                  (QStringList{QString(), QStringLiteral("CASOS DE CARGA"),
                               QStringLiteral("Caso do relatório acima: ") + choice.name, QString()}));

        // One row per case: its loads, the values its own report shows, its verdict.
        for (std::size_t i = 0; i < kFileCases.size(); ++i) {
            const QString name = i == 1 ? QStringLiteral("Caso 2") : kFileCases[i].name;
            // The blank after the name makes sure the whole name is matched and not the start of a
            // longer text.
            const QStringList row = WordsAfter(page, name + QLatin1Char(' '));
            ASSERT_GE(row.size(), 4) << name.toStdString();
            EXPECT_EQ(row.mid(0, 3), (QStringList{kFileCases[i].h, kFileCases[i].m, kFileCases[i].n}));
            if (i == 3) {
                // After its three loads, the row of the unreadable case holds the failure text
                // alone.
                EXPECT_EQ(row.mid(3).join(QLatin1Char(' ')), kUnreadableCase);
                continue;
            }
            // The case's own report, from which the expected row is read.
            const QStringList& its = alone[i];
            const QStringList stressA =
                WordsAfter(its, QStringLiteral("Tensão Extremo a Base(kgf/cm²)(daN/cm²)"));
            const QStringList safety = WordsAfter(its, QStringLiteral("Coeficiente de Segurança"));
            const QStringList expected = {
                WordsAfter(its, QStringLiteral("Ângulo Rotação(gráus)")).value(0),
                WordsAfter(its, QStringLiteral("Deslocamento Horizontal(mm)")).value(0),
                stressA.value(0),
                WordsAfter(its, QStringLiteral("Tensão Extremo b Base(kgf/cm²)(daN/cm²)")).value(0),
                WordsAfter(its, QStringLiteral("Maior Módulo Momento Fletor(kgm)(daNm)")).value(1),
                safety.value(0)};
            // Words 0 to 2 are the loads, 3 to 8 the six values, and the verdict starts at 9. The
            // moment is taken as the second word of its line because the depth comes before it.
            EXPECT_EQ(row.mid(3, 6), expected) << name.toStdString();
            // The verdict is the checks' verdict its own report prints: the checks it fails or cannot
            // compute by their short names, the shaft's tension said apart.
            const auto shapes = CheckRows(RunDesignChecks({}, CheckLimits{}), nullptr);
            // The short names are gathered in the order of the checks, which is the order the
            // page's verdict must have.
            QStringList failing;
            QString tension;
            for (std::size_t k = 0; k < kCheckCount; ++k) {
                // The line of this check in the case's own report, with its runs of blanks made
                // one.
                const QString line = WordsAfter(its, shapes[k].what).join(QLatin1Char(' '));
                // A check that could not be computed counts as not met, so it is named in the
                // verdict too.
                const bool fails = line.contains(QStringLiteral("NÃO ATENDE")) ||
                                   line.contains(QStringLiteral("Não calculada"));
                // A shaft in tension is not listed among the failing checks; it gives a remark of
                // its own that says where to reinforce.
                if (CheckKey(k) == CheckKey::ShaftTension) {
                    // Its own report says where to reinforce on the line under the check's, as the
                    // page's verdict does in one line.
                    if (line.contains(QStringLiteral("fuste tracionado: armar"))) {
                        const QString hint = QStringLiteral("Para atender: ");
                        for (const QString& under : its) {
                            if (under.trimmed().startsWith(hint + QStringLiteral("armar "))) {
                                // Drops the words that open the hint and keeps the rest from
                                // "armar" on, which the page prints after its own introduction.
                                tension = QStringLiteral("fuste tracionado: ") +
                                          under.trimmed().mid(hint.size()).simplified();
                            }
                        }
                        EXPECT_FALSE(tension.isEmpty()) << "no section to reinforce";
                    }
                } else if (fails) {
                    failing.append(CheckShortName(CheckKey(k)));
                }
            }
            // Either OK or the failing checks separated by commas, as in "Compressão no fuste,
            // Fator de segurança"; the remark on tension follows after a semicolon, even after an
            // OK.
            QString verdict = failing.isEmpty() ? QStringLiteral("OK") : failing.join(QStringLiteral(", "));
            if (!tension.isEmpty()) {
                verdict += QStringLiteral("; ") + tension;
            }
            // The verdict is what is left of the row after the three loads and the six values.
            EXPECT_EQ(row.mid(9).join(QLatin1Char(' ')), verdict) << name.toStdString();
        }
        // The unstable case governs the safety factor, with its own value and observation.
        const QStringList governing =
            WordsAfter(page.mid(4 + 2 + int(kFileCases.size())), QStringLiteral("Coeficiente de Segurança"));
        // Read from the envelope, past the 4 opening lines, 2 lines of table heading and 4 rows of
        // cases. The words are the value, the governing case and the two words of the observation.
        EXPECT_EQ(
            governing,
            (QStringList{WordsAfter(alone[2], QStringLiteral("Coeficiente de Segurança")).value(0),
                         QStringLiteral("Vento"), QStringLiteral("Sistema"), QStringLiteral("Instável")}));
    }
}

// Two kinds of failure: a case the project does not have, answered with the names and the range it
// does have, and a case that exists but whose loads do not read.
TEST_F(CommandFormsTest, ACaseTheProjectHasNotOrThatDoesNotSolveEndsWithStatusOne) {
    const QString file = WriteFile(path(QStringLiteral("casos.vrd")), WithCasesBlock(kBelled));
    // The names as shown, so the unnamed second case is listed as "Caso 2".
    const QString names = QStringLiteral("ELU-1, Caso 2, Vento, Ruim");
    QStringList unreadable = FileTexts(kBelled);
    unreadable[13] = QStringLiteral("abc");
    unreadable[14] = QStringLiteral("0");
    unreadable[15] = QStringLiteral("9000000");
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{QStringLiteral("report"), file, QStringLiteral("--case"), QStringLiteral("Nada")},
         QStringLiteral("o projeto não tem o caso \"Nada\": dê o nome ou o número (de 1 a 4) de um dos seus "
                        "casos: ") +
             names},
        {{QStringLiteral("report"), file, QStringLiteral("--case"), QStringLiteral("5")},
         QStringLiteral("o projeto não tem o caso \"5\": dê o nome ou o número (de 1 a 4) de um dos seus "
                        "casos: ") +
             names},
        {{QStringLiteral("report"), write(kBelled), QStringLiteral("--case"), QStringLiteral("0")},
         QStringLiteral("o projeto não tem o caso \"0\": dê o nome ou o número (de 1 a 1) de um dos seus "
                        "casos: Caso 1")},
        // The case chosen is solved as the report's: its field that does not read is named.
        {{QStringLiteral("report"), file, QStringLiteral("--case"), QStringLiteral("Ruim")},
         UnreadableFieldMessage(unreadable, ',')},
        {{QStringLiteral("pdf"), file, QStringLiteral("--case"), QStringLiteral("Nada"), QStringLiteral("-o"),
          path(QStringLiteral("x.pdf"))},
         QStringLiteral("o projeto não tem o caso \"Nada\": dê o nome ou o número (de 1 a 4) de um dos seus "
                        "casos: ") +
             names},
    };
    // The project without a cases block still has one case, shown as "Caso 1"; numbers count from
    // 1, so 0 is refused there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(QString::fromUtf8(run.err), QStringLiteral("tubulao: ") + c.message + QLatin1Char('\n'));
    }
    // The case is looked up before the PDF is written, so no file is left.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.pdf"))));
}

// Reads the printed page back, to check that the chosen case's report comes first and that the
// wide table of cases fits the paper.
TEST_F(CommandFormsTest, PdfOfACaseHoldsItsReportThenTheCasesPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    const QString file = WriteFile(path(QStringLiteral("casos.vrd")), WithCasesBlock(kBelled));
    const struct {
        QStringList options;
        QString name, h;
    } cases[] = {
        {{}, QStringLiteral("ELU-1"), QStringLiteral("5000")},
        {{QStringLiteral("--case"), QStringLiteral("Vento")},
         QStringLiteral("Vento"),
         QStringLiteral("30000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString pdf = path(QStringLiteral("casos.pdf"));
        // Without the diagrams the report starts on page 0, where the horizontal load is then
        // looked for.
        const ProgramRun run = RunProgram(QStringList{QStringLiteral("pdf"), file, QStringLiteral("-o"), pdf,
                                                      QStringLiteral("--no-diagrams")} +
                                          c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // As laid out on the page, runs of blanks made one: what runs off the paper is not there.
        QStringList pages =
            Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "))
                .split(QLatin1Char('\f'));
        EXPECT_TRUE(
            pages[0].contains(QStringLiteral("Esforço Horizontal Externo no Tubulão-H( kgf ):") + c.h))
            << pages[0].toStdString();
        // The cases' page opens a page of its own, names the case reported and every case by the name it is
        // shown by, and ends with the envelope.
        qsizetype casesPage = -1;
        // The page is searched for by its title, because the length of the report before it
        // decides where it falls.
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (pages[i].trimmed().startsWith(QStringLiteral("CASOS DE CARGA"))) {
                casesPage = i;
            }
        }
        // Greater than 0, not just found: the first page belongs to the report.
        ASSERT_GT(casesPage, 0);
        const QString page = pages[casesPage];
        EXPECT_TRUE(page.contains(QStringLiteral("Caso do relatório acima: ") + c.name))
            << page.toStdString();
        // The header's texts apart, and every row whole, its verdict included, within the width of the page.
        EXPECT_TRUE(page.contains(
            QStringLiteral("\nCASO H M N Rotação Desloc. Tensão a Tensão b Maior |M| Coef. VERIFICAÇÃO\n")));
        // Each text runs past the case's loads: the blank at the end requires something after
        // them, and the newline after the failure text requires the row to end there.
        for (const char* row : {"ELU-1 5000 2000 100000 ", "Caso 2 -6180 11440 40100 ",
                                "Vento 30000 20000 40000 ", "Ruim abc 0 9000000 Falha no cálculo\n"}) {
            EXPECT_TRUE(page.contains(QString::fromUtf8(row))) << row;
        }
        // A verdict naming several checks goes on under itself, each check whole on the paper.
        EXPECT_TRUE(page.contains(QStringLiteral(" 0,58 Ângulo da base,"))) << page.toStdString();
        // The break falls between two checks and the rest stands on the next line by itself, so no
        // check's name is cut.
        EXPECT_TRUE(page.contains(QStringLiteral("\n Compressão no fuste, Fator de segurança\n")))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("ENVOLTÓRIA")));
        // The first case has a name of its own, so the name given to unnamed cases must not appear
        // for it.
        EXPECT_FALSE(page.contains(QStringLiteral("Caso 1")));
    }
}

// Takes the checks from the text report and expects the same lines in the PDF, between the notable
// values and the section table. It also allows for a page break within them.
TEST_F(CommandFormsTest, PdfPrintsTheChecksOfTheReportedCaseBetweenTheNotableValuesAndTheSectionTable) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    const QString file = WriteFile(path(QStringLiteral("casos.vrd")), WithCasesBlock(kBelled));
    const struct {
        // The options both forms take, kept apart from the one that is given to pdf alone.
        QStringList chosen, pdfOnly;
    } options[] = {
        {{}, {}},
        {{QStringLiteral("--sections"), QStringLiteral("60")}, {QStringLiteral("--no-diagrams")}},
        {{QStringLiteral("--case"), QStringLiteral("Vento")}, {}},
    };
    // Set when one of the cases breaks the checks over two pages, so that the rule for the
    // repeated header is really exercised.
    bool crossesAPage = false;
    for (const auto& [chosen, pdfOnly] : options) {
        SCOPED_TRACE((chosen + pdfOnly).join(QLatin1Char(' ')).toStdString());
        // The checks as the text report gives them: from their title to the blank line after them.
        const QStringList report =
            ReportLines(RunProgram(QStringList{QStringLiteral("report"), file} + chosen));
        const qsizetype title = report.indexOf(QStringLiteral("VERIFICAÇÕES"));
        ASSERT_GT(title, 0);
        // The blank line that closes the checks; a hint belongs to the check above it and does not
        // end the block.
        const qsizetype end = report.indexOf(QString(), title);
        // Room for the title, the header and at least one check.
        ASSERT_GT(end, title + 2);

        const QString pdf = path(QStringLiteral("checks.pdf"));
        QFile::remove(pdf);
        const ProgramRun run = RunProgram(
            QStringList{QStringLiteral("pdf"), file, QStringLiteral("-o"), pdf} + chosen + pdfOnly);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The printed lines in reading order, each with its blanks made one, and the page each is on.
        QStringList printed;
        // Runs parallel to printed: the page of each line kept.
        std::vector<int> pageOf;
        const QStringList pages =
            Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .split(QLatin1Char('\f'));
        for (int page = 0; page < int(pages.size()); ++page) {
            for (const QString& line : pages[page].split(QLatin1Char('\n'))) {
                // Blank lines are dropped, since their number in the PDF's text depends on spacing
                // and page ends.
                if (!line.simplified().isEmpty()) {
                    printed.append(line.simplified());
                    pageOf.push_back(page);
                }
            }
        }
        const qsizetype notable = printed.indexOf(QStringLiteral("VALORES NOTÁVEIS"));
        const qsizetype checks = printed.indexOf(QStringLiteral("VERIFICAÇÕES"));
        const qsizetype sections =
            printed.indexOf(QStringLiteral("VALORES DOS ESFORÇOS NO FUSTE DO TUBULÃO"));
        ASSERT_GE(notable, 0);
        // This order also guards the loop below; a heading that is not found gives -1 and fails
        // one of these assertions.
        ASSERT_LT(notable, checks);
        ASSERT_LT(checks, sections);
        // Right after the notable table, and every check's line of the text report in order; a page that
        // breaks the checks repeats their header at its top.
        EXPECT_EQ(checks - notable - 1, kNotableRows);
        // The line under the title, with its blanks made one so that it compares equal to the
        // printed lines.
        const QString header = report[title + 1].simplified();
        QStringList between;
        for (qsizetype i = checks + 1; i < sections; ++i) {
            // The header's own place is checks + 1 and must be kept for the comparison, so a
            // repeat is looked for from checks + 3 on.
            if (i > checks + 2 && printed[i] == header) {
                // A repeated header is right only as the first line of a page, so the line before
                // it must be on another page.
                EXPECT_NE(pageOf[std::size_t(i)], pageOf[std::size_t(i - 1)]) << "a header within a page";
                crossesAPage = true;
                continue;
            }
            between.append(printed[i]);
        }
        QStringList expected;
        for (qsizetype i = title + 1; i < end; ++i) {
            expected.append(report[i].simplified());
        }
        // Joined into one text, so that a failure shows the two blocks whole and not just the
        // first unequal line.
        EXPECT_EQ(between.join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
    }
    EXPECT_TRUE(crossesAPage) << "the fixture must print a report whose checks go on overleaf";
}

TEST_F(CommandFormsTest, ReportChecksUseTheProjectsLimitsAndTheAllowableStressInEffect) {
    // A shaft diameter of 1 m against a limit of 1,5; the allowable stress of line 23 (3) or the option's.
    const QString file =
        WriteFile(path(QStringLiteral("limites.vrd")), FileBytes(kBelled) +
                                                           "[verifica\xe7\xf5"
                                                           "es]\r\ndiametro_fuste_minimo;1,5\r\n");
    CheckLimits limits;
    limits.minShaftDiameter = 1.5L;
    // The expected rows are formatted here, so the process needs the decimal comma the program
    // prints.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The limits take no part in the solution, so one solution serves both cases.
    const Expected e = Solve(kBelled, ',');
    ASSERT_TRUE(e.solved);
    const struct {
        QStringList options;
        Extended tadm;
        // The verdict of the mean stress alone, which the allowable stress turns: 4,18 is above 3
        // and below 5.
        QString meanVerdict;
    } cases[] = {
        {{}, 3, QStringLiteral("NÃO ATENDE")},  // 4,18 kgf/cm² on the base
        {{QStringLiteral("--tadm"), QStringLiteral("5")}, 5, QStringLiteral("Atende")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const QStringList lines =
            ReportLines(RunProgram(QStringList{QStringLiteral("report"), file} + c.options));
        // The rows are computed again for each case because the allowable stress differs, while
        // the limits stay those of the file.
        const auto rows =
            CheckRows(RunDesignChecks({&e.state, ScanMaxAbs(e.state, Profile::Moment, 1000), c.tadm}, limits),
                      &e.state.input);
        // Each check read back as a user reads the printout: its words, then its hint on the next line.
        for (const CheckRowTexts& row : rows) {
            const qsizetype at = lines.indexOf(QRegularExpression(
                QStringLiteral("^") + QRegularExpression::escape(row.what) + QStringLiteral(" .*")));
            ASSERT_GE(at, 0) << row.what.toStdString();
            // Blanks are made one on both sides, so neither the alignment of the columns nor an
            // empty cell affects the comparison.
            EXPECT_EQ(lines[at].simplified(), QStringList({row.what, row.value, row.limit, row.verdict})
                                                  .join(QLatin1Char(' '))
                                                  .simplified());
            // The hint is optional; when there is one, it must stand on the line directly below
            // its check.
            if (!row.hint.isEmpty()) {
                EXPECT_EQ(lines[at + 1].trimmed(), QStringLiteral("Para atender: ") + row.hint);
            }
        }
        // The limit read from the file, word for word.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
            return line.simplified() == QStringLiteral("Diâmetro do fuste, Df (m) 1,00 ≥ 1,50 NÃO ATENDE");
        })) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(
            lines.contains(QRegularExpression(QStringLiteral("^Tensão média na base \\(kgf/cm²\\) .* ") +
                                              c.meanVerdict + QStringLiteral("$"))));
    }
    // Back to the C locale, so that later tests in this process do not format with the Brazilian
    // one.
    QLocale::setDefault(QLocale::c());
}

}  // namespace

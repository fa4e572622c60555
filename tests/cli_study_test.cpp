// The command line's design study end to end: the built program run with no display, its JSON and CSV
// read back and compared with single solves, criteria and scans computed in this process.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <cfloat>
#include <cmath>

#include "document/report/check_texts.h"
#include "document/report/study_texts.h"
#include "engine/caisson.h"
#include "engine/case_evaluation.h"
#include "engine/design_checks.h"
#include "engine/profiles.h"
#include "engine/sweep_bell.h"
#include "engine/sweep_criteria.h"
#include "engine/sweep_range.h"
#include "support/program_run.h"

namespace {

// Ka Kp Pn Ps Pv E Nh Kn Kh Ys L Db Df d s H M N, as typed with a decimal comma.
const std::array<QString, 18> kInputs = {"0,333",  "3",       "1800",    "1000", "2500", "2100000000",
                                         "770000", "6000000", "1740000", "2",    "6",    "2",
                                         "1",      "0,2",     "0,8",     "5000", "2000", "100000"};

// Lays the inputs out in the project file's line order, which differs from kInputs: Pv (index 4)
// comes after Kh, and H M N (15 to 17) come before d s (13, 14). A wrong index here would still
// give a readable file with swapped inputs, so the single solves would disagree with the program.
// The last three kinds of line are the identification, a section count of 10 and Tadm; an empty
// tadm leaves an empty last line. Lines are Latin-1 and end in CRLF.
QByteArray FileBytes(const std::array<QString, 18>& i, const QString& tadm) {
    const QStringList lines = {i[0],  i[1],  i[2],      i[3],   i[5],  i[6],  i[7],  i[8],
                               i[4],  i[9],  i[10],     i[11],  i[12], i[15], i[16], i[17],
                               i[13], i[14], "Empresa", "Obra", "T1",  "10",  tadm};
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

// One value solved alone, the way the data window would with the value typed in its field.
struct Single {
    // Stays false when SolveCaisson rejects the texts; the state is then not to be compared with a
    // row.
    bool solved = false;
    CaissonState state{};
};
// Starts from the texts of kInputs, replaces the one at index field and, when s is given, the bell
// height too, then solves them with ',' as the decimal separator. An absent s leaves the typed
// 0,8, which is what a study of L or one with --fixed-s must match.
Single SolveWith(std::size_t field, Extended value, std::optional<Extended> s = std::nullopt) {
    std::array<std::string, 18> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = kInputs[k].toStdString();
    }
    char typed[64];
    // 21 significant digits are enough for a long double with a 64-bit significand to read back as
    // the same number. A value that came out of JSON as a double is typed with the double's own
    // digits: 0.55 becomes 0.550000000000000044409, one cause of the small tolerance in
    // ExpectSame.
    std::snprintf(typed, sizeof typed, "%.21Lg", value);
    texts[field] = typed;
    // snprintf writes the point of the C locale while the solve reads commas, so 3.5 must become
    // 3,5 before it is parsed.
    std::replace(texts[field].begin(), texts[field].end(), '.', ',');
    if (s) {
        std::snprintf(typed, sizeof typed, "%.21Lg", *s);
        texts[kBellHeightField] = typed;
        std::replace(texts[kBellHeightField].begin(), texts[kBellHeightField].end(), '.', ',');
    }
    Single single;
    single.solved = SolveCaisson(texts, ',', single.state);
    return single;
}

// Allows a relative difference of four double epsilons, since the expected figure is in extended
// precision and the actual one went through JSON as a double. For an expected 100 the margin is
// about 8.9e-14. DBL_MIN keeps the margin above zero when the expected figure is 0.
void ExpectSame(double actual, Extended expected, const char* what) {
    const double e = double(expected);
    EXPECT_NEAR(actual, e, 4 * DBL_EPSILON * std::fabs(e) + DBL_MIN) << what;
}

// Gives each test its own temporary directory with p.vrd in it, a project of kInputs with a Tadm
// of 3. The directory and whatever a test writes there go away with the fixture.
class StudyCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_file = write(QStringLiteral("p.vrd"), QStringLiteral("3"));
    }
    // The local QFile closes when the method returns, so the bytes are on disk before a test
    // starts the program on the returned path. A failed open is recorded but does not stop the
    // test.
    QString write(const QString& name, const QString& tadm) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileBytes(kInputs, tadm));
        return file.fileName();
    }
    QTemporaryDir m_dir;
    QString m_file;
};

// One run of the study and what the test must assume to recompute it. The numbers repeat in
// extended precision what the options or the file say, so changing an option in more means
// changing its number here as well.
struct StudyCase {
    const char* vary;           // the --vary argument
    // An index into kInputs: 10 is L, 11 is Db, 12 is Df. The test also uses it to decide whether
    // the bell height follows the varied value.
    std::size_t field;          // of the varied input, in CaissonInput order
    std::vector<QString> more;  // other options
    // Without --min-safety the expected factor is 1.5, and without --tadm the expected stress is
    // the 3 written in p.vrd.
    Extended minSafety, tadm;
    std::optional<Extended> maxMm, price;
    // A case that leaves this out expects the geometric checks, as the command does without
    // --checks. An explicit {} turns all of them off and goes with "--checks none".
    std::array<bool, kCheckCount> checks = GeometricDesignChecks();  // as --checks asks
};

// The array is indexed by CheckKey, like the results of RunDesignChecks. It has no initial values
// until fill sets them.
std::array<bool, kCheckCount> AllChecks() {
    std::array<bool, kCheckCount> all;
    all.fill(true);
    return all;
}

// The keys of the checks asked for that a single solve fails, as the checks' table judges them.
QJsonArray FailingCheckKeys(const CaissonState& state, Extended tadm,
                            const std::array<bool, kCheckCount>& asked) {
    // The moment is scanned just for a short caisson; otherwise the checks receive no moment, in
    // line with the null max_moment expected in such a row.
    const std::optional<ScanResult> moment =
        IsShortCaisson(state) ? std::optional(ScanMaxAbs(state, Profile::Moment)) : std::nullopt;
    // Default limits are right here because p.vrd has no limits section of its own. A project that
    // sets limits would need them passed in, or the expected keys would differ from the program's.
    const auto results = RunDesignChecks({&state, moment, tadm}, CheckLimits{});
    QJsonArray keys;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        // Any status other than Passes counts as failing, so a check that could not be judged also
        // keeps a value out.
        if (asked[i] && results[i].status != CheckStatus::Passes) {
            keys.append(CheckKeyName(CheckKey(i)));
        }
    }
    return keys;
}

// For each case the program's JSON is read back and every row is solved again in this process with
// the row's value and bell height. Figures, failing criteria, failing checks and verdict are
// compared, and the best passing row is tracked on the way so that the recommendation can be
// compared at the end.
TEST_F(StudyCommandTest, JsonRowsEqualSingleSolvesWithTheirVerdictsAndTheSmallestPassingVolume) {
    const StudyCase cases[] = {
        {"L=2:9:0,5", 10, {}, 1.5L, 3, std::nullopt, std::nullopt},
        {"L=3.5:7:0.25", 10, {"--min-safety", "2,5", "--price", "450,5"}, 2.5L, 3, std::nullopt, 450.5L},
        {"Db=0,5:3:0,25", 11, {"--tadm", "1.2", "--max-displacement", "4"}, 1.5L, 1.2L, 4, std::nullopt},
        {"Df", 12, {}, 1.5L, 3, std::nullopt, std::nullopt},  // the default range: 0,5 to 1,5 by 0,05
        {"Db=1:3:0,25", 11, {"--fixed-s"}, 1.5L, 3, std::nullopt, std::nullopt},  // s stays 0,8
        {"Df=0,8:1,4:0,2", 12, {"--keep-angle"}, 1.5L, 3, std::nullopt, std::nullopt},
        {"L=0:2:1", 10, {}, 1.5L, 3, std::nullopt, std::nullopt},  // L = 0 does not solve
        // The typed 58° bell fails the angle at every length unless no check is asked for.
        {"L=2:9:0,5", 10, {"--checks", "none"}, 1.5L, 3, std::nullopt, std::nullopt, {}},
        {"Db=1:3:0,25",
         11,
         {"--checks", "all", "--tadm", "0,8"},
         1.5L,
         0.8L,
         std::nullopt,
         std::nullopt,
         AllChecks()},
        {"Df=0,6:1,2:0,1",
         12,
         {"--checks=mean_base_stress, bell_angle"},
         1.5L,
         3,
         std::nullopt,
         std::nullopt,
         [] {
             // Starts with every check off and turns on the two named in the option. This case
             // also covers the joined form "--checks=" and a space after the comma in the list.
             std::array<bool, kCheckCount> two{};
             two[std::size_t(CheckKey::MeanBaseStress)] = two[std::size_t(CheckKey::BellAngle)] = true;
             return two;
         }()},
    };
    for (const StudyCase& c : cases) {
        SCOPED_TRACE(c.vary);
        QStringList arguments = {QStringLiteral("study"),    m_file,
                                 QStringLiteral("--vary"),   QString::fromLatin1(c.vary),
                                 QStringLiteral("--format"), QStringLiteral("json")};
        for (const QString& word : c.more) {
            arguments.append(word);
        }
        const ProgramRun run = RunProgram(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        // A document that does not parse gives an empty object here, so the parse error is
        // asserted before any key is read.
        const QJsonObject study = QJsonDocument::fromJson(run.out, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        // The part before '=' is the varied input's name; "Df" has no '=' and comes back whole.
        EXPECT_EQ(study[QStringLiteral("vary")].toString(), QString::fromLatin1(c.vary).section('=', 0, 0));

        SweepCriteria criteria;
        criteria.shortCaisson = true;
        criteria.minSafetyFactor = c.minSafety;
        criteria.allowableStress = c.tadm;
        criteria.maxTopDisplacementMm = c.maxMm;
        const QJsonArray rows = study[QStringLiteral("rows")].toArray();
        // The shortest range in the table, L=0:2:1, gives exactly three values: 0, 1 and 2. The
        // check also stops an empty array from passing the loop below without comparing anything.
        ASSERT_GE(rows.size(), 3);
        std::optional<double> best, bestVolume;
        bool anyFailure = false;
        for (const QJsonValue& item : rows) {
            const QJsonObject row = item.toObject();
            const double value = row[QStringLiteral("value")].toDouble();
            SCOPED_TRACE(value);
            // Varying a diameter keeps the typed bell's angle unless asked not to; the typed 58° is
            // flatter than 60°, so the limit's angle is kept.
            const bool follows =
                c.field != 10 && std::find(c.more.begin(), c.more.end(), "--fixed-s") == c.more.end();
            std::optional<Extended> bell;
            if (follows) {
                // Brings the double from JSON back to the two-decimal number it was written from,
                // in extended precision, before the bell height is computed. Two places suffice
                // because the diameter ranges in the table step by 0,05 or coarser with no third
                // decimal.
                const Extended decimal = RoundedDecimal(Extended(value), 2);
                // The typed bell has Db 2, Df 1 and s 0,8, so its slope is 0,8 over (2 - 1) / 2 =
                // 0,5, about 58°. Since that is below the 60° passed here, heights are computed
                // for 60°. The diameter not being varied keeps its typed value, 2 or 1.
                bell = KeptBellHeight(KeptBellFor(2, 1, 0.8L, 60), c.field == 11 ? decimal : 2,
                                      c.field == 12 ? decimal : 1);
                EXPECT_EQ(row[QStringLiteral("s")].toDouble(), double(*bell));
            } else {
                EXPECT_EQ(row[QStringLiteral("s")].toDouble(), 0.8);  // the typed s, which the row used
            }
            const Single single = SolveWith(c.field, Extended(value), bell);
            // A value that does not solve must still have its row, with an error text, null
            // figures and a false verdict. The continue keeps it out of the comparison for the
            // smallest volume.
            if (!single.solved) {
                anyFailure = true;
                EXPECT_EQ(row[QStringLiteral("error")].toString(), RowFailureText(SweepFailure::Solve));
                EXPECT_TRUE(row[QStringLiteral("Z")].isNull());
                EXPECT_FALSE(row[QStringLiteral("passes")].toBool());
                continue;
            }
            const CaissonSolution& s = single.state.solution;
            EXPECT_TRUE(row[QStringLiteral("error")].isNull());
            ExpectSame(row[QStringLiteral("Z")].toDouble(), s.Z, "Z");
            ExpectSame(row[QStringLiteral("SafetyFactor")].toDouble(), s.SafetyFactor, "SafetyFactor");
            ExpectSame(row[QStringLiteral("MaxBaseStress")].toDouble(), LargerEdgeStress(s).value,
                       "larger edge");
            ExpectSame(row[QStringLiteral("MinBaseStress")].toDouble(), SmallerEdgeStress(s).value,
                       "smaller edge");
            ExpectSame(row[QStringLiteral("TopDisplacement")].toDouble(), s.TopDisplacement,
                       "TopDisplacement");
            ExpectSame(row[QStringLiteral("RotationDegrees")].toDouble(), RotationDegrees(single.state),
                       "rotation");
            ExpectSame(row[QStringLiteral("Volume")].toDouble(), s.Volume, "Volume");
            // For a caisson that is not short the moment must be null rather than zero, so that a
            // reader does not take it for a computed figure.
            if (IsShortCaisson(single.state)) {
                const ScanResult m = ScanMaxAbs(single.state, Profile::Moment);
                const QJsonObject moment = row[QStringLiteral("max_moment")].toObject();
                ExpectSame(moment[QStringLiteral("value")].toDouble(), m.value, "max moment");
                ExpectSame(moment[QStringLiteral("depth")].toDouble(), m.depth, "its depth");
            } else {
                EXPECT_TRUE(row[QStringLiteral("max_moment")].isNull());
            }
            if (c.price) {
                ExpectSame(row[QStringLiteral("cost")].toDouble(), s.Volume * *c.price, "cost");
            } else {
                EXPECT_TRUE(row[QStringLiteral("cost")].isNull());
            }
            QJsonArray failing;
            // JSON arrays compare in order, so the program must list its failing criteria in the
            // order FailingCriteria returns them, not just the same set.
            for (const Criterion f : FailingCriteria(single.state, criteria)) {
                failing.append(CriterionName(f));
            }
            EXPECT_EQ(row[QStringLiteral("failing")].toArray(), failing);
            const QJsonArray checks = FailingCheckKeys(single.state, c.tadm, c.checks);
            EXPECT_EQ(row[QStringLiteral("failing_checks")].toArray(), checks);
            // Criteria and checks are separate lists and a row passes when both are empty.
            EXPECT_EQ(row[QStringLiteral("passes")].toBool(), failing.isEmpty() && checks.isEmpty());
            // The strict comparison keeps the first row when two volumes are equal, so the
            // expected recommendation on a tie is the earlier value of the range.
            if (failing.isEmpty() && checks.isEmpty() && (!bestVolume || double(s.Volume) < *bestVolume)) {
                best = value;
                bestVolume = double(s.Volume);
            }
        }
        // Holds the table to its intent: the range starting at L = 0 must contain a value that
        // does not solve, and no other range may.
        EXPECT_EQ(anyFailure, QByteArray(c.vary).startsWith("L=0"));
        if (best) {
            EXPECT_EQ(study[QStringLiteral("recommended")].toDouble(), *best);
        } else {
            EXPECT_TRUE(study[QStringLiteral("recommended")].isNull());
        }
        // The bare name takes the default range: from 0,5 to 1,5 by 0,05 is 20 steps, hence 21
        // rows with both ends included.
        if (QByteArray(c.vary) == "Df") {
            EXPECT_EQ(rows.size(), 21);
            EXPECT_EQ(rows.first()[QStringLiteral("value")].toDouble(), 0.5);
            EXPECT_EQ(rows.last()[QStringLiteral("value")].toDouble(), 1.5);
        }
    }
}

// Each value is written as the decimal the study checked, which reads back as that value; the
// recommendation in words says when it lies on an end of the range, on standard error too.
TEST_F(StudyCommandTest, ValuesAreTheDecimalsCheckedAndAnEndRecommendationSaysSo) {
    // Here the values are compared as text in the raw output, because parsing would turn "0.50"
    // into 0.5 and lose the number of decimals. The range L=1:3:0,333 shows three places and a
    // last value of 2.998, since one more step would pass 3.
    const struct {
        const char* vary;
        const char* tadm;
        QList<QByteArray> values;  // as written
        bool atEnd;
    } cases[] = {
        {"Df", "6", {"0.50", "0.55", "0.60"}, true},
        // The short lengths' safety factors come from the earth over the whole shaft: 1,999 m passes first.
        {"L=1:3:0,333", "6", {"1.000", "1.333", "1.666", "1.999", "2.332", "2.998"}, false},
        {"Db=1:3:0,05", "3", {"1.00", "1.05", "1.10"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vary);
        // About the values and the range's ends: no check, so the flat bell passes (its own test below).
        const ProgramRun run = RunProgram(
            {QStringLiteral("study"), m_file, QStringLiteral("--vary"), QString::fromLatin1(c.vary),
             QStringLiteral("--tadm"), QString::fromLatin1(c.tadm), QStringLiteral("--format"),
             QStringLiteral("json"), QStringLiteral("--checks"), QStringLiteral("none")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const QByteArray& value : c.values) {
            // The brace and the key tie the match to the start of a row, and the closing comma
            // stops "1.00" from matching the beginning of a longer number such as "1.000".
            EXPECT_TRUE(run.out.contains("{\"value\": " + value + ",")) << value.toStdString();
        }
        const QJsonObject study = QJsonDocument::fromJson(run.out).object();
        const QString recommendation = study[QStringLiteral("recommendation")].toString();
        EXPECT_TRUE(recommendation.startsWith(QStringLiteral("Menor "))) << recommendation.toStdString();
        const QString suffix = QStringLiteral(" — no limite do intervalo: amplie-o");
        // Comparing with atEnd tests both directions: the advice to widen the range must appear
        // when the recommendation is on an end and must be absent when it is not.
        EXPECT_EQ(recommendation.endsWith(suffix), c.atEnd) << recommendation.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.err).contains(suffix), c.atEnd) << run.err.toStdString();
        // Takes the number out of the sentence, such as 1,999 from "= 1,999 m". It has a decimal
        // comma while the JSON has a point, so the two are parsed with different separators before
        // being compared.
        const QString named =
            QRegularExpression(QStringLiteral("= ([0-9,]+) m")).match(recommendation).captured(1);
        EXPECT_EQ(
            ParseNumber(named.toStdString(), ','),
            ParseNumber(study[QStringLiteral("recommended")].toVariant().toString().toStdString(), '.'));
    }
}

// Every row says the s it used: the typed one when a study of L or --fixed-s leaves it, the one that keeps
// the bell's angle when it follows the diameter.
TEST_F(StudyCommandTest, EveryRowCarriesTheBellHeightItUsed) {
    // Runs the study without --format, which gives CSV, and returns its bytes. An empty bell means
    // no option at all; passing it on would hand the program an empty word.
    const auto run = [&](const char* vary, const char* bell) {
        QStringList arguments = {QStringLiteral("study"), m_file, QStringLiteral("--vary"),
                                 QString::fromLatin1(vary)};
        if (*bell) {
            arguments.append(QString::fromLatin1(bell));
        }
        const ProgramRun r = RunProgram(arguments, QStringLiteral("C.UTF-8"));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.out;
    };
    // The bell height does not depend on L, so both options must leave the output identical byte
    // for byte, not merely numerically equal.
    const QByteArray length = run("L=3:6:1", "");
    EXPECT_EQ(run("L=3:6:1", "--keep-angle"), length);
    EXPECT_EQ(run("L=3:6:1", "--fixed-s"), length);
    EXPECT_TRUE(length.startsWith("value;s;Z;"));
    EXPECT_TRUE(length.split('\n').value(1).startsWith("3;0,8;")) << length.toStdString();

    struct Case {
        const char* bell;
        QByteArray db225;  // the row of Db 2,25 starts with its value and its s
    };
    // Df 1 and Db 2,25 at 60°: 1,0825… m up to the centimetre; fixed, the typed 0,8.
    for (const Case& c :
         {Case{"", "2,25;1,09;"}, Case{"--keep-angle", "2,25;1,09;"}, Case{"--fixed-s", "2,25;0,8;"}}) {
        SCOPED_TRACE(c.bell);
        // The range gives 2, 2,25 and 2,5. With the header and the empty piece after the final
        // newline that is five pieces, and the row of 2,25 is at index 2. Its kept height is 0,625
        // × tan 60° = 1,0825…, rounded up to 1,09.
        const QList<QByteArray> lines = run("Db=2:2,5:0,25", c.bell).split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines[0].startsWith("value;s;Z;"));
        EXPECT_TRUE(lines[2].startsWith(c.db225)) << lines[2].toStdString();
    }
}

// Runs the same study as JSON and as CSV and compares them column by column. The price is there so
// that the cost column holds real numbers on both sides.
TEST_F(StudyCommandTest, CsvHoldsTheSameRowsWithTheSeparatorsOfTheDecimalPoint) {
    const QStringList base = {QStringLiteral("study"),   m_file,
                              QStringLiteral("--vary"),  QStringLiteral("L=3:6:1"),
                              QStringLiteral("--price"), QStringLiteral("100")};
    const ProgramRun json =
        RunProgram(base + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    const QJsonArray rows = QJsonDocument::fromJson(json.out).object()[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 4);
    // Under the C locale the windows read numbers the Brazilian way: ',' decimal, ';' between fields.
    for (const auto& [locale, separator, point] : {std::tuple{"C.UTF-8", ';', ','}}) {
        SCOPED_TRACE(locale);
        const ProgramRun csv = RunProgram(base, QString::fromLatin1(locale));
        ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
        QList<QByteArray> lines = csv.out.split('\n');
        // The text must end with a newline; the empty piece after it is removed so that the count
        // below is the header plus four rows.
        ASSERT_EQ(lines.takeLast(), QByteArray());
        ASSERT_EQ(lines.size(), 5);
        // Splitting at the newline leaves the carriage return of CRLF on the line. Without
        // chopping it the last field would read "recommended\r".
        const QList<QByteArray> header = lines[0].chopped(1).split(separator);
        ASSERT_EQ(header.size(), 16);
        EXPECT_EQ(header[0], "value");
        EXPECT_EQ(header[1], "s");
        EXPECT_EQ(header[14], "error");
        EXPECT_EQ(header[15], "recommended");
        for (int r = 0; r < 4; ++r) {
            const QByteArray line = lines[r + 1];
            ASSERT_TRUE(line.endsWith('\r'));
            const QList<QByteArray> fields = line.chopped(1).split(separator);
            const QJsonObject row = rows[r].toObject();
            auto number = [point](QByteArray text) {
                text.replace(point, '.');
                return text.toDouble();
            };
            // Exact equality is meant: both formats must write enough digits for the same double
            // to be read back. The fixed indices follow the header, so a new column before them
            // shifts these comparisons.
            EXPECT_EQ(number(fields[0]), row[QStringLiteral("value")].toDouble());
            EXPECT_EQ(number(fields[1]), row[QStringLiteral("s")].toDouble());
            EXPECT_EQ(number(fields[3]), row[QStringLiteral("SafetyFactor")].toDouble());
            EXPECT_EQ(number(fields[10]), row[QStringLiteral("Volume")].toDouble());
            EXPECT_EQ(number(fields[11]), row[QStringLiteral("cost")].toDouble());
            EXPECT_EQ(fields[12], row[QStringLiteral("passes")].toBool() ? "true" : "false");
        }
    }
}

// A project with load cases: every case is studied; each figure is the single solve of the case the
// row names as governing it, the failing criteria name their case, and the CSV says the same.
TEST_F(StudyCommandTest, EveryLoadCaseIsStudiedAndTheGoverningCasesAreNamed) {
    // The cases follow the Tadm line in a section of their own. ELU-1 gives no loads and takes the
    // project's H, M and N; the others give theirs in that order, separated by semicolons.
    QFile file(m_dir.filePath(QStringLiteral("casos.vrd")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(FileBytes(kInputs, QStringLiteral("6")) +
               "[casos de carga]\r\nELU-1\r\nELU-2;0;14000;20000\r\nELU-3;5000;2000;186000\r\n");
    // Closing flushes the bytes before the program reads the file, since this QFile lives until
    // the end of the test.
    file.close();
    const QStringList names = {"ELU-1", "ELU-2", "ELU-3"};
    // The loads expected for each case, in the order of names. The first row repeats the H, M and
    // N of kInputs, so it must change along with them.
    const std::array<std::array<const char*, 3>, 3> loads = {
        {{"5000", "2000", "100000"}, {"0", "14000", "20000"}, {"5000", "2000", "186000"}}};
    const QStringList arguments = {QStringLiteral("study"), file.fileName(), QStringLiteral("--vary"),
                                   QStringLiteral("L=3:7:0,5"), QStringLiteral("--max-displacement"),
                                   QStringLiteral("6,9"),
                                   // About the cases: the flat bell's angle has its own test.
                                   QStringLiteral("--checks"), QStringLiteral("none")};
    const ProgramRun run =
        RunProgram(arguments + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject study = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(study[QStringLiteral("cases")].toArray(), QJsonArray::fromStringList(names));

    SweepCriteria criteria;
    criteria.shortCaisson = true;
    criteria.minSafetyFactor = 1.5L;
    criteria.allowableStress = 6;
    criteria.maxTopDisplacementMm = 6.9L;
    const QJsonArray rows = study[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 9);
    for (const QJsonValue& item : rows) {
        const QJsonObject row = item.toObject();
        const double value = row[QStringLiteral("value")].toDouble();
        SCOPED_TRACE(value);
        std::array<Single, 3> singles;
        QJsonArray failing, failingCases;
        for (std::size_t c = 0; c < loads.size(); ++c) {
            std::array<std::string, 18> texts;
            for (std::size_t k = 0; k < texts.size(); ++k) {
                texts[k] = kInputs[k].toStdString();
            }
            // The default six significant digits are enough because the values go by halves: 3.5
            // is typed as 3,5.
            texts[10] = QString::number(value).replace('.', ',').toStdString();
            // H, M and N are the last three inputs, at 15 to 17, so the three loads of a case
            // replace them in place.
            std::copy(loads[c].begin(), loads[c].end(), texts.begin() + 15);
            ASSERT_TRUE(SolveCaisson(texts, ',', singles[c].state));
        }
        const QJsonObject governing = row[QStringLiteral("governing")].toObject();
        // Finds the solve of the case that the row names for a figure. An unknown name gives index
        // -1: the expectation records the failure and max falls back to the first case, so the
        // array is not read out of bounds. ASSERT cannot be used in a lambda that returns a value.
        auto single = [&](const char* figure) -> const CaissonState& {
            const qsizetype index = names.indexOf(governing[QLatin1String(figure)].toString());
            EXPECT_GE(index, 0) << figure;
            return singles[std::size_t(std::max<qsizetype>(index, 0))].state;
        };
        ExpectSame(row[QStringLiteral("SafetyFactor")].toDouble(),
                   single("SafetyFactor").solution.SafetyFactor, "SafetyFactor");
        ExpectSame(row[QStringLiteral("MaxBaseStress")].toDouble(),
                   LargerEdgeStress(single("MaxBaseStress").solution).value, "larger edge");
        ExpectSame(row[QStringLiteral("MinBaseStress")].toDouble(),
                   SmallerEdgeStress(single("MinBaseStress").solution).value, "smaller edge");
        ExpectSame(row[QStringLiteral("TopDisplacement")].toDouble(),
                   single("TopDisplacement").solution.TopDisplacement, "TopDisplacement");
        ExpectSame(row[QStringLiteral("RotationDegrees")].toDouble(),
                   RotationDegrees(single("RotationDegrees")), "rotation");
        ExpectSame(row[QStringLiteral("max_moment")].toObject()[QStringLiteral("value")].toDouble(),
                   ScanMaxAbs(single("max_moment"), Profile::Moment).value, "max moment");
        // No case is worse than the one named.
        for (const Single& s : singles) {
            // What governs differs by figure: the smallest safety factor, the largest edge stress,
            // and the largest top displacement in magnitude, since its sign only tells the
            // direction.
            EXPECT_GE(s.state.solution.SafetyFactor, single("SafetyFactor").solution.SafetyFactor);
            EXPECT_LE(LargerEdgeStress(s.state.solution).value,
                      LargerEdgeStress(single("MaxBaseStress").solution).value);
            EXPECT_LE(std::fabs(s.state.solution.TopDisplacement),
                      std::fabs(single("TopDisplacement").solution.TopDisplacement));
        }
        // The list fixes the order in which the row must name its failing criteria. Each one is
        // added once, at the first case that fails it, however many cases do.
        for (const Criterion c : {Criterion::ShortCaisson, Criterion::SafetyFactor, Criterion::BaseStress,
                                  Criterion::TopDisplacement, Criterion::NoUplift}) {
            for (std::size_t k = 0; k < singles.size(); ++k) {
                const auto f = FailingCriteria(singles[k].state, criteria);
                if (std::find(f.begin(), f.end(), c) != f.end()) {
                    failing.append(CriterionName(c));
                    break;
                }
            }
        }
        EXPECT_EQ(row[QStringLiteral("failing")].toArray(), failing);
        EXPECT_EQ(row[QStringLiteral("passes")].toBool(), failing.isEmpty());
        // This array runs parallel to failing: entry i names a case that fails criterion i. The
        // loop solves nothing new but confirms that the named case really fails that criterion;
        // when several do, any of them is accepted.
        const QJsonArray cases = row[QStringLiteral("failing_cases")].toArray();
        ASSERT_EQ(cases.size(), failing.size());
        for (qsizetype i = 0; i < failing.size(); ++i) {
            const qsizetype named = names.indexOf(cases[i].toString());
            ASSERT_GE(named, 0);
            const auto f = FailingCriteria(singles[std::size_t(named)].state, criteria);
            EXPECT_NE(std::find_if(f.begin(), f.end(),
                                   [&](Criterion c) { return CriterionName(c) == failing[i].toString(); }),
                      f.end());
        }
    }
    // 4 to 5,5 m overload the base under ELU-3, 5 m moves the top too far under ELU-1 (and ELU-3).
    EXPECT_EQ(rows[2].toObject()[QStringLiteral("failing_cases")].toArray(),
              QJsonArray{QStringLiteral("ELU-3")});
    EXPECT_EQ(study[QStringLiteral("recommended")].toDouble(), 3.0);

    const ProgramRun csv = RunProgram(arguments, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QList<QByteArray> lines = csv.out.split('\n');
    const QList<QByteArray> header = lines[0].chopped(1).split(';');
    // With load cases the 16 usual columns are followed by six, one for the governing case of each
    // figure, from index 16 to 21. A project without cases keeps 16.
    ASSERT_EQ(header.size(), 22);
    EXPECT_EQ(header[16], "SafetyFactor_case");
    EXPECT_EQ(header[21], "max_moment_case");
    const QList<QByteArray> fields = lines[3].chopped(1).split(';');  // L = 4 m
    ASSERT_EQ(fields.size(), 22);
    // The verdict adds the case to the criterion's name. The comparison is on UTF-8 bytes, the
    // encoding of the CSV.
    EXPECT_EQ(fields[13], "Tensão na base em ELU-3");
    EXPECT_EQ(fields[17], rows[2]
                              .toObject()[QStringLiteral("governing")]
                              .toObject()[QStringLiteral("MaxBaseStress")]
                              .toString()
                              .toUtf8());
}

// Separates two kinds of failure a script can tell apart: status 2 for a wrong command line, 1 for
// a project that cannot be studied. In both, standard output stays empty so that no partial result
// is taken for a study. The wrong lines include a missing --vary, an input that cannot be varied,
// a range without a step, reversed or with a zero step, and study options given to other forms.
TEST_F(StudyCommandTest, WrongUseEndsWithStatusTwoAndAnUnreadableProjectWithOne) {
    const QStringList usage[] = {
        {QStringLiteral("study"), m_file},
        {QStringLiteral("study"), m_file, QStringLiteral("--vary"), QStringLiteral("H=1:2:1")},
        {QStringLiteral("study"), m_file, QStringLiteral("--vary"), QStringLiteral("L=1:2")},
        {QStringLiteral("study"), m_file, QStringLiteral("--vary"), QStringLiteral("L=5:3:1")},
        {QStringLiteral("study"), m_file, QStringLiteral("--vary"), QStringLiteral("L=3:5:0")},
        {QStringLiteral("study"), m_file, QStringLiteral("--vary=L"), QStringLiteral("--min-safety"),
         QStringLiteral("x")},
        {QStringLiteral("export"), m_file, QStringLiteral("--price"), QStringLiteral("10")},
        {QStringLiteral("export"), m_file, QStringLiteral("--fixed-s")},
        {QStringLiteral("report"), m_file, QStringLiteral("--keep-angle")},
        {QStringLiteral("export"), m_file, QStringLiteral("--checks"), QStringLiteral("all")},
    };
    for (const QStringList& arguments : usage) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tubulao: ")) << run.err.toStdString();
    }
    // A null string writes an empty Tadm line. The file fails by itself with status 1, and the
    // same file succeeds below once --tadm supplies the value.
    const QString noTadm = write(QStringLiteral("no_tadm.vrd"), QString());
    for (const QString& file : {noTadm, m_dir.filePath(QStringLiteral("missing.vrd"))}) {
        const ProgramRun run =
            RunProgram({QStringLiteral("study"), file, QStringLiteral("--vary"), QStringLiteral("L")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
    }
    const ProgramRun withTadm =
        RunProgram({QStringLiteral("study"), noTadm, QStringLiteral("--vary"), QStringLiteral("L"),
                    QStringLiteral("--tadm"), QStringLiteral("2,5")});
    EXPECT_EQ(withTadm.exitCode, 0) << withTadm.err.toStdString();
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains("Exemplo: tubulao study "));
    EXPECT_TRUE(help.out.contains("[--keep-angle|--fixed-s]"));
    EXPECT_TRUE(help.out.contains("[--checks LISTA]"));
}

// An unknown check is a usage error that names it and every valid word.
TEST_F(StudyCommandTest, AnUnknownCheckIsAUsageErrorNamingTheValidKeys) {
    // The unknown word is the last one in each list. "geometric," ends in an empty word,
    // "all,Shaft_diameter" shows that case matters and that "all" does not excuse what follows it,
    // and an empty list is an error too.
    for (const char* list : {"bell_angel", "geometric,", "all,Shaft_diameter", ""}) {
        SCOPED_TRACE(list);
        const ProgramRun run =
            RunProgram({QStringLiteral("study"), m_file, QStringLiteral("--vary"), QStringLiteral("L"),
                        QStringLiteral("--checks"), QString::fromLatin1(list)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // Section -1 is the text after the last comma, or the whole list without one. For
        // "geometric," it is empty, so the message must contain a pair of quotes with nothing
        // between them.
        const QString unknown = QString::fromLatin1(list).section(QLatin1Char(','), -1);
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("\"%1\"").arg(unknown)))
            << run.err.toStdString();
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            EXPECT_TRUE(QString::fromUtf8(run.err).contains(CheckKeyName(CheckKey(i)))) << i;
        }
        EXPECT_TRUE(run.err.contains("none, geometric, all")) << run.err.toStdString();
    }
}

// By default the shaft's and the bell's shape are checked against the project's limits: the typed 58°
// bell, which a study of L never steepens, keeps every length out and the verdicts say why; --checks
// none gives back the study without them, and a project whose limits allow 55° passes the bell.
TEST_F(StudyCommandTest, DefaultGeometricChecksKeepAFlatBellOutAndNameIt) {
    // The Tadm of 6 replaces the file's 3 so that the base stress passes at these lengths. What is
    // left to fail is the bell's angle alone, which the rows below confirm with an empty failing
    // list.
    const auto study = [&](const QString& file, const QStringList& more) {
        const ProgramRun run =
            RunProgram(QStringList{QStringLiteral("study"), file, QStringLiteral("--vary"),
                                   QStringLiteral("L=3:6:1"), QStringLiteral("--format"),
                                   QStringLiteral("json"), QStringLiteral("--tadm"), QStringLiteral("6")} +
                       more);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    };
    for (const QStringList& more :
         {QStringList{}, QStringList{QStringLiteral("--checks"), QStringLiteral("geometric")}}) {
        const QJsonObject flat = study(m_file, more);
        EXPECT_TRUE(flat[QStringLiteral("recommended")].isNull());
        EXPECT_EQ(flat[QStringLiteral("recommendation")].toString(),
                  QStringLiteral("Nenhum valor atende: em todos falha Ângulo da base."));
        const QJsonArray rows = flat[QStringLiteral("rows")].toArray();
        ASSERT_EQ(rows.size(), 4);
        for (const QJsonValue& row : rows) {
            EXPECT_EQ(row[QStringLiteral("failing_checks")].toArray(),
                      QJsonArray{QStringLiteral("bell_angle")});
            EXPECT_EQ(row[QStringLiteral("failing")].toArray(), QJsonArray());
            EXPECT_FALSE(row[QStringLiteral("passes")].toBool());
        }
    }
    const QJsonObject none = study(m_file, {QStringLiteral("--checks"), QStringLiteral("none")});
    EXPECT_EQ(none[QStringLiteral("recommended")].toDouble(), 3.0);
    EXPECT_EQ(none[QStringLiteral("rows")].toArray()[0][QStringLiteral("failing_checks")].toArray(),
              QJsonArray());

    // The CSV's verdict names the check.
    const ProgramRun csv =
        RunProgram({QStringLiteral("study"), m_file, QStringLiteral("--vary"), QStringLiteral("L=3:6:1"),
                    QStringLiteral("--tadm"), QStringLiteral("6")},
                   QStringLiteral("C.UTF-8"));
    // The first data row, L = 3, without its carriage return. Column 12 is the verdict and column
    // 13 the reasons in words, where the check appears under its Portuguese name rather than its
    // key.
    const QList<QByteArray> fields = csv.out.split('\n')[1].chopped(1).split(';');
    ASSERT_EQ(fields.size(), 16);
    EXPECT_EQ(fields[12], "false");
    EXPECT_EQ(QString::fromUtf8(fields[13]), QStringLiteral("Ângulo da base"));

    QFile limits(m_dir.filePath(QStringLiteral("limites.vrd")));
    ASSERT_TRUE(limits.open(QIODevice::WriteOnly));
    // The section's name is in Latin-1 like the rest of the file, so its two accented letters are
    // written as byte escapes. The literal is split after \xf5 because the next letter, e, is a
    // hexadecimal digit and would be taken into the escape.
    limits.write(FileBytes(kInputs, QStringLiteral("3")) +
                 "[verifica\xe7\xf5"
                 "es]\r\nangulo_base_minimo;55\r\n");
    limits.close();
    // With the minimum lowered to 55° the 58° bell passes under the default checks, and the
    // recommendation is 3 again, as with --checks none.
    EXPECT_EQ(study(limits.fileName(), {})[QStringLiteral("recommended")].toDouble(), 3.0);
}

}  // namespace

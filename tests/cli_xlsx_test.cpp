// The workbooks of the command line read back by openpyxl, an independent reader, under the Brazilian
// locale the program runs in: the building's schedule and a project's results hold the JSON export's
// values as numbers in the window's units, a user's text beginning with "=" stays a text, every sheet is
// laid out for paper; a workbook is never written to a terminal, and a full disk or a folder that is not
// there fails the form with the system's reason and leaves no file and no earlier file damaged.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "support/program_run.h"
#include "support/xlsx_reading.h"

namespace {

// The path starts from TUBULAO_TEST_DATA, a macro the build must define as a string literal, since
// it is joined to "/" at compile time. The name is read as Latin-1.
QString Data(const char* name) {
    return QStringLiteral(TUBULAO_TEST_DATA "/") + QString::fromLatin1(name);
}

// This locale writes decimals with a comma, so a number passed through locale-dependent formatting
// on its way to a cell would come out as 0,9. The workbook runs whose result is read back take it;
// the JSON runs they are compared with do not.
const QString kBrazil = QStringLiteral("pt_BR.UTF-8");
// A user's text that a spreadsheet would run as a formula if it were written as one.
const QString kFormulaName = QStringLiteral("=SOMA(1;2)");

// The system's words for an error in the program's locale.
QString Reason(int error, const char* locale) {
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale is changed.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale);
    // The words depend on the locale in force, so they are fetched and copied into a QString
    // before the old locale comes back.
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    std::setlocale(LC_ALL, saved.c_str());
    return text;
}

// Equal to the JSON's value to the double the cell holds.
void ExpectCell(const XlsxSheet& sheet, int row, int column, double expected, const std::string& what) {
    // Callers pass the results of rowOf and columnOf unchecked, so an index below 1 stops here,
    // before any cell is read. ASSERT leaves only this function: the calling test goes on with its
    // next check.
    ASSERT_GT(row, 0) << what;
    ASSERT_GT(column, 0) << what;
    EXPECT_TRUE(sheet.isNumber(row, column)) << what << " in " << sheet.name.toStdString();
    const double value = sheet.value(row, column).toDouble();
    // The tolerance is relative above 1 and absolute below it: an expected 25000 allows 2.5e-8, an
    // expected 0.333 allows 1e-12. That covers the last-bit differences of a unit conversion but
    // not a value rounded to the decimals shown.
    EXPECT_NEAR(value, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

// Every sheet for paper: A4 landscape, one page wide, its headings bold, frozen and on every page.
void ExpectPaperLayout(const XlsxBook& book) {
    for (const XlsxSheet& sheet : book.sheets) {
        const std::string name = sheet.name.toStdString();
        EXPECT_EQ(sheet.properties["paper"].toInt(), 9) << name;
        EXPECT_EQ(sheet.properties["orientation"].toString(), "landscape") << name;
        EXPECT_TRUE(sheet.properties["fit_to_page"].toBool()) << name;
        // A width that is missing or not a number counts as 1.
        EXPECT_LE(sheet.properties["fit_width"].toInt(1), 1) << name;
        // A height of 0 sets no limit on the pages downwards, so a long table runs on over more
        // pages instead of being shrunk onto one.
        EXPECT_EQ(sheet.properties["fit_height"].toInt(), 0) << name;
        const QString rows = sheet.properties["print_rows"].toString();  // "$5:$5"
        // From "$5:$5" the part before the colon is "$5", and dropping the "$" gives 5. Without a
        // print title the text is empty and the number 0, which the next assertion rejects.
        const int heading = rows.section(QLatin1Char(':'), 0, 0).mid(1).toInt();
        ASSERT_GT(heading, 1) << name << " " << rows.toStdString();  // the titles above
        // The freeze is named by the first cell that still scrolls: with the headings in row 5 it
        // is A6, which holds rows 1 to 5 in place and no column.
        EXPECT_EQ(sheet.properties["freeze"].toString(), QStringLiteral("A%1").arg(heading + 1)) << name;
        EXPECT_TRUE(sheet.cell(heading, 1)["bold"].toBool()) << name;
        EXPECT_FALSE(sheet.properties["widths"].toObject().isEmpty()) << name;
    }
}

// Each test gets a fixture of its own and so an empty folder of its own; the builders below write
// their input files there, and the tests put their workbooks beside them.
class XlsxForms : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp returns at once and also keeps the test's body from running.
        if (!OpenpyxlInstalled()) {
            GTEST_SKIP() << "python3-openpyxl is not installed";
        }
        ASSERT_TRUE(m_dir.isValid());
    }

    // Only puts the name together; nothing is created, so a test can also ask for a path that must
    // not exist.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The example building sized, its first pillar renamed to a formula's text.
    QString SizedBuilding() {
        // The four commands work on one file and their order matters: "new" creates it, the two
        // imports add the loads and then the positions, and "size" works on what they left. A
        // failed step is reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        const QString building = path(QStringLiteral("predio.obra"));
        for (const QStringList& words :
             {QStringList{"building", "new", Data("terreno.vrd"), "-o", building},
              QStringList{"building", "import", Data("relatorio-cargas.csv"), "--into", building, "--columns",
                          "pillar,name,N,Mx,My,Hx,Hy", "--service-from-ultimate"},
              QStringList{"building", "import", Data("locacao.csv"), "--into", building, "--columns",
                          "pillar,x,y,level"},
              QStringList{"building", "size", building}}) {
            const ProgramRun run = RunProgram(words);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        }
        // The rename is made in the saved JSON once all the commands are done, so the imports work
        // with the names from their tables. Qt's JSON objects and arrays are values: the changed
        // pillar has to be put back into the array, and the array into the file's object, or the
        // change would be lost.
        QJsonObject file = QJsonDocument::fromJson(ReadAll(building)).object();
        QJsonArray pillars = file["pillars"].toArray();
        QJsonObject first = pillars[0].toObject();
        first["name"] = kFormulaName;
        pillars[0] = first;
        file["pillars"] = pillars;
        WriteFile(building, QJsonDocument(file).toJson());
        return building;
    }

    // The example project with its caisson named as a formula.
    QString Project() {
        // Splitting at the line feed leaves any carriage return at the end of its line. The
        // replaced line, index 20 and so the 21st, is therefore given its own, and the join puts
        // the line feeds back. The test data stays as it is; the changed copy goes to the
        // temporary folder.
        QList<QByteArray> lines = ReadAll(Data("terreno.vrd")).split('\n');
        lines[20] = kFormulaName.toLatin1() + '\r';
        return WriteFile(path(QStringLiteral("projeto.vrd")), lines.join('\n'));
    }

    // Deletes the folder and everything in it when the fixture is destroyed, at the end of each
    // test.
    QTemporaryDir m_dir;
};

// The same building is written twice, as JSON and as a workbook, and the JSON serves as the
// reference for the cells. Rows and columns are mostly found by their labels, so the expected
// places follow the sheet's own headings.
TEST_F(XlsxForms, TheSchedulesWorkbookHoldsTheJsonsValuesAsNumbers) {
    const QString building = SizedBuilding();
    const ProgramRun json = RunProgram({"building", "schedule", building, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject schedule = QJsonDocument::fromJson(json.out).object();
    const QString xlsx = path(QStringLiteral("quadro.xlsx"));
    const ProgramRun run =
        RunProgram({"building", "schedule", building, "--format", "xlsx", "-o", xlsx}, kBrazil);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    const XlsxBook book = ReadXlsx(xlsx);
    EXPECT_EQ(book.names(), QStringList({"Quadro", "Pilares", "Casos", "Terreno"}));
    ExpectPaperLayout(book);

    const XlsxSheet& pillars = book.sheet("Pilares");
    EXPECT_EQ(pillars.value(1, 1).toString(), "Construtora Exemplo");
    EXPECT_EQ(pillars.value(2, 1).toString(), QString::fromUtf8("Quadro de tubulões — Edifício Exemplo"));
    const int heading = pillars.rowOf(1, "Pilar");
    // Each entry ties a JSON key to its column heading and number format. No scale is needed, as
    // both sides use the same units. The format governs only what is displayed; the comparison is
    // with the full number stored in the cell.
    const struct {
        const char* key;
        const char* heading;
        const char* format;
    } columns[] = {{"x", "X (m)", "0.00"},
                   {"y", "Y (m)", "0.00"},
                   {"L", "L (m)", "0.00"},
                   {"Df", "Df (m)", "0.00"},
                   {"Db", "Db (m)", "0.00"},
                   {"s", "s (m)", "0.00"},
                   {"d", "d (m)", "0.00"},
                   {"Volume", "Volume (m³)", "0.000"},
                   {"level", "Cota de arrasamento (m)", "0.00"}};
    const QJsonArray jsonPillars = schedule["pillars"].toArray();
    // A fixed count keeps the loop below from passing without a single check on an empty array.
    ASSERT_EQ(jsonPillars.size(), 8);
    for (const QJsonValue& value : jsonPillars) {
        const QJsonObject pillar = value.toObject();
        // The search starts under the headings, so a title or heading with the same text cannot be
        // taken for the pillar.
        const int row = pillars.rowOf(1, pillar["name"].toString(), heading + 1);
        ASSERT_GT(row, heading) << pillar["name"].toString().toStdString();
        EXPECT_EQ(pillars.cell(row, 1)["type"].toString(), "s");
        for (const auto& c : columns) {
            const int column = pillars.columnOf(heading, QString::fromUtf8(c.heading));
            ExpectCell(pillars, row, column, pillar[c.key].toDouble(), c.key);
            EXPECT_EQ(pillars.cell(row, column)["format"].toString(), c.format) << c.key;
        }
        EXPECT_EQ(pillars.value(row, pillars.columnOf(heading, "Resultado")).toString(),
                  pillar["verdict"].toString());
    }
    // The name that reads as a formula is the text typed.
    const int renamed = pillars.rowOf(1, kFormulaName);
    ASSERT_GT(renamed, 0);
    // openpyxl gives a text cell the type "s" and a formula the type "f", so this tells the two
    // apart even where the characters are the same.
    EXPECT_EQ(pillars.cell(renamed, 1)["type"].toString(), "s");

    const XlsxSheet& types = book.sheet("Quadro");
    const int typesHeading = types.rowOf(1, "Tipo");
    for (const QJsonValue& value : schedule["types"].toArray()) {
        const QJsonObject type = value.toObject();
        const int row = types.rowOf(1, type["name"].toString(), typesHeading + 1);
        ExpectCell(types, row, types.columnOf(typesHeading, "Quant."), type["count"].toDouble(), "count");
        ExpectCell(types, row, types.columnOf(typesHeading, "Df (m)"), type["Df"].toDouble(), "Df");
        ExpectCell(types, row, types.columnOf(typesHeading, "Fustes (m³)"), type["shaft_volume"].toDouble(),
                   "shaft_volume");
        ExpectCell(types, row, types.columnOf(typesHeading, "Bases (m³)"), type["bell_volume"].toDouble(),
                   "bell_volume");
    }
    ExpectCell(types, types.rowOf(1, "Concreto total (m³)"), 2, schedule["totals"]["volume"].toDouble(),
               "total");

    // Every case of the renamed pillar: its loads in kgf and kgf·m, and each check's value in the
    // window's unit (a stress in kgf/cm²).
    const XlsxSheet& cases = book.sheet("Casos");
    const int casesHeading = cases.rowOf(1, "Pilar");
    const int mean = cases.columnOf(casesHeading, QString::fromUtf8("Tensão média na base (kgf/cm²)"));
    const int meanLimit = cases.columnOf(casesHeading, QString::fromUtf8("Tensão média na base: limite"));
    const QJsonArray jsonCases = jsonPillars[0]["cases"].toArray();
    // The renamed pillar is the first in the building's file, and the test counts on the schedule
    // keeping that order, hence jsonPillars[0]. Its cases are expected in consecutive rows, in the
    // JSON's order, starting at the first row that bears its name.
    int row = cases.rowOf(1, kFormulaName);
    ASSERT_GT(row, casesHeading);
    for (const QJsonValue& value : jsonCases) {
        const QJsonObject c = value.toObject();
        EXPECT_EQ(cases.value(row, 2).toString(), c["name"].toString());
        EXPECT_EQ(cases.value(row, 3).toString(), c["kind"].toString());
        for (const char* load : {"H", "M", "N"}) {
            const int column = cases.columnOf(
                casesHeading, QStringLiteral("%1 (kgf%2)").arg(load, load[0] == 'M' ? "·m" : ""));
            ExpectCell(cases, row, column, c[load].toString().toDouble(), load);
        }
        // The check is taken by position, and its key is compared so that a changed order shows up
        // as such and not only as a wrong stress.
        const QJsonObject check = c["checks"][4].toObject();
        EXPECT_EQ(check["key"].toString(), "mean_base_stress");
        if (check["applies"].toBool()) {
            // One kgf/cm² is 10,000 kgf/m²: a JSON value of 40000 must stand in the cell as 4.
            ExpectCell(cases, row, mean, check["value"].toDouble() / 1e4, "mean stress");
            ExpectCell(cases, row, meanLimit, check["limit"].toDouble() / 1e4, "mean stress limit");
        }
        ++row;
    }

    const XlsxSheet& site = book.sheet("Terreno");
    // The site's values are compared with numbers written here, not with the JSON; they belong to
    // terreno.vrd, from which the building was made. Ka needs three decimals, as a two-decimal
    // format would show 0.333 as 0.33.
    ExpectCell(site, site.rowOf(1, "Ka (adimensional)"), 2, 0.333, "Ka");
    EXPECT_EQ(site.cell(site.rowOf(1, "Ka (adimensional)"), 2)["format"].toString(), "0.000");
    ExpectCell(site, site.rowOf(1, "Tadm (kgf/cm²)"), 2, 4, "Tadm");
    ExpectCell(site, site.rowOf(1, QString::fromUtf8("Diâmetro mínimo do fuste (m)")), 2, 0.9, "limit");
}

TEST_F(XlsxForms, AProjectsWorkbookHoldsTheExportsValuesAsNumbers) {
    const QString project = Project();
    const ProgramRun json = RunProgram({"export", project, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // The export is an array even for a single project, so its first element is the one to
    // compare.
    const QJsonObject exported = QJsonDocument::fromJson(json.out).array().first().toObject();
    const QString xlsx = path(QStringLiteral("projeto.xlsx"));
    const ProgramRun run = RunProgram({"export", project, "--format", "xlsx", "-o", xlsx}, kBrazil);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const XlsxBook book = ReadXlsx(xlsx);
    EXPECT_EQ(book.names(), QStringList({"Resultados", QString::fromUtf8("Seções"), "Casos",
                                         QString::fromUtf8("Verificações")}));
    ExpectPaperLayout(book);
    for (const XlsxSheet& sheet : book.sheets) {
        // The titles: company, work and the caisson's name, a text though it begins with "=".
        EXPECT_EQ(sheet.value(3, 1).toString(), kFormulaName) << sheet.name.toStdString();
        EXPECT_EQ(sheet.cell(3, 1)["type"].toString(), "s");
    }

    const QJsonObject results = exported["results"].toObject();
    const XlsxSheet& notable = book.sheet("Resultados");
    // The factors turn the JSON's units into those of the labels: a displacement of 0.0042 m must
    // read 4.2 mm, and a stress is divided by 1e4. The largest moment appears twice because its
    // row holds two numbers, the depth in column 2 and the value in column 3.
    const struct {
        const char* label;
        int column;  // 2 the depth, 3 the value
        double expected;
    } rows[] = {
        {"Rigidez do Tubulão-Z", 3, results["Z"].toDouble()},
        {"Ângulo Rotação(gráus)", 3, exported["rotation_degrees"].toDouble()},
        {"Deslocamento Horizontal(mm)", 3, results["TopDisplacement"].toDouble() * 1000},
        {"Deslocamento Vertical(mm)", 3, results["Settlement"].toDouble() * 1000},
        {"Tensão Extremo a Base(kgf/cm²)(daN/cm²)", 3, results["StressA"].toDouble() / 1e4},
        {"Tensão Extremo b Base(kgf/cm²)(daN/cm²)", 3, results["StressB"].toDouble() / 1e4},
        {"Coeficiente de Segurança", 3, results["SafetyFactor"].toDouble()},
        {"Maior Módulo Momento Fletor(kgm)(daNm)", 2, exported["max_moment"]["depth"].toDouble()},
        {"Maior Módulo Momento Fletor(kgm)(daNm)", 3, exported["max_moment"]["value"].toDouble()},
        {"Maior Módulo Tensão Fuste(kgf/cm²)(daN/cm²)", 3, exported["max_stress"]["value"].toDouble() / 1e4},
    };
    for (const auto& r : rows) {
        ExpectCell(notable, notable.rowOf(1, QString::fromUtf8(r.label)), r.column, r.expected, r.label);
        EXPECT_EQ(notable.cell(notable.rowOf(1, QString::fromUtf8(r.label)), r.column)["format"].toString(),
                  "#,##0.00");
    }

    const XlsxSheet& sections = book.sheet(QString::fromUtf8("Seções"));
    const int heading = sections.rowOf(1, QString::fromUtf8("Seção"));
    const QJsonArray jsonSections = exported["sections"].toArray();
    ASSERT_EQ(jsonSections.size(), 11);
    // Sections are numbered from 0, so section 0 stands directly under the headings and section 10
    // eleven rows below them. Only the stress is converted; depth, shear and moment are compared
    // as exported.
    for (int i = 0; i < jsonSections.size(); ++i) {
        const QJsonObject s = jsonSections[i].toObject();
        ExpectCell(sections, heading + 1 + i, 1, i, "section");
        ExpectCell(sections, heading + 1 + i, 2, s["depth"].toDouble(), "depth");
        ExpectCell(sections, heading + 1 + i, 3, s["stress"].toDouble() / 1e4, "stress");
        ExpectCell(sections, heading + 1 + i, 4, s["shear"].toDouble(), "shear");
        ExpectCell(sections, heading + 1 + i, 5, s["moment"].toDouble(), "moment");
    }

    const XlsxSheet& cases = book.sheet("Casos");
    const QJsonObject first = exported["cases"][0].toObject();
    const int caseRow = cases.rowOf(1, first["name"].toString());
    // Unlike the schedule's loads, these inputs are numbers in the JSON and are read without
    // passing through text.
    for (const auto& [load, column] : {std::pair{"H", 3}, std::pair{"M", 4}, std::pair{"N", 5}}) {
        ExpectCell(cases, caseRow, column, first["inputs"][load].toDouble(), load);
    }
    // The search begins below the first case's row, so the same label higher up cannot be taken
    // for the envelope's.
    ExpectCell(cases, cases.rowOf(1, QString::fromUtf8("Coeficiente de Segurança"), caseRow + 1), 3,
               exported["envelope"]["SafetyFactor"]["value"].toDouble(), "envelope's safety factor");

    // The checks over the cases: each value in the unit of its row (stresses in kgf/cm², a share in %).
    const XlsxSheet& checks = book.sheet(QString::fromUtf8("Verificações"));
    const int checksHeading = checks.rowOf(1, QString::fromUtf8("Verificação"));
    const QJsonArray jsonChecks = exported["envelope"]["checks"].toArray();
    ASSERT_EQ(jsonChecks.size(), 11);
    // The rows are matched by position: check i of the envelope must stand i + 1 rows below the
    // headings.
    for (int i = 0; i < jsonChecks.size(); ++i) {
        const QJsonObject check = jsonChecks[i].toObject();
        const QString key = check["key"].toString();
        // The key decides the scale. A mean_base_stress of 40000 becomes 4, a compressed_base of
        // 0.85 becomes 85, and a key that matches none of the conditions is compared unchanged. A
        // new check with a stress under another kind of key needs its own condition here.
        const double scale = key.contains("stress") || key.startsWith("shaft_c") || key == "shaft_tension"
                                 ? 1e-4
                             : key == "compressed_base" ? 100
                                                        : 1;
        if (!check["value"].isNull() && check["applies"].toBool()) {
            ExpectCell(checks, checksHeading + 1 + i, 2, check["value"].toDouble() * scale,
                       key.toStdString());
        }
        // The limit is compared even for a check that does not apply; only a null one is passed
        // over.
        if (!check["limit"].isNull()) {
            ExpectCell(checks, checksHeading + 1 + i, 3, check["limit"].toDouble() * scale,
                       key.toStdString());
        }
    }
}

TEST_F(XlsxForms, AWorkbookNeedsAFileAndOneProject) {
    const QString project = Project();
    const QString building = path(QStringLiteral("vazio.obra"));
    ASSERT_EQ(RunProgram({"building", "new", Data("terreno.vrd"), "-o", building}).exitCode, 0);
    const QString out = path(QStringLiteral("x.xlsx"));
    // The forms cover an output left out, "-" for standard output, two projects for one workbook,
    // and a study, which has no workbook form. Each must end with exit code 2, point to the help
    // and print nothing on standard output.
    for (const QStringList& words : QList<QStringList>{
             {"export", project, "--format", "xlsx"},
             {"export", project, "--format", "xlsx", "-o", "-"},
             {"export", project, project, "--format", "xlsx", "-o", out},
             {"study", project, "--vary", "L", "--format", "xlsx", "-o", out},
             {"building", "schedule", building, "--format", "xlsx"},
             {"building", "schedule", building, "--format", "xlsx", "-o", "-"},
         }) {
        const ProgramRun run = RunProgram(words);
        EXPECT_EQ(run.exitCode, 2) << words.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << words.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("tubulao --help")) << run.err.toStdString();
    }
    // Two of the forms name this file, so a refusal that came only after opening the output would
    // leave it behind.
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(XlsxForms, AFullDiskOrAMissingFolderFailsWithTheReasonAndLeavesNoFile) {
    // The forms carry no output option; each half of the test adds its own. Both input files are
    // made once, on the ordinary disk, and serve all the runs.
    const QList<QStringList> forms = {{"export", Project(), "--format", "xlsx"},
                                      {"building", "schedule", SizedBuilding(), "--format", "xlsx"}};
    for (const QStringList& form : forms) {
        const std::string name = form.first().toStdString();
        const QString missing = path(QStringLiteral("no/such/folder/out.xlsx"));
        const ProgramRun run = RunProgram(form + QStringList{"-o", missing}, kBrazil);
        EXPECT_EQ(run.exitCode, 1) << name;
        // The expected words are fetched in the same locale the program was run in, as the
        // system's message is translated.
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(ENOENT, "pt_BR.UTF-8")))
            << run.err.toStdString();
        // Looking at the topmost folder is enough: had the program created any part of the path,
        // "no" would exist.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("no"))));
    }
    const QString disk = path(QStringLiteral("disk"));
    // The folder is only the mount point; it must exist before the shell can mount the small disk
    // over it.
    ASSERT_TRUE(QDir().mkpath(disk));
    // A trial run shows whether this system lets an ordinary user become root in a namespace of
    // its own, which the mount needs. Where it does not, the test ends here as skipped, after the
    // missing-folder half has already run.
    if (RunWithoutDisplay("/bin/sh", {"-c", "unshare -rm true"}, "C.UTF-8").exitCode != 0) {
        GTEST_SKIP() << "no mount namespace to be had here";
    }
    // An 8 KiB disk of the child's own holding the output's old version; the workbook is larger. With
    // TMPDIR there too, the working folder fills it first.
    for (const char* tmpdir : {"", "TMPDIR=\"$0\" "}) {
        // Both forms run once with the usual temporary folder and once with it on the small disk,
        // so the space runs out at different points of the writing.
        for (const QStringList& form : forms) {
            QStringList quoted;
            for (const QString& word : form) {
                // The quotes keep the outer shell from splitting or expanding a word. This holds
                // as long as no word contains a single quote itself.
                quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
            }
            // The inner script is in single quotes, so its variables are expanded by the inner
            // shell, where "$0" is the disk's folder and "$@" the form's words. The semicolons
            // make the status, the listing and the old content print even when the program fails.
            // They must be printed from inside, because the mount exists only in the child's
            // namespace and vanishes with it.
            const QString line =
                QStringLiteral(
                    "unshare -rm sh -c 'mount -t tmpfs -o size=8k tmpfs \"$0\" && printf old > "
                    "\"$0/out\" && %1\"$T\" \"$@\" -o \"$0/out\"; echo \"status=$?\"; ls -A \"$0\"; "
                    "cat \"$0/out\"' '%2' %3")
                    .arg(QString::fromLatin1(tmpdir), disk, quoted.join(QLatin1Char(' ')));
            const ProgramRun run = RunWithoutDisplay("/bin/sh", {"-c", line}, "C.UTF-8");
            // The three parts are the program's exit code, the folder's complete listing and the
            // earlier file's content. Since ls -A also shows hidden names, a leftover temporary
            // file or working folder would appear beside "out". There is no final newline because
            // printf wrote none after "old".
            EXPECT_EQ(QString::fromUtf8(run.out), "status=1\nout\nold")
                << form.first().toStdString() << tmpdir;
            EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(ENOSPC, "C.UTF-8")))
                << run.err.toStdString();
        }
    }
}

}  // namespace

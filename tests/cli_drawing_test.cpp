// The drawings from the command line, end to end: the example building (its location from locacao.csv)
// sized and drawn as DXF, read back by ezdxf under the Brazilian locale (no audit error, AutoCAD 2000 in
// metres, the layers, a circle pair at each pillar's coordinates, each type's dimension texts); the same
// drawing as SVG and after the schedule's PDF; a project's caisson detail; and the failures of a full disk
// and an unwritable folder, which leave no file and no old file damaged.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "support/program_run.h"

namespace {

// The runs that draw use this locale because it writes decimals with a comma, which would corrupt
// the numbers of a DXF file if it leaked into them.
const QString kBrazil = QStringLiteral("pt_BR.UTF-8");

// The macro must be a string literal, since the compiler joins it to the slash. Names go through
// Latin-1, so they should stay plain ASCII.
QString Data(const char* name) {
    return QStringLiteral(TUBULAO_TEST_DATA "/") + QString::fromLatin1(name);
}

// The system's text for an errno value, untranslated. The tests look for it in the program's error
// output, so the locale set here has to agree with the one RunShell gives the child.
QString Reason(int error) {
    // Copied into a string because a later setlocale call may overwrite the buffer this pointer
    // refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C.UTF-8");
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    std::setlocale(LC_ALL, saved.c_str());
    return text;
}

ProgramRun RunShell(const QString& line) {
    return RunWithoutDisplay(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line},
                             QStringLiteral("C.UTF-8"));
}

// False when the interpreter cannot start, runs past a minute, crashes or fails the import. The
// exit code means something only after a normal exit, so that is tested first.
bool EzdxfPresent() {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

// What ezdxf finds in a DXF file: the audit, the version and units, the layers, every circle and text.
QString EzdxfReading(const QString& file) {
    QProcess python;
    // The argument after the script becomes sys.argv[1]. Coordinates and radii are printed with 17
    // significant digits, enough to identify a double, so the tests can compare them as text with
    // numbers formatted the same way.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print('errors', len(auditor.errors), [e.message for e in auditor.errors])
print('version', doc.dxfversion, 'units', doc.header.get('$INSUNITS'))
print('layers', ' '.join(sorted(l.dxf.name for l in doc.layers)))
for c in doc.modelspace().query('CIRCLE'):
    print('circle %s %.17g %.17g %.17g' % (c.dxf.layer, c.dxf.center.x, c.dxf.center.y, c.dxf.radius))
for t in doc.modelspace().query('TEXT'):
    print('text', t.dxf.layer, t.dxf.text)
)"),
                                                      file});
    python.waitForFinished(120000);
    // Standard error is appended so that a Python traceback shows up in the message of the failed
    // expectation. A file ezdxf cannot read gives no "errors 0 []" line and fails there.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

// The example building sized once for every test: eight pillars, their loads and location.
class DrawingForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        // Open to the unprivileged user the unwritable-folder test runs as.
        QFile::setPermissions(s_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther);
        s_building = s_dir->filePath(QStringLiteral("predio.obra"));
        const QList<QStringList> steps = {
            {"building", "new", Data("terreno.vrd"), "-o", s_building},
            {"building", "import", Data("relatorio-cargas.csv"), "--into", s_building, "--columns",
             "pillar,name,N,Mx,My,Hx,Hy", "--service-from-ultimate"},
            {"building", "import", Data("locacao.csv"), "--into", s_building, "--columns",
             "pillar,x,y,level"},
            {"building", "size", s_building}};
        // Each step works on the building the one before it left, so the order matters: create,
        // import loads, import places, then size. The first failure ends the setup, and the steps
        // after it do not run.
        for (const QStringList& step : steps) {
            const ProgramRun run = RunProgram(step);
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        }
        // The unprivileged user has to read the building as well as enter its folder; otherwise
        // its runs would fail on the input and not on the output folder.
        QFile::setPermissions(s_building, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    static void TearDownTestSuite() { delete s_dir; }

    QString path(const char* name) const { return s_dir->filePath(QString::fromLatin1(name)); }

    // Static because the suite's setup runs once, before the tests, while each test gets a fixture
    // object of its own.
    static QTemporaryDir* s_dir;
    static QString s_building;
};

QTemporaryDir* DrawingForms::s_dir = nullptr;
QString DrawingForms::s_building;

TEST_F(DrawingForms, TheBuildingsDxfHasACirclePairAtEachPillarAndEachTypesDimensions) {
    if (!EzdxfPresent()) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QString dxf = path("predio.dxf");
    ProgramRun run = RunProgram({"building", "schedule", s_building, "--format", "dxf", "-o", dxf}, kBrazil);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString found = EzdxfReading(dxf);
    EXPECT_TRUE(found.contains(QStringLiteral("errors 0 []"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("version AC1015 units 6"))) << found.toStdString();
    // The names come sorted by code point, so "0" or a capitalised layer name sorts ahead of these
    // and leaves the five side by side.
    EXPECT_TRUE(found.contains(QStringLiteral("base cotas eixos fuste quadro textos")))
        << found.toStdString();

    // The types' geometry as the JSON schedule gives it, each pillar's place as locacao.csv does.
    run = RunProgram({"building", "schedule", s_building, "--format", "json"});
    // Output that is not JSON gives an empty object here, and the assertion that there are types
    // then stops the test.
    const QJsonObject schedule = QJsonDocument::fromJson(run.out).object();
    QHash<QString, QJsonObject> types;
    for (const QJsonValue& t : schedule["types"].toArray()) {
        types.insert(t["name"].toString(), t.toObject());
        // Formats a length as the drawing shows it, with two decimals and a comma: 1 becomes
        // "1,00".
        const auto metres = [&](const char* key) {
            return QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(t[QLatin1String(key)].toDouble(), 'f', 2);
        };
        for (const char* key : {"Df", "Db", "s", "d"}) {
            const QString text = QStringLiteral("text cotas %1 = %2").arg(QLatin1String(key), metres(key));
            EXPECT_TRUE(found.contains(text)) << text.toStdString() << "\n" << found.toStdString();
        }
    }
    ASSERT_FALSE(types.isEmpty());
    QFile location(Data("locacao.csv"));
    ASSERT_TRUE(location.open(QIODevice::ReadOnly));
    location.readLine();  // the heading
    int pillars = 0;
    for (const QJsonValue& value : schedule["pillars"].toArray()) {
        const QJsonObject pillar = value.toObject();
        // The rows are read in step with the schedule's pillars, so both must have the same order.
        // When the rows run out, the first field is empty and the name check stops the test.
        const QStringList fields = QString::fromUtf8(location.readLine()).trimmed().split(QLatin1Char(';'));
        ASSERT_EQ(fields.value(0), pillar["name"].toString());
        const double x = fields.value(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const double y = fields.value(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const QJsonObject type = types[pillar["type"].toString()];
        // The outer circle belongs to Db and the inner to Df. Both are diameters while the file
        // stores radii, hence the halving: a Db of 2 is looked for as radius 1.
        for (const auto& [layer, key] : {std::pair{"base", "Db"}, std::pair{"fuste", "Df"}}) {
            const QString circle =
                QStringLiteral("circle %1 %2 %3 %4")
                    .arg(QLatin1String(layer), QString::number(x, 'g', 17), QString::number(y, 'g', 17),
                         QString::number(type[QLatin1String(key)].toDouble() / 2, 'g', 17));
            // The newline closes the number, so a radius of 0.5 cannot match the start of 0.55. A
            // count of exactly one also catches a circle drawn twice.
            EXPECT_EQ(found.count(circle + QLatin1Char('\n')), 1) << circle.toStdString() << "\n"
                                                                  << found.toStdString();
        }
        EXPECT_TRUE(found.contains(QStringLiteral("text textos ") + pillar["name"].toString()));
        ++pillars;
    }
    // Without this count a schedule with no pillars would pass the loop above unchecked.
    EXPECT_EQ(pillars, 8);
    // The total rules out stray circles: with three types, for example, 16 on the plan and 6 in
    // the details make 22.
    EXPECT_EQ(found.count(QStringLiteral("circle ")), 8 * 2 + 2 * int(types.size()));  // plan, details
    EXPECT_FALSE(found.contains(QStringLiteral("sem coordenadas")));
}

TEST_F(DrawingForms, TheSvgIsValidXmlWithTheDrawingsTextsAndThePdfGainsItsPage) {
    const QString svg = path("predio.svg");
    ProgramRun run = RunProgram({"building", "schedule", s_building, "--format", "svg", "-o", svg}, kBrazil);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    // The reader also reports its end after an error, so leaving the loop does not prove the file
    // was well formed; the check after it does. Reading an element's text raises an error too if
    // other elements are nested in it.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            texts << xml.readElementText().trimmed();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // These must equal the whole text of an element, while the dimension below is only searched
    // for as a part of one.
    for (const char* text : {"Planta de locação — escala 1:100", "P1", "P8", "Elevação", "Planta",
                             "Quadro de tubulões — Edifício Exemplo", "Concreto total (m³)"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(texts.filter(QStringLiteral("Df = ")).size() >= 1);

    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    // Gives 0 when pdfinfo fails or prints no page count. Two such failures still fail the
    // comparison below, since 0 is not 0 + 1.
    const auto pages = [](const QString& pdf) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt();
    };
    const QString plain = path("quadro.pdf"), drawn = path("quadro-desenho.pdf");
    ASSERT_EQ(RunProgram({"building", "schedule", s_building, "--format", "pdf", "-o", plain}).exitCode, 0);
    run = RunProgram({"building", "schedule", s_building, "--format", "pdf", "--drawings", "-o", drawn});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const int count = pages(drawn);
    EXPECT_EQ(count, pages(plain) + 1);
    QProcess text;
    // First and last page are the same number, so only the final page is extracted, and the dash
    // sends it to standard output.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(count), QStringLiteral("-l"), QString::number(count),
                drawn, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString last = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(last.contains(QStringLiteral("Planta de locação"))) << last.toStdString();
    // Both markers are replaced by the same number: for three pages the footer sought is "Página 3
    // de 3".
    EXPECT_TRUE(last.contains(QStringLiteral("Página %1 de %1").arg(count))) << last.toStdString();
}

TEST_F(DrawingForms, AProjectsCaissonIsDrawnAsDxfAndSvg) {
    const QString dxf = path("terreno.dxf"), svg = path("terreno.svg");
    ProgramRun run = RunProgram({"drawing", Data("terreno.vrd"), "--format", "dxf", "-o", dxf}, kBrazil);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = RunProgram({"drawing", Data("terreno.vrd"), "--format=svg", "-o", svg}, kBrazil);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // "-" reads the project from standard input, as the other forms do.
    const QString piped = path("piped.dxf");
    run = RunShell(
        QStringLiteral("\"$T\" drawing - --format dxf -o '%1' < '%2'").arg(piped, Data("terreno.vrd")));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first file was drawn under the Brazilian locale and this one under C.UTF-8, so equal
    // bytes also show that neither the locale nor the way the project is read alters the drawing.
    EXPECT_EQ(ReadAll(piped), ReadAll(dxf));
    const QByteArray svgBytes = ReadAll(svg);
    for (const char* text :
         {"Tubulão Terreno — escala 1:50", "Df = 1,00", "Db = 2,00", "s = 0,80", "d = 0,20", "L = 6,00"}) {
        EXPECT_TRUE(svgBytes.contains(text)) << text;
    }
    // Only the reading of the DXF is skipped; the SVG and the piped run have been checked by now.
    if (!EzdxfPresent()) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QString found = EzdxfReading(dxf);
    EXPECT_TRUE(found.contains(QStringLiteral("errors 0 []"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("version AC1015 units 6"))) << found.toStdString();
    for (const char* text :
         {"text textos Tubulão Terreno — escala 1:50", "text cotas Df = 1,00", "text cotas Db = 2,00",
          "text cotas s = 0,80", "text cotas d = 0,20", "text cotas L = 6,00"}) {
        EXPECT_TRUE(found.contains(QString::fromUtf8(text))) << text << "\n" << found.toStdString();
    }
    // The plan's two circles on the axis, below the elevation.
    EXPECT_TRUE(found.contains(QRegularExpression(QStringLiteral("circle base 0 -[0-9.]+ 1\n"))));
    // Radius 0.5 is half of Df = 1,00, as the 1 above is half of Db = 2,00. The centre has x = 0
    // and a negative y.
    EXPECT_TRUE(found.contains(QRegularExpression(QStringLiteral("circle fuste 0 -[0-9.]+ 0.5\n"))));
}

TEST_F(DrawingForms, WordsThatAreNoValidUseAreRefusedBeforeAnythingIsWritten) {
    // No test here creates p.obra, so the expected messages depend on the words being checked
    // before the building is opened.
    const struct {
        QStringList words;
        const char* says;
    } cases[] = {
        {{"drawing", Data("terreno.vrd"), "--format", "dwg", "-o", "x.dwg"},
         "--format inválido: dwg (use dxf ou svg)"},
        {{"drawing", Data("terreno.vrd"), "--format", "dxf"}, "o desenho precisa de -o ARQUIVO.dxf"},
        {{"drawing", "--format", "dxf", "-o", "x.dxf"}, "o comando drawing lê um só projeto (.vrd)"},
        {{"drawing", Data("terreno.vrd"), "--tadm", "2", "-o", "x.dxf"},
         "--tadm não vale para o comando drawing"},
        {{"building", "schedule", "p.obra", "--format", "dxf"}, "o quadro em dxf precisa de -o ARQUIVO.dxf"},
        {{"building", "schedule", "p.obra", "--format", "svg", "-o", "-"},
         "o quadro em svg precisa de -o ARQUIVO.svg"},
        {{"building", "schedule", "p.obra", "--format", "dxf", "--drawings", "-o", "x.dxf"},
         "--drawings só vale com --format pdf"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(c.words);
        // Status 2 marks wrong usage, as distinct from the 1 that the tests below expect when
        // writing fails.
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x.dxf")));
}

// Each new output: the building's DXF and SVG and the project's.
QList<QStringList> DrawingOutputs(const QString& building) {
    // The output option is left out because each caller appends its own.
    return {{"building", "schedule", building, "--format", "dxf"},
            {"building", "schedule", building, "--format", "svg"},
            {"drawing", Data("terreno.vrd"), "--format", "dxf"},
            {"drawing", Data("terreno.vrd"), "--format", "svg"}};
}

// Single quotes make the shell take spaces and dollar signs literally. A word must not contain a
// single quote itself, as it would end the quoting.
QString Quoted(const QStringList& words) {
    QStringList quoted;
    for (const QString& word : words) {
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    }
    return quoted.join(QLatin1Char(' '));
}

TEST_F(DrawingForms, AFullDiskFailsWithTheReasonAndKeepsTheOldFile) {
    // A 4 KiB disk of the child's own (a mount namespace, no privilege needed), holding the old file.
    const QString disk = path("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    // A trial run: some systems refuse user or mount namespaces, and then there is no way to make
    // the small disk.
    if (RunShell(QStringLiteral("unshare -rm true")).exitCode != 0) {
        GTEST_SKIP() << "no mount namespace to be had here";
    }
    // Every run mounts a fresh disk that vanishes with its namespace, so nothing carries over from
    // one output to the next.
    for (const QStringList& words : DrawingOutputs(s_building)) {
        // The first word after the inner script becomes $0, the disk's folder, and the rest become
        // "$@", the program's arguments. The old file occupies the disk's single 4 KiB page, so no
        // room is left for new data.
        const ProgramRun run = RunShell(
            QStringLiteral(
                "unshare -rm sh -c 'mount -t tmpfs -o size=4k tmpfs \"$0\" && printf old > \"$0/out\" && "
                "\"$T\" \"$@\" -o \"$0/out\"; echo \"status=$?\"; ls -A \"$0\"; cat \"$0/out\"' '%1' %2")
                .arg(disk, Quoted(words)));
        // The listing includes hidden names, so a leftover temporary file would show beside "out".
        // The last line has no newline because printf wrote none.
        EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("status=1\nout\nold"))
            << words.join(' ').toStdString() << " " << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(ENOSPC))) << run.err.toStdString();
    }
}

TEST_F(DrawingForms, AnUnwritableFolderFailsWithTheReasonAndLeavesNoFile) {
    // Root writes anywhere: the program runs as an unprivileged user then.
    QString prefix;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            GTEST_SKIP() << "setpriv is needed to leave root";
        }
        // The new user is neither owner nor in the group, so only the permissions for others apply
        // to it. The trailing space lets the prefix stand directly before the program; it stays
        // empty when the tests do not run as root.
        prefix = setpriv + QStringLiteral(" --reuid=65534 --regid=65534 --clear-groups ");
    }
    const QString folder = path("fechada");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString old = WriteFile(folder + QStringLiteral("/antigo"), "old");
    // The old file is made read-only as well, so opening it for writing is refused just as
    // creating a file beside it is. It has to be written before the folder is closed.
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(
        folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    for (const QStringList& words : DrawingOutputs(s_building)) {
        // One name is new and one already exists; after either attempt the listing must hold the
        // old file alone.
        for (const QString& name : {QStringLiteral("novo"), QStringLiteral("antigo")}) {
            const ProgramRun run =
                RunShell(QStringLiteral("%1\"$T\" %2 -o '%3/%4'; echo \"status=$?\"; ls -A '%3'")
                             .arg(prefix, Quoted(words), folder, name));
            EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("status=1\nantigo\n"))
                << words.join(' ').toStdString() << " " << run.err.toStdString();
            EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(EACCES))) << run.err.toStdString();
        }
    }
    EXPECT_EQ(ReadAll(old), QByteArray("old"));
    // The folder needs its write permission back, or the temporary directory could not delete the
    // file inside it at the end of the suite. The checks in the loop do not stop the test, so this
    // line is reached even when they fail.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

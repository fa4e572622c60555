// The installed program: `cmake --install` into a temporary DESTDIR gives exactly the desktop
// program's tree under the chosen prefix; the desktop entry, the software-centre description, the
// file type and the manual page pass their own validators; the Debian package carries the same tree
// and the control fields and passes lintian; the installed binary finds its window module under any prefix
// and opens a project named on its command line; a program whose module is missing says so and where.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "document/project/project_fields.h"
#include "document/project/project_file.h"

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kBuildDir = QStringLiteral(TUBULAO_BUILD_DIR);
const QString kSourceDir = QStringLiteral(TUBULAO_SOURCE_DIR);
const QString kAppId = QStringLiteral(TUBULAO_APP_ID);
const QString kVersion = QStringLiteral(TUBULAO_VERSION);
// The program's file types: a project and a building, each with its Portuguese name and its glob.
struct FileType {
    QString mimeType, portugueseName, glob;
};
const FileType kFileTypes[] = {
    {QStringLiteral("application/x-tubulao-project"), QStringLiteral("Projeto de tubulão curto"),
     QStringLiteral("*.vrd")},
    {QStringLiteral("application/x-tubulao-building"), QStringLiteral("Obra de tubulões curtos"),
     QStringLiteral("*.obra")},
};

struct Outcome {
    int exitCode = -1;
    QString out, err;
};

Outcome Execute(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                int timeoutSeconds = 120) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome run;
    if (!process.waitForFinished(timeoutSeconds * 1000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

std::string Show(const Outcome& run) {
    return QStringLiteral("exit %1\n%2\n%3").arg(run.exitCode).arg(run.out, run.err).toStdString();
}

// Every file below `root`, as paths relative to it.
QSet<QString> FilesUnder(const QString& root) {
    QSet<QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.insert(QDir(root).relativeFilePath(it.next()));
    }
    return files;
}

// Debian's name of this machine's library folder below lib/, e.g. x86_64-linux-gnu.
QString Multiarch() {
    static const QString multiarch = [] {
        QProcess process;
        process.start(QStringLiteral("dpkg-architecture"), {QStringLiteral("-qDEB_HOST_MULTIARCH")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }();
    return multiarch;
}

// The tree below the prefix, with the file names the desktop expects; the window module private to the
// program, in the multiarch library folder.
QSet<QString> ExpectedTree() {
    return {QStringLiteral("bin/tubulao"),
            QStringLiteral("lib/%1/tubulao/tubulao-windows.so").arg(Multiarch()),
            QStringLiteral("lib/%1/tubulao/tubulao-study-chart.so").arg(Multiarch()),
            QStringLiteral("share/applications/%1.desktop").arg(kAppId),
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
            QStringLiteral("share/mime/packages/%1.xml").arg(kAppId),
            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
            QStringLiteral("share/man/man1/tubulao.1.gz"),
            QStringLiteral("share/man/pt_BR/man1/tubulao.1.gz"),
            QStringLiteral("share/doc/tubulao/copyright"),
            QStringLiteral("share/doc/tubulao/changelog.gz")};
}

// A project the solver takes, its numbers with a decimal comma; ASCII, so its bytes are Windows-1252.
QByteArray BelledProject() {
    const QStringList lines = {
        QStringLiteral("0,333"),   QStringLiteral("3"),          QStringLiteral("1800"),
        QStringLiteral("1000"),    QStringLiteral("2100000000"), QStringLiteral("770000"),
        QStringLiteral("6000000"), QStringLiteral("1740000"),    QStringLiteral("2500"),
        QStringLiteral("2"),       QStringLiteral("6"),          QStringLiteral("2"),
        QStringLiteral("1"),       QStringLiteral("5000"),       QStringLiteral("2000"),
        QStringLiteral("100000"),  QStringLiteral("0,2"),        QStringLiteral("0,8"),
        QStringLiteral("Empresa"), QStringLiteral("Obra"),       QStringLiteral("T1"),
        QStringLiteral("4"),       QStringLiteral("3")};
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// `cmake --install` of the build tree into `destdir`, under `prefix`.
Outcome Install(const QString& destdir, const QString& prefix) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir);
    return Execute(QStringLiteral("cmake"),
                   {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix}, environment);
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> DesktopKeys(const QString& path) {
    QMap<QString, QString> keys;
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(ReadAll(path)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
        } else if (inEntry && line.contains(QLatin1Char('='))) {
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    return keys;
}

TEST(InstallTree, HonoursPrefixAndDestdir) {
    for (const QString& prefix : {QStringLiteral("/usr"), QStringLiteral("/opt/tubulao")}) {
        QTemporaryDir destdir;
        ASSERT_TRUE(destdir.isValid());
        const Outcome run = Install(destdir.path(), prefix);
        ASSERT_EQ(run.exitCode, 0) << Show(run);

        QSet<QString> expected;
        for (const QString& file : ExpectedTree()) {
            expected.insert(prefix.mid(1) + QLatin1Char('/') + file);
        }
        EXPECT_EQ(FilesUnder(destdir.path()), expected) << prefix.toStdString();

        const QString root = destdir.path() + prefix;
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/bin/tubulao")).isExecutable());
        EXPECT_EQ(ReadAll(root + QStringLiteral("/share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId)),
                  ReadAll(kSourceDir + QStringLiteral("/resources/mainicon.svg")));

        // The installed program finds its window module, which the pdf form runs in, from another folder.
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(WriteFile(work.filePath(QStringLiteral("obra.vrd")), BelledProject()));
        QProcess pdf;
        pdf.setWorkingDirectory(work.path());
        pdf.start(root + QStringLiteral("/bin/tubulao"),
                  {QStringLiteral("pdf"), QStringLiteral("obra.vrd"), QStringLiteral("-o"),
                   QStringLiteral("obra.pdf"), QStringLiteral("--decimal-separator"), QStringLiteral(",")});
        ASSERT_TRUE(pdf.waitForFinished(120000)) << prefix.toStdString();
        EXPECT_EQ(pdf.exitCode(), 0) << prefix.toStdString() << pdf.readAllStandardError().toStdString();
        EXPECT_TRUE(ReadAll(work.filePath(QStringLiteral("obra.pdf"))).startsWith("%PDF"))
            << prefix.toStdString();
    }
}

class InstalledFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(destdir.isValid());
        const Outcome run = Install(destdir.path(), QStringLiteral("/usr"));
        ASSERT_EQ(run.exitCode, 0) << Show(run);
        root = destdir.path() + QStringLiteral("/usr");
    }
    QString path(const QString& file) const { return root + QLatin1Char('/') + file; }
    QString desktopFile() const { return path(QStringLiteral("share/applications/%1.desktop").arg(kAppId)); }
    QString metainfoFile() const {
        return path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    }
    QString mimeFile() const { return path(QStringLiteral("share/mime/packages/%1.xml").arg(kAppId)); }
    // An installed manual page (the English one unless told) as man shows it on an 80-column terminal.
    Outcome manualPage(const QString& page = QStringLiteral("share/man/man1/tubulao.1.gz")) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        return Execute(QStringLiteral("man"),
                       {QStringLiteral("--warnings"), QStringLiteral("-l"), path(page)}, environment);
    }

    QTemporaryDir destdir;
    QString root;
};

TEST_F(InstalledFiles, DesktopEntryIsValidAndOpensProjects) {
    const Outcome validate = Execute(QStringLiteral("desktop-file-validate"), {desktopFile()});
    EXPECT_EQ(validate.exitCode, 0) << Show(validate);
    EXPECT_TRUE(validate.out.isEmpty() && validate.err.isEmpty()) << Show(validate);

    const QMap<QString, QString> keys = DesktopKeys(desktopFile());
    EXPECT_EQ(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("Tubulão Curto"));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("tubulao %f"));
    EXPECT_EQ(keys.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    EXPECT_EQ(keys.value(QStringLiteral("Icon")), kAppId);
    for (const FileType& type : kFileTypes) {
        EXPECT_TRUE(keys.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(type.mimeType))
            << type.mimeType.toStdString();
    }
    const QStringList categories = keys.value(QStringLiteral("Categories")).split(QLatin1Char(';'));
    EXPECT_TRUE(categories.contains(QStringLiteral("Science")) &&
                categories.contains(QStringLiteral("Engineering")));
    // English as the untranslated default, Portuguese for Portuguese desktops.
    for (const char* key : {"GenericName", "Comment"}) {
        const QString english = keys.value(QString::fromLatin1(key));
        const QString portuguese = keys.value(QString::fromLatin1(key) + QStringLiteral("[pt_BR]"));
        EXPECT_FALSE(english.isEmpty()) << key;
        EXPECT_FALSE(portuguese.isEmpty()) << key;
        EXPECT_NE(english, portuguese) << key;
    }
    EXPECT_TRUE(keys.value(QStringLiteral("GenericName[pt_BR]")).contains(QStringLiteral("Tubulão")));
}

TEST_F(InstalledFiles, MetainfoIsValidAndLaunchesTheDesktopEntry) {
    const Outcome validate =
        Execute(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                 QStringLiteral("--no-color"), metainfoFile()});
    EXPECT_EQ(validate.exitCode, 0) << Show(validate);

    const auto xpath = [&](const QString& expression) {
        const Outcome run =
            Execute(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, metainfoFile()});
        EXPECT_EQ(run.exitCode, 0) << expression.toStdString() << Show(run);
        return run.out.trimmed();
    };
    EXPECT_EQ(xpath(QStringLiteral("string(/component/id)")), kAppId);
    EXPECT_EQ(xpath(QStringLiteral("string(/component/launchable[@type='desktop-id'])")),
              QFileInfo(desktopFile()).fileName());
    EXPECT_EQ(xpath(QStringLiteral("string(/component/project_license)")),
              QStringLiteral("GPL-3.0-or-later"));
    for (const FileType& type : kFileTypes) {
        EXPECT_EQ(
            xpath(QStringLiteral("string(/component/provides/mediatype[text()='%1'])").arg(type.mimeType)),
            type.mimeType);
    }
    EXPECT_FALSE(xpath(QStringLiteral("string(/component/summary[not(@xml:lang)])")).isEmpty());
    EXPECT_FALSE(xpath(QStringLiteral("string(/component/description/p[1])")).isEmpty());
    EXPECT_TRUE(xpath(QStringLiteral("string(/component/screenshots/screenshot[@type='default']/image)"))
                    .startsWith(QStringLiteral("https://")));
}

TEST_F(InstalledFiles, MimeTypesNameProjectsAndBuildingsInPortuguese) {
    const Outcome wellFormed = Execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), mimeFile()});
    EXPECT_EQ(wellFormed.exitCode, 0) << Show(wellFormed);
    for (const FileType& type : kFileTypes) {
        const Outcome comment = Execute(
            QStringLiteral("xmllint"),
            {QStringLiteral("--xpath"),
             QStringLiteral("string(//*[local-name()='mime-type'][@type='%1']/*[local-name()='comment'][@"
                            "xml:lang='pt_BR'])")
                 .arg(type.mimeType),
             mimeFile()});
        EXPECT_EQ(comment.out.trimmed(), type.portugueseName) << Show(comment);
    }

    // The database the desktop builds from the installed file maps *.vrd and *.obra to their types.
    const Outcome update = Execute(QStringLiteral("update-mime-database"),
                                   {QStringLiteral("-V"), path(QStringLiteral("share/mime"))});
    EXPECT_EQ(update.exitCode, 0) << Show(update);
    EXPECT_FALSE(update.err.contains(QStringLiteral("rror")) || update.err.contains(QStringLiteral("arning")))
        << Show(update);
    const QString globs = QString::fromUtf8(ReadAll(path(QStringLiteral("share/mime/globs2"))));
    for (const FileType& type : kFileTypes) {
        EXPECT_TRUE(globs.contains(QStringLiteral(":%1:%2").arg(type.mimeType, type.glob)))
            << globs.toStdString();
    }
}

// The installed manual pages: each with the words only its own language has and the line that introduces
// its example project.
struct InstalledManualPage {
    const char* file;
    std::vector<const char*> ownWords;
    const char* exampleIntroduction;
};
const InstalledManualPage kManualPages[] = {
    {"share/man/man1/tubulao.1.gz",
     {"EXIT STATUS", "3 The program is incomplete", "FILES", "The building window"},
     ".*comma as decimal separator:$"},
    {"share/man/pt_BR/man1/tubulao.1.gz",
     {"STATUS DE SAÍDA", "3 O programa está incompleto", "ARQUIVOS", "A janela da obra"},
     ".*vírgula como separador decimal:$"},
};

TEST_F(InstalledFiles, ManualPageRendersCleanlyWithTheCommandForms) {
    for (const InstalledManualPage& page : kManualPages) {
        const Outcome man = manualPage(QString::fromUtf8(page.file));
        EXPECT_EQ(man.exitCode, 0) << page.file << Show(man);
        EXPECT_TRUE(man.err.isEmpty()) << page.file << Show(man);
        // man puts its own hyphenation and spacing into the text; compare words only.
        const QString text = man.out.simplified();
        for (const char* word : page.ownWords) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << page.file << ": " << word;
        }
        for (const char* form :
             {"tubulao [FILE.vrd]",
              "tubulao report FILE.vrd [-o OUT.txt]",
              "tubulao export FILE.vrd ...",
              "[--format csv|json]",
              "tubulao pdf FILE.vrd -o OUT.pdf [--no-diagrams] [--figure]",
              "tubulao study FILE.vrd --vary L|Df|Db[=FROM:TO:STEP] [--min-safety X] [--max-displacement MM] "
              "[--price P] [--keep-angle|--fixed-s] [--checks LIST] [--format csv|json] [-o OUT]",
              "--sections N",
              "--tadm X",
              "--decimal-separator ,|.",
              "--case NAME|N",
              "--keep-angle",
              "--fixed-s",
              "--checks LIST",
              "geometric",
              "failing_checks",
              "--help",
              "--version",
              "tubulao study obra.vrd",
              "Windows-1252",
              "CR LF",
              "Tubulão Curto"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(form))) << page.file << ": " << form;
        }
        for (const char* loadCases :
             {"tubulao cases import LOADS.csv --into FILE.vrd", "[--skip-bad-rows]", "[casos de carga]"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(loadCases))) << page.file << ": " << loadCases;
        }
        // The building window, by the texts it shows.
        for (const char* shown :
             {"Obra — predio.obra", "Nova obra...", "Importar cargas…", "Uniformizar…", "P12 — 12 de 60",
              "Cancelar", "P12 — predio.obra", "Devolver o pilar P12 à obra?..."}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << page.file << ": " << shown;
        }
        // The drawing's forms.
        for (const char* drawing :
             {"tubulao drawing FILE.vrd --format dxf|svg -o OUT", "[--format csv|json|pdf|dxf|svg]",
              "[--drawings]", "AC1015", "tubulao building schedule predio.obra --format dxf -o predio.dxf"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(drawing))) << page.file << ": " << drawing;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("tubulao ") + kVersion)) << page.file;
    }
}

// `man tubulao` shows a Brazilian user the Portuguese page, and anyone else the English one.
TEST_F(InstalledFiles, ManShowsThePageOfTheUsersLanguage) {
    const struct {
        const char* lang;
        const char* firstHeading;
    } cases[] = {{"pt_BR.UTF-8", "NOME"}, {"C.UTF-8", "NAME"}, {"de_DE.UTF-8", "NAME"}};
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        environment.insert(QStringLiteral("MANPATH"), path(QStringLiteral("share/man")));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        const Outcome man = Execute(QStringLiteral("man"), {QStringLiteral("tubulao")}, environment);
        EXPECT_EQ(man.exitCode, 0) << c.lang << Show(man);
        const QStringList lines = man.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(lines.value(1), QString::fromLatin1(c.firstHeading)) << c.lang << Show(man);
    }
}

// The symbol of each line's field as a project file names it (EditKa: Ka), for the lines whose
// documentation names the field by its symbol.
QMap<int, QString> FieldSymbols() {
    QMap<int, QString> symbols;
    for (int line = 1; line <= kProjectFieldCount; ++line) {
        if (line <= 18 || line == 23) {
            symbols.insert(line, QString::fromLatin1(kProjectFieldNames[std::size_t(line - 1)]).mid(4));
        }
    }
    return symbols;
}

// Runs the built program's report on a project written from documented example lines, as a script would
// write it: Windows-1252, CR LF, decimal commas.
void ExpectExampleProjectReads(const QStringList& lines, const char* where) {
    ASSERT_EQ(lines.size(), kProjectFieldCount) << where << lines.join('|').toStdString();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString file = work.filePath(QStringLiteral("exemplo.vrd"));
    ASSERT_TRUE(WriteFile(file, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()));
    const Outcome report =
        Execute(QStringLiteral(TUBULAO_BINARY),
                {QStringLiteral("report"), file, QStringLiteral("--decimal-separator"), QStringLiteral(",")});
    EXPECT_EQ(report.exitCode, 0) << where << Show(report);
    EXPECT_TRUE(report.out.contains(lines[kWorkLine])) << where << Show(report);
}

// Scripts write projects from the manual page and the guide: both give the lines in the order the
// program reads them, and their example files read.
TEST_F(InstalledFiles, ManualPageAndGuideGiveTheProjectFileAsTheProgramReadsIt) {
    QMap<int, QString> listed;
    for (const InstalledManualPage& page : kManualPages) {
        const QStringList man = manualPage(QString::fromUtf8(page.file)).out.split(QLatin1Char('\n'));
        listed.clear();
        const QRegularExpression manLine(QStringLiteral("^\\s*(\\d{1,2})  (\\S+)\\s"));
        for (const QString& line : man) {
            const QRegularExpressionMatch match = manLine.match(line);
            if (match.hasMatch() && FieldSymbols().contains(match.captured(1).toInt())) {
                listed.insert(match.captured(1).toInt(), match.captured(2));
            }
        }
        EXPECT_EQ(listed, FieldSymbols()) << page.file;
        const qsizetype example =
            man.indexOf(QRegularExpression(QString::fromUtf8(page.exampleIntroduction)));
        ASSERT_GE(example, 0) << page.file;
        QStringList manExample;
        for (qsizetype i = example + 1; i < man.size() && manExample.size() < kProjectFieldCount; ++i) {
            if (!man[i].trimmed().isEmpty()) {
                manExample.append(man[i].trimmed());
            }
        }
        ExpectExampleProjectReads(manExample, page.file);
    }

    const QString guide =
        QString::fromUtf8(ReadAll(kSourceDir + QStringLiteral("/resources/help/guia.html")));
    listed.clear();
    const QRegularExpression guideLine(QStringLiteral("<tr><td>(\\d+)</td><td>([^<]+)</td>"));
    for (auto match = guideLine.globalMatch(guide); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (FieldSymbols().contains(m.captured(1).toInt())) {
            listed.insert(m.captured(1).toInt(), m.captured(2));
        }
    }
    EXPECT_EQ(listed, FieldSymbols()) << "guide";
    const QRegularExpressionMatch pre =
        QRegularExpression(QStringLiteral("<pre id=\"exemplo-projeto\">\n(.*?)</pre>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(guide);
    ASSERT_TRUE(pre.hasMatch());
    ExpectExampleProjectReads(pre.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts), "guide");
}

// The Debian package, made once for the tests that read it.
class DebianPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out = new QTemporaryDir;
        const Outcome cpack =
            Execute(QStringLiteral("cpack"),
                    {QStringLiteral("--config"), kBuildDir + QStringLiteral("/CPackConfig.cmake"),
                     QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out->path()},
                    QProcessEnvironment::systemEnvironment(), 300);
        packing = Show(cpack);
        const QStringList debs = QDir(out->path()).entryList({QStringLiteral("tubulao_*.deb")}, QDir::Files);
        if (cpack.exitCode == 0 && debs.size() == 1) {
            deb = out->filePath(debs.first());
        }
    }
    static void TearDownTestSuite() {
        delete out;
        out = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(deb.isEmpty()) << packing; }

    static inline QTemporaryDir* out = nullptr;
    static inline QString deb;
    static inline std::string packing;
};

// The package carries the installed tree under /usr and the fields a Debian archive reads.
TEST_F(DebianPackage, ControlFieldsAndContents) {
    EXPECT_TRUE(QFileInfo(deb).fileName().startsWith(QStringLiteral("tubulao_%1_").arg(kVersion)))
        << deb.toStdString();

    const auto field = [&](const char* name) {
        const Outcome run =
            Execute(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QString::fromLatin1(name)});
        EXPECT_EQ(run.exitCode, 0) << name << Show(run);
        return run.out.trimmed();
    };
    EXPECT_EQ(field("Package"), QStringLiteral("tubulao"));
    EXPECT_EQ(field("Version"), kVersion);
    EXPECT_EQ(field("Section"), QStringLiteral("science"));
    EXPECT_TRUE(field("Maintainer").contains(QRegularExpression(QStringLiteral("^.+ <[^@ ]+@[^@ ]+>$"))))
        << field("Maintainer").toStdString();
    const QString description = field("Description");
    EXPECT_TRUE(description.startsWith(QStringLiteral("analysis of a short rigid caisson")));
    EXPECT_TRUE(description.contains(QStringLiteral("\n Tubulão Curto analyses")))
        << description.toStdString();

    // Libraries from dpkg-shlibdeps, and what the program loads or shows without linking it.
    QStringList depends;
    for (const QString& part : field("Depends").split(QLatin1Char(','))) {
        depends.append(part.trimmed().section(QLatin1Char(' '), 0, 0));
    }
    for (const char* package : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6",
                                "fonts-liberation2", "fonts-comic-neue", "fonts-dejavu-core",
                                "qt6-translations-l10n", "libqt6svg6", "libxlsxwriter4", "libqt6charts6"}) {
        EXPECT_TRUE(depends.contains(QString::fromLatin1(package))) << package << "\n"
                                                                    << depends.join(' ').toStdString();
    }

    const Outcome contents = Execute(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    ASSERT_EQ(contents.exitCode, 0) << Show(contents);
    QSet<QString> files;
    for (const QString& line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('-'))) {  // regular files, not folders
            files.insert(line.section(QStringLiteral("./usr/"), 1));
        }
    }
    EXPECT_EQ(files, ExpectedTree());
}

// Debian's own checker finds no error and no warning in the package.
TEST_F(DebianPackage, LintianFindsNoErrorOrWarning) {
    const Outcome lintian = Execute(QStringLiteral("lintian"),
                                    {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                     QStringLiteral("--no-tag-display-limit"), deb},
                                    QProcessEnvironment::systemEnvironment(), 300);
    EXPECT_EQ(lintian.exitCode, 0) << Show(lintian);
    for (const QString& line : lintian.out.split(QLatin1Char('\n'))) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("E:")) || line.startsWith(QStringLiteral("W:")))
            << line.toStdString();
    }
}

// The changelog's newest entry is the version being packed, so a new version needs its entry.
TEST(DebianChangelog, NewestEntryIsTheProjectVersion) {
    const Outcome version =
        Execute(QStringLiteral("dpkg-parsechangelog"),
                {QStringLiteral("-l"), kSourceDir + QStringLiteral("/packaging/changelog"),
                 QStringLiteral("-S"), QStringLiteral("Version")});
    EXPECT_EQ(version.exitCode, 0) << Show(version);
    EXPECT_EQ(version.out.trimmed(), kVersion) << Show(version);
}

// The desktop entry runs `tubulao FILE`: the installed program opens it as "Abrir..." does, which its
// main window's title shows. Runs the program on a virtual display and accepts the start-up warning.
TEST_F(InstalledFiles, InstalledProgramOpensTheProjectGivenAsArgument) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString project = work.filePath(QStringLiteral("ponte sul.vrd"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("0,333\r\n3\r\n1800\r\n").append(QByteArray("\r\n").repeated(20)));
    }
    const Outcome run =
        Execute(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
                 kSourceDir + QStringLiteral("/tests/packaging/open_on_display.sh"),
                 path(QStringLiteral("bin/tubulao")), project, project},
                QProcessEnvironment::systemEnvironment(), 180);
    EXPECT_EQ(run.exitCode, 0) << Show(run);
    EXPECT_EQ(run.out.trimmed(), QStringLiteral("TUBULÃO CURTO - ") + project) << Show(run);
}

// A copy of the built program alone in a folder of its own: its window module is not where the program
// looks for it, though copies of it lie in the current folder and beside the program, which must never
// be taken.
class MissingWindowModule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString bin = folder.filePath(QStringLiteral("bin"));
        program = bin + QStringLiteral("/tubulao");
        work = folder.filePath(QStringLiteral("work"));
        tools = folder.filePath(QStringLiteral("tools"));
        ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(work) && QDir().mkpath(tools));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TUBULAO_BINARY), program));
        for (const QString& decoy : {bin, work}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TUBULAO_WINDOW_MODULE),
                                    decoy + QStringLiteral("/tubulao-windows.so")));
        }
        ASSERT_TRUE(WriteFile(work + QStringLiteral("/obra.vrd"), BelledProject()));
    }

    // Runs the copy in the work folder with only `tools` on PATH and the given display variables.
    Outcome run(const QStringList& arguments, const QStringList& display = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        for (const QString& variable : display) {
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        }
        environment.insert(QStringLiteral("PATH"), tools);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work);
        process.start(program, arguments);
        Outcome outcome;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            outcome.err = QStringLiteral("did not finish");
            return outcome;
        }
        outcome.exitCode = process.exitCode();
        outcome.out = QString::fromUtf8(process.readAllStandardOutput());
        outcome.err = QString::fromUtf8(process.readAllStandardError());
        return outcome;
    }

    // A stand-in for a notifier or a message box: records its name and arguments, one a line, in the
    // log, complains on standard error as xmessage does, and exits with `status`.
    void addTool(const QString& name, int status) const {
        const QString path = tools + QLatin1Char('/') + name;
        ASSERT_TRUE(WriteFile(
            path, QStringLiteral("#!/bin/sh\n"
                                 "{ printf 'CALL %s\\n' \"${0##*/}\"; printf '%s\\n' \"$@\"; } >> '%1'\n"
                                 "echo 'Warning: Missing charsets' >&2\n"
                                 "exit %2\n")
                      .arg(log())
                      .arg(status)
                      .toUtf8()));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString log() const { return folder.filePath(QStringLiteral("calls.log")); }

    // The calls in the log, each its tool's name then its arguments; waits for `count` of them, since the
    // message boxes run on after the program.
    QList<QStringList> calls(qsizetype count) const {
        QList<QStringList> found;
        for (int attempt = 0; attempt < 200; ++attempt) {
            found.clear();
            QFile file(log());
            if (file.open(QIODevice::ReadOnly)) {
                for (const QString& line :
                     QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    if (line.startsWith(QStringLiteral("CALL "))) {
                        found.append({line.mid(5)});
                    } else if (!found.isEmpty()) {
                        found.last().append(line);
                    }
                }
            }
            if (found.size() >= count) {
                break;
            }
            QThread::msleep(100);
        }
        return found;
    }

    QTemporaryDir folder;
    QString program, work, tools;
};

// Whatever it was asked for, the program says in one line that it is incomplete, and where it looked,
// and exits with the status of its own.
TEST_F(MissingWindowModule, ExitsWithItsOwnStatusAndOneLine) {
    const QString sought = QStringLiteral("%1/lib/%2/tubulao/tubulao-windows.so")
                               .arg(QFileInfo(program).path() + QStringLiteral("/.."), Multiarch());
    for (const QStringList& arguments : {QStringList(), QStringList{QStringLiteral("obra.vrd")},
                                         QStringList{QStringLiteral("pdf"), QStringLiteral("obra.vrd"),
                                                     QStringLiteral("-o"), QStringLiteral("obra.pdf")}}) {
        const Outcome outcome = run(arguments);
        const std::string which = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(outcome.exitCode, 3) << which << Show(outcome);
        EXPECT_TRUE(outcome.out.isEmpty()) << which << Show(outcome);
        EXPECT_TRUE(
            outcome.err.startsWith(QStringLiteral("tubulao: o programa está incompleto, reinstale-o: ")))
            << which << Show(outcome);
        EXPECT_TRUE(outcome.err.contains(sought)) << which << Show(outcome);
        EXPECT_EQ(outcome.err.indexOf(QLatin1Char('\n')), outcome.err.size() - 1) << which << Show(outcome);
    }
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/obra.pdf")));
}

// On a desktop the reason is shown where the user is: a notification, or a message box when no
// notification service answers; nothing without a display.
TEST_F(MissingWindowModule, ShowsTheReasonOnADesktop) {
    const QString title = QStringLiteral("Tubulão Curto");
    const QString text = QStringLiteral(
        "O programa está incompleto: falta o módulo das janelas (tubulao-windows.so). Reinstale o Tubulão "
        "Curto.");
    const QMap<QString, QStringList> arguments = {
        {QStringLiteral("notify-send"),
         {QStringLiteral("--app-name=Tubulão Curto"), QStringLiteral("--urgency=critical"),
          QStringLiteral("--icon=dialog-error"), title, text}},
        {QStringLiteral("zenity"),
         {QStringLiteral("--error"), QStringLiteral("--no-markup"), QStringLiteral("--title=") + title,
          QStringLiteral("--text=") + text}},
        {QStringLiteral("xmessage"),
         {QStringLiteral("-center"), QStringLiteral("-xrm"), QStringLiteral("*international: true"),
          QStringLiteral("-title"), title, text}},
    };
    const struct {
        const char* name;
        QStringList display;
        QMap<QString, int> tools;  // name, exit status
        QStringList expected;      // the tools called, in order
    } cases[] = {
        {"no display", {}, {{QStringLiteral("notify-send"), 0}}, {}},
        {"X with a notification service",
         {QStringLiteral("DISPLAY=:71")},
         {{QStringLiteral("notify-send"), 0}, {QStringLiteral("zenity"), 0}, {QStringLiteral("xmessage"), 0}},
         {QStringLiteral("notify-send")}},
        {"Wayland without a notification service",
         {QStringLiteral("WAYLAND_DISPLAY=wayland-71")},
         {{QStringLiteral("notify-send"), 1}, {QStringLiteral("zenity"), 0}, {QStringLiteral("xmessage"), 0}},
         {QStringLiteral("notify-send"), QStringLiteral("zenity")}},
        {"X with xmessage alone",
         {QStringLiteral("DISPLAY=:71")},
         {{QStringLiteral("xmessage"), 0}},
         {QStringLiteral("xmessage")}},
    };
    for (const auto& c : cases) {
        QDir(tools).removeRecursively();
        QDir().mkpath(tools);
        QFile::remove(log());
        for (auto tool = c.tools.cbegin(); tool != c.tools.cend(); ++tool) {
            addTool(tool.key(), tool.value());
        }
        const Outcome outcome = run({QStringLiteral("obra.vrd")}, c.display);
        EXPECT_EQ(outcome.exitCode, 3) << c.name << Show(outcome);
        EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1) << c.name << Show(outcome);
        const QList<QStringList> called = calls(c.expected.size());
        ASSERT_EQ(called.size(), c.expected.size()) << c.name;
        for (qsizetype i = 0; i < called.size(); ++i) {
            EXPECT_EQ(called[i].first(), c.expected[i]) << c.name;
            EXPECT_EQ(called[i].mid(1), arguments.value(c.expected[i])) << c.name;
        }
    }
}

}  // namespace

// The installed program: `cmake --install` into a temporary DESTDIR gives exactly the desktop
// program's tree under the chosen prefix; the desktop entry, the software-centre description, the
// file type and the manual page pass their own validators; the Debian package carries the same tree
// and the control fields; the installed binary opens a project named on its command line.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kBuildDir = QStringLiteral(TUBULAO_BUILD_DIR);
const QString kSourceDir = QStringLiteral(TUBULAO_SOURCE_DIR);
const QString kAppId = QStringLiteral(TUBULAO_APP_ID);
const QString kVersion = QStringLiteral(TUBULAO_VERSION);
const QString kMimeType = QStringLiteral("application/x-tubulao-project");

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

// The tree below the prefix, with the file names the desktop expects.
QSet<QString> ExpectedTree() {
    return {QStringLiteral("bin/tubulao"), QStringLiteral("bin/tubulao-windows.so"),
            QStringLiteral("share/applications/%1.desktop").arg(kAppId),
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
            QStringLiteral("share/mime/packages/%1.xml").arg(kAppId),
            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
            QStringLiteral("share/man/man1/tubulao.1.gz"),
            QStringLiteral("share/doc/tubulao/copyright")};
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
    EXPECT_TRUE(keys.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(kMimeType));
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
    EXPECT_EQ(xpath(QStringLiteral("string(/component/provides/mediatype)")), kMimeType);
    EXPECT_FALSE(xpath(QStringLiteral("string(/component/summary[not(@xml:lang)])")).isEmpty());
    EXPECT_FALSE(xpath(QStringLiteral("string(/component/description/p[1])")).isEmpty());
    EXPECT_TRUE(xpath(QStringLiteral("string(/component/screenshots/screenshot[@type='default']/image)"))
                    .startsWith(QStringLiteral("https://")));
}

TEST_F(InstalledFiles, MimeTypeNamesVrdFilesInPortuguese) {
    const Outcome wellFormed = Execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), mimeFile()});
    EXPECT_EQ(wellFormed.exitCode, 0) << Show(wellFormed);
    const Outcome comment = Execute(
        QStringLiteral("xmllint"),
        {QStringLiteral("--xpath"),
         QStringLiteral(
             "string(//*[local-name()='mime-type'][@type='%1']/*[local-name()='comment'][@xml:lang='pt_BR'])")
             .arg(kMimeType),
         mimeFile()});
    EXPECT_EQ(comment.out.trimmed(), QStringLiteral("Projeto de tubulão curto")) << Show(comment);

    // The database the desktop builds from the installed file maps *.vrd to the type.
    const Outcome update = Execute(QStringLiteral("update-mime-database"),
                                   {QStringLiteral("-V"), path(QStringLiteral("share/mime"))});
    EXPECT_EQ(update.exitCode, 0) << Show(update);
    EXPECT_FALSE(update.err.contains(QStringLiteral("rror")) || update.err.contains(QStringLiteral("arning")))
        << Show(update);
    const QString globs = QString::fromUtf8(ReadAll(path(QStringLiteral("share/mime/globs2"))));
    EXPECT_TRUE(globs.contains(QStringLiteral(":%1:*.vrd").arg(kMimeType))) << globs.toStdString();
}

TEST_F(InstalledFiles, ManualPageRendersCleanlyWithTheCommandForms) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    const Outcome man = Execute(QStringLiteral("man"),
                                {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                 path(QStringLiteral("share/man/man1/tubulao.1.gz"))},
                                environment);
    EXPECT_EQ(man.exitCode, 0) << Show(man);
    EXPECT_TRUE(man.err.isEmpty()) << Show(man);
    // man puts its own hyphenation and spacing into the text; compare words only.
    const QString text = man.out.simplified();
    for (const char* form :
         {"tubulao [FILE.vrd]", "tubulao report FILE.vrd [-o OUT.txt]", "tubulao export FILE.vrd ...",
          "[--format csv|json]", "tubulao pdf FILE.vrd -o OUT.pdf [--no-diagrams] [--figure]", "--sections N",
          "--tadm X", "--decimal-separator ,|.", "--help", "--version", "EXIT STATUS", "Tubulão Curto"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(form))) << form;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("tubulao ") + kVersion));
}

// The package carries the installed tree under /usr and the fields a Debian archive reads.
TEST(DebianPackage, ControlFieldsAndContents) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const Outcome cpack =
        Execute(QStringLiteral("cpack"),
                {QStringLiteral("--config"), kBuildDir + QStringLiteral("/CPackConfig.cmake"),
                 QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path()},
                QProcessEnvironment::systemEnvironment(), 300);
    ASSERT_EQ(cpack.exitCode, 0) << Show(cpack);
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("tubulao_*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << Show(cpack);
    const QString deb = out.filePath(debs.first());
    EXPECT_TRUE(debs.first().startsWith(QStringLiteral("tubulao_%1_").arg(kVersion)))
        << debs.first().toStdString();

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
    for (const char* package :
         {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "fonts-liberation2",
          "fonts-comic-neue", "fonts-dejavu-core", "qt6-translations-l10n", "libqt6svg6"}) {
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

}  // namespace

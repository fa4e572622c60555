// What the command forms write, and where: a full disk fails the form and leaves no file, a device
// stays a device, an output never replaces an input, standard input and output work like any file,
// unknown words are usage errors, and the texts a script reads are the truth (no formula in a CSV field,
// no digit that was never typed, one line per message, the system's reason in the user's language).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "document/messages.h"
#include "support/program_run.h"

namespace {

// Ka Kp Pn Ps E Nh Kn Kh Pv Ys L Db Df H M N d s, the identification, the section count, Tadm.
const QStringList kProject = {"0,333", "3",   "1800",    "1000", "2100000000", "770000", "6000000", "1740000",
                              "2500",  "2",   "6",       "2",    "1",          "5000",   "2000",    "100000",
                              "0,2",   "0,8", "Empresa", "Obra", "T1",         "4",      "3"};

QByteArray ProjectBytes(const QStringList& lines = kProject) {
    return CrLfLines(lines);
}

// The system's words for an error in the locale the program runs in, as the program must give them.
QString Reason(int error, const char* locale = "C.UTF-8") {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale);
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    std::setlocale(LC_ALL, saved.c_str());
    return text;
}

// A shell line run with the program's path in $T, no display, the locale given.
ProgramRun RunShell(const QString& line, const QString& locale = QStringLiteral("C.UTF-8")) {
    return RunWithoutDisplay(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line}, locale);
}

bool IsCharacterDevice(const char* path) {
    struct stat status {};
    return ::lstat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

class CommandOutputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_project = path(QStringLiteral("P1.vrd"));
        QFile file(m_project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ProjectBytes());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) { return WriteFile(path(name), bytes); }

    QTemporaryDir m_dir;
    QString m_project;
};

// Every form, each with options that make its output larger than the tiny disk below.
struct FormCase {
    const char* name;
    QStringList words;  // before "-o OUTPUT"
};
QList<FormCase> Forms(const QString& project) {
    return {
        {"report", {QStringLiteral("report"), project, QStringLiteral("--sections"), QStringLiteral("400")}},
        {"export",
         {QStringLiteral("export"), project, project, QStringLiteral("--format"), QStringLiteral("json"),
          QStringLiteral("--sections"), QStringLiteral("400")}},
        {"study", {QStringLiteral("study"), project, QStringLiteral("--vary"), QStringLiteral("L=3:9:0,05")}},
        {"pdf", {QStringLiteral("pdf"), project}},
    };
}

QString Quoted(const QStringList& words) {
    QStringList quoted;
    for (const QString& word : words) {
        quoted.append(QLatin1Char('\'') + word + QLatin1Char('\''));
    }
    return quoted.join(QLatin1Char(' '));
}

TEST_F(CommandOutputsTest, AFullDiskFailsEveryFormWithTheReasonAndKeepsTheOldFile) {
    // A 16 KiB disk of the child's own (a mount namespace of its own, so no privilege is needed and
    // nothing outside sees it), already holding the output's old version.
    const QString disk = path(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    if (RunShell(QStringLiteral("unshare -rm true")).exitCode != 0) {
        GTEST_SKIP() << "no mount namespace to be had here";
    }
    for (const FormCase& form : Forms(m_project)) {
        const QString line =
            QStringLiteral(
                "unshare -rm sh -c 'mount -t tmpfs -o size=16k tmpfs \"$0\" && printf old > \"$0/out\" && "
                "\"$T\" \"$@\" -o \"$0/out\"; echo \"status=$?\"; ls -A \"$0\"; cat \"$0/out\"' '%1' %2")
                .arg(disk, Quoted(form.words));
        const ProgramRun run = RunShell(line);
        const QString out = QString::fromUtf8(run.out);
        EXPECT_EQ(out, QStringLiteral("status=1\nout\nold")) << form.name << " " << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(ENOSPC)))
            << form.name << " " << run.err.toStdString();
    }
}

TEST_F(CommandOutputsTest, ADeviceGivenAsOutputIsWrittenAndStaysTheDevice) {
    for (const FormCase& form : Forms(m_project)) {
        ProgramRun run =
            RunProgram(form.words + QStringList{QStringLiteral("-o"), QStringLiteral("/dev/full")});
        EXPECT_EQ(run.exitCode, 1) << form.name;
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(ENOSPC)))
            << form.name << run.err.toStdString();
        EXPECT_TRUE(IsCharacterDevice("/dev/full")) << form.name;
        run = RunProgram(form.words + QStringList{QStringLiteral("-o"), QStringLiteral("/dev/null")});
        EXPECT_EQ(run.exitCode, 0) << form.name << run.err.toStdString();
        EXPECT_TRUE(IsCharacterDevice("/dev/null")) << form.name;
    }
}

TEST_F(CommandOutputsTest, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsWritten) {
    const QString other = write(QStringLiteral("P2.vrd"), ProjectBytes());
    const QString link = path(QStringLiteral("link.vrd"));
    ASSERT_TRUE(QFile::link(m_project, link));
    const QList<QStringList> cases = {
        {QStringLiteral("export"), QStringLiteral("-o"), m_project, other, m_project},  // "-o *.vrd"
        {QStringLiteral("report"), m_project, QStringLiteral("-o"), m_project},
        {QStringLiteral("pdf"), m_project, QStringLiteral("-o"), link},  // the same file through a link
        {QStringLiteral("study"), link, QStringLiteral("--vary"), QStringLiteral("L"), QStringLiteral("-o"),
         m_project},
    };
    for (const QStringList& words : cases) {
        const ProgramRun run = RunProgram(words);
        EXPECT_EQ(run.exitCode, 2) << words.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains("tubulao --help")) << run.err.toStdString();
        EXPECT_EQ(ReadAll(m_project), ProjectBytes()) << words.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(CommandOutputsTest, UnknownWordsAreUsageErrorsWithOrWithoutADisplay) {
    for (const QStringList& words :
         QList<QStringList>{{QStringLiteral("exprot"), m_project},
                            {QStringLiteral("--verison")},
                            {QStringLiteral("-x")},
                            {QStringLiteral("notes.txt")},
                            {m_project, QStringLiteral("--bogus")},
                            {QStringLiteral("report"), m_project, QStringLiteral("--bogus")}}) {
        const ProgramRun run = RunProgram(words);
        EXPECT_EQ(run.exitCode, 2) << words.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith("tubulao: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("tubulao --help")) << run.err.toStdString();
    }
}

TEST_F(CommandOutputsTest, StandardInputAndOutputWorkLikeFiles) {
    const QByteArray report = RunProgram({QStringLiteral("report"), m_project}).out;
    ASSERT_FALSE(report.isEmpty());
    const QString project = m_project;
    const QString appended = path(QStringLiteral("appended.txt"));
    write(QStringLiteral("appended.txt"), "before\n");
    const struct {
        const char* name;
        QString line;
        QByteArray out;
    } cases[] = {
        {"- in", QStringLiteral("\"$T\" report - < '%1'").arg(project), report},
        {"-o -", QStringLiteral("\"$T\" report '%1' -o -").arg(project), report},
        {"a pipe", QStringLiteral("\"$T\" report '%1' | cat").arg(project), report},
        {"/dev/stdout", QStringLiteral("\"$T\" report '%1' -o /dev/stdout | cat").arg(project), report},
        {">> appends",
         QStringLiteral("\"$T\" report '%1' -o /dev/stdout >> '%2'; cat '%2'").arg(project, appended),
         "before\n" + report},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunShell(c.line);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << c.name;
    }
    for (const QString& line : {QStringLiteral("\"$T\" report '%1' > /dev/full").arg(project),
                                QStringLiteral("\"$T\" --help > /dev/full")}) {
        const ProgramRun run = RunShell(line);
        EXPECT_EQ(run.exitCode, 1) << line.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(StandardOutputFailureMessage(Reason(ENOSPC))))
            << run.err.toStdString();
    }
}

TEST_F(CommandOutputsTest, ProjectTextsReachATerminalWithoutTheirControlBytes) {
    QStringList lines = kProject;
    lines[18] = QStringLiteral("Empresa\x1b]0;tomado\x07\x1b[2J");
    const QString project = write(QStringLiteral("escape.vrd"), ProjectBytes(lines));
    // script(1) gives the program a terminal as its standard output; a build root without /dev/pts has
    // none to give, as a machine without a display has no windows.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0 ||
        ::ptsname(terminal) == nullptr || ::access(::ptsname(terminal), F_OK) != 0) {
        if (terminal >= 0) {
            ::close(terminal);
        }
        GTEST_SKIP() << "no pseudo-terminal can be made here (no /dev/pts)";
    }
    ::close(terminal);
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty()) {
        GTEST_SKIP() << "script(1) is needed to give the program a terminal";
    }
    const ProgramRun run = RunShell(QStringLiteral("script -qec '\"$T\" report %1' /dev/null").arg(project));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains('\x1b'));
    EXPECT_TRUE(run.out.contains("Empresa^[]0;tomado^G^[[2J")) << run.out.toStdString();
    // To a file the texts stay as they are.
    EXPECT_TRUE(RunProgram({QStringLiteral("report"), project}).out.contains("\x1b]0;tomado"));
}

TEST_F(CommandOutputsTest, CsvTextsThatASpreadsheetWouldRunAreNeutralisedAndNumbersStayNumbers) {
    QStringList lines = kProject;
    lines[14] = QStringLiteral("-1,5");  // M
    lines[18] = QStringLiteral("=HYPERLINK(\"http://x\")");
    lines[19] = QStringLiteral("+55 11");
    lines[20] = QStringLiteral("@T1");
    const QString project = write(QStringLiteral("formulas.vrd"), ProjectBytes(lines));
    const ProgramRun run = RunProgram({QStringLiteral("export"), project}, QStringLiteral("pt_BR.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> rows = run.out.split('\n');
    ASSERT_GE(rows.size(), 2);
    const QList<QByteArray> header = rows[0].trimmed().split(';');
    const QByteArray row = rows[1].trimmed();
    EXPECT_TRUE(row.contains(";\"'=HYPERLINK(\"\"http://x\"\")\";'+55 11;'@T1;")) << row.toStdString();
    const QList<QByteArray> fields = row.split(';');
    EXPECT_EQ(fields.value(header.indexOf("M")), QByteArray("-1,5")) << row.toStdString();
}

TEST_F(CommandOutputsTest, ScriptsReadTheTruth) {
    QStringList lines = kProject;
    lines[0] = QStringLiteral("0,31");
    lines[21] = QStringLiteral("muitas");  // a section count a CSV row has no place for
    const QString project = write(QStringLiteral("truth.vrd"), ProjectBytes(lines));

    // Typed inputs come out as typed; an unreadable section count fails only an output that holds sections.
    ProgramRun run = RunProgram({QStringLiteral("export"), project, QStringLiteral("--format"),
                                 QStringLiteral("json"), QStringLiteral("--sections"), QStringLiteral("2")},
                                QStringLiteral("pt_BR.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("\"Ka\": 0.31,")) << run.out.left(400).toStdString();
    run = RunProgram({QStringLiteral("export"), project}, QStringLiteral("pt_BR.UTF-8"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(";0,31;")) << run.out.toStdString();

    // A number in the other separator: the first line and field, and the cure, named; the JSON's message
    // is one line.
    const QString points =
        write(QStringLiteral("points.vrd"), ProjectBytes(QStringList(kProject).replaceInStrings(",", ".")));
    run = RunProgram({QStringLiteral("export"), points, QStringLiteral("--format"), QStringLiteral("json")},
                     QStringLiteral("pt_BR.UTF-8"));
    EXPECT_EQ(run.exitCode, 1);
    const QString expected = QStringLiteral(
        "linha 1 (Ka): \"0.333\" não é um número com o separador decimal \",\"; com \".\" o "
        "arquivo é lido: use --decimal-separator .");
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(expected)) << run.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(run.out).array().first().toObject();
    EXPECT_EQ(object[QStringLiteral("error")].toString(), expected);
    QStringList empty = kProject;
    empty[2].clear();  // Pn
    EXPECT_EQ(UnreadableFieldMessage(empty, ','), QStringLiteral("linha 3 (Pn) está vazia"));
    // The windows' own message, when every field reads, comes out on one line.
    EXPECT_EQ(OneLineMessage(SolveFailureMessage(',')),
              QStringLiteral("PODE ESTAR OCORRENDO : 1 - Dados Inconsistentes Ou Imcompletos; 2 - Separador "
                             "Decimal Configurado : \",\""));

    // The system's reason in the user's language.
    for (const char* locale : {"C.UTF-8", "pt_BR.UTF-8"}) {
        run = RunProgram({QStringLiteral("report"), path(QStringLiteral("ausente.vrd"))},
                         QString::fromLatin1(locale));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(Reason(ENOENT, locale)))
            << locale << run.err.toStdString();
    }

    // --tadm on paper in the separator of the report's numbers; a Tadm of zero is no use of the program.
    run = RunProgram({QStringLiteral("report"), m_project, QStringLiteral("--tadm"), QStringLiteral("3.5")},
                     QStringLiteral("pt_BR.UTF-8"));
    EXPECT_TRUE(run.out.contains("3,5")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("3.5"));
    EXPECT_EQ(RunProgram({QStringLiteral("report"), m_project, QStringLiteral("--tadm"), QStringLiteral("0")})
                  .exitCode,
              2);
}

TEST_F(CommandOutputsTest, FilesTooLargeForAProjectAreRefusedWithoutReadingThemWhole) {
    const QString longLine = write(QStringLiteral("longa.vrd"), QByteArray(20 * 1024 * 1024, 'x'));
    for (const QString& file : {QStringLiteral("/dev/zero"), longLine}) {
        const ProgramRun run = RunProgram({QStringLiteral("export"), file});
        EXPECT_EQ(run.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(TooLargeProjectMessage(file)))
            << run.err.toStdString();
    }
}

}  // namespace

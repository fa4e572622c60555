// A project named on the command line opens as "Abrir..." opens it: the same texts, the same full
// path and caption, no change pending; a file that cannot be read leaves the project unnamed.

#include <QDir>

#include "data_window/document_state.h"
#include "data_window/project_argument.h"
#include "support/forms_fixture.h"

namespace {

// Opens projects through a command line argument list and compares the windows with what the open
// dialog gives for the same file. State copies the field texts, both captions, the current file
// name and the change flag into one Opened value, so two moments can be compared after the windows
// have moved on. The fixture makes the test folder the current one, which gives relative arguments
// a meaning. SaveSample leaves a file on disk and cleared windows, so a text seen later must have
// been read back.
struct Opened {
    QStringList texts;
    QString fileName, dataCaption, resultsCaption;
    bool changed;
};

Opened State() {
    // The initialisers follow the member order of Opened; texts starts empty and is filled by the
    // loop below, in project file order.
    Opened state{{}, CurrentFileName, FormDados->windowTitle(), FormRes->windowTitle(), DataChanged};
    for (const QLineEdit* field : FormDados->ProjectFields()) {
        state.texts.append(field->text());
    }
    return state;
}

class ProjectArgumentTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        startFolder = QDir::currentPath();
        // "obra um.vrd" and "./obra um.vrd" name the sample only while this folder is the current
        // one.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        // The current folder belongs to the whole process, so later tests would inherit it if it
        // were not put back.
        QDir::setCurrent(startFolder);
        FormsTest::TearDown();
    }
    // A typed project saved as `name` in the test folder; the windows are then cleared.
    QString SaveSample(const QString& name) {
        TypeBelledCaisson();
        DataField("EditObra")->setText(QStringLiteral("Ponte Velha"));
        ResultsField("EditNumSec")->setText(QStringLiteral("12"));
        const QString path = folder.filePath(name);
        EXPECT_TRUE(FormDados->SaveProjectFile(path));
        // Without this the typed texts would still be in the fields, and a load that did nothing
        // would look right.
        FormDados->ClearProject();
        return path;
    }
    QString startFolder;
};

TEST_F(ProjectArgumentTest, OpensLikeAbrirWhetherNamedRelativeOrAbsolute) {
    const QString path = SaveSample(QStringLiteral("obra um.vrd"));
    dialogs->expectOpen(path);
    FormDados->BitBtnOpenClick();
    const Opened byDialog = State();
    // The sample really was read back, both windows' texts.
    ASSERT_TRUE(byDialog.texts.contains(QStringLiteral("Ponte Velha")));
    ASSERT_TRUE(byDialog.texts.contains(QStringLiteral("2100000000")));
    ASSERT_TRUE(byDialog.texts.contains(QStringLiteral("12")));

    for (const QString& argument : {QStringLiteral("obra um.vrd"), QStringLiteral("./obra um.vrd"), path}) {
        FormDados->ClearProject();
        EXPECT_TRUE(OpenProjectArgument(*FormDados, {QStringLiteral("tubulao"), argument}));
        const Opened byArgument = State();
        EXPECT_EQ(byArgument.texts, byDialog.texts) << argument.toStdString();
        // A relative argument must be stored as a full path, or a later change of folder would
        // make saving write elsewhere.
        EXPECT_EQ(byArgument.fileName, QDir(folder.path()).absoluteFilePath(QStringLiteral("obra um.vrd")));
        EXPECT_EQ(byArgument.dataCaption, byDialog.dataCaption);
        EXPECT_EQ(byArgument.resultsCaption, byDialog.resultsCaption);
        EXPECT_FALSE(byArgument.changed);
    }
}

TEST_F(ProjectArgumentTest, UnreadableFileShowsTheErrorAndLeavesTheProjectUnnamed) {
    const Opened before = State();
    // Two ways to be unreadable: a name with no file behind it, and a path that exists but is a
    // folder.
    for (const QString& argument : {QStringLiteral("nao-existe.vrd"), folder.path()}) {
        dialogs->expectError();
        EXPECT_FALSE(OpenProjectArgument(*FormDados, {QStringLiteral("tubulao"), argument}));
        const Opened after = State();
        EXPECT_TRUE(after.fileName.isEmpty()) << argument.toStdString();
        EXPECT_EQ(after.dataCaption, before.dataCaption);
        EXPECT_EQ(after.texts, before.texts);
    }
    ASSERT_EQ(dialogs->errors().size(), 2);
    EXPECT_TRUE(dialogs->errors()[0].contains(QStringLiteral("nao-existe.vrd")));
}

TEST_F(ProjectArgumentTest, NoProjectOrSeveralOpensNothing) {
    const QString path = SaveSample(QStringLiteral("a.vrd"));
    // The first list entry is the program's own name, so one entry means no project. The empty
    // list must be survived too, and two projects are refused even when both are the same path.
    for (const QStringList& arguments : {QStringList{QStringLiteral("tubulao")}, QStringList{},
                                         QStringList{QStringLiteral("tubulao"), path, path}}) {
        EXPECT_FALSE(OpenProjectArgument(*FormDados, arguments));
        EXPECT_TRUE(CurrentFileName.isEmpty());
        EXPECT_TRUE(FormDados->ProjectFields()[0]->text().isEmpty());
    }
}

}  // namespace

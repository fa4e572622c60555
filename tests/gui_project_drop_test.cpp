// A project file dropped on the data window opens as "Abrir..." opens one: the save prompt first (its
// Cancel stops the drop), over a field as well as elsewhere, never pasting the file's path; a drop that
// is not one local .vrd file is left alone.

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "data_window/document_state.h"
#include "data_window/project_drop.h"
#include "document/project/project_file.h"
#include "support/forms_fixture.h"

namespace {

// Sends made-up drag and drop events to the data window or one of its fields and checks what the
// windows hold afterwards. writeProject puts a real project on disk, and Drop delivers the enter
// and drop events, then runs the event loop, because opening is left until the drop has finished.
// Dialog answers must be queued before Drop is called, since the save prompt and the errors come
// up inside it. DroppedProjectPath, which picks the path out of the dropped data, is also checked
// alone against a table.
const QString kAsk = QStringLiteral("Deseja Salvar As Modificações?...");

class ProjectDropTest : public FormsTest {
protected:
    QString writeProject(const QString& name, const QString& company) {
        // Starts from the full count of empty texts so that each index is a field's place in the
        // file: 0 is read back in EditKa and 18 in EditEmp.
        QStringList texts(kProjectFieldCount, QString());
        texts[0] = QStringLiteral("0,4");
        texts[18] = company;
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeProject(texts).bytes);
        return path;
    }

    // Drags the data over the widget and drops it there, as the platform would; true when accepted.
    static bool Drop(QWidget* target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        data.setText(urls.value(0).toString());  // file managers also offer the path as text
        const QPoint at = target->rect().center();
        // The enter event goes first, as in a real drag, where a target that refuses it gets no
        // drop.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts the drop as refused, so an accepted result can only come from the code that
        // handled it.
        drop.setAccepted(false);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();  // the project opens once the drop is over
        // Both answers count: accepting the drag but not the drop, or the reverse, is reported as
        // a refusal.
        return enter.isAccepted() && drop.isAccepted();
    }
};

// The expected path is empty for each refused case: another ending, a web address, two files at
// once, or no file. The ending is matched without regard to case, and .obra is taken as well as
// .vrd. None of these files is created, so the choice rests on the URLs alone.
TEST(ProjectDropPath, OnlyOneLocalProjectFile) {
    const struct {
        QList<QUrl> urls;
        QString path;
    } cases[] = {
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/obra.vrd"))}, QStringLiteral("/tmp/obra.vrd")},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/OBRA.VRD"))}, QStringLiteral("/tmp/OBRA.VRD")},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/predio.obra"))}, QStringLiteral("/tmp/predio.obra")},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/obra.txt"))}, QString()},
        {{QUrl(QStringLiteral("https://example.com/obra.vrd"))}, QString()},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/a.vrd")),
          QUrl::fromLocalFile(QStringLiteral("/tmp/b.vrd"))},
         QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        EXPECT_EQ(DroppedProjectPath(&data), c.path) << c.urls.value(0).toString().toStdString();
    }
    // Data may be absent altogether; that gives the empty path as well.
    EXPECT_EQ(DroppedProjectPath(nullptr), QString());
}

TEST_F(ProjectDropTest, OpensAsAbrirDoes) {
    const QString path = writeProject(QStringLiteral("obra.vrd"), QStringLiteral("Empresa A"));
    EXPECT_TRUE(Drop(FormDados, {QUrl::fromLocalFile(path)}));
    EXPECT_EQ(DataField("EditKa")->text(), QStringLiteral("0,4"));
    EXPECT_EQ(DataField("EditEmp")->text(), QStringLiteral("Empresa A"));
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_FALSE(DataChanged);
    EXPECT_TRUE(FormDados->windowTitle().endsWith(path));
}

TEST_F(ProjectDropTest, OverAFieldOpensWithoutPastingThePath) {
    const QString path = writeProject(QStringLiteral("obra.vrd"), QStringLiteral("Empresa B"));
    QLineEdit* field = DataField("EditObra");
    EXPECT_TRUE(Drop(field, {QUrl::fromLocalFile(path)}));
    // writeProject leaves this field's line empty, so a text here could only be the path that Drop
    // also offers as plain text, which a line edit would normally insert.
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(DataField("EditEmp")->text(), QStringLiteral("Empresa B"));
    EXPECT_EQ(CurrentFileName, path);
}

TEST_F(ProjectDropTest, SavePromptFirst) {
    const QString path = writeProject(QStringLiteral("obra.vrd"), QStringLiteral("Empresa C"));
    // Cancel keeps what was typed.
    DataField("EditEmp")->setText(QStringLiteral("digitado"));
    // Set by hand so that the prompt is due whatever setText does to the flag.
    DataChanged = true;
    dialogs->expectConfirm(kAsk, QMessageBox::Cancel);
    Drop(FormDados, {QUrl::fromLocalFile(path)});
    EXPECT_EQ(DataField("EditEmp")->text(), QStringLiteral("digitado"));
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(CurrentFileName.isEmpty());
    // "Sim" saves first, through the save dialog of an unnamed project, then opens.
    const QString saved = folder.filePath(QStringLiteral("digitado.vrd"));
    dialogs->expectConfirm(kAsk, QMessageBox::Yes);
    // Needed because the cancelled drop left the project unnamed; a named one would be saved
    // without this dialog.
    dialogs->expectSave(saved);
    Drop(FormDados, {QUrl::fromLocalFile(path)});
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(DataField("EditEmp")->text(), QStringLiteral("Empresa C"));
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_FALSE(DataChanged);
}

TEST_F(ProjectDropTest, MissingFileReportedAndNothingChanges) {
    DataField("EditEmp")->setText(QStringLiteral("antes"));
    dialogs->expectError();
    // The drop itself is accepted although the file is missing: the failure shows only when the
    // project is opened, and then as an error message.
    EXPECT_TRUE(Drop(FormDados, {QUrl::fromLocalFile(folder.filePath(QStringLiteral("nowhere.vrd")))}));
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors()[0].startsWith(QStringLiteral("Não foi possível abrir")));
    EXPECT_EQ(DataField("EditEmp")->text(), QStringLiteral("antes"));
    EXPECT_TRUE(CurrentFileName.isEmpty());
}

TEST_F(ProjectDropTest, OtherDropsAreLeftAlone) {
    const QString text = folder.filePath(QStringLiteral("notas.txt"));
    // Creates the file, so that its ending, not its absence, is what gets the drop refused.
    QFile(text).open(QIODevice::WriteOnly);
    EXPECT_FALSE(Drop(FormDados, {QUrl::fromLocalFile(text)}));
    EXPECT_TRUE(CurrentFileName.isEmpty());
    EXPECT_FALSE(DataChanged);
}

}  // namespace

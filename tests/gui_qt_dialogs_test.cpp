// The real dialogs behind the seam: the question box's caption, answers and keys, the save dialog's
// filter and default suffix, and the message box's line breaks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/qt_dialogs.h"

namespace {

// Runs `act` on the modal dialog once it is up.
void WhenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

QStringList ButtonTexts(QWidget* box) {
    QStringList texts;
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        texts.append(button->text());
    }
    return texts;
}

TEST(QtDialogs, ConfirmSpeaksPortugueseAndAnswersByKey) {
    QtDialogs dialogs;
    struct KeyCase {
        QMessageBox::StandardButtons buttons;
        Qt::Key key;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Qt::Key_Return, QMessageBox::Yes},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Qt::Key_Escape, QMessageBox::Cancel},
        {QMessageBox::Yes | QMessageBox::No, Qt::Key_Escape, QMessageBox::No},
    };
    for (const KeyCase& c : cases) {
        QString title;
        QStringList captions;
        bool hasIcon = true;
        WhenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            captions = ButtonTexts(modal);
            // Left to right: Sim, Não, Cancela, whatever the desktop's own habit.
            QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
            std::sort(buttons.begin(), buttons.end(),
                      [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
            QStringList ordered;
            for (const QPushButton* button : buttons) {
                ordered.append(button->text());
            }
            EXPECT_EQ(ordered.mid(0, 2), QStringList({QStringLiteral("Sim"), QStringLiteral("Não")}));
            hasIcon = static_cast<QMessageBox*>(modal)->icon() != QMessageBox::NoIcon;
            QTest::keyClick(modal, c.key);
        });
        EXPECT_EQ(dialogs.confirm(QStringLiteral("Deseja Salvar As Modificações?..."), c.buttons), c.answer);
        EXPECT_EQ(title, QStringLiteral("Confirme"));
        EXPECT_TRUE(captions.contains(QStringLiteral("Sim")));
        EXPECT_TRUE(captions.contains(QStringLiteral("Não")));
        EXPECT_EQ(captions.contains(QStringLiteral("Cancela")), bool(c.buttons & QMessageBox::Cancel));
        EXPECT_FALSE(hasIcon);
    }
}

TEST(QtDialogs, PrintDialogProposesTheProjectsFileForPrintingToAFile) {
    QtDialogs dialogs;
    const QString proposed = QStringLiteral("/obras/ponte do rio.pdf");
    // A printer as the program's is at first on a machine without printers, and one that printed to
    // another file before: both show the project's file, not Qt's "print.pdf" or the older one.
    for (const QString& before : {QString(), QStringLiteral("/tmp/outro.pdf")}) {
        QPrinter printer(QPrinter::HighResolution);
        if (!before.isEmpty()) {
            printer.setOutputFileName(before);
        }
        QString shown;
        WhenModal([&shown](QWidget* modal) {
            if (auto* field = modal->findChild<QLineEdit*>(QStringLiteral("filename"))) {
                shown = field->text();
            }
            static_cast<QDialog*>(modal)->reject();
        });
        EXPECT_FALSE(dialogs.choosePrinterProposing(printer, nullptr, proposed));
        EXPECT_EQ(shown, proposed) << before.toStdString();
    }
}

TEST(QtDialogs, MessageShowsEachCarriageReturnAsALineBreak) {
    QtDialogs dialogs;
    QString shown;
    WhenModal([&](QWidget* modal) {
        shown = static_cast<QMessageBox*>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    dialogs.message(QStringLiteral("PODE ESTAR OCORRENDO :\r\r1 - x"));
    EXPECT_EQ(shown, QStringLiteral("PODE ESTAR OCORRENDO :\n\n1 - x"));
}

// One button "OK", answered by Enter or by Esc, as the start-up warning and every message are; it carries
// no icon, whose lookup in the desktop's icon themes would slow the start-up warning down.
TEST(QtDialogs, MessageHasOnePlainOkButtonThatEnterAndEscapeAnswer) {
    QtDialogs dialogs;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QStringList captions;
        bool withIcon = false;
        bool closed = false;
        WhenModal([&](QWidget* modal) {
            for (const QAbstractButton* b : static_cast<QMessageBox*>(modal)->buttons()) {
                captions << b->text();
                withIcon = withIcon || !b->icon().isNull();
            }
            QTest::keyClick(modal, key);
            closed = !modal->isVisible();
        });
        dialogs.message(QStringLiteral("ATENÇÃO :"));
        EXPECT_EQ(captions, QStringList{QStringLiteral("OK")}) << key;
        EXPECT_FALSE(withIcon) << key;
        EXPECT_TRUE(closed) << key;
    }
}

// What a save dialog offered, and what it gave back when a name without a suffix was typed in `folder`.
struct SaveDialogRun {
    QStringList filters;
    QString proposed;
    QString chosen;
};
SaveDialogRun TypeNameInSaveDialog(const QTemporaryDir& folder, const QString& typed,
                                   const std::function<QString()>& ask) {
    SaveDialogRun run;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        run.filters = dialog->nameFilters();
        run.proposed = dialog->selectedFiles().value(0);
        dialog->setDirectory(folder.path());
        dialog->selectFile(typed);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    run.chosen = ask();
    return run;
}

TEST(QtDialogs, SaveDialogFiltersProjectsAndAppendsTheirSuffix) {
    QTemporaryDir folder;
    QtDialogs dialogs;
    const SaveDialogRun run = TypeNameInSaveDialog(folder, QStringLiteral("obra"),
                                                   [&] { return dialogs.saveFileName(nullptr, {}); });
    EXPECT_EQ(run.filters, QStringList{QStringLiteral("files .vrd (*.vrd)")});
    EXPECT_TRUE(run.proposed.endsWith(QStringLiteral("SemNome.vrd"))) << run.proposed.toStdString();
    EXPECT_EQ(run.chosen, folder.filePath(QStringLiteral("obra.vrd")));
}

TEST(QtDialogs, CsvSaveDialogFiltersCsvAndAppendsItsSuffix) {
    QTemporaryDir folder;
    QtDialogs dialogs;
    const SaveDialogRun run = TypeNameInSaveDialog(folder, QStringLiteral("secoes"), [&] {
        return dialogs.saveCsvFileName(nullptr, QStringLiteral("obra.csv"));
    });
    EXPECT_EQ(run.filters, QStringList{QStringLiteral("files .csv (*.csv)")});
    EXPECT_TRUE(run.proposed.endsWith(QStringLiteral("obra.csv"))) << run.proposed.toStdString();
    EXPECT_EQ(run.chosen, folder.filePath(QStringLiteral("secoes.csv")));
}

// The project's and the load report's dialogs start in the folder they are given.
TEST(QtDialogs, FileDialogsStartInTheFolderGiven) {
    QTemporaryDir folder;
    QtDialogs dialogs;
    const struct {
        const char* dialog;
        std::function<QString(const QString&)> ask;
    } cases[] = {
        {"open", [&](const QString& start) { return dialogs.openFileName(nullptr, start); }},
        {"save", [&](const QString& start) { return dialogs.saveFileName(nullptr, start); }},
        {"import", [&](const QString& start) { return dialogs.openImportFileName(nullptr, start); }},
    };
    for (const auto& c : cases) {
        QString shown;
        WhenModal([&shown](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        EXPECT_TRUE(c.ask(folder.path()).isEmpty()) << c.dialog;
        EXPECT_EQ(shown, QDir(folder.path()).absolutePath()) << c.dialog;
    }
}

// A message belongs to the window the user works in, so closing it leaves that window in front.
TEST(QtDialogs, MessageBelongsToTheWorkingWindow) {
    QtDialogs dialogs;
    QWidget working;
    working.show();
    SetWorkingWindow(&working);
    QWidget* parent = nullptr;
    WhenModal([&](QWidget* modal) {
        parent = modal->parentWidget();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    dialogs.message(QStringLiteral("Sugerimos Aumentar a Base do Tubulão"));
    EXPECT_EQ(parent, &working);
    SetWorkingWindow(nullptr);
}

}  // namespace

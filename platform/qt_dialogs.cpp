#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr char kFilter[] = "files .vrd (*.vrd)";
constexpr char kSuffix[] = "vrd";
constexpr char kDefaultName[] = "SemNome.vrd";

void CentreOnScreen(QWidget& box) {
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
}

QString BoxTitle() {
    return QApplication::applicationDisplayName();
}

// A box belongs to the window the user is working in, so closing it leaves that window in front.
QWidget* BoxParent() {
    QWidget* working = WorkingWindow();
    return working != nullptr && working->isVisible() ? working : QApplication::activeWindow();
}

// A file dialog that starts in `folder`, or where Qt would when none is given.
void StartIn(QFileDialog& dialog, const QString& folder) {
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
}

// A save dialog showing only `filter`'s files, proposing `proposed` and adding `suffix` to a name typed
// without one; it asks before overwriting an existing file (Qt's default for a save dialog). Empty when
// cancelled.
QString AskSaveFileName(QWidget* parent, const QString& filter, const QString& suffix,
                        const QString& proposed, const QString& folder = {}) {
    QFileDialog dialog(parent);
    StartIn(dialog, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString ForDisplay(const QString& text) {
    QString shown = text;
    return shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void QtDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, BoxTitle(), ForDisplay(text), QMessageBox::NoButton, BoxParent());
    // A plain button: a standard one fetches its icon from the desktop's icon theme, a search through
    // every theme folder that costs the start-up warning, shown before the main window, a third of its
    // time, for an icon the box never needed.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    CentreOnScreen(box);
    box.exec();
}

QMessageBox::StandardButton QtDialogs::confirm(const QString& text, QMessageBox::StandardButtons buttons) {
    // The custom kind: no icon. Yes, No, Cancel in that order; Enter answers Yes, Esc Cancel (or No).
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Confirme"), ForDisplay(text), buttons, BoxParent());
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Yes, "Sim"}, {QMessageBox::No, "Não"}, {QMessageBox::Cancel, "Cancela"}};
    for (const auto& c : captions) {
        if (QAbstractButton* b = box.button(c.button)) {
            b->setText(QString::fromUtf8(c.caption));
        }
    }
    if (buttons & QMessageBox::Yes) {
        box.setDefaultButton(QMessageBox::Yes);
    }
    box.setEscapeButton(buttons & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::No);
    // Yes, No, then Cancel from left to right on every desktop (a GNOME session would reverse them).
    box.setStyleSheet(QStringLiteral("QDialogButtonBox { button-layout: 0; }"));
    CentreOnScreen(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtDialogs::openFileName(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent);
    StartIn(dialog, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(
        QFileDialog::AnyFile);  // the file need not exist; a missing one is reported on reading
    // "Abrir" opens projects and buildings alike.
    dialog.setNameFilters({QStringLiteral("projetos e obras (*.vrd *.obra)"), QString::fromLatin1(kFilter),
                           kBuildingFileKind.filter});
    dialog.setDefaultSuffix(QString::fromLatin1(kSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& folder) {
    return AskSaveFileName(parent, QString::fromLatin1(kFilter), QString::fromLatin1(kSuffix),
                           QString::fromLatin1(kDefaultName), folder);
}

QString QtDialogs::saveCsvFileName(QWidget* parent, const QString& proposed) {
    return AskSaveFileName(parent, QStringLiteral("files .csv (*.csv)"), QStringLiteral("csv"), proposed);
}

bool QtDialogs::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::choosePrinterProposing(QPrinter& printer, QWidget* parent, const QString& pdfFile) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(pdfFile);
    }
    QPrintDialog dialog(&printer, parent);
    // With a paper printer chosen, the file field still holds Qt's own proposal for when the user turns
    // to "Print to File"; it becomes the project's name too. (The field is Qt's "filename"; a dialog
    // without one keeps its own.)
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        field->setText(pdfFile);
    }
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::error(const QString& text) {
    QMessageBox box(QMessageBox::Critical, BoxTitle(), text, QMessageBox::Ok, BoxParent());
    CentreOnScreen(box);
    box.exec();
}

QString QtDialogs::openImportFileName(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent);
    StartIn(dialog, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Load reports come as .csv or .txt; some programs give them other names.
    dialog.setNameFilters({QStringLiteral("files .csv, .txt (*.csv *.txt)"), QStringLiteral("todos (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

bool QtDialogs::runDialog(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

QString QtDialogs::openBuildingFileName(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent);
    StartIn(dialog, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(kBuildingFileKind.filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QStringList QtDialogs::openProjectFileNames(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent);
    StartIn(dialog, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(QString::fromLatin1(kFilter));
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

QString QtDialogs::saveFileNameOfKind(QWidget* parent, const FileKind& kind, const QString& proposed) {
    return AskSaveFileName(parent, kind.filter, kind.suffix, proposed);
}

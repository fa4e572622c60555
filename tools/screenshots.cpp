// Renders the windows of a typed project into PNG files for the documentation: the data entry
// window, with the reference tables shown, and both tabs of the results window. Every message is
// answered with OK. Run it on the screen size the pictures are for (under xvfb-run).

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

#include "app/forms.h"
#include "data_window/form_dados.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "results_window/form_res.h"

namespace {

class AnswerOk : public Dialogs {
public:
    void message(const QString&) override {}
    QMessageBox::StandardButton confirm(const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::No;
    }
    QString openFileName(QWidget*) override { return {}; }
    QString saveFileName(QWidget*) override { return {}; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    void error(const QString&) override {}
};

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstallFontSubstitutes();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    AnswerOk dialogs;
    SetDialogs(&dialogs);
    CreateForms();
    FormDados->showMaximized();
    Settle();

    const char* names[] = {"EditKa", "EditKp", "EditPn", "EditPs", "EditPv",  "EditE",    "EditNh",
                           "EditKn", "EditKh", "EditYs", "EditL",  "EditDb",  "EditDf",   "Editd",
                           "Edits",  "EditH",  "EditM",  "EditN",  "EditEmp", "EditObra", "EditTub"};
    const char* texts[] = {"0,333",
                           "3",
                           "1800",
                           "1000",
                           "2500",
                           "2100000000",
                           "770000",
                           "6000000",
                           "1740000",
                           "2",
                           "6",
                           "2",
                           "1",
                           "0,2",
                           "0,8",
                           "5000",
                           "2000",
                           "100000",
                           "Fundações Exemplo Ltda.",
                           "Galpão industrial",
                           "T1"};
    for (int i = 0; i < 21; ++i) {
        FormDados->findChild<QLineEdit*>(QString::fromLatin1(names[i]))->setText(QString::fromUtf8(texts[i]));
    }
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("6"));
    Settle();
    FormDados->grab().save(out.filePath(QStringLiteral("data-window%1.png").arg(suffix)));
    FormDados->BitBtnValClick();
    Settle();
    FormDados->grab().save(out.filePath(QStringLiteral("reference-values%1.png").arg(suffix)));
    FormDados->BitBtnValClick();

    FormDados->BitBtnAvancarClick();
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("results-tables%1.png").arg(suffix)));
    auto* pages = FormRes->findChild<QTabWidget*>(QStringLiteral("PageControlRes"));
    pages->setCurrentIndex(1);
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("diagrams%1.png").arg(suffix)));
    return 0;
}

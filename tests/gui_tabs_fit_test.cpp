// Every tab of the results window whole on every kind of screen, with the example load report's forty
// cases: each visible control inside the window and inside each of its containers (a page that would
// have to be scrolled sideways fails), the tables' columns in sight, and every text that a column cuts
// held whole in its tip. Each screen needs a process of its own (the offscreen platform reads its
// screens at start), so the table runs this test program again once per screen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "document/import/import_rows.h"
#include "document/import/load_import.h"
#include "results_window/study_tab.h"
#include "support/forms_fixture.h"

namespace {

constexpr char kChildVariable[] = "TUBULAO_TABS_ONE_SCREEN";

// The structural program's report: eight pillars, five combinations each, one case per combination.
std::vector<LoadCase> ExampleCases() {
    QFile file(QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const SplitImport split = SplitImportText(DecodeImportBytes(file.readAll()));
    using Col = ImportColumn;
    const ImportMapping mapping{{Col::Name, Col::Name, Col::N, Col::Mx, Col::My, Col::Hx, Col::Hy},
                                ForceUnit::KN,
                                MomentUnit::KNM,
                                ImportDirections::Resultant,
                                ','};
    return ImportLoadCases(split.rows, mapping, ',').cases;
}

QRect InWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

QString NameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// The widest word of a text: a column narrower than that breaks a word over two lines.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// Every column of the table in sight, and every cell's text either whole in its column or whole in its
// tip; in a table that wraps its texts, every word whole in its column.
void ExpectTableWhole(const QTableView& table, const std::string& where) {
    const std::string what = NameOf(table).toStdString() + " on " + where;
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0) << what << ": scrolls sideways";
    const QAbstractItemModel& model = *table.model();
    const QFontMetrics metrics(table.font());
    for (int c = 0; c < model.columnCount(); ++c) {
        if (table.isColumnHidden(c)) {
            continue;
        }
        const int left = table.columnViewportPosition(c);
        EXPECT_GE(left, 0) << what << ": column " << c;
        EXPECT_LE(left + table.columnWidth(c), table.viewport()->width()) << what << ": column " << c;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex cell = model.index(r, c);
            const QString text = cell.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) {
                continue;
            }
            if (table.wordWrap()) {
                // A little room for the cell's margins.
                EXPECT_LE(WidestWord(metrics, text) + 6, table.columnWidth(c))
                    << what << ": a word of \"" << text.toStdString() << "\" is cut";
            } else if (metrics.horizontalAdvance(text) > table.columnWidth(c)) {
                EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text)
                    << what << ": \"" << text.toStdString() << "\" cut without its tip";
            }
        }
    }
}

// Every visible control inside the window and inside each of its containers, captions and button texts
// whole, and the tables as above.
void ExpectTabWhole(QWidget& window, const QString& where) {
    const QRect client = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window)) {
            continue;
        }
        const std::string what = (NameOf(*control) + QStringLiteral(" on ") + where).toStdString();
        const QRect r = InWindow(*control);
        if (r.isEmpty()) {
            continue;
        }
        EXPECT_TRUE(client.contains(r)) << what << " at " << r.x() << "," << r.y() << " " << r.width() << "×"
                                        << r.height() << " outside the window";
        for (QWidget* up = control->parentWidget(); up != &window; up = up->parentWidget()) {
            EXPECT_TRUE(InWindow(*up).contains(r))
                << what << " at " << r.x() << "," << r.y() << " " << r.width() << "×" << r.height()
                << " cut by " << NameOf(*up).toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->wordWrap() &&
                                                          label->frameShape() == QFrame::NoFrame &&
                                                          !label->text().isEmpty()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << what << " caption cut";
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button != nullptr && !button->text().isEmpty()) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << what << " caption cut";
        }
        if (auto* table = qobject_cast<QTableView*>(control); table != nullptr && table->model() != nullptr) {
            // A case's two tables (and their frozen headings) keep their designed columns, which scroll
            // as they always did.
            const QString name = table->objectName();
            if (!name.startsWith(QLatin1String("StringGridEsf")) &&
                !name.startsWith(QLatin1String("StringGridValNot")) && !name.isEmpty()) {
                ExpectTableWhole(*table, where.toStdString());
            }
        }
    }
}

QComboBox* CaseChoice() {
    return Find<QComboBox>(FormRes, "ComboCaso");
}

void ChooseCase(int index) {
    CaseChoice()->setCurrentIndex(index);
    emit CaseChoice()->activated(index);
}

struct View {
    const char* name;
    int tab;        // 0 Resultados, 1 Gráficos, 2 Estudo, 3 Verificações
    bool envelope;  // "Envoltória" chosen, else the first case
};

const View kViews[] = {
    {"resultados", 0, false}, {"envoltoria", 0, true},    {"graficos", 1, false},
    {"estudo", 2, false},     {"verificacoes", 3, false}, {"verificacoes-envoltoria", 3, true},
};

class TabsFitOnOneScreen : public FormsTest {};

// Runs only as a child of the table below, on the screen the parent chose.
TEST_F(TabsFitOnOneScreen, EveryTabWholeWithFortyCases) {
    if (qEnvironmentVariableIsEmpty(kChildVariable)) {
        GTEST_SKIP() << "run by TabsFitScreens.EveryTabWholeOnEveryScreen";
    }
    TypeBelledCaisson();
    const std::vector<LoadCase> cases = ExampleCases();
    ASSERT_EQ(cases.size(), 40u);
    FormDados->setLoadCases(cases);
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("6"));
    FormDados->BitBtnAvancarClick();
    ASSERT_TRUE(FormRes->isVisible());
    StudyTab& study = FormRes->studyTab();
    // Db, the study whose table and chart the issue saw overflow.
    Find<QComboBox>(&study, "ComboStudyVary")->setCurrentText(QStringLiteral("Db"));
    study.refreshNow();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    const struct {
        const char* name;
        QRect area;
    } areas[] = {
        {"maximised", screen},
        {"panel", QRect(0, 0, screen.width(), screen.height() - 48)},
    };
    for (const auto& area : areas) {
        FormRes->showNormal();
        FormRes->setGeometry(area.area);
        for (const View& view : kViews) {
            ChooseCase(view.envelope ? CaseChoice()->count() - 1 : 0);
            tabs->setCurrentIndex(view.tab);
            for (int i = 0; i < 3; ++i) {
                QApplication::processEvents();
            }
            const QString where =
                QStringLiteral("%1 %2 %3").arg(QLatin1String(view.name), size, QLatin1String(area.name));
            ExpectTabWhole(*FormRes, where);
            // For a person to look at: build/…/tests/tabs_<size>_<area>_<view>.png
            FormRes->grab().save(
                QDir::current().filePath(QStringLiteral("tabs_%1_%2_%3.png")
                                             .arg(size, QLatin1String(area.name), QLatin1String(view.name))));
        }
    }
    FormRes->hide();
}

struct Screen {
    int width, height;
};

TEST(TabsFitScreens, EveryTabWholeOnEveryScreen) {
    const Screen screens[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}, {2560, 1080}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Screen& s : screens) {
        const QString config =
            folder.filePath(QStringLiteral("screen-%1x%2.json").arg(s.width).arg(s.height));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"dpr":1}]})")
                       .arg(s.width)
                       .arg(s.height)
                       .toUtf8());
        file.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=TabsFitOnOneScreen.*")});
        ASSERT_TRUE(child.waitForFinished(300000)) << config.toStdString();
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << s.width << "x" << s.height << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

}  // namespace

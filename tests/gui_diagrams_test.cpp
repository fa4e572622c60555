// The diagrams tab: what the three boxes show after an analysis, when they stay blank, the notice for
// a caisson that is not short, the heading, and the readout under the pointer.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data_window/document_state.h"
#include "document/diagrams/diagram_geometry.h"
#include "document/diagrams/diagram_painter.h"
#include "document/number_format.h"
#include "engine/caisson.h"
#include "engine/profiles.h"
#include "platform/screen_fit.h"
#include "results_window/diagram_box.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

const QColor kTip(255, 255, 225);
const QString kNotShort = QStringLiteral("Não é Tubulão Curto...");
const QString kEnlarge = QStringLiteral("AUMENTE DIÂMETRO DO FUSTE, PARA SER TUBULÃO CURTO...");

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

class DiagramsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        FormDados->hide();
        pages = Find<QTabWidget>(FormRes, "PageControlRes");
        tab = Find<QWidget>(FormRes, "TabSheetGraf");
        boxes = {Find<DiagramBox>(FormRes, "PaintBoxM"), Find<DiagramBox>(FormRes, "PaintBoxV"),
                 Find<DiagramBox>(FormRes, "PaintBoxT")};
    }
    void TearDown() override {
        pages->setCurrentIndex(0);
        FormRes->hide();
        QApplication::processEvents();
        FormsTest::TearDown();
    }

    // "Avançar" with the belled caisson, then the diagrams tab in front.
    void AdvanceAndShowDiagrams(const char* length = "6") {
        TypeBelledCaisson();
        DataField("EditL")->setText(QString::fromLatin1(length));
        FormDados->BitBtnAvancarClick();
        pages->setCurrentWidget(tab);
        QApplication::processEvents();
    }

    // What the window draws: its labels measured in the label font of the window's fit.
    DiagramGeometry Geometry(const DiagramBox* box) const {
        const FitScale fit = CurrentFitScale(*FormRes);
        return ComputeDiagram(CurrentCaisson(), box->profile(), box->size(), boxes[0]->size(), ScanSteps,
                              MeasuredLabelSizes(fit.numerator, fit.denominator));
    }

    // The box as it shows inside the tab, painted through the boxes' own paint events.
    QImage BoxPixels(const QImage& tabImage, const DiagramBox* box) const {
        return tabImage.copy(QRect(box->mapTo(tab, QPoint(0, 0)), box->size()));
    }

    QTabWidget* pages = nullptr;
    QWidget* tab = nullptr;
    std::vector<DiagramBox*> boxes;
};

std::vector<QRect> LabelRects(const DiagramGeometry& g) {
    const QFontMetrics metrics(DiagramLabelFont(g.labelPixels));
    return {LabelRect(g.maxValue, metrics), LabelRect(g.maxDepth, metrics), LabelRect(g.minValue, metrics),
            LabelRect(g.minDepth, metrics)};
}

bool UnderALabel(const std::vector<QRect>& labels, QPoint p) {
    return std::any_of(labels.begin(), labels.end(), [p](const QRect& r) { return r.contains(p); });
}

TEST_F(DiagramsTest, DrawsFrameAxisCurvesAndLabelsWhereTheGeometrySays) {
    AdvanceAndShowDiagrams();
    const QImage image = tab->grab().toImage();
    for (const DiagramBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_EQ(box->size(), QSize(223, 410));
        const DiagramGeometry g = Geometry(box);
        ASSERT_EQ(g.axis, 111);
        const QImage pixels = BoxPixels(image, box);
        const std::vector<QRect> labels = LabelRects(g);
        auto colour = [&](int x, int y) { return pixels.pixelColor(x, y); };

        // One curve pixel per row, wherever no label covers it.
        int curveRows = 0;
        for (int r = 0; r < 410; ++r) {
            const QPoint p(g.columns[std::size_t(r)], r);
            if (!UnderALabel(labels, p)) {
                ++curveRows;
                EXPECT_EQ(colour(p.x(), p.y()), CurveColour(box->profile())) << "row " << r;
            }
        }
        EXPECT_GT(curveRows, 330);

        // Frame, mid line at row 205 and the 2-pixel axis at columns 110 and 111, in black.
        for (int r = 0; r < 410; r += 7) {
            EXPECT_EQ(colour(0, r), QColor(Qt::black)) << r;
            if (!UnderALabel(labels, {222, r})) {
                EXPECT_EQ(colour(222, r), QColor(Qt::black)) << r;
            }
            for (int x : {110, 111}) {
                if (!UnderALabel(labels, {x, r}) && std::abs(g.columns[std::size_t(r)] - x) > 0) {
                    EXPECT_EQ(colour(x, r), QColor(Qt::black)) << x << "," << r;
                }
            }
        }
        EXPECT_EQ(colour(215, 205), QColor(Qt::black));
        EXPECT_EQ(colour(215, 204), kTip);
        EXPECT_EQ(colour(112, 100), kTip) << "the axis is two pixels wide, not three";
        EXPECT_EQ(colour(109, 300), kTip);

        // Labels: opaque cells of the box colour with green (maxima) or maroon (minima) text; the
        // minima are drawn last and hide what they overlap.
        for (int i = 0; i < 4; ++i) {
            const QColor ink = i < 2 ? kMaximumColour : kMinimumColour;
            const QRect cell = labels[std::size_t(i)].intersected(pixels.rect());
            int inked = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (i < 2 && (labels[2].contains(x, y) || labels[3].contains(x, y))) {
                        continue;
                    }
                    const QColor c = colour(x, y);
                    EXPECT_TRUE(c == ink || c == kTip) << i << " at " << x << "," << y;
                    inked += c == ink;
                }
            }
            EXPECT_GT(inked, 20) << i;
        }
    }
}

TEST_F(DiagramsTest, EachBoxDrawsItsDiagramWhenItAloneIsRepainted) {
    AdvanceAndShowDiagrams();
    // Shear and stress first: neither may depend on the moment box having painted before it.
    for (int i : {2, 1, 0}) {
        DiagramBox* box = boxes[std::size_t(i)];
        const QImage alone = box->grab().toImage();
        const DiagramGeometry g = Geometry(box);
        const int r = 100;  // no label near this row for the belled caisson
        ASSERT_FALSE(UnderALabel(LabelRects(g), {g.columns[r], r}));
        EXPECT_EQ(alone.pixelColor(g.columns[r], r), CurveColour(box->profile())) << i;
        EXPECT_EQ(alone.pixelColor(0, r), QColor(Qt::black)) << i;
    }
}

TEST_F(DiagramsTest, EveryAdvanceRedrawsTheDiagramsAndTheHeading) {
    AdvanceAndShowDiagrams("6");
    auto* heading = Find<QLabel>(FormRes, "LabelL");
    EXPECT_EQ(heading->text(), QStringLiteral("Comprimento Enterrado do Tubulão =6,00m"));
    const QString before = Geometry(boxes[0]).maxValue.text;
    PaintCounter counters[] = {PaintCounter(boxes[0]), PaintCounter(boxes[1]), PaintCounter(boxes[2])};

    // A new solution while the tab stays in front.
    DataField("EditL")->setText(QStringLiteral("7"));
    FormDados->BitBtnAvancarClick();
    QApplication::processEvents();
    for (const PaintCounter& counter : counters) {
        EXPECT_GE(counter.count, 1);
    }
    EXPECT_EQ(heading->text(), QStringLiteral("Comprimento Enterrado do Tubulão =7,00m"));
    EXPECT_NE(Geometry(boxes[0]).maxValue.text, before);
}

TEST_F(DiagramsTest, HeadingIsWrittenWhenTheTabIsShownInTheLocalePattern) {
    AdvanceAndShowDiagrams("7,5");
    auto* heading = Find<QLabel>(FormRes, "LabelL");
    EXPECT_EQ(heading->text(), QStringLiteral("Comprimento Enterrado do Tubulão =7,50m"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    heading->clear();
    pages->setCurrentIndex(0);
    EXPECT_EQ(heading->text(), QString());
    pages->setCurrentWidget(tab);
    EXPECT_EQ(heading->text(), QStringLiteral("Comprimento Enterrado do Tubulão =7.50m"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

TEST_F(DiagramsTest, NotShortNoticeComesOncePerSolutionAndTheBoxesStayBlank) {
    AdvanceAndShowDiagrams("6");
    auto repaintAll = [this](int times) {
        for (int i = 0; i < times; ++i) {
            for (DiagramBox* box : boxes) {
                box->repaint();
            }
            QApplication::processEvents();
        }
    };
    auto expectBlank = [this] {
        const QImage image = tab->grab().toImage();
        for (const DiagramBox* box : boxes) {
            const QImage pixels = BoxPixels(image, box);
            for (int y = 0; y < pixels.height(); y += 3) {
                for (int x = 0; x < pixels.width(); x += 3) {
                    ASSERT_EQ(pixels.pixelColor(x, y), kTip)
                        << box->objectName().toStdString() << " " << x << "," << y;
                }
            }
        }
    };

    // A buried length of 12 m makes Z about 4.5; the solution stays valid from the earlier analysis.
    for (int analysis = 0; analysis < 2; ++analysis) {
        dialogs->expectMessage(kEnlarge);
        DataField("EditL")->setText(QStringLiteral("12"));
        FormDados->BitBtnAvancarClick();
        dialogs->verifyDone();
        dialogs->expectMessage(kNotShort);
        repaintAll(3);  // as closing the box would repaint what it covered, again and again
        dialogs->verifyDone();
        expectBlank();
        QApplication::processEvents();
    }
    EXPECT_EQ(dialogs->messages().count(kNotShort), 2);

    // Short again: drawn, and no notice.
    DataField("EditL")->setText(QStringLiteral("6"));
    FormDados->BitBtnAvancarClick();
    repaintAll(2);
    const DiagramGeometry g = Geometry(boxes[1]);
    EXPECT_EQ(BoxPixels(tab->grab().toImage(), boxes[1]).pixelColor(g.columns[100], 100), QColor(Qt::red));
}

// What the six readout fields show after the pointer moved: depth and value of the one box under it.
struct Readout {
    const char *ym, *my, *yv, *vy, *yt, *ty;
};

void ExpectReadout(const Readout& want) {
    const char* names[] = {"EditYm", "EditMy", "EditYv", "EditVy", "EditYt", "EditTy"};
    const char* texts[] = {want.ym, want.my, want.yv, want.vy, want.yt, want.ty};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ResultsField(names[i])->text().toStdString(), texts[i]) << names[i];
    }
}

void SendMove(QWidget* widget, QPoint position) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(DiagramsTest, ReadoutFillsThePairOfTheBoxUnderThePointerAndEmptiesTheOthers) {
    AdvanceAndShowDiagrams();
    const CaissonState& state = CurrentCaisson();
    // Row 205 of 410 is the depth 3 m; row 0 is ground level, where the loads are read back exactly.
    const std::string m3 = FormatDiagram(MomentAt(state, 3)).toStdString();
    const std::string v3 = FormatDiagram(ShearAt(state, 3)).toStdString();
    const std::string t3 = FormatDiagram(StressAt(state, 3) / 10000).toStdString();
    ASSERT_NE(v3, "0,00");
    QWidget* panelV = Find<QWidget>(FormRes, "PanelV");
    const struct Step {
        QWidget* target;
        QPoint at;
        Readout want;
    } steps[] = {
        {boxes[0], {50, 0}, {"0,00", "2000,00", "", "", "", ""}},
        {boxes[0], {200, 205}, {"3,00", m3.c_str(), "", "", "", ""}},
        {boxes[1], {20, 205}, {"", "", "3,00", v3.c_str(), "", ""}},
        {panelV, {0, 100}, {"", "", "3,00", v3.c_str(), "", ""}},  // the panel's border has no handler
        {boxes[2], {10, 0}, {"", "", "", "", "0,00", "0,00"}},
        {boxes[2], {10, 205}, {"", "", "", "", "3,00", t3.c_str()}},
        {tab, {5, 5}, {"", "", "", "", "", ""}},
        {boxes[1], {20, 0}, {"", "", "0,00", "5000,00", "", ""}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target->objectName().toStdString() + " " + std::to_string(step.at.y()));
        SendMove(step.target, step.at);
        ExpectReadout(step.want);
    }

    // The same through the window, as a real pointer arrives: the box under it answers.
    QTest::mouseMove(boxes[0], {30, 41});  // 41 · 6 / 410 = 0.6 m
    EXPECT_EQ(ResultsField("EditYm")->text(), QStringLiteral("0,60"));
    EXPECT_EQ(ResultsField("EditMy")->text(), FormatDiagram(MomentAt(state, 0.6L)));
    EXPECT_EQ(ResultsField("EditYv")->text(), QString());
    QTest::mouseMove(tab, {8, 200});  // left of the moment panel
    ExpectReadout({"", "", "", "", "", ""});
}

TEST_F(DiagramsTest, ANewSolutionEmptiesTheReadoutOfTheOldOne) {
    // Whatever brings the new solution: it must not be printed beside the old one's readout.
    const struct {
        const char* how;
        std::function<void()> solveAgain;
    } ways[] = {
        {"RECALCULE", [] { Find<QPushButton>(FormRes, "BtnRecal")->click(); }},
        {"Avançar", [] { FormDados->BitBtnAvancarClick(); }},
        {"Avançar to a caisson that is not short",
         [this] {
             dialogs->expectMessage(kEnlarge);
             dialogs->expectMessage(kNotShort);
             DataField("EditL")->setText(QStringLiteral("12"));
             FormDados->BitBtnAvancarClick();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        AdvanceAndShowDiagrams();
        for (int i = 0; i < 3; ++i) {
            SendMove(boxes[std::size_t(i)], {30, 300});
        }
        ASSERT_FALSE(ResultsField("EditYt")->text().isEmpty());
        way.solveAgain();
        ExpectReadout({"", "", "", "", "", ""});
        QApplication::processEvents();
        dialogs->verifyDone();
    }
}

TEST_F(DiagramsTest, LabelsNeverCoverOneAnotherForAnyLength) {
    // Every length from a stubby 2 m to the edge of a short caisson, both senses of the loads, at the
    // designed size and grown as on a wide screen: the four labels of each box stay apart and inside.
    // The belled caisson's inputs, in the solver's order; L and H vary.
    std::array<std::string, 18> texts = {"0,333",  "3",       "1800",    "1000", "2500", "2100000000",
                                         "770000", "6000000", "1740000", "2",    "6",    "2",
                                         "1",      "0,2",     "0,8",     "5000", "2000", "100000"};
    {
        CaissonState designed{};
        ASSERT_TRUE(SolveCaisson(texts, ',', designed) && IsShortCaisson(designed));
    }
    for (const char* loads : {"5000", "-5000"}) {
        texts[15] = loads;
        for (int tenths = 20; tenths <= 110; tenths += 5) {
            texts[10] = QString::number(tenths / 10.0, 'f', 1)
                            .replace(QLatin1Char('.'), QLatin1Char(','))
                            .toStdString();
            CaissonState state{};
            if (!SolveCaisson(texts, ',', state) || !IsShortCaisson(state)) {
                continue;
            }
            for (const auto& fit : {std::pair{1, 1}, std::pair{768, 600}, std::pair{1080, 600}}) {
                const LabelSizes sizes = MeasuredLabelSizes(fit.first, fit.second);
                const QSize box(223 * fit.first / fit.second, 410 * fit.first / fit.second);
                for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
                    const DiagramGeometry g = ComputeDiagram(state, profile, box, box, 1000, sizes);
                    const QRect cells[] = {sizes.cell(g.maxValue), sizes.cell(g.maxDepth),
                                           sizes.cell(g.minValue), sizes.cell(g.minDepth)};
                    for (int i = 0; i < 4; ++i) {
                        for (int j = 0; j < i; ++j) {
                            EXPECT_FALSE(cells[i].intersects(cells[j]))
                                << "L " << tenths / 10.0 << " H " << loads << " fit " << fit.first
                                << " profile " << int(profile) << ": " << g.maxValue.text.toStdString() << " "
                                << g.maxDepth.text.toStdString() << " " << g.minValue.text.toStdString()
                                << " " << g.minDepth.text.toStdString();
                        }
                    }
                }
            }
        }
    }
}

TEST_F(DiagramsTest, AKeyInTheDimensionGridBlanksTheBoxesAndStopsTheirReadout) {
    AdvanceAndShowDiagrams();
    SendMove(boxes[0], {50, 0});
    auto* grid = Find<QTableView>(FormRes, "StringGridRecal");
    QTest::keyClick(grid->indexWidget(FormRes->gridRecal().index(1, 1)), Qt::Key_5);
    EXPECT_FALSE(SolutionValid);
    QApplication::processEvents();

    const QImage image = tab->grab().toImage();
    for (DiagramBox* box : boxes) {
        EXPECT_FALSE(box->isEnabled());
        QImage blank(box->size(), QImage::Format_RGB32);
        blank.fill(kTip);
        EXPECT_EQ(BoxPixels(image, box).convertToFormat(QImage::Format_RGB32), blank)
            << box->objectName().toStdString();
    }

    // A disabled box gets no moves: the moment pair keeps its text; the tab still empties all.
    SendMove(boxes[1], {20, 205});
    ExpectReadout({"0,00", "2000,00", "", "", "", ""});
    SendMove(tab, {5, 5});
    ExpectReadout({"", "", "", "", "", ""});
}

TEST_F(DiagramsTest, AProfileZeroAlongTheShaftIsDrawnOnTheAxis) {
    AdvanceAndShowDiagrams();
    // Without lateral stiffness and loads, all three profiles vanish along the shaft.
    CaissonState& state = CurrentCaisson();
    const CaissonState kept = state;
    state.input.Kh = 0;
    state.input.H = 0;
    state.input.M = 0;
    const QImage image = tab->grab().toImage();
    state = kept;
    for (const DiagramBox* box : boxes) {
        const QImage pixels = BoxPixels(image, box);
        for (int r : {30, 100, 250, 350}) {
            EXPECT_EQ(pixels.pixelColor(111, r), CurveColour(box->profile())) << r;
            EXPECT_EQ(pixels.pixelColor(110, r), QColor(Qt::black)) << r;
        }
    }
}

TEST_F(DiagramsTest, VoltaBringsTheDataWindowAndFimClosesThroughTheSavePrompt) {
    AdvanceAndShowDiagrams();
    Find<QPushButton>(FormRes, "BtnVoltaG")->click();
    EXPECT_TRUE(FormDados->isVisible());
    EXPECT_TRUE(FormRes->isVisible());

    DataChanged = true;
    dialogs->expectConfirm(QStringLiteral("Deseja Salvar Modificações?..."), QMessageBox::Cancel);
    Find<QPushButton>(FormRes, "BtnFimG")->click();
    EXPECT_FALSE(FormRes->isVisible());
    EXPECT_TRUE(FormDados->isVisible());  // cancelled: the data window stays
    DataChanged = false;
}

}  // namespace

namespace {

// What the screen holds for the box now, without painting anything anew.
QImage ShownOnScreen(const DiagramBox* box) {
    const QPoint at = box->mapTo(box->window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(box->window()->winId(), at.x(), at.y(), box->width(), box->height())
        .toImage();
}

bool Blank(const QImage& pixels) {
    for (int y = 0; y < pixels.height(); y += 2) {
        for (int x = 0; x < pixels.width(); x += 2) {
            if (pixels.pixelColor(x, y) != kTip) {
                return false;
            }
        }
    }
    return true;
}

// With the diagrams in front, an analysis that finds a long caisson clears the old curves from the
// screen at once, as the paper would.
TEST_F(DiagramsTest, LongCaissonClearsTheScreenAtOnce) {
    AdvanceAndShowDiagrams("6");
    for (const DiagramBox* box : boxes) {
        EXPECT_FALSE(Blank(ShownOnScreen(box))) << box->objectName().toStdString();
    }
    dialogs->expectMessage(kEnlarge);
    dialogs->expectMessage(kNotShort);
    DataField("EditL")->setText(QStringLiteral("12"));
    FormDados->BitBtnAvancarClick();
    QApplication::processEvents();
    for (const DiagramBox* box : boxes) {
        EXPECT_TRUE(Blank(ShownOnScreen(box))) << box->objectName().toStdString();
    }
}

// A failed analysis and an edited dimension blank the boxes on screen at once too.
TEST_F(DiagramsTest, InvalidationClearsTheScreenAtOnce) {
    for (int way = 0; way < 2; ++way) {
        AdvanceAndShowDiagrams("6");
        ASSERT_FALSE(Blank(ShownOnScreen(boxes[0])));
        if (way == 0) {
            dialogs->expectMessage(QStringLiteral(
                "PODE ESTAR OCORRENDO :\r\r1 - Dados Inconsistentes Ou Imcompletos;\r2 - Separador Decimal "
                "Configurado : \",\""));
            DataField("EditL")->setText(QStringLiteral("seis"));
            FormDados->BitBtnAvancarClick();
        } else {
            auto* grid = Find<QTableView>(FormRes, "StringGridRecal");
            QTest::keyClicks(grid->indexWidget(FormRes->gridRecal().index(1, 1)), QStringLiteral("5"));
        }
        for (const DiagramBox* box : boxes) {
            EXPECT_TRUE(Blank(ShownOnScreen(box))) << way << " " << box->objectName().toStdString();
        }
    }
}

}  // namespace

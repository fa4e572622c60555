// The drawing model: a caisson's detail dimensioned where its shape is, the location plan at the pillars'
// coordinates with the others in a note, the sheet's parts side by side, and the DXF file read back by an
// independent reader (ezdxf) under the Brazilian locale.

#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>

#include "document/drawing/drawing_builders.h"
#include "document/drawing/dxf_writer.h"
#include "document/output/file_writing.h"

namespace {

// Two types, three pillars: P1 and P2 placed, P3 (of type T1) without coordinates.
struct Example {
    Building building;
    Schedule schedule;
    Example() {
        for (const char* name : {"P1", "P2", "P3"}) {
            Pillar pillar;
            pillar.name = QString::fromLatin1(name);
            building.pillars.push_back(pillar);
        }
        building.site[QStringLiteral("work")] = QStringLiteral("Edifício Aurora");
        CaissonType t1{{0.8L, 1.6L, 0.45L}, 0.2L, {0, 2}, 4.0L, 3.0L};
        CaissonType t2{{1.0L, 2.2L, 0.7L}, 0.2L, {1}, 3.0L, 2.0L};
        schedule.types = {{QStringLiteral("T1"), t1}, {QStringLiteral("T2"), t2}};
        const struct {
            std::optional<Extended> x, y;
            std::size_t type;
            Extended L;
        } rows[] = {{0.0L, 0.0L, 0, 4.0L}, {5.2L, 1.5L, 1, 5.0L}, {std::nullopt, std::nullopt, 0, 4.5L}};
        for (std::size_t i = 0; i < 3; ++i) {
            SchedulePillar row;
            row.index = i;
            row.standing = PillarStanding::Passes;
            row.type = rows[i].type;
            row.x = rows[i].x;
            row.y = rows[i].y;
            row.L = rows[i].L;
            row.d = 0.2L;
            schedule.pillars.push_back(row);
        }
        schedule.totals.pillars = 3;
    }
};

bool HasText(const Drawing& d, const QString& text) {
    return std::any_of(d.texts.begin(), d.texts.end(), [&](const DrawingText& t) { return t.text == text; });
}

class DrawingModel : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(DrawingModel, ADetailDrawsItsShapeAndDimensionsEachMeasure) {
    const CaissonDetail detail{
        QStringLiteral("Tipo T1 — escala 1:50"), QString(), 0.8, 1.6, 0.45, 0.2, 4.0, 4.0};
    const Drawing d = CaissonDetailDrawing(detail);
    for (const char* text :
         {"Df = 0,80", "Db = 1,60", "s = 0,45", "d = 0,20", "L = 4,00", "Elevação", "Planta"}) {
        EXPECT_TRUE(HasText(d, QString::fromUtf8(text))) << text;
    }
    // The foot at depth L, Db wide; the cone from the shaft's foot at L − s − d down to L − d.
    const auto& base = d.polylines.at(0);
    EXPECT_EQ(base.layer, DrawingLayer::Base);
    const std::vector<DrawingPoint> foot{{-0.4, -3.35}, {-0.8, -3.8}, {-0.8, -4},
                                         {0.8, -4},     {0.8, -3.8},  {0.4, -3.35}};
    ASSERT_EQ(base.points.size(), foot.size());
    for (std::size_t i = 0; i < foot.size(); ++i) {
        EXPECT_NEAR(base.points[i].x, foot[i].x, 1e-12) << i;
        EXPECT_NEAR(base.points[i].y, foot[i].y, 1e-12) << i;
    }
    // The plan's two circles, below the elevation.
    ASSERT_EQ(d.circles.size(), 2u);
    EXPECT_DOUBLE_EQ(d.circles[0].radius, 0.8);
    EXPECT_DOUBLE_EQ(d.circles[1].radius, 0.4);
    EXPECT_LT(d.circles[0].centre.y + 0.8, -4.0);
    // Texts read at 1:50: 2,5 mm letters, 3,5 mm title.
    for (const DrawingText& t : d.texts) {
        EXPECT_DOUBLE_EQ(t.height,
                         t.text.startsWith(QStringLiteral("Tipo")) ? kDetailTitleHeight : kDetailTextHeight);
    }
    // A type whose pillars differ in length says so.
    EXPECT_EQ(DetailDimensionTexts({{}, {}, 0.8, 1.6, 0.45, 0.2, 4.0, 5.5}).last(),
              QStringLiteral("L = 4,00 a 5,50"));
}

TEST_F(DrawingModel, ATypeOfManyPillarsListsThemInLinesAsWideAsItsDetail) {
    QStringList names;
    for (int i = 1; i <= 40; ++i) {
        names << QStringLiteral("P%1").arg(i);
    }
    const Drawing d = CaissonDetailDrawing({QStringLiteral("Tipo T1 — escala 1:50"),
                                            QStringLiteral("Pilares: ") + names.join(QStringLiteral(", ")),
                                            0.8, 1.6, 0.45, 0.2, 4.0, 4.0});
    // The list's lines from the top down.
    std::vector<DrawingText> lines;
    std::copy_if(d.texts.begin(), d.texts.end(), std::back_inserter(lines), [](const DrawingText& t) {
        return t.text.startsWith(QLatin1Char('P')) && t.text != "Planta";
    });
    std::sort(lines.begin(), lines.end(),
              [](const DrawingText& a, const DrawingText& b) { return a.at.y > b.at.y; });
    QStringList listed;
    for (const DrawingText& t : lines) {
        listed << t.text;
    }
    ASSERT_GT(listed.size(), 1);
    EXPECT_EQ(listed.join(QLatin1Char(' ')).remove(QLatin1Char(',')),
              QStringLiteral("Pilares: ") + names.join(QLatin1Char(' ')));
    // No wider than the elevation with its dimensions (or 3 m), which is what sets the detail's width.
    for (const DrawingText& t : d.texts) {
        if (listed.contains(t.text)) {
            EXPECT_LE(TextBox(t).width(), std::max(d.extent().width(), 3.0)) << t.text.toStdString();
        }
    }
    EXPECT_LT(d.extent().width(), 6.0);
}

TEST_F(DrawingModel, NoTwoTextsOfADetailOverlapEvenWithAShortFootStep) {
    for (const double d : {0.2, 0.05, 0.0}) {
        const Drawing drawing = CaissonDetailDrawing(
            {QStringLiteral("T"), QStringLiteral("Pilares: P1"), 0.7, 0.9, 0.1, d, 3.0, 3.0});
        for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
            for (std::size_t j = i + 1; j < drawing.texts.size(); ++j) {
                EXPECT_FALSE(TextBox(drawing.texts[i]).overlaps(TextBox(drawing.texts[j])))
                    << d << ": " << drawing.texts[i].text.toStdString() << " / "
                    << drawing.texts[j].text.toStdString();
            }
        }
    }
}

TEST_F(DrawingModel, ThePlanPutsEachPillarAtItsCoordinatesAndNamesTheOthersInANote) {
    const Example e;
    const Drawing plan = LocationPlanDrawing(e.schedule, e.building);
    // A circle pair (base, shaft) at each placed pillar, none at 0, 0 for P3.
    ASSERT_EQ(plan.circles.size(), 4u);
    EXPECT_EQ(plan.circles[0].centre, (DrawingPoint{0, 0}));
    EXPECT_DOUBLE_EQ(plan.circles[0].radius, 0.8);
    EXPECT_DOUBLE_EQ(plan.circles[1].radius, 0.4);
    EXPECT_EQ(plan.circles[2].centre, (DrawingPoint{double(5.2L), 1.5}));
    EXPECT_DOUBLE_EQ(plan.circles[2].radius, 1.1);
    EXPECT_TRUE(HasText(plan, QStringLiteral("P1")));
    EXPECT_TRUE(HasText(plan, QStringLiteral("T2")));
    EXPECT_FALSE(HasText(plan, QStringLiteral("P3")));
    EXPECT_TRUE(HasText(plan, QStringLiteral("Pilares sem coordenadas (não desenhados): P3")));
    for (const DrawingText& t : plan.texts) {
        EXPECT_GE(t.height, kPlanTextHeight);
    }
}

TEST_F(DrawingModel, TheSheetsPartsStandSideBySideWithoutOverlapping) {
    const Example e;
    const BuildingSheet sheet = BuildingDrawing(e.schedule, e.building);
    ASSERT_EQ(sheet.parts.size(), 4u);  // the plan, T1, T2, the table
    for (std::size_t i = 0; i < sheet.parts.size(); ++i) {
        for (std::size_t j = i + 1; j < sheet.parts.size(); ++j) {
            EXPECT_FALSE(sheet.parts[i].overlaps(sheet.parts[j])) << i << " " << j;
        }
    }
    // The table beside the plan, the details in a row below both.
    EXPECT_DOUBLE_EQ(sheet.parts[3].top, sheet.parts[0].top);
    EXPECT_GT(sheet.parts[3].left, sheet.parts[0].right);
    EXPECT_DOUBLE_EQ(sheet.parts[1].top, sheet.parts[2].top);
    EXPECT_LT(sheet.parts[1].top, std::min(sheet.parts[0].bottom, sheet.parts[3].bottom));
    EXPECT_LT(sheet.parts[1].right, sheet.parts[2].left);
    // The plan keeps its coordinates; the details their dimension texts; the table the schedule's texts.
    EXPECT_EQ(sheet.drawing.circles[0].centre, (DrawingPoint{0, 0}));
    for (const char* text :
         {"Df = 1,00", "Db = 2,20", "s = 0,70", "L = 5,00", "L = 4,00 a 4,50",
          "Quadro de tubulões — Edifício Aurora", "Tipo", "Concreto total (m³)", "P1, P3"}) {
        EXPECT_TRUE(HasText(sheet.drawing, QString::fromUtf8(text))) << text;
    }
}

TEST_F(DrawingModel, AProjectsDetailComesFromItsFieldsOrSaysWhyNot) {
    ProjectContents project;
    project.texts = QStringList(23, QStringLiteral("1"));
    const auto set = [&](int field, const char* text) { project.texts[field] = QString::fromLatin1(text); };
    set(10, "4,5");  // L
    set(11, "1,8");  // Db
    set(12, "0,9");  // Df
    set(16, "0,2");  // d
    set(17, "0,5");  // s
    set(20, "P7");
    QString error;
    const std::optional<Drawing> d = ProjectDrawing(project, ',', &error);
    ASSERT_TRUE(d) << error.toStdString();
    for (const char* text :
         {"Df = 0,90", "Db = 1,80", "s = 0,50", "d = 0,20", "L = 4,50", "Tubulão P7 — escala 1:50"}) {
        EXPECT_TRUE(HasText(*d, QString::fromUtf8(text))) << text;
    }
    set(11, "0,5");  // Db < Df
    EXPECT_FALSE(ProjectDrawing(project, ',', &error));
    EXPECT_FALSE(error.isEmpty());
}

// The DXF read back by ezdxf: a Python script on the file, its findings printed one per line.
QString Ezdxf(const QString& file, const QString& script) {
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) {
        return {};
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

bool EzdxfPresent() {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

TEST_F(DrawingModel, TheDxfIsAnAutoCad2000FileInMetresThatEzdxfAuditsWithoutErrorUnderTheBrazilianLocale) {
    if (!EzdxfPresent()) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    // The C library's numbers in the Brazilian locale, where printf writes "0,8".
    const char* old = std::setlocale(LC_ALL, "pt_BR.UTF-8");
    const Example e;
    const BuildingSheet sheet = BuildingDrawing(e.schedule, e.building);
    const QByteArray bytes = DxfBytes(sheet.drawing);
    std::setlocale(LC_ALL, old ? old : "C");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("obra.dxf"));
    ASSERT_TRUE(WriteWholeFile(file, bytes).isEmpty());
    const QString found = Ezdxf(file, QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print('errors', len(auditor.errors), [e.message for e in auditor.errors])
print('version', doc.dxfversion, 'units', doc.header.get('$INSUNITS'))
print('layers', sorted(l.dxf.name for l in doc.layers))
print('style', sorted(s.dxf.name for s in doc.styles))
for c in doc.modelspace().query('CIRCLE'):
    print('circle', c.dxf.layer, repr(c.dxf.center.x), repr(c.dxf.center.y), repr(c.dxf.radius))
for t in doc.modelspace().query('TEXT'):
    print('text', t.dxf.layer, t.dxf.style, t.dxf.text)
)"));
    EXPECT_TRUE(found.contains(QStringLiteral("errors 0 []"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("version AC1015 units 6"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("'base', 'cotas', 'eixos', 'fuste', 'quadro', 'textos']")))
        << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("'TUBULAO'"))) << found.toStdString();
    // Full precision: 5.2 and 1.1 come back as the same doubles.
    EXPECT_TRUE(found.contains(QStringLiteral("circle base 5.2 1.5 1.1"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("circle fuste 0.0 0.0 0.4"))) << found.toStdString();
    for (const char* text :
         {"text cotas TUBULAO Df = 0,80", "text quadro TUBULAO Quadro de tubulões — Edifício Aurora",
          "text textos TUBULAO Pilares sem coordenadas (não desenhados): P3"}) {
        EXPECT_TRUE(found.contains(QString::fromUtf8(text))) << text << "\n" << found.toStdString();
    }
}

}  // namespace

// The figure's texts taken out of the SVG and drawn by the painter: what is read from the document, and
// that each text lands where, and as large as, Qt's SVG renderer would have drawn it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "data_window/figure_labels.h"

namespace {

// Checks SplitFigureLabels and DrawFigureLabels on a small SVG with three texts and one path. The
// first two tests compare the labels and shapes returned with fixed values, for a readable
// document and a broken one. The last draws each text twice, through QSvgRenderer and through
// DrawFigureLabels, and compares the boxes InkOf finds on two Blank images. The tests depend on
// the order of the texts and the exact spelling of the path element, so a change to the figure has
// to be followed there.
const QByteArray kFigure = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <g id="legend" fill="#000080" font-family="Arial" font-size="11" xml:space="preserve">
    <path d="M10 10H60" stroke="#000080"/>
    <text x="10" y="30">E-m&#243;dulo  el&#225;stico;</text>
    <g font-weight="bold"><text x="10" y="50" font-size="20" fill="#003399">Db</text></g>
  </g>
  <text x="-0.2" y="0" transform="translate(100 80) scale(1.5 1)" font-family="Times New Roman"
        font-size="21" font-weight="bold" font-style="italic">  L  b</text>
</svg>)svg";

// Labels come in document order. A text's own attribute wins over its group's: the second has size
// 20 and not the legend's 11, while its bold comes from the group around it.
TEST(FigureLabels, TakesEachTextWithTheStyleOfItsGroupsAndLeavesTheShapes) {
    const FigureParts parts = SplitFigureLabels(kFigure);
    ASSERT_EQ(parts.labels.size(), 3);
    EXPECT_EQ(parts.labels[0].text, QStringLiteral("E-módulo  elástico;"));  // both spaces kept
    EXPECT_EQ(parts.labels[0].baseline, QPointF(10, 30));
    EXPECT_EQ(parts.labels[0].family, QStringLiteral("Arial"));
    EXPECT_EQ(parts.labels[0].size, 11);
    EXPECT_FALSE(parts.labels[0].bold);
    EXPECT_EQ(parts.labels[0].fill, QColor(0, 0, 0x80));
    EXPECT_TRUE(parts.labels[1].bold);  // from the inner group
    EXPECT_EQ(parts.labels[1].size, 20);
    EXPECT_EQ(parts.labels[1].fill, QColor(0, 0x33, 0x99));
    EXPECT_EQ(parts.labels[2].text, QStringLiteral("L b"));  // spaces collapsed without "preserve"
    EXPECT_TRUE(parts.labels[2].italic);
    EXPECT_EQ(parts.labels[2].fill, QColor(Qt::black));  // outside the legend's group
    // The position stays untransformed in the label; the transform gives -0.2 * 1.5 + 100 = 99.7
    // across and 0 + 80 down.
    EXPECT_EQ(parts.labels[2].transform.map(QPointF(-0.2, 0)), QPointF(99.7, 80));
    EXPECT_FALSE(parts.shapes.contains("<text"));
    EXPECT_TRUE(parts.shapes.contains("M10 10H60"));
    EXPECT_TRUE(QSvgRenderer(parts.shapes).isValid());
}

// The text element is still open when the svg one closes, so the XML is not well formed. The input
// must come back byte for byte, with no half-read label.
TEST(FigureLabels, ADocumentThatDoesNotReadStaysWholeWithNoLabels) {
    const QByteArray broken = "<svg><text x=\"1\">a</svg>";
    const FigureParts parts = SplitFigureLabels(broken);
    EXPECT_EQ(parts.shapes, broken);
    EXPECT_TRUE(parts.labels.isEmpty());
}

// The box around every pixel with ink.
QRect InkOf(const QImage& image) {
    // Starts null, and stays so on an image without ink; uniting a null rectangle with a pixel
    // gives that pixel.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Both blues of the figure have greys below 50, so this keeps the strokes and drops
            // the palest antialiased edge pixels.
            if (qGray(image.pixel(x, y)) < 160) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

QImage Blank(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Stretched as the data window stretches the figure, the texts alone: by the renderer, and split.
TEST(FigureLabels, EachTextLandsWhereTheSvgRendererDrawsIt) {
    // Against the 200 by 100 figure this is 1.5 across and 1.3 down, so a mix-up of the two scales
    // would show.
    const QSize size(300, 130);
    const FigureParts parts = SplitFigureLabels(kFigure);
    for (qsizetype i = 0; i < parts.labels.size(); ++i) {
        // A document with this one text and no shapes.
        QByteArray alone = kFigure;
        // The path's ink would otherwise widen the renderer's box, since only texts are drawn on
        // the other side.
        alone.replace(QByteArray(R"(<path d="M10 10H60" stroke="#000080"/>)"), QByteArray());
        const FigureParts all = SplitFigureLabels(alone);
        QImage byRenderer = Blank(size);
        {
            QByteArray one = alone;
            int kept = 0;
            // After a removal the search goes on from the same offset, where the following content
            // has moved up; after the kept text it goes on past its end.
            for (qsizetype from = 0; (from = one.indexOf("<text", from)) >= 0;) {
                // The 7 is the length of the closing tag, so the whole element goes.
                const qsizetype end = one.indexOf("</text>", from) + 7;
                if (kept++ != i) {
                    one.remove(from, end - from);
                } else {
                    from = end;
                }
            }
            QSvgRenderer renderer(one);
            renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
            QPainter painter(&byRenderer);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QImage split = Blank(size);
        {
            QPainter painter(&split);
            painter.setRenderHint(QPainter::Antialiasing);
            // Labels are in figure units, so the painter carries the same stretch the renderer
            // applies.
            painter.scale(size.width() / 200.0, size.height() / 100.0);
            DrawFigureLabels(painter, {all.labels[i]});
        }
        const QRect expected = InkOf(byRenderer);
        const QRect drawn = InkOf(split);
        // Two blank images would have equal empty boxes and pass the comparison below.
        ASSERT_FALSE(expected.isEmpty()) << i;
        for (const auto& [a, b] : {std::pair{expected.left(), drawn.left()},
                                   {expected.right(), drawn.right()},
                                   {expected.top(), drawn.top()},
                                   {expected.bottom(), drawn.bottom()}}) {
            EXPECT_LE(std::abs(a - b), 1)
                << all.labels[i].text.toStdString() << ": renderer " << expected.x() << "," << expected.y()
                << " " << expected.width() << "x" << expected.height() << ", split " << drawn.x() << ","
                << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        }
    }
}

}  // namespace

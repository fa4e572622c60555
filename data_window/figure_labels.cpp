#include "data_window/figure_labels.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace {

// The presentation attributes a text takes from the groups around it.
const QStringList kInherited = {QStringLiteral("fill"),       QStringLiteral("font-family"),
                                QStringLiteral("font-size"),  QStringLiteral("font-weight"),
                                QStringLiteral("font-style"), QStringLiteral("xml:space")};

// "translate(a b) scale(c d)", the steps a figure's text takes, composed as SVG composes them.
QTransform ParseTransform(const QString& text) {
    QTransform result;
    static const QRegularExpression step(QStringLiteral(R"((\w+)\s*\(([^)]*)\))"));
    static const QRegularExpression separators(QStringLiteral(R"([\s,]+)"));
    for (auto match = step.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        std::vector<qreal> n;
        for (const QString& word : m.captured(2).split(separators, Qt::SkipEmptyParts)) {
            n.push_back(word.toDouble());
        }
        const QString name = m.captured(1);
        QTransform t;
        if (name == QLatin1String("translate") && !n.empty()) {
            t.translate(n[0], n.size() > 1 ? n[1] : 0);
        } else if (name == QLatin1String("scale") && !n.empty()) {
            t.scale(n[0], n.size() > 1 ? n[1] : n[0]);
        }
        result = t * result;  // the later step acts first on the text's points
    }
    return result;
}

// A text's characters as SVG shows them: line breaks dropped, tabs as spaces, and unless xml:space says
// "preserve", no spaces at either end and one where there were several.
QString ShownText(QString text, bool preserve) {
    text.remove(QLatin1Char('\n')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (preserve) {
        return text;
    }
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    return text.replace(spaces, QStringLiteral(" ")).trimmed();
}

FigureLabel LabelOf(const QString& text, const QXmlStreamAttributes& own,
                    const QHash<QString, QString>& style) {
    FigureLabel label;
    label.text = ShownText(text, style.value(QStringLiteral("xml:space")) == QLatin1String("preserve"));
    label.baseline =
        QPointF(own.value(QLatin1String("x")).toDouble(), own.value(QLatin1String("y")).toDouble());
    label.transform = ParseTransform(own.value(QLatin1String("transform")).toString());
    label.family = style.value(QStringLiteral("font-family"));
    bool ok = false;
    const qreal size = style.value(QStringLiteral("font-size")).toDouble(&ok);
    if (ok && size > 0) {
        label.size = size;
    }
    label.bold = style.value(QStringLiteral("font-weight")) == QLatin1String("bold");
    label.italic = style.value(QStringLiteral("font-style")) == QLatin1String("italic");
    const QString fill = style.value(QStringLiteral("fill"), QStringLiteral("#000000"));
    label.fill = fill == QLatin1String("none") ? QColor(Qt::transparent) : QColor::fromString(fill);
    return label;
}

}  // namespace

FigureParts SplitFigureLabels(const QByteArray& svg) {
    FigureParts parts;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&parts.shapes);
    std::vector<QHash<QString, QString>> styles(1);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QHash<QString, QString> style = styles.back();
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QString name = attribute.qualifiedName().toString();
                if (kInherited.contains(name)) {
                    style.insert(name, attribute.value().toString());
                }
            }
            if (reader.name() == QLatin1String("text")) {
                const QXmlStreamAttributes own = reader.attributes();
                const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                parts.labels.append(LabelOf(text, own, style));
                continue;
            }
            styles.push_back(style);
        } else if (reader.isEndElement()) {
            styles.pop_back();
        }
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        return {svg, {}};
    }
    return parts;
}

void DrawFigureLabels(QPainter& painter, const QList<FigureLabel>& labels) {
    const QTransform figure = painter.transform();
    // Every label is drawn with one font size per face, scaled to its own: each new size costs a font
    // engine, and the figure's ten sizes were most of its drawing. The scale also takes the sizes'
    // fractions, which a pixel size would round.
    constexpr int kDrawnSize = 20;
    for (const FigureLabel& label : labels) {
        QFont font(label.family);
        font.setPixelSize(kDrawnSize);
        font.setBold(label.bold);
        font.setItalic(label.italic);
        // Unhinted, as the outlines of a drawing are: hinting would snap stems to whole pixels and
        // thin the bold serif letters the figure was drawn with.
        font.setHintingPreference(QFont::PreferNoHinting);
        const qreal scale = label.size / kDrawnSize;
        painter.setTransform(QTransform::fromScale(scale, scale) * label.transform * figure);
        painter.setPen(label.fill);
        // The font's own advances, unrounded, as the stretched shapes around them are: rounded to
        // whole pixels, a line of the legend came out wider than its place.
        QTextLayout layout(label.text, font);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        layout.draw(&painter, label.baseline / scale - QPointF(0, line.ascent()));
    }
    painter.setTransform(figure);
}

/*
 * Cuts a text into parts at the places where a line may end, then packs them greedily into lines
 * measured with the font. Parts splits at blanks and, when asked, inside words at the offsets
 * Breaks finds; the mark on a part tells what joins it to the next one or closes a line after it.
 * BrokenLines and HeadingLeastWidth share these parts and the rounded-up widths, so a heading
 * broken within words at its least width or more has no line that overflows.
 */
#include "building_window/heading_lines.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

// The long words of the tables' headings, with where each breaks.
const struct {
    const char* word;
    int head;  // letters before the hyphen
} kHyphenated[] = {{"arrasamento", 6}, {"assentamento", 7}, {"determinante", 7}};

enum class After { Blank, Slash, Hyphen, End };

struct Part {
    QString text;
    After after;
};

// Where each word breaks within it.
std::vector<int> Breaks(const QString& word) {
    std::vector<int> breaks;
    for (const auto& h : kHyphenated) {
        // The search ignores case and may match inside a longer word: "Arrasamento" breaks at 6,
        // into "Arrasa" and "mento".
        const qsizetype at = word.indexOf(QLatin1String(h.word), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            breaks.push_back(int(at) + h.head);
        }
    }
    // A slash at the word's end gives no break, which would leave an empty part behind it.
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (word[i] == QLatin1Char('/')) {
            breaks.push_back(int(i) + 1);
        }
    }
    // Parts cuts from left to right, so the offsets must ascend.
    std::sort(breaks.begin(), breaks.end());
    return breaks;
}

std::vector<Part> Parts(const QString& text, bool withinWords) {
    std::vector<Part> parts;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        int from = 0;
        if (withinWords) {
            for (const int at : Breaks(word)) {
                const bool slash = word[at - 1] == QLatin1Char('/');
                parts.push_back({word.mid(from, at - from), slash ? After::Slash : After::Hyphen});
                from = at;
            }
        }
        parts.push_back({word.mid(from), After::Blank});
    }
    if (!parts.empty()) {
        // The last part has nothing to join, so its mark is neither a blank nor a hyphen.
        parts.back().after = After::End;
    }
    return parts;
}

// In whole pixels, none of a part of a pixel rounded away: the width a cell must give the text.
int Width(const QFontMetricsF& metrics, const QString& text) {
    return qCeil(metrics.horizontalAdvance(text));
}

// A part as it ends a line: a hyphenated word's head with its hyphen.
QString Ending(const Part& part) {
    return part.after == After::Hyphen ? part.text + QLatin1Char('-') : part.text;
}

}  // namespace

int TextWidth(const QFontMetrics& metrics, const QString& text) {
    const QFontMetricsF precise(metrics);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, Width(precise, line));
    }
    return widest;
}

QString BrokenLines(const QString& text, const QFontMetrics& metrics, int width, bool withinWords) {
    if (withinWords) {
        // A word stays whole where the blanks are breaks enough.
        const QString atBlanks = BrokenLines(text, metrics, width, false);
        if (TextWidth(metrics, atBlanks) <= width) {
            return atBlanks;
        }
    }
    const std::vector<Part> parts = Parts(text, withinWords);
    if (parts.empty()) {
        return text;
    }
    const QFontMetricsF precise(metrics);
    QStringList lines;
    QString line = parts.front().text;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const Part& before = parts[i - 1];
        const QString joined = line + (before.after == After::Blank ? QStringLiteral(" ") : QString());
        // Measured with the hyphen but kept without it: the hyphen has room if the line ends here,
        // and is absent when the word's next part joins. "Caso determinante" may thus become "Caso
        // determi-" over "nante".
        if (Width(precise, joined + Ending(parts[i])) <= width) {
            line = joined + parts[i].text;
        } else {
            lines << Ending({line, before.after});
            line = parts[i].text;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

int HeadingLeastWidth(const QString& heading, const QFontMetrics& metrics) {
    const QFontMetricsF precise(metrics);
    int least = 0;
    for (const Part& part : Parts(heading, true)) {
        least = std::max(least, Width(precise, Ending(part)));
    }
    return least;
}

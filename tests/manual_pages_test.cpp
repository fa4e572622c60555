// The manual page in English and its Brazilian Portuguese translation stay in step: the same sections
// in the same order under their Portuguese headings, the synopsis and the examples byte for byte, the
// same items (command forms, options, check keys, exit statuses, file keys) in the same order, and every
// word set in bold (an option, a key, a command) set in bold in both.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <set>

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kPackaging = QStringLiteral(TUBULAO_SOURCE_DIR "/packaging/");

// Each heading of the English page and its Portuguese heading, in the pages' order.
const std::pair<const char*, const char*> kHeadings[] = {
    {"NAME", "NOME"},
    {"SYNOPSIS", "SINOPSE"},
    {"DESCRIPTION", "DESCRIÇÃO"},
    {"The building window", "A janela da obra"},
    {"COMMANDS", "COMANDOS"},
    {"OPTIONS", "OPÇÕES"},
    {"DESIGN CHECKS", "VERIFICAÇÕES DE PROJETO"},
    {"EXIT STATUS", "STATUS DE SAÍDA"},
    {"FILES", "ARQUIVOS"},
    {"ENVIRONMENT", "AMBIENTE"},
    {"EXAMPLES", "EXEMPLOS"},
    {"SEE ALSO", "VEJA TAMBÉM"},
};

QString Translated(const QString& english) {
    for (const auto& [en, pt] : kHeadings) {
        if (english == QString::fromUtf8(en)) {
            return QString::fromUtf8(pt);
        }
    }
    return english;
}

// The source lines of a page, as written.
QStringList PageLines(const QString& file) {
    QFile page(kPackaging + file);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << file.toStdString();
    return QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
}

// The glyphs the pages spell as escapes, as the characters a reader sees, so that "tubul\[~o]es" in one
// page and "tubulões" in the other are the same word.
QString Plain(QString text) {
    static const std::pair<const char*, const char*> kGlyphs[] = {
        {"\\[~a]", "ã"}, {"\\[~o]", "õ"}, {"\\[~A]", "Ã"},  {"\\[,c]", "ç"}, {"\\['a]", "á"}, {"\\['e]", "é"},
        {"\\['i]", "í"}, {"\\['o]", "ó"}, {"\\['u]", "ú"},  {"\\[^a]", "â"}, {"\\[^e]", "ê"}, {"\\[`a]", "à"},
        {"\\[S2]", "²"}, {"\\[S3]", "³"}, {"\\[dq]", "\""}, {"\\(dq", "\""}, {"\\[lq]", "“"}, {"\\[rq]", "”"},
        {"\\(lq", "“"},  {"\\(rq", "”"},  {"\\[em]", "—"},  {"\\(en", "–"},  {"\\-", "-"},    {"\\~", " "},
        {"\\ ", " "},    {"\\%", ""},     {"\\&", ""},      {"\\e", "\\"},
    };
    for (const auto& [escape, glyph] : kGlyphs) {
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(glyph));
    }
    return text;
}

// A macro line's arguments as troff splits them: blanks separate them, double quotes keep blanks inside.
QStringList MacroArguments(const QString& line) {
    QStringList arguments;
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"?|(\\S+)"));
    const int space = int(line.indexOf(QLatin1Char(' ')));
    if (space < 0) {
        return arguments;
    }
    for (auto it = argument.globalMatch(line.mid(space + 1)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        arguments << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    }
    return arguments;
}

// A page cut at its headings (.SH and .SS): each heading with the lines under it.
struct Section {
    QString heading;
    QStringList lines;
};

std::vector<Section> Sections(const QStringList& lines) {
    std::vector<Section> sections;
    static const QRegularExpression heading(QStringLiteral("^\\.S[HS] \"?([^\"]*)\"?$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            sections.push_back({Plain(match.captured(1)), {}});
        } else if (!sections.empty()) {
            sections.back().lines << line;
        }
    }
    return sections;
}

// The tags of a section's items (.TP): the command, the option, the key or the status each explains.
QStringList ItemTags(const QStringList& lines) {
    QStringList tags;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == QStringLiteral(".TP")) {
            tags << Plain(lines[i + 1]);
        }
    }
    return tags;
}

// Every text the page sets in bold: .B, the bold arguments of .BR/.RB/.BI/.IB, and \fB...\fR runs; a
// heading named in bold (a reference to a section) is taken in Portuguese.
std::set<QString> BoldTexts(const QStringList& lines) {
    std::set<QString> bold;
    const auto add = [&](const QString& text) {
        if (!text.trimmed().isEmpty()) {
            bold.insert(Translated(Plain(text).trimmed()));
        }
    };
    static const QRegularExpression inlineBold(QStringLiteral("\\\\fB(.*?)\\\\f[RIP]"));
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral(".B "))) {
            add(line.mid(3).remove(QLatin1Char('"')));
            continue;
        }
        // Which arguments alternate into bold: the first (BR, BI) or the second (RB, IB).
        const QString macro = line.section(QLatin1Char(' '), 0, 0);
        const int first = macro == QStringLiteral(".BR") || macro == QStringLiteral(".BI")   ? 0
                          : macro == QStringLiteral(".RB") || macro == QStringLiteral(".IB") ? 1
                                                                                             : -1;
        if (first >= 0) {
            const QStringList arguments = MacroArguments(line);
            for (qsizetype i = first; i < arguments.size(); i += 2) {
                add(arguments[i]);
            }
            continue;
        }
        for (auto it = inlineBold.globalMatch(line); it.hasNext();) {
            add(it.next().captured(1));
        }
    }
    return bold;
}

// The option words (--something) a page names anywhere.
std::set<QString> OptionWords(const QStringList& lines) {
    std::set<QString> options;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const QString& line : lines) {
        for (auto it = option.globalMatch(Plain(line)); it.hasNext();) {
            options.insert(it.next().captured(0));
        }
    }
    return options;
}

QStringList Joined(const std::set<QString>& texts) {
    return QStringList(texts.begin(), texts.end());
}

class ManualPages : public ::testing::Test {
protected:
    const QStringList english = PageLines(QStringLiteral("tubulao.1.in"));
    const QStringList portuguese = PageLines(QStringLiteral("tubulao.pt_BR.1.in"));
    const std::vector<Section> englishSections = Sections(english);
    const std::vector<Section> portugueseSections = Sections(portuguese);

    const Section* portugueseSection(const char* heading) const {
        for (const Section& section : portugueseSections) {
            if (section.heading == QString::fromUtf8(heading)) {
                return &section;
            }
        }
        return nullptr;
    }
};

TEST_F(ManualPages, HaveTheSameSectionsUnderPortugueseHeadings) {
    QStringList expected, found;
    for (const Section& section : englishSections) {
        expected << Translated(section.heading);
    }
    for (const Section& section : portugueseSections) {
        found << section.heading;
    }
    EXPECT_EQ(found, expected);
    ASSERT_EQ(englishSections.size(), std::size(kHeadings))
        << "a heading of the English page has no translation";
    EXPECT_TRUE(portuguese.first().contains(QStringLiteral("coding: UTF-8")))
        << "preconv reads the page as UTF-8 only when it says so";
    const QString title = english.filter(QRegularExpression(QStringLiteral("^\\.TH "))).value(0);
    EXPECT_EQ(portuguese.filter(QRegularExpression(QStringLiteral("^\\.TH "))).value(0),
              title.section(QLatin1Char('"'), 0, 2) + QStringLiteral("\"Comandos de usuário\""));
}

// The command forms and the examples are what a user types: not a byte is translated.
TEST_F(ManualPages, KeepTheSynopsisAndTheExamplesByteForByte) {
    for (std::size_t s = 0; s < englishSections.size(); ++s) {
        const Section& section = englishSections[s];
        if (section.heading != QStringLiteral("SYNOPSIS") && section.heading != QStringLiteral("EXAMPLES")) {
            continue;
        }
        const Section* translated = portugueseSection(Translated(section.heading).toUtf8().constData());
        ASSERT_NE(translated, nullptr) << section.heading.toStdString();
        EXPECT_EQ(translated->lines, section.lines) << section.heading.toStdString();
    }
}

// Section by section, the same commands, options, checks, statuses and file keys, in the same order, and
// as many example blocks.
TEST_F(ManualPages, ExplainTheSameItemsInTheSameOrder) {
    ASSERT_EQ(portugueseSections.size(), englishSections.size());
    for (std::size_t s = 0; s < englishSections.size(); ++s) {
        const std::string where = englishSections[s].heading.toStdString();
        EXPECT_EQ(ItemTags(portugueseSections[s].lines), ItemTags(englishSections[s].lines)) << where;
        EXPECT_EQ(portugueseSections[s].lines.count(QStringLiteral(".EX")),
                  englishSections[s].lines.count(QStringLiteral(".EX")))
            << where;
    }
}

TEST_F(ManualPages, SetTheSameWordsInBold) {
    const std::set<QString> inEnglish = BoldTexts(english);
    const std::set<QString> inPortuguese = BoldTexts(portuguese);
    std::set<QString> missing, extra;
    std::set_difference(inEnglish.begin(), inEnglish.end(), inPortuguese.begin(), inPortuguese.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(inPortuguese.begin(), inPortuguese.end(), inEnglish.begin(), inEnglish.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << "bold in English only: " << Joined(missing).join(" | ").toStdString();
    EXPECT_TRUE(extra.empty()) << "bold in Portuguese only: " << Joined(extra).join(" | ").toStdString();
    EXPECT_EQ(Joined(OptionWords(portuguese)), Joined(OptionWords(english)));
    // The words the tests above compare are really there: a parser that found nothing would pass.
    for (const char* word : {"--service-from-ultimate", "building schedule", "sizing.clearDistance",
                             "shaft_tension", "Quadro de tubulões"}) {
        EXPECT_EQ(inEnglish.count(QString::fromUtf8(word)), 1u) << word;
    }
}

// The drift these tests are for: an option explained in the English page alone is seen by each check.
TEST_F(ManualPages, SeeAnOptionAddedToOnePage) {
    const qsizetype exitStatus = english.indexOf(QStringLiteral(".SH EXIT STATUS"));
    ASSERT_GT(exitStatus, 0);
    const QStringList drifted = english.mid(0, exitStatus) +
                                QStringList{QStringLiteral(".TP"), QStringLiteral(".B \\-\\-drawings"),
                                            QStringLiteral("appends the drawings.")} +
                                english.mid(exitStatus);
    EXPECT_EQ(ItemTags(portuguese), ItemTags(english));
    EXPECT_NE(ItemTags(portuguese), ItemTags(drifted));
    EXPECT_NE(BoldTexts(portuguese), BoldTexts(drifted));
    EXPECT_NE(OptionWords(portuguese), OptionWords(drifted));
}

}  // namespace

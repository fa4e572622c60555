#pragma once
// The words of a command form: its files and its options in any order, "--opt value" or "--opt=value",
// "--" ending the options, "-" a file (standard input). The walk through them, and the reader of the forms
// whose options are a plain table (drawing, the building's forms).

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The words in order, option by option.
class WordWalk {
public:
    explicit WordWalk(const QStringList& words, qsizetype from = 0) : m_words(words), m_next(from) {}
    // The next option's name ("--opt=value" cut at '='), the files before it appended to `files`; none
    // when the words are over.
    std::optional<QString> nextOption(QStringList& files);
    // Whether the option handed out last came with "=value".
    bool valueGiven() const { return m_given.has_value(); }
    // Its value: the one after '=', else the next word, whatever it is; none when no word is left.
    std::optional<QString> value();

private:
    QStringList m_words;
    qsizetype m_next;
    bool m_optionsEnded = false;
    std::optional<QString> m_given;
};

// The messages for a word no form takes and for an option whose value is missing.
QString UnknownOptionText(const QString& option);
QString MissingValueText(const QString& option);

enum class OptionKind { Value, Flag };

// An option a form accepts: its name as typed, whether it takes a value, and the key it is kept under
// (empty: its own name; another option's name makes it that option's second name).
struct FormOption {
    QString name;
    OptionKind kind = OptionKind::Value;
    QString key = {};
};

FormOption ValueOption(const char* name, const char* key = nullptr);
FormOption FlagOption(const char* name);

struct FormWords {
    QStringList files;
    QHash<QString, QString> values;  // by key: the value typed last
    QSet<QString> flags;             // by key; a value given with "=" is no matter
    QString error;                   // the first word that is no valid use, and why
};

// `refusal` says why a word that looks like an option is none of the form's.
FormWords ReadFormWords(const QStringList& words, const QList<FormOption>& options,
                        const std::function<QString(const QString& option)>& refusal);

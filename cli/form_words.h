#pragma once
// The words of a command form that reads its own (drawing, the building's forms): its files and its options
// in any order, "--opt value" or "--opt=value", "--" ending the options, "-" a file (standard input).

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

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

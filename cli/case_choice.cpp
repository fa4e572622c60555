/*
 * Turns the words typed for a load case into a position in the project's list, or into an error
 * that shows the user which cases exist.
 */
#include "cli/case_choice.h"

#include <QStringList>

namespace {

// Enough names to recognise the project by, without filling a terminal with a thousand of them.
constexpr std::size_t kNamesListed = 10;

}  // namespace

CaseChoice ChooseCase(const std::vector<LoadCase>& cases, const QString& typed) {
    // When two cases show the same name, the first one wins.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (CaseDisplayName(cases, i) == typed) {
            return {i, {}};
        }
    }
    bool isNumber = false;
    // Text that is no number, or one too large, leaves isNumber false. Checking for at least 1
    // keeps 0 from wrapping round in the subtraction; "3" gives index 2.
    const qulonglong number = typed.toULongLong(&isNumber);
    if (isNumber && number >= 1 && number <= cases.size()) {
        return {std::size_t(number - 1), {}};
    }
    QStringList names;
    for (std::size_t i = 0; i < cases.size() && i < kNamesListed; ++i) {
        names.append(CaseDisplayName(cases, i));
    }
    if (cases.size() > kNamesListed) {
        names.append(QStringLiteral("…"));
    }
    return {
        std::nullopt,
        QStringLiteral("o projeto não tem o caso \"%1\": dê o nome ou o número (de 1 a %2) de um dos seus "
                       "casos: %3")
            .arg(typed)
            .arg(cases.size())
            .arg(names.join(QStringLiteral(", ")))};
}

/*
 * Completes a project's outcome with one result and one message for each load case. SolveEveryCase
 * takes the first case from the evaluation already done, hands the rest to SolveLoadCases, then
 * words the failures through CaseError. OtherCaseFailures picks out the messages worth printing
 * beside the project's own error, so it must run after SolveEveryCase. An index means the same
 * case in cases, caseResults and caseErrors.
 */
#include "cli/project_cases.h"

#include <array>
#include <string>

#include "document/messages.h"
#include "document/project/project_fields.h"

namespace {

// The first case as the project's own evaluation left it, so it is never evaluated twice.
CaseResult FirstCase(const ProjectOutcome& o) {
    CaseResult r = o.evaluation;
    if (!o.solved) {
        r.failure = CaseFailure::Solve;  // also when the project stopped before its evaluation
    }
    return r;
}

// Why a case after the first did not solve: a field of the project's own is named as the project names
// it (every case shares it), a load of the case by its caption, since the case is not on lines 14–16.
QString LaterCaseSolveFailure(const ProjectOutcome& o, std::size_t index, char decimalSeparator) {
    QStringList shared = o.texts;
    for (const int line : {kHLine, kMLine, kNLine}) {
        // This case brings its own loads, so a first-case load that does not read must not be
        // blamed here; "0" reads with either separator.
        shared[line] = QStringLiteral("0");
    }
    if (QString field = UnreadableFieldMessage(shared, decimalSeparator); !field.isEmpty()) {
        return field;
    }
    const LoadCase& c = o.cases[index];
    const std::array<std::pair<const char*, const QString*>, 3> loads = {
        {{"H", &c.h}, {"M", &c.m}, {"N", &c.n}}};
    for (const auto& [caption, text] : loads) {
        // Only the first load that does not read is named, in the order H, M, N; when all three
        // read, the general solve message below is given.
        if (ParseNumber(text->toStdString(), decimalSeparator)) {
            continue;
        }
        if (text->isEmpty()) {
            return QStringLiteral("%1 está vazio").arg(QLatin1String(caption));
        }
        return QStringLiteral("%1: \"%2\" não é um número com o separador decimal \"%3\"")
            .arg(QLatin1String(caption), *text, QString(QLatin1Char(decimalSeparator)));
    }
    return SolveFailureMessage(decimalSeparator);
}

QString CaseError(const ProjectOutcome& o, std::size_t index, char decimalSeparator) {
    switch (o.caseResults[index].failure) {
        case CaseFailure::Solve:
            return index == 0 ? SolveFailureText(o.texts, decimalSeparator)
                              : LaterCaseSolveFailure(o, index, decimalSeparator);
        case CaseFailure::Long:
            return EnlargeShaftMessage();
        case CaseFailure::Results:
            return CheckValuesMessage();
        case CaseFailure::None:
            break;
    }
    return {};
}

}  // namespace

void SolveEveryCase(ProjectOutcome& outcome, const JobSettings& settings, unsigned threads) {
    outcome.caseResults.clear();
    outcome.caseErrors.clear();
    if (!outcome.read || outcome.cases.empty()) {
        return;
    }
    std::vector<CaseLoads> later = EngineCaseLoads(outcome.cases);
    // Case 0 is not solved again, so later[0] is case 1: a project of three cases leaves two
    // entries here.
    later.erase(later.begin());
    LoadCaseOptions options;
    options.threads = threads;
    options.evaluation = {outcome.checks, outcome.checksTadm, settings.scanSteps};
    std::vector<CaseResult> solved;
    if (!later.empty()) {
        solved = SolveLoadCases(SolverTexts(outcome.texts), later, settings.decimalSeparator, options);
    }
    outcome.caseResults.reserve(outcome.cases.size());
    outcome.caseResults.push_back(FirstCase(outcome));
    for (CaseResult& result : solved) {
        outcome.caseResults.push_back(std::move(result));
    }
    // CaseError looks up caseResults by index, so the messages are worded only once every result
    // is in place.
    for (std::size_t k = 0; k < outcome.caseResults.size(); ++k) {
        outcome.caseErrors.append(CaseError(outcome, k, settings.decimalSeparator));
    }
}

std::vector<QString> OtherCaseFailures(const ProjectOutcome& outcome) {
    std::vector<QString> failures;
    for (qsizetype k = 1; k < outcome.caseErrors.size(); ++k) {
        const QString& error = outcome.caseErrors[k];
        // Equal texts are dropped whatever their cause: when the first case asks for a larger
        // shaft, a later one asking the same adds no line.
        if (!error.isEmpty() && error != outcome.error) {
            failures.push_back(
                QStringLiteral("caso \"%1\": %2")
                    .arg(CaseDisplayName(outcome.cases, std::size_t(k)), OneLineMessage(error)));
        }
    }
    return failures;
}

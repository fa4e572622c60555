/*
 * Decides whether a case name can be stored in the project file, words the refusal, and converts
 * case kinds to and from their words. CheckCaseName() returns a fault with the character to blame,
 * and CaseNameFaultText() turns that into the end of a sentence whose start the caller supplies.
 */
#include "document/project/case_name.h"

#include "document/project/project_blocks.h"
#include "document/project/project_file.h"

// Characters are checked from left to right and the first bad one decides the fault; encoding and
// brackets are looked at only when none was found.
CaseNameCheck CheckCaseName(const QString& name) {
    for (const QChar c : name) {
        if (c == QLatin1Char(';')) {
            return {CaseNameFault::Separator, c};
        }
        // Tested before the control range, which would otherwise claim both line breaks, as they
        // lie below 0x20.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            return {CaseNameFault::LineBreak, c};
        }
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) {
            return {CaseNameFault::Control, c};
        }
    }
    const EncodedProject encoded = EncodeProject({name});
    if (encoded.unencodableField >= 0) {
        return {CaseNameFault::Unencodable, encoded.unencodableChar};
    }
    if (IsBlockHeader(name)) {
        return {CaseNameFault::Brackets, {}};
    }
    return {};
}

namespace {

// "U+2264", as the program names a character elsewhere.
QString CodePoint(QChar c) {
    // At least four hexadecimal digits, padded with zeros: a tab (9) gives "U+0009".
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString CaseNameFaultText(const CaseNameCheck& check) {
    switch (check.fault) {
        case CaseNameFault::None:
            break;
        case CaseNameFault::Separator:
            return QStringLiteral("contém \";\", que o arquivo de projeto não pode guardar");
        case CaseNameFault::LineBreak:
            return QStringLiteral("contém uma quebra de linha, que o arquivo de projeto não pode guardar");
        case CaseNameFault::Control:
            // Only the code is shown, since the character itself would not be visible in the
            // message.
            return QStringLiteral(
                       "contém um caractere de controle (%1), que o arquivo de projeto não pode "
                       "guardar")
                .arg(CodePoint(check.character));
        case CaseNameFault::Unencodable:
            return QStringLiteral("contém o caractere \"%1\" (%2), que o arquivo de projeto não pode guardar")
                .arg(QString(check.character), CodePoint(check.character));
        case CaseNameFault::Brackets:
            return QStringLiteral(
                "está entre colchetes, e o arquivo de projeto o leria como o início de um bloco");
    }
    return {};
}

QString CaseKindWord(CaseKind kind) {
    return kind == CaseKind::Ultimate ? QStringLiteral("ELU") : QStringLiteral("ELS");
}

// The comparison is case-sensitive: "elu" gives no kind, and the load case reader turns that into
// an error.
std::optional<CaseKind> ReadCaseKindWord(const QString& word) {
    if (word == QLatin1String("ELU")) {
        return CaseKind::Ultimate;
    }
    if (word == QLatin1String("ELS")) {
        return CaseKind::Service;
    }
    return std::nullopt;
}

#pragma once
// The one rule for a load case's name, used by the project file's reader and writer, the import and the
// cases editor, so that a name accepted anywhere is one the file keeps and reads back.

#include <QChar>
#include <QString>

#include <optional>

#include "engine/case_kind.h"

enum class CaseNameFault {
    None,
    Separator,    // ';' separates a case's texts on its line
    LineBreak,    // a line break would split the case's line
    Control,      // a control character, which no terminal or table shows as typed
    Unencodable,  // no Windows-1252 byte for it: the file would store another character
    Brackets,     // a name in brackets reads back as a block's header
};

struct CaseNameCheck {
    CaseNameFault fault = CaseNameFault::None;
    QChar character;  // the character at fault (Control, Unencodable)
};

CaseNameCheck CheckCaseName(const QString& name);

// The fault said after the name, "contém \";\", que o arquivo de projeto não pode guardar"; empty for
// None.
QString CaseNameFaultText(const CaseNameCheck& check);

// The kind's word on a case line, "ELU" or "ELS", and back (exact words).
QString CaseKindWord(CaseKind kind);
std::optional<CaseKind> ReadCaseKindWord(const QString& word);

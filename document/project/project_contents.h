#pragma once
// A whole project file both ways: its field texts, its load cases and the checks' limits in the blocks
// after the fields. The one
// place where bytes become a project and back, for the windows and the command line alike.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "document/project/check_limits_block.h"
#include "document/project/load_cases_block.h"
#include "document/project/project_blocks.h"

struct ProjectContents {
    QStringList texts;            // kProjectFieldCount texts; lines 14–16 hold the first case's loads
    std::vector<LoadCase> cases;  // at least one
    CheckLimits checks;           // the design checks' limits; the defaults without their block
};

struct ProjectContentsReading {
    ProjectContents contents;
    QString error;  // empty when read; names the line and why, and then contents is empty
};

ProjectContentsReading DecodeProjectContents(const QByteArray& fileBytes);

struct EncodedProjectContents {
    QByteArray bytes;  // empty on a failure
    // A field text Windows-1252 cannot store, as EncodeProject reports it, so its caption can be named.
    int unencodableField = -1;
    QChar unencodableChar;
    // A text of a block that cannot be stored, or a project larger than the reader opens, said in full.
    QString blockError;
};

// The texts' lines 14–16 are written from the first case. A project with one unnamed case and no other
// block is byte for byte EncodeProject(texts).
EncodedProjectContents EncodeProjectContents(const ProjectContents& contents);

// The decimal separator the project's own numbers are typed with ('.' or ','): the one that reads more of
// its numeric fields and loads that the other does not read; `fallback` when they do not tell.
char ProjectNumberSeparator(const ProjectContents& contents, char fallback);

#pragma once
// The one reader and writer of what a project holds after its field lines: blocks, each opened by a
// header line in brackets and running to the next header or the end of the file. Pure functions on
// bytes and texts; each block's contents are read by the unit that owns the block.
//
// Line 24 opens blocks only when it is a header, so files with stray lines after the fields (written by
// other programs, or by hand) open as they always did; the lines after the fields are then ignored,
// unless one of them is a header this program knows: that file is refused, naming the line, rather than
// read without its block. Headers are read without the blanks around them. Empty lines at the end of
// the file are ignored. An unknown or repeated header refuses the whole file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "document/project/project_file.h"

inline constexpr int kFirstBlockLine = kProjectFieldCount + 1;  // the file's line 24, counted from 1

// A line in brackets, blanks around them aside: a header wherever it stands in the blocks, so no block
// may hold one as a line.
bool IsBlockHeader(const QString& line);

// The headers this program knows, as written in the file.
QString LoadCasesHeader();  // "[casos de carga]"
QString ChecksHeader();     // "[verificações]"

struct ProjectBlock {
    QString header;      // with its brackets
    int headerLine = 0;  // the file's line, from 1
    QStringList lines;   // the lines up to the next header or the end, without the trailing empty lines
    // The file's line (from 1) of lines[index], for messages.
    int fileLine(qsizetype index) const { return headerLine + 1 + int(index); }
};

struct ProjectBlocksReading {
    std::vector<ProjectBlock> blocks;  // in the order of the file
    QString error;                     // empty when read; names the line and why
};

// From the decoded lines that follow the fields (the file's line 24 first).
ProjectBlocksReading ReadProjectBlocks(const QStringList& linesAfterFields);
// From a whole project file's bytes.
ProjectBlocksReading ReadProjectBlocks(const QByteArray& fileBytes);
// The decoded lines after the first kProjectFieldCount lines of a project file's bytes.
QStringList LinesAfterFields(const QByteArray& fileBytes);

// The block with this header, or null.
const ProjectBlock* FindBlock(const std::vector<ProjectBlock>& blocks, const QString& header);

// The project file's bytes: the field texts as EncodeProject writes them, then each block's header and
// lines, CR LF, Windows-1252. Without blocks, exactly EncodeProject(texts). On a character Windows-1252
// cannot store, bytes is empty and unencodableField counts the texts and then every block line, headers
// included (kProjectFieldCount is the first block's header).
EncodedProject EncodeProjectWithBlocks(const QStringList& texts, const std::vector<ProjectBlock>& blocks);

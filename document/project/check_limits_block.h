#pragma once
// The design checks' limits in the project file: the block "[verificações]" holds one line KEY;VALUE per
// limit that differs from its default, so a project with the default limits writes no block and is saved
// as it always was. Keys are fixed ASCII names; values are numbers as the project's fields are typed.

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

#include "document/project/project_blocks.h"
#include "engine/design_checks.h"

// One limit a user sets: its key in the file and its caption where it is edited, with its unit.
struct CheckLimitField {
    const char* key;
    Extended CheckLimits::*member;
    const char* caption;  // UTF-8
};
std::span<const CheckLimitField> CheckLimitFields();

struct CheckLimitsReading {
    CheckLimits limits;  // the defaults with the block's lines applied, when read
    QString error;       // empty when read; names the line and why
};

// The limits of a project from the blocks read after its fields; the defaults without the block. A value
// reads with the decimal separator in effect, or with the other one of '.' and ',' (a project written
// under another locale), never grouped.
CheckLimitsReading ReadCheckLimits(const std::vector<ProjectBlock>& blocks);

// The block for these limits, absent when every limit is its default. Each value is written so that it
// reads back as the same number.
std::optional<ProjectBlock> WriteCheckLimitsBlock(const CheckLimits& limits);

// A limit's value as typed into a field: read the same way as in the file; absent when it does not read.
std::optional<Extended> ReadLimitValue(const QString& text);

// A limit as a person would type it: the digits typed come back as typed (a value read from a short
// text has a short exact text), and a value no one types in full, such as 2/3, shows three decimals.
QString LimitText(Extended value);

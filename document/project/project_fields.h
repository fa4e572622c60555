#pragma once
// The project's fields by name in the order of the file's lines, and which of them the solver reads:
// what every reader of a project file (the windows' report, the command line) agrees on.

#include <QStringList>

#include <array>
#include <string>

inline constexpr std::array<const char*, 23> kProjectFieldNames = {
    "EditKa", "EditKp", "EditPn",  "EditPs",   "EditE",   "EditNh",     "EditKn",  "EditKh",
    "EditPv", "EditYs", "EditL",   "EditDb",   "EditDf",  "EditH",      "EditM",   "EditN",
    "Editd",  "Edits",  "EditEmp", "EditObra", "EditTub", "EditNumSec", "EditTadm"};

// Lines (from 0) of the identification and of the results window's two fields.
inline constexpr int kCompanyLine = 18;
inline constexpr int kWorkLine = 19;
inline constexpr int kCaissonLine = 20;
inline constexpr int kSectionCountLine = 21;
inline constexpr int kAllowableStressLine = 22;
// Lines (from 0) of the first load case's H, M and N: the project's lines 14–16.
inline constexpr int kHLine = 13;
inline constexpr int kMLine = 14;
inline constexpr int kNLine = 15;

// The line of each solver input, in CaissonInput order: the file keeps the order in which the fields
// were created, the solver the order of the model (Pv before E, d and s before the loads).
inline constexpr std::array<int, 18> kInputLines = {0, 1,  2,  3,  8,  4,  5,  6,  7,
                                                    9, 10, 11, 12, 16, 17, 13, 14, 15};

// The eighteen texts the solver takes, in CaissonInput order, UTF-8. Missing lines are empty texts.
std::array<std::string, 18> SolverTexts(const QStringList& projectTexts);

/*
 * Holds the load cases behind the editor's table and decides which edits are allowed. An edit is
 * checked first, then carried out between Qt's begin and end calls or followed by dataChanged, and
 * last announced with the whole list through edited. A refused cell edit leaves the text as it was
 * and gives its reason through refused, while the row operations just return without a change. The
 * list is never empty: it starts with one case, and an empty replacement or the removal of every
 * row is turned down. showCases is the way in for outside changes and does not announce them.
 */
#include "data_window/load_cases_model.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

#include "document/number_format.h"
#include "document/project/case_name.h"
#include "document/project/load_numbers.h"

namespace {

// A case's text in a column, to read or to write.
template <typename Case>
auto& TextOf(Case& c, int column) {
    switch (column) {
        case LoadCasesModel::HColumn:
            return c.h;
        case LoadCasesModel::MColumn:
            return c.m;
        case LoadCasesModel::NColumn:
            return c.n;
        // The kind column lands here too and gets the name. setData and the display in data handle
        // that column before they call this, and loadFault ignores the text of a column that holds
        // no load.
        default:
            return c.name;
    }
}

// Empty for the name and the kind, which is how loadFault knows there is no number to check.
std::optional<LoadText> LoadOf(int column) {
    switch (column) {
        case LoadCasesModel::HColumn:
            return LoadText::H;
        case LoadCasesModel::MColumn:
            return LoadText::M;
        case LoadCasesModel::NColumn:
            return LoadText::N;
        default:
            return std::nullopt;
    }
}

}  // namespace

LoadCasesModel::LoadCasesModel(QObject* parent) : QAbstractTableModel(parent) {}

// Does not emit edited. The form shows its cases here after taking an edit, and announcing them
// again would send the two round in a circle; an equal list returns at once.
void LoadCasesModel::showCases(const std::vector<LoadCase>& cases) {
    if (cases.empty() || cases == m_cases) {
        return;
    }
    // With another count there is no telling which rows stayed, so the table is reset and the view
    // loses its selection. With the same count each changed row is reported alone: typing in the
    // field H touches row 0 only.
    if (cases.size() != m_cases.size()) {
        beginResetModel();
        m_cases = cases;
        endResetModel();
        return;
    }
    for (std::size_t row = 0; row < cases.size(); ++row) {
        if (cases[row] != m_cases[row]) {
            m_cases[row] = cases[row];
            emit dataChanged(index(int(row), 0), index(int(row), ColumnCount - 1));
        }
    }
}

bool LoadCasesModel::insertCases(int row, const std::vector<LoadCase>& cases) {
    // All or nothing: a list that would pass the limit is refused whole rather than cut.
    if (cases.empty() || m_cases.size() + cases.size() > std::size_t(kLargestCaseCount)) {
        return false;
    }
    row = std::clamp(row, 0, rowCount());
    // Qt takes the first and the last new row, both included: two cases inserted at row 3 are rows
    // 3 to 4.
    beginInsertRows({}, row, row + int(cases.size()) - 1);
    m_cases.insert(m_cases.begin() + row, cases.begin(), cases.end());
    endInsertRows();
    announce();
    return true;
}

bool LoadCasesModel::duplicateCase(int row) {
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    // A copy by value, since its name changes and the insertion moves the elements of the vector.
    LoadCase copy = m_cases[std::size_t(row)];
    // Two cases of one name could not be told apart among the results.
    while (!copy.name.isEmpty() && std::any_of(m_cases.begin(), m_cases.end(),
                                               [&copy](const LoadCase& c) { return c.name == copy.name; })) {
        // Repeated until the name is free: a second copy of "P1" becomes "P1 (cópia) (cópia)".
        // Each round lengthens the name, so the loop ends. An unnamed case is copied without a
        // name.
        copy.name += QStringLiteral(" (cópia)");
    }
    return insertCases(row + 1, {copy});
}

bool LoadCasesModel::removeCases(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    // A row given twice would otherwise be erased twice, taking its neighbour with it. Unique
    // needs the sort above, as does the backward loop below.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
    if (rows.isEmpty() || rows.size() >= rowCount()) {
        return false;  // a project always has its first case
    }
    // From the last, so the rows still to go keep their numbers.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        // One begin and end pair for each row, because the chosen rows need not be next to each
        // other.
        beginRemoveRows({}, *row, *row);
        m_cases.erase(m_cases.begin() + *row);
        endRemoveRows();
    }
    // Announced once, after the loop: a listener may show other cases here, and the remaining row
    // numbers would then mean nothing.
    announce();
    return true;
}

bool LoadCasesModel::moveCase(int row, int to) {
    // Moving a row onto itself is refused as well; Qt does not accept such a move in
    // beginMoveRows.
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || to == row) {
        return false;
    }
    // Qt names the place before which the row goes.
    beginMoveRows({}, row, row, {}, to > row ? to + 1 : to);
    // Copied before the erase destroys it. Moving row 1 to 3 names place 4 to Qt, but once the row
    // is erased the later ones shift down by one, so inserting at 3 gives the final position.
    const LoadCase moved = m_cases[std::size_t(row)];
    m_cases.erase(m_cases.begin() + row);
    m_cases.insert(m_cases.begin() + to, moved);
    endMoveRows();
    announce();
    return true;
}

void LoadCasesModel::replaceCases(const std::vector<LoadCase>& cases) {
    // An empty or too long list is ignored without a signal, so the present cases stay.
    if (cases.empty() || cases.size() > std::size_t(kLargestCaseCount)) {
        return;
    }
    beginResetModel();
    m_cases = cases;
    endResetModel();
    announce();
}

// Called after the end calls, when the model is consistent again: the form may answer by calling
// showCases, which can begin a reset of its own.
void LoadCasesModel::announce() {
    // A copy: a listener may show other cases here while it reads these.
    const std::vector<LoadCase> cases = m_cases;
    emit edited(cases);
}

int LoadCasesModel::rowCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent has no rows. Qt expects this of a flat model.
    return parent.isValid() ? 0 : int(m_cases.size());
}

int LoadCasesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LoadCasesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const LoadCase& c = m_cases[std::size_t(index.row())];
    // The generated name is shown in grey and only for display. Editing starts from the empty
    // text, so opening the cell and leaving it does not turn the generated name into a typed one.
    const bool unnamed = index.column() == NameColumn && c.name.isEmpty();
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
        // A load that is no number (a new row, a file edited by hand) is marked, and its tip says why.
        const QString fault = loadFault(index.row(), index.column(), TextOf(c, index.column()));
        if (fault.isEmpty()) {
            return {};
        }
        return role == Qt::ToolTipRole ? QVariant(fault) : QVariant(QBrush(kUnreadableLoadColour));
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (index.column() == KindColumn) {
                return CaseKindWord(c.kind);
            }
            // An unnamed case shows the name the results give it.
            return unnamed && role == Qt::DisplayRole ? CaseDisplayName(m_cases, std::size_t(index.row()))
                                                      : TextOf(c, index.column());
        case Qt::ForegroundRole:
            return unnamed ? QVariant(QBrush(QColor(128, 128, 128))) : QVariant();
        default:
            return {};
    }
}

// Returns true when the cell holds the value afterwards, even if nothing changed. The text is
// stored only after every check has passed.
bool LoadCasesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) {
        return false;
    }
    LoadCase& edited = m_cases[std::size_t(index.row())];
    const QString typed = value.toString();
    if (index.column() == KindColumn) {
        // Case and outer spaces do not matter: " els" is read as "ELS".
        const std::optional<CaseKind> kind = ReadCaseKindWord(typed.trimmed().toUpper());
        if (!kind) {
            emit refused(QStringLiteral("O tipo de um caso de carga é ELU (último) ou ELS (serviço)."));
            return false;
        }
        if (*kind == edited.kind) {
            return true;
        }
        edited.kind = *kind;
        emit dataChanged(index, index);
        announce();
        return true;
    }
    QString& text = TextOf(edited, index.column());
    // An unchanged text passes before the checks. Otherwise a name would be found as its own
    // duplicate, and leaving an unreadable load untouched would bring up a refusal.
    if (typed == text) {
        return true;
    }
    if (const QString fault = loadFault(index.row(), index.column(), typed); !fault.isEmpty()) {
        emit refused(fault);
        return false;
    }
    if (index.column() == NameColumn && !typed.isEmpty()) {
        // The comparison is exact, so "P1" and "p1" are two names. Empty names are let through
        // above, since several cases may be unnamed.
        const auto same = std::find_if(m_cases.begin(), m_cases.end(),
                                       [&typed](const LoadCase& c) { return c.name == typed; });
        if (same != m_cases.end()) {
            emit refused(
                QStringLiteral("Já há um caso de carga \"%1\" (linha %2): cada caso tem um nome só seu.")
                    .arg(typed)
                    .arg(same - m_cases.begin() + 1));
            return false;
        }
    }
    text = typed;
    emit dataChanged(index, index);
    // The last use of the row's references: listeners may replace m_cases during this call.
    announce();
    return true;
}

QString LoadCasesModel::loadFault(int row, int column, const QString& text) const {
    const std::optional<LoadText> load = LoadOf(column);
    // The fault names the case as it is displayed, so an unnamed one can be found too. The number
    // is read with the program's current decimal separator.
    return load ? LoadTextFault(CaseDisplayName(m_cases, std::size_t(row)), *load, text, DecimalSeparator())
                : QString();
}

Qt::ItemFlags LoadCasesModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant LoadCasesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows count from 1, as does the line given when a repeated name is refused.
        return section + 1;
    }
    // In the order of the Column enum, one caption for each column; a column added there needs its
    // caption here.
    static const char* const captions[] = {"Nome", "H (kgf)", "M (kgf·m)", "N (kgf)", "Tipo"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section]) : QVariant();
}

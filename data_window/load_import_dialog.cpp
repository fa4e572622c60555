/*
 * Lets the user say what each column of a split text means and shows at once what the import would
 * give. The constructor builds one combo per column and the other choices, then showRows fills the
 * data table once. From then on a changed choice runs update, which reads the choices back as a
 * mapping, refreshes the pillar list, converts the rows again and redraws the result, the skipped
 * lines and the summary. The conversion is kept in m_imported, so what the caller takes after
 * accepting is what was last shown.
 */
#include "data_window/load_import_dialog.h"

#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "document/building/building_import.h"
#include "document/project/case_name.h"

namespace {

// One entry of a column's combo: the role, whether its values change sign, and the caption shown.
struct ColumnChoice {
    ImportColumn column;
    bool negated;
    const char* caption;
};
// A load may be taken with the other sign, for reports of another convention than the program's axes.
const ColumnChoice kColumnChoices[] = {
    {ImportColumn::Skip, false, "ignorar"},
    {ImportColumn::Name, false, "nome"},
    {ImportColumn::Pillar, false, "pilar"},
    {ImportColumn::Kind, false, "tipo"},
    {ImportColumn::N, false, "N"},
    {ImportColumn::H, false, "H"},
    {ImportColumn::M, false, "M"},
    {ImportColumn::Hx, false, "Hx"},
    {ImportColumn::Hy, false, "Hy"},
    {ImportColumn::Mx, false, "Mx"},
    {ImportColumn::My, false, "My"},
    {ImportColumn::N, true, "−N"},
    {ImportColumn::H, true, "−H"},
    {ImportColumn::M, true, "−M"},
    {ImportColumn::Hx, true, "−Hx"},
    {ImportColumn::Hy, true, "−Hy"},
    {ImportColumn::Mx, true, "−Mx"},
    {ImportColumn::My, true, "−My"},
    // A building's import places its pillars; a project's passes these over.
    {ImportColumn::X, false, "x"},
    {ImportColumn::Y, false, "y"},
    {ImportColumn::Level, false, "cota"},
};

// A column combo's data: the role, plus kNegated when the values are taken with the other sign.
constexpr int kNegated = 100;

// Packs role and sign into one integer: a role of value 5 with the other sign is stored as 105.
// mapping() splits it again with % and >=, so the roles must stay below kNegated.
int ChoiceData(ImportColumn column, bool negated) {
    return int(column) + (negated ? kNegated : 0);
}

// Combos wrap to a new line after this many columns.
constexpr int kColumnsPerLine = 8;
// The rows and skipped lines listed at most: enough for any load report, and a huge file stays quick.
constexpr int kLargestShownRows = 2000;

const QColor kSkippedRow(255, 200, 200);
// A long name column is cut here rather than push the numbers out of sight.
constexpr int kWidestDataColumn = 260;

// findData gives -1 for a value the combo does not offer, and the first entry is taken instead.
// For a column that is "ignorar", so a remembered choice that is not in the list leaves the column
// out.
template <typename T>
void SelectData(QComboBox& combo, T value) {
    combo.setCurrentIndex(std::max(0, combo.findData(int(value))));
}

// The way back from SelectData: the entries hold their enum values as integers.
template <typename T>
T CurrentData(const QComboBox& combo) {
    return static_cast<T>(combo.currentData().toInt());
}

// Both tables are for reading only: no cell can be edited or selected. Without word wrap the rows
// keep an even height.
QTableWidget* MakeTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    return table;
}

// Only the plural text carries %1; the singular one is used as it stands.
QString CountText(std::size_t count, const char* one, const char* many) {
    return count == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(count);
}

}  // namespace

// No signal is connected until the widget behind it has its proposed value, so building the dialog
// does not run update half-way. Of the project's cases only the count is kept, besides the test
// for a blank project below.
LoadImportDialog::LoadImportDialog(const SplitImport& split, const ImportMapping& proposed,
                                   char projectSeparator, const std::vector<LoadCase>& casesNow,
                                   QWidget* parent)
    : QDialog(parent), m_rows(split.rows), m_projectSeparator(projectSeparator), m_casesNow(casesNow.size()) {
    setObjectName(QStringLiteral("FormImportarCasos"));
    setWindowTitle(QStringLiteral("Importar casos de carga"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("O que cada coluna dos dados contém:"), this));
    auto* columns = new QGridLayout;
    int columnCount = 0;
    for (const ImportRow& row : m_rows) {
        // Rows may differ in length, so the widest one decides the number of combos.
        columnCount = std::max(columnCount, int(row.fields.size()));
    }
    for (int c = 0; c < columnCount; ++c) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboColuna%1").arg(c + 1));
        for (const ColumnChoice& choice : kColumnChoices) {
            combo->addItem(QString::fromUtf8(choice.caption), ChoiceData(choice.column, choice.negated));
        }
        const std::size_t at = std::size_t(c);
        // The proposed mapping may cover fewer columns than the data has. The rest start as
        // ignored and with their own sign.
        SelectData(*combo,
                   ChoiceData(at < proposed.columns.size() ? proposed.columns[at] : ImportColumn::Skip,
                              at < proposed.negated.size() && proposed.negated[at]));
        auto* caption = new QLabel(QStringLiteral("Coluna %1").arg(c + 1), this);
        caption->setBuddy(combo);
        // Each line of combos takes two grid rows, captions above. The tenth column has c = 9, so
        // its caption is at row 2, place 1, and its combo at row 3.
        const int line = 2 * (c / kColumnsPerLine), place = c % kColumnsPerLine;
        columns->addWidget(caption, line, place);
        columns->addWidget(combo, line + 1, place);
        // The position in this list is the column's index in the data; mapping() and the headers
        // rely on it.
        m_columns.push_back(combo);
        // Connected after the proposed choice is set: update needs widgets that are created
        // further down.
        connect(combo, &QComboBox::currentIndexChanged, this, &LoadImportDialog::update);
    }
    layout->addLayout(columns);

    m_data = MakeTable(QStringLiteral("TableDados"), this);
    layout->addWidget(m_data, 3);

    auto* units = new QFormLayout;
    m_forces = new QComboBox(this);
    m_forces->setObjectName(QStringLiteral("ComboForcas"));
    m_forces->addItem(QStringLiteral("kgf"), int(ForceUnit::Kgf));
    m_forces->addItem(QStringLiteral("tf"), int(ForceUnit::Tf));
    m_forces->addItem(QStringLiteral("kN"), int(ForceUnit::KN));
    SelectData(*m_forces, proposed.forceUnit);
    m_moments = new QComboBox(this);
    m_moments->setObjectName(QStringLiteral("ComboMomentos"));
    m_moments->addItem(QStringLiteral("kgf·m"), int(MomentUnit::KgfM));
    m_moments->addItem(QStringLiteral("tf·m"), int(MomentUnit::TfM));
    m_moments->addItem(QStringLiteral("kN·m"), int(MomentUnit::KNM));
    SelectData(*m_moments, proposed.momentUnit);
    m_decimal = new QComboBox(this);
    m_decimal->setObjectName(QStringLiteral("ComboDecimal"));
    // The separator is stored by its character code, which mapping() turns back into a char.
    m_decimal->addItem(QStringLiteral("vírgula (1,5)"), int(','));
    m_decimal->addItem(QStringLiteral("ponto (1.5)"), int('.'));
    SelectData(*m_decimal, proposed.decimalSeparator);
    units->addRow(QStringLiteral("Forças em:"), m_forces);
    units->addRow(QStringLiteral("Momentos em:"), m_moments);
    units->addRow(QStringLiteral("Separador decimal:"), m_decimal);
    // Left empty here. showPillars fills it from the data once a column is mapped as the pillar.
    m_pillar = new QComboBox(this);
    m_pillar->setObjectName(QStringLiteral("ComboPilar"));
    units->addRow(QStringLiteral("Pilar:"), m_pillar);

    m_directionsBox = new QGroupBox(QStringLiteral("Com Hx, Hy, Mx e My"), this);
    m_directionsBox->setObjectName(QStringLiteral("GroupDirecoes"));
    auto* separate = new QRadioButton(
        QStringLiteral("um caso por direção: \"NOME x\" com Hx e My, \"NOME y\" com Hy e −Mx (eixos destros, "
                       "z para cima: Fy a uma altura dá Mx = −h·Fy); ignora as duas agindo juntas"),
        m_directionsBox);
    separate->setObjectName(QStringLiteral("RadioSeparadas"));
    // With Hx = 3 and Hy = 4 the resultant H is 5. The signs of the parts are lost, which is why
    // the caption calls it an upper limit.
    auto* resultant = new QRadioButton(
        QStringLiteral("um caso com as resultantes H = √(Hx² + Hy²) e M = √(Mx² + My²), um limite superior "
                       "quaisquer que sejam os sinais"),
        m_directionsBox);
    resultant->setObjectName(QStringLiteral("RadioResultantes"));
    m_directions = new QButtonGroup(this);
    // The button ids are the enum's values, so checkedId gives the choice directly. One button is
    // checked below and the group is exclusive, so there is always an id to read.
    m_directions->addButton(separate, int(ImportDirections::Separate));
    m_directions->addButton(resultant, int(ImportDirections::Resultant));
    (proposed.directions == ImportDirections::Resultant ? resultant : separate)->setChecked(true);
    auto* directions = new QVBoxLayout(m_directionsBox);
    directions->addWidget(separate);
    directions->addWidget(resultant);

    auto* choices = new QHBoxLayout;
    choices->addLayout(units);
    choices->addWidget(m_directionsBox, 1);
    layout->addLayout(choices);

    m_replace = new QCheckBox(QStringLiteral("Substituir os casos que o projeto já tem"), this);
    m_replace->setObjectName(QStringLiteral("CheckSubstituir"));
    // A project with one case and nothing typed in it has nothing to keep.
    const bool blank = casesNow.size() == 1 && casesNow.front() == LoadCase{};
    // Ticked at first only when nothing would be lost. Otherwise the imported cases are added
    // after the present ones unless the user asks for replacement.
    m_replace->setChecked(casesNow.empty() || blank);
    layout->addWidget(m_replace);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LabelResumo"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_skipped = new QListWidget(this);
    m_skipped->setObjectName(QStringLiteral("ListIgnoradas"));
    m_skipped->setWordWrap(true);
    // About five lines high; a longer list scrolls instead of squeezing the tables.
    m_skipped->setMaximumHeight(5 * m_skipped->fontMetrics().height() + 8);
    layout->addWidget(m_skipped);
    m_result = MakeTable(QStringLiteral("TableResultado"), this);
    // The five columns match the texts that update writes for each case.
    m_result->setColumnCount(5);
    m_result->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("H (kgf)"),
                                         QStringLiteral("M (kgf·m)"), QStringLiteral("N (kgf)"),
                                         QStringLiteral("Tipo")});
    m_result->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_result, 2);

    auto* buttons = new QDialogButtonBox(this);
    m_accept = buttons->addButton(QStringLiteral("Importar"), QDialogButtonBox::AcceptRole);
    m_accept->setObjectName(QStringLiteral("BtnOk"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BtnCancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_forces, &QComboBox::currentIndexChanged, this, &LoadImportDialog::update);
    connect(m_moments, &QComboBox::currentIndexChanged, this, &LoadImportDialog::update);
    connect(m_decimal, &QComboBox::currentIndexChanged, this, &LoadImportDialog::update);
    connect(m_pillar, &QComboBox::currentIndexChanged, this, &LoadImportDialog::update);
    // idClicked comes from the user's click and not from setChecked, so the initial choice does
    // not trigger it.
    connect(m_directions, &QButtonGroup::idClicked, this, &LoadImportDialog::update);
    connect(m_replace, &QCheckBox::toggled, this, &LoadImportDialog::update);

    // Must come before update, which colours the cells and sets the headers of the table filled
    // here. The first update also sets the state of the "Importar" button.
    showRows();
    update();
    resize(880, 680);
}

// Reads the choices as they stand in the widgets, so it is right at any moment after construction.
ImportMapping LoadImportDialog::mapping() const {
    ImportMapping mapping;
    for (const QComboBox* combo : m_columns) {
        const int data = combo->currentData().toInt();
        // Undoes ChoiceData: 105 gives role 5 with the other sign, 5 the same role as it is.
        mapping.columns.push_back(static_cast<ImportColumn>(data % kNegated));
        mapping.negated.push_back(data >= kNegated);
    }
    // A disabled combo means there is no pillar to choose, and the mapping then names none.
    mapping.pillar = m_pillar->isEnabled() ? m_pillar->currentText() : QString();
    mapping.forceUnit = CurrentData<ForceUnit>(*m_forces);
    mapping.momentUnit = CurrentData<MomentUnit>(*m_moments);
    mapping.directions = static_cast<ImportDirections>(m_directions->checkedId());
    mapping.decimalSeparator = char(m_decimal->currentData().toInt());
    return mapping;
}

bool LoadImportDialog::replaces() const {
    return m_replace->isChecked();
}

// For an import into a building: afterwards a mapping that holds only the pillars' places can be
// accepted too. The update applies this to the choices already made.
void LoadImportDialog::acceptPlacesAlone(const Building& building) {
    m_placesFor = building;
    update();
}

// Rebuilds the list of pillars found in the data. It takes the mapping by value because it clears
// the chosen pillar in it.
void LoadImportDialog::showPillars(ImportMapping all) {
    const bool pillarColumn =
        std::find(all.columns.begin(), all.columns.end(), ImportColumn::Pillar) != all.columns.end();
    QStringList pillars;
    if (pillarColumn) {
        // With a pillar still chosen the conversion would be asked about that one; cleared, it is
        // asked about the whole data. Only the list of names is used from this run.
        all.pillar.clear();
        pillars = ImportLoadCases(m_rows, all, m_projectSeparator).pillars;
    }
    QStringList shown;
    for (int i = 0; i < m_pillar->count(); ++i) {
        shown.append(m_pillar->itemText(i));
    }
    if (shown != pillars) {
        // Refilled without a round of updates for each item; the pillar chosen stays when it still exists.
        const QString current = m_pillar->currentText();
        // clear and addItems change the current index, and each change would call update, which
        // calls this method again. The flag makes those calls return at once.
        m_updating = true;
        m_pillar->clear();
        m_pillar->addItems(pillars);
        // A pillar that is gone gives index -1, and the first one is taken instead. On an empty
        // list the call has no effect.
        m_pillar->setCurrentIndex(std::max(0, int(pillars.indexOf(current))));
        m_updating = false;
    }
    // This state is also read by mapping() and update() to decide whether the combo's text counts.
    m_pillar->setEnabled(pillarColumn && !pillars.isEmpty());
}

// Runs once, since the raw rows do not depend on the choices; update changes only headers and
// colours.
void LoadImportDialog::showRows() {
    const int shown = std::min(int(m_rows.size()), kLargestShownRows);
    m_data->setColumnCount(int(m_columns.size()));
    m_data->setRowCount(shown);
    QStringList lines;
    for (int r = 0; r < shown; ++r) {
        const ImportRow& row = m_rows[std::size_t(r)];
        // The side header shows the row's line number in the source, the same number the skipped
        // list and the summary use, so a row can be found in all three.
        lines.append(QString::number(row.line));
        for (int c = 0; c < row.fields.size(); ++c) {
            // A short row leaves its last cells without an item, which is why update tests for
            // null before colouring.
            m_data->setItem(r, c, new QTableWidgetItem(row.fields[c]));
        }
    }
    m_data->setVerticalHeaderLabels(lines);
    m_data->resizeColumnsToContents();
    for (int c = 0; c < m_data->columnCount(); ++c) {
        // Applied after fitting to the contents, so narrow columns keep their fitted width.
        m_data->setColumnWidth(c, std::min(m_data->columnWidth(c), kWidestDataColumn));
    }
}

// Recomputes everything the dialog shows from the current choices. The name hides
// QWidget::update(), so a call on this class converts the rows again rather than asking for a
// repaint.
void LoadImportDialog::update() {
    if (m_updating) {
        return;
    }
    ImportMapping chosen = mapping();
    // The order matters: the list of pillars depends on the column roles, and refilling it can
    // change the pillar that is chosen. The mapping read above may therefore hold the old one, and
    // it is read again before the conversion.
    showPillars(chosen);
    chosen.pillar = m_pillar->isEnabled() ? m_pillar->currentText() : QString();
    m_imported = ImportLoadCases(m_rows, chosen, m_projectSeparator);

    QStringList headers;
    bool twoDirections = false;
    for (std::size_t c = 0; c < chosen.columns.size(); ++c) {
        const ImportColumn column = chosen.columns[c];
        twoDirections = twoDirections || column == ImportColumn::Hx || column == ImportColumn::Hy ||
                        column == ImportColumn::Mx || column == ImportColumn::My;
        // An ignored column shows its number alone, as "3"; a mapped one adds its role, as "3:
        // −N".
        headers.append(column == ImportColumn::Skip
                           ? QString::number(c + 1)
                           : QStringLiteral("%1: %2").arg(c + 1).arg(m_columns[c]->currentText()));
    }
    m_data->setHorizontalHeaderLabels(headers);
    // The choice between separate and resultant cases matters only when a column holds a load
    // along x or y.
    m_directionsBox->setEnabled(twoDirections);

    // The rows left out stand out among the data.
    std::map<int, const SkippedRow*> skippedAt;
    for (const SkippedRow& row : m_imported.skipped) {
        // Keyed by source line, so each shown row can be looked up without running through the
        // skipped list.
        skippedAt[row.line] = &row;
    }
    for (int r = 0; r < m_data->rowCount(); ++r) {
        const bool skipped = skippedAt.count(m_rows[std::size_t(r)].line) > 0;
        for (int c = 0; c < m_data->columnCount(); ++c) {
            if (QTableWidgetItem* item = m_data->item(r, c)) {
                // The empty brush takes back the colour of a row skipped under the previous
                // choices but converted under these.
                item->setBackground(skipped ? QBrush(kSkippedRow) : QBrush());
            }
        }
    }

    m_skipped->clear();
    m_skipped->setVisible(!m_imported.skipped.empty());
    for (const SkippedRow& row : m_imported.skipped) {
        // Past the limit one closing entry gives the rest: with 2500 skipped lines, 2000 are
        // listed and the last entry says 500 more.
        if (m_skipped->count() == kLargestShownRows) {
            m_skipped->addItem(
                QStringLiteral("… e mais %1").arg(m_imported.skipped.size() - kLargestShownRows));
            break;
        }
        // The fields and the reason go in through one arg call, which fills both places in a
        // single pass. Chained calls would also replace a "%3" that happens to stand in the data.
        m_skipped->addItem(QStringLiteral("Linha %1 (%2): %3")
                               .arg(row.line)
                               .arg(row.fields.join(QStringLiteral(" | ")), row.why));
    }

    const std::vector<LoadCase>& cases = m_imported.cases;
    // Only the table is cut at the limit; the summary below counts all the cases and m_imported
    // keeps them.
    m_result->setRowCount(int(std::min(cases.size(), std::size_t(kLargestShownRows))));
    // The number of cases that will stand before the imported ones. With three kept, the first
    // imported row, if unnamed, shows as "Caso 4"; when replacing, as "Caso 1".
    const std::size_t first = replaces() ? 0 : m_casesNow;
    for (int r = 0; r < m_result->rowCount(); ++r) {
        const LoadCase& c = cases[std::size_t(r)];
        // An unnamed case is shown by the name it will have among the project's.
        const QString name = c.name.isEmpty() ? QStringLiteral("Caso %1").arg(first + r + 1) : c.name;
        const QString texts[] = {name, c.h, c.m, c.n, CaseKindWord(c.kind)};
        for (int col = 0; col < 5; ++col) {
            m_result->setItem(r, col, new QTableWidgetItem(texts[col]));
        }
    }

    QStringList summary;
    // The starting rule for the button: a conversion without error that gives at least one case.
    // The branches below may override it.
    bool acceptable = m_imported.error.isEmpty() && !cases.empty();
    if (m_placesFor && MapsPlacesAlone(chosen)) {
        // Read as the building will read it, so the count is the pillars it will place.
        const BuildingImport places = ImportIntoBuilding(*m_placesFor, m_rows, chosen, false);
        // Replaces the rule above, because a mapping of places alone is judged by the pillars
        // placed and not by load cases.
        acceptable = places.error.isEmpty() && !places.placed.isEmpty();
        summary.append(!places.error.isEmpty()
                           ? places.error
                           : CountText(std::size_t(places.placed.size()), "Posição de 1 pilar a importar.",
                                       "Posições de %1 pilares a importar."));
        if (!places.skipped.empty()) {
            summary.append(CountText(places.skipped.size(), "1 linha não converte e fica de fora.",
                                     "%1 linhas não convertem e ficam de fora."));
        }
    } else if (!m_imported.error.isEmpty()) {
        // acceptable is already false here, since it requires an empty error.
        summary.append(m_imported.error);
    } else {
        summary.append(cases.empty() ? QStringLiteral("Nenhum caso de carga a importar.")
                                     : CountText(cases.size(), "1 caso de carga a importar.",
                                                 "%1 casos de carga a importar."));
        // Lines taken as a heading are named, so the user can notice a data row that was passed
        // over as one.
        if (!m_imported.headingLines.empty()) {
            QStringList lines;
            for (const int line : m_imported.headingLines) {
                lines.append(QString::number(line));
            }
            summary.append(lines.size() == 1
                               ? QStringLiteral("Tomada como cabeçalho: linha %1.").arg(lines[0])
                               : QStringLiteral("Tomadas como cabeçalho: linhas %1.")
                                     .arg(lines.join(QStringLiteral(", "))));
        }
        if (!m_imported.renamed.empty()) {
            summary.append(CountText(
                m_imported.renamed.size(), "1 nome repetido ganha \" (2)\" para que cada caso tenha o seu.",
                "%1 nomes repetidos ganham \" (2)\", \" (3)\"… para que cada caso tenha o "
                "seu."));
        }
        if (!m_imported.skipped.empty()) {
            summary.append(CountText(m_imported.skipped.size(),
                                     "1 linha não converte e fica de fora (na lista).",
                                     "%1 linhas não convertem e ficam de fora (na lista)."));
        }
        // Counts the kept cases too: 990 kept and 15 imported make 1005, more than a project
        // holds, and the button is disabled. Ticking the replacement makes `first` 0 and may bring
        // the total back under the limit.
        const std::size_t total = first + cases.size();
        if (total > std::size_t(kLargestCaseCount)) {
            summary.append(
                QStringLiteral("O projeto passaria a ter %1 casos de carga, e guarda até 1 000.").arg(total));
            acceptable = false;
        }
    }
    m_summary->setText(summary.join(QLatin1Char(' ')));
    // The one place that enables or disables "Importar", so the button always follows the
    // conversion last shown.
    m_accept->setEnabled(acceptable);
}

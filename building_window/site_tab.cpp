/*
 * Shows a building's site data and sizing settings as editable fields and gives back a building
 * with the edits applied. showBuilding fills the fields and appliedTo reads them, both passing
 * numbers through the user's decimal separator. The check limits have no field: they wait in
 * m_limits between the two calls and change through their dialog. Each real change is announced by
 * edited(), which carries no data, so the listener has to call appliedTo to get it.
 */
#include "building_window/site_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "document/building/decimal_swap.h"
#include "document/building/site_captions.h"
#include "document/number_format.h"
#include "platform/dialogs.h"
#include "results_window/check_limits_dialog.h"

// Each entry ties a key and a caption to the BuildingSizing member that holds the text. The
// constructor makes the fields in this order, and showBuilding and appliedTo pair them again by
// position, so the list must be the same at every call.
std::vector<SizingSettingField> SizingSettingFields() {
    return {{"maxDf", "Df máximo (m)", &BuildingSizing::maxDf},
            {"maxDb", "Db máximo (m)", &BuildingSizing::maxDb},
            {"step", "Passo de Df e Db (m)", &BuildingSizing::step},
            {"sRounding", "Arredondamento de s (m)", &BuildingSizing::sRounding},
            {"clearDistance", "Distância livre entre bases (m)", &BuildingSizing::clearDistance},
            {"price", "Preço do concreto (por m³)", &BuildingSizing::price},
            {"types", "Número máximo de tipos", &BuildingSizing::types}};
}

SiteTab::SiteTab(QWidget* parent) : QWidget(parent) {
    auto* siteBox = new QGroupBox(QStringLiteral("Terreno"));
    auto* siteForm = new QFormLayout(siteBox);
    for (const SiteField& field : SiteFields()) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("EditSite_%1").arg(QLatin1String(field.key)));
        siteForm->addRow(SiteFieldCaption(field), edit);
        // The flag says whether the text is a number; free text must not go through the decimal
        // swap, which could change its punctuation.
        m_site.push_back({QString::fromLatin1(field.key), field.value != SiteValue::Text, edit});
    }
    auto* rulesBox = new QGroupBox(QStringLiteral("Dimensionamento"));
    auto* rulesForm = new QFormLayout(rulesBox);
    for (const SizingSettingField& field : SizingSettingFields()) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("EditSizing_%1").arg(QLatin1String(field.key)));
        rulesForm->addRow(QString::fromUtf8(field.caption), edit);
        m_sizing.push_back({QString::fromLatin1(field.key), true, edit});
    }
    m_limitsButton = new QPushButton(QStringLiteral("&Limites..."));
    m_limitsButton->setObjectName(QStringLiteral("BtnObraLimites"));
    rulesForm->addRow(m_limitsButton);
    connect(m_limitsButton, &QPushButton::clicked, this, &SiteTab::BtnLimitesClick);
    for (const auto* fields : {&m_site, &m_sizing}) {
        for (const Field& field : *fields) {
            // The edit's pointer is captured by value, so the handler does not depend on the Field
            // staying where it is in its vector.
            connect(field.edit, &QLineEdit::editingFinished, this, [this, edit = field.edit] {
                // Qt emits editingFinished on Enter and again when the focus leaves, even with
                // nothing typed. The modified flag lets one edit through once. It is cleared
                // before the signal, so a listener that takes the focus away, by opening a dialog
                // for instance, does not cause a second announcement.
                if (edit->isModified()) {
                    edit->setModified(false);
                    emit edited();
                }
            });
        }
    }

    // The form scrolls on a small screen rather than squeezing its fields.
    auto* contents = new QWidget;
    auto* columns = new QHBoxLayout(contents);
    columns->addWidget(siteBox, 1, Qt::AlignTop);
    columns->addWidget(rulesBox, 1, Qt::AlignTop);
    auto* scroll = new QScrollArea;
    // Lets the form widen with the tab; the scroll bars come only when the tab is smaller than the
    // form's least size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

// Overwrites whatever is in the fields, so edits not yet fetched with appliedTo are lost. Setting
// a text from code does not emit editingFinished, so edited() stays silent.
void SiteTab::showBuilding(const Building& building) {
    const char separator = DecimalSeparator();
    for (const Field& field : m_site) {
        const auto found = building.site.find(field.key);
        // A key the building lacks is shown as an empty field.
        const QString text = found != building.site.end() ? found->second : QString();
        field.edit->setText(field.number ? SwappedDecimal(text, separator) : text);
        field.edit->setModified(false);
    }
    const std::vector<SizingSettingField> settings = SizingSettingFields();
    for (std::size_t i = 0; i < m_sizing.size(); ++i) {
        // `settings[i].text` is a pointer to a member, and `.*` picks that member out of this
        // building's sizing.
        m_sizing[i].edit->setText(SwappedDecimal(building.sizing.*settings[i].text, separator));
        m_sizing[i].edit->setModified(false);
    }
    m_limits = building.limits;
}

// Works on its own copy, so all that the tab does not show, such as the pillars, passes through
// unchanged. The texts are taken as they stand, with no check that a number is one.
Building SiteTab::appliedTo(Building building) const {
    const char separator = DecimalSeparator();
    for (const Field& field : m_site) {
        // Writes every site key, so one the building lacked is added here, with an empty text if
        // its field is empty.
        building.site[field.key] =
            field.number ? SwappedDecimal(field.edit->text(), separator) : field.edit->text();
    }
    const std::vector<SizingSettingField> settings = SizingSettingFields();
    for (std::size_t i = 0; i < m_sizing.size(); ++i) {
        building.sizing.*settings[i].text = SwappedDecimal(m_sizing[i].edit->text(), separator);
    }
    building.limits = m_limits;
    return building;
}

void SiteTab::BtnLimitesClick() {
    CheckLimitsDialog dialog(m_limits, this);
    // Accepting the dialog with the limits unchanged announces nothing. The new limits are stored
    // before the signal, so a listener that calls appliedTo at once already gets them.
    if (CurrentDialogs().runDialog(dialog) && !(dialog.limits() == m_limits)) {
        m_limits = dialog.limits();
        emit edited();
    }
}

#pragma once
// "Terreno e regras": the site's values with the data window's captions, the sizing's settings and the
// limits of the checks. Numbers show and are typed with the locale's separator; the building keeps them
// with ".". Each finished edit is announced, and the window re-checks every pillar.

#include <QWidget>

#include <vector>

#include "document/building/building.h"

class QLineEdit;
class QPushButton;

class SiteTab : public QWidget {
    Q_OBJECT
public:
    explicit SiteTab(QWidget* parent = nullptr);

    void showBuilding(const Building& building);
    // `building` with the site, settings and limits as shown here.
    Building appliedTo(Building building) const;

signals:
    void edited();

private:
    void BtnLimitesClick();

    struct Field {
        QString key;
        bool number;
        QLineEdit* edit;
    };
    std::vector<Field> m_site;
    std::vector<Field> m_sizing;
    CheckLimits m_limits;
    QPushButton* m_limitsButton;
};

// The sizing settings the tab shows: the key, its caption and whether it is a number.
struct SizingSettingField {
    const char* key;
    const char* caption;
    QString BuildingSizing::*text;
};
std::vector<SizingSettingField> SizingSettingFields();

/*
 * Finds a site value's caption, trying its label's first, then two fixed texts, then the field's
 * key.
 */
#include "document/building/site_captions.h"

#include "document/project/project_fields.h"
#include "document/report/label_captions.h"

QString SiteFieldCaption(const SiteField& field) {
    const QString edit = QString::fromLatin1(kProjectFieldNames[std::size_t(field.line)]);
    // The label's name is the edit's with its first four characters replaced by "Label".
    const QString caption = DataLabelCaption(edit.mid(4).prepend(QStringLiteral("Label")));
    if (!caption.isEmpty()) {
        return caption;
    }
    if (field.line == kSectionCountLine) {
        return QStringLiteral("Número de seções");
    }
    if (field.line == kAllowableStressLine) {
        return QStringLiteral("Tadm (kgf/cm²)");
    }
    return QString::fromLatin1(field.key);
}

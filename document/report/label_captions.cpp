#include "document/report/label_captions.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace {

// Every QLabel of the layout with the text it is built with.
QHash<QString, QString> ReadCaptions() {
    QHash<QString, QString> captions;
    QFile file(QStringLiteral(":/document/form_dados.ui"));
    if (!file.open(QIODevice::ReadOnly)) {
        return captions;
    }
    QXmlStreamReader xml(&file);
    QString label;  // the label whose properties are being read
    int depth = 0;  // of the label's widget element
    int current = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++current;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("widget")) {
                if (attributes.value(QLatin1String("class")) == QLatin1String("QLabel")) {
                    label = attributes.value(QLatin1String("name")).toString();
                    depth = current;
                }
            } else if (!label.isEmpty() && current == depth + 1 && xml.name() == QLatin1String("property") &&
                       attributes.value(QLatin1String("name")) == QLatin1String("text")) {
                // Reads the value element whole; the property's own end element follows.
                if (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("string")) {
                        captions.insert(label, xml.readElementText());
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (!label.isEmpty() && current == depth) {
                label.clear();
            }
            --current;
        }
    }
    return captions;
}

}  // namespace

QString DataLabelCaption(const QString& labelName) {
    static const QHash<QString, QString> captions = [] {
        Q_INIT_RESOURCE(document);  // the layout lives in a static library
        return ReadCaptions();
    }();
    return captions.value(labelName);
}

#include "document/project_file.h"

#include <array>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes map to the C1 control of the same value,
// as Windows itself does, so that every byte reads back to what it was.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar FromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return QChar(kHighControls[byte - 0x80]);
    }
    return QChar(byte);
}

// Returns -1 when the character has no Windows-1252 byte.
int ToCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return u;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u) {
            return int(0x80 + i);
        }
    }
    return -1;
}

}  // namespace

EncodedProject EncodeProject(const QStringList& texts) {
    EncodedProject result;
    for (int field = 0; field < texts.size(); ++field) {
        for (const QChar c : texts[field]) {
            const int byte = ToCp1252(c);
            if (byte < 0) {
                result.bytes.clear();
                result.unencodableField = field;
                result.unencodableChar = c;
                return result;
            }
            result.bytes.append(char(byte));
        }
        result.bytes.append("\r\n");
    }
    return result;
}

QStringList DecodeProject(const QByteArray& bytes) {
    QStringList texts;
    QString line;
    qsizetype pos = 0;
    while (texts.size() < kProjectFieldCount && pos < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[pos++]);
        if (byte == '\n') {
            texts.append(line);
            line.clear();
        } else if (byte != '\r') {
            line.append(FromCp1252(byte));
        }
    }
    if (texts.size() < kProjectFieldCount && !line.isEmpty()) {
        texts.append(line);  // a last line without its line end
    }
    while (texts.size() < kProjectFieldCount) {
        texts.append(QString());
    }
    return texts;
}

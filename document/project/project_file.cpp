#include "document/project/project_file.h"

#include <array>
#include <cstring>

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

}  // namespace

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

namespace {

// One line's text: Latin-1 at once where Windows-1252 agrees with it (nearly always), byte by byte where
// a CR is to be dropped or a byte from 0x80 to 0x9F stands for another character.
QString DecodeLine(const char* begin, const char* end) {
    bool plain = true;
    for (const char* c = begin; c != end && plain; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        plain = byte != '\r' && (byte < 0x80 || byte > 0x9F);
    }
    if (plain) {
        return QString::fromLatin1(begin, end - begin);
    }
    QString line;
    line.reserve(end - begin);
    for (const char* c = begin; c != end; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte != '\r') {
            line.append(FromCp1252(byte));
        }
    }
    return line;
}

}  // namespace

QStringList DecodeProject(const QByteArray& bytes) {
    QStringList texts;
    texts.reserve(kProjectFieldCount);
    const char* pos = bytes.constData();
    const char* const end = pos + bytes.size();
    while (texts.size() < kProjectFieldCount && pos < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(pos, '\n', std::size_t(end - pos)));
        if (lineEnd == nullptr) {
            // A last line without its line end.
            const QString line = DecodeLine(pos, end);
            if (!line.isEmpty()) {
                texts.append(line);
            }
            break;
        }
        texts.append(DecodeLine(pos, lineEnd));
        pos = lineEnd + 1;
    }
    while (texts.size() < kProjectFieldCount) {
        texts.append(QString());
    }
    return texts;
}

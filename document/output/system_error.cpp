#include "document/output/system_error.h"

#include <cstring>

QString SystemReason(int errorNumber) {
    char buffer[256];
    // The GNU strerror_r: returns the text, in the buffer or a static one, in the LC_MESSAGES language.
    const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

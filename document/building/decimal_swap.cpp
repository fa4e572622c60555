/*
 * Swaps both characters in a single pass, so none is swapped back: "1.234,5" becomes "1,234.5".
 */
#include "document/building/decimal_swap.h"

QString SwappedDecimal(QString text, char decimalSeparator) {
    if (decimalSeparator == '.') {
        return text;
    }
    const QChar point(u'.');
    const QChar other = QLatin1Char(decimalSeparator);
    for (QChar& c : text) {
        c = c == point ? other : c == other ? point : c;
    }
    return text;
}

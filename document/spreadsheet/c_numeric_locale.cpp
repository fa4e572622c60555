#include "document/spreadsheet/c_numeric_locale.h"

CNumericLocale::CNumericLocale() {
    // The locale in effect on this thread (its own, or the process's), with C numbers over it.
    const locale_t current = uselocale(static_cast<locale_t>(nullptr));
    const locale_t copy = duplocale(current);
    if (copy != static_cast<locale_t>(nullptr)) {
        m_own = newlocale(LC_NUMERIC_MASK, "C", copy);
        if (m_own == static_cast<locale_t>(nullptr)) {
            freelocale(copy);
        }
    }
    if (m_own == static_cast<locale_t>(nullptr)) {
        // Out of memory: the plain C locale, made once, still writes numbers a spreadsheet reads.
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        m_previous = uselocale(plain);
        return;
    }
    m_previous = uselocale(m_own);
}

CNumericLocale::~CNumericLocale() {
    uselocale(m_previous);
    if (m_own != static_cast<locale_t>(nullptr)) {
        freelocale(m_own);
    }
}

#pragma once
// The C library's numbers in the C locale on this thread while one of these lives: libxlsxwriter writes
// a cell's number with printf, and under the Brazilian numeric locale the windows run in it would write
// "0,45" into the file, which no spreadsheet reads. Per thread (uselocale), so the other threads keep
// theirs, and only the numbers change: the system's messages stay in the user's language. The previous
// locale comes back on destruction.

#include <locale.h>

class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_own = static_cast<locale_t>(nullptr);
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

/*
 * Loads the spreadsheet library while the program runs and hands out a table of pointers to its
 * functions. The first call to LoadXlsxWriter does the work through Load and Find; the outcome,
 * table or error message, is kept for the whole process and later calls only read it.
 */
#include "document/spreadsheet/xlsxwriter_library.h"

#include <dlfcn.h>

#include <optional>

namespace {

// Holds one or the other: `functions` is empty exactly when Load has put a message in `error`.
struct Loaded {
    std::optional<XlsxWriterLibrary> functions;
    QString error;
};

// The cast takes its type from the pointer's declaration, so that must match the library's real
// signature; the compiler cannot check it. Only the first missing name is kept, for the message.
template <typename Function>
void Find(void* library, const char* name, Function& function, QString& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && missing.isEmpty()) {
        missing = QString::fromLatin1(name);
    }
}

Loaded Load() {
    // By the name the program was built against, from the system's library folders only.
    void* library = dlopen(TUBULAO_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return {std::nullopt,
                QStringLiteral("a biblioteca de planilhas não pôde ser carregada (%1); reinstale o "
                               "Tubulão Curto")
                    .arg(QString::fromLocal8Bit(dlerror()))};
    }
    XlsxWriterLibrary f{};
    QString missing;
    // Every pointer in the table needs its line here: one left out would stay null without being
    // reported as missing.
    Find(library, "workbook_new_opt", f.workbook_new_opt, missing);
    Find(library, "workbook_set_properties", f.workbook_set_properties, missing);
    Find(library, "workbook_add_format", f.workbook_add_format, missing);
    Find(library, "workbook_add_worksheet", f.workbook_add_worksheet, missing);
    Find(library, "workbook_close", f.workbook_close, missing);
    Find(library, "format_set_bold", f.format_set_bold, missing);
    Find(library, "format_set_text_wrap", f.format_set_text_wrap, missing);
    Find(library, "format_set_align", f.format_set_align, missing);
    Find(library, "format_set_font_size", f.format_set_font_size, missing);
    Find(library, "format_set_num_format", f.format_set_num_format, missing);
    Find(library, "worksheet_set_paper", f.worksheet_set_paper, missing);
    Find(library, "worksheet_set_landscape", f.worksheet_set_landscape, missing);
    Find(library, "worksheet_fit_to_pages", f.worksheet_fit_to_pages, missing);
    Find(library, "worksheet_write_string", f.worksheet_write_string, missing);
    Find(library, "worksheet_write_number", f.worksheet_write_number, missing);
    Find(library, "worksheet_set_column", f.worksheet_set_column, missing);
    Find(library, "worksheet_set_row", f.worksheet_set_row, missing);
    Find(library, "worksheet_freeze_panes", f.worksheet_freeze_panes, missing);
    Find(library, "worksheet_repeat_rows", f.worksheet_repeat_rows, missing);
    Find(library, "lxw_strerror", f.lxw_strerror, missing);
    // One missing function rejects the whole table, so callers use these pointers without testing
    // them.
    if (!missing.isEmpty()) {
        return {std::nullopt, QStringLiteral("a biblioteca de planilhas %1 não tem a função %2; reinstale o "
                                             "Tubulão Curto")
                                  .arg(QLatin1String(TUBULAO_XLSXWRITER_SONAME), missing)};
    }
    // The library stays loaded to the end: it is looked up once for the whole process.
    return {f, {}};
}

}  // namespace

const XlsxWriterLibrary* LoadXlsxWriter(QString* error) {
    // Initialised once, even with several threads calling. A failure is kept too, so later calls
    // repeat its message without trying again.
    static const Loaded loaded = Load();
    if (!loaded.functions) {
        *error = loaded.error;
        return nullptr;
    }
    // Points into the static above, so it stays valid and the caller must not delete it.
    return &*loaded.functions;
}

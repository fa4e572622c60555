#pragma once
// libxlsxwriter's functions, looked up when a workbook is first written. The library, and the zip and
// crypto libraries it brings, cost every start of the program a few milliseconds; loaded on demand, only
// a run that writes a spreadsheet pays for them.

#include <QString>

#include <xlsxwriter.h>

struct XlsxWriterLibrary {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_set_properties) workbook_set_properties;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_set_paper) worksheet_set_paper;
    decltype(&::worksheet_set_landscape) worksheet_set_landscape;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_set_row) worksheet_set_row;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_repeat_rows) worksheet_repeat_rows;
    decltype(&::lxw_strerror) lxw_strerror;
};

// The library's functions, loaded once for the whole process; null, with `error` saying why, when the
// library is missing or lacks one of them.
const XlsxWriterLibrary* LoadXlsxWriter(QString* error);

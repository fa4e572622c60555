"""Dumps a workbook as openpyxl, an independent reader, sees it: one JSON object on standard output with
each sheet's name, its page setup, frozen and repeated rows, column widths and every cell that holds a
value (its row and column from 1, value, openpyxl's data type, number format and boldness)."""

import json
import sys

import openpyxl


def sheet_of(ws):
    setup = ws.page_setup
    cells = []
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            cells.append({"row": cell.row, "column": cell.column, "value": cell.value,
                          "type": cell.data_type, "format": cell.number_format,
                          "bold": bool(cell.font and cell.font.b)})
    widths = {key: dim.width for key, dim in ws.column_dimensions.items() if dim.width}
    return {"name": ws.title, "freeze": ws.freeze_panes, "print_rows": ws.print_title_rows,
            "paper": setup.paperSize, "orientation": setup.orientation,
            "fit_width": setup.fitToWidth, "fit_height": setup.fitToHeight,
            "fit_to_page": bool(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage),
            "widths": widths, "cells": cells}


workbook = openpyxl.load_workbook(sys.argv[1])
json.dump({"sheets": [sheet_of(ws) for ws in workbook]}, sys.stdout, ensure_ascii=False, default=str)

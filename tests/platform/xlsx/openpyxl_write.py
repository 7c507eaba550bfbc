#!/usr/bin/env python3
"""Writes a workbook with openpyxl (a foreign writer) for the engine's reader test."""
import sys
import warnings

warnings.simplefilter("ignore")
from openpyxl import Workbook  # noqa: E402
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side  # noqa: E402
from openpyxl.worksheet.pagebreak import Break  # noqa: E402

wb = Workbook()
ws = wb.active
ws.title = "外部"
ws["A1"] = "見出し"
ws["A1"].font = Font(name="IPAゴシック", size=14, bold=True, color="FF0000")
ws["A1"].fill = PatternFill("solid", fgColor="FFFF00")
ws["A1"].alignment = Alignment(horizontal="center", vertical="top", wrap_text=True)
ws["B2"] = 3.25
ws["B2"].number_format = "0.00"
ws["C3"] = "罫線"
ws["C3"].border = Border(left=Side(style="thin"), bottom=Side(style="double"))
ws.merge_cells("A5:C6")
ws["A5"] = "結合"
ws.column_dimensions["B"].width = 20
ws.row_dimensions[2].height = 30
ws.print_area = "A1:C10"
ws.print_title_rows = "1:2"
ws.page_setup.orientation = "landscape"
ws.page_setup.paperSize = 8
ws.row_breaks.append(Break(id=10))
second = wb.create_sheet("二枚目")
second["A1"] = "001"
wb.save(sys.argv[1])

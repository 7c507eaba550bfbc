"""The borders openpyxl gives the cells of a merged area, worked out once.

openpyxl, loading a workbook, makes every cell of a merged area a MergedCell
and gives the cells on its edges the anchor's border of that edge, one cell
at a time: each cell's border is added to and the sum looked up in the
workbook's list of borders (a hash and compare of the whole border each
time), and every cell of the area gets the anchor's protection the same way.
A template of some 5,000 merged areas spends nine tenths of its load there.

The sum depends only on the anchor's border, the edge and the cell's border
before it, and the protection only on the anchor's: this gives each cell
the index that openpyxl's own sum gave the first cell of the same kind, so
the workbook is read into exactly the cells, borders and style lists it is
read into without it (OpenpyxlReader.TheQuickMergedAreasGiveTheReadersOwnView).
Loaded by the tests' runs of the reader (OpenpyxlDump.h) before the script.
"""
import copy

from openpyxl.cell.cell import MergedCell
from openpyxl.styles.borders import Border
from openpyxl.styles.cell_style import StyleArray
from openpyxl.worksheet import merge


def format(self):
    ws = self.ws
    wb = ws.parent
    cells = ws._cells
    # The indexes already worked out, for the workbook's own style lists.
    known = wb.__dict__.setdefault("_merged_area_styles", {})

    def cell_at(coord):
        cell = cells.get(coord)
        if cell is None:
            row, col = coord
            cell = MergedCell(ws, row=row, column=col)
            cells[(cell.row, cell.column)] = cell
        if not cell._style:
            cell._style = StyleArray()
        return cell

    anchor = self.start_cell
    if not anchor._style:
        anchor._style = StyleArray()
    anchor_border = anchor._style.borderId
    for name in ("top", "left", "right", "bottom"):
        side = getattr(anchor.border, name)
        if side and side.style is None:
            continue  # no border style on this edge: nothing to give
        border = None
        for coord in getattr(self, name):
            cell = cell_at(coord)
            key = ("border", anchor_border, name, cell._style.borderId)
            index = known.get(key)
            if index is None:
                if border is None:
                    border = Border(**{name: side})
                cell.border += border
                known[key] = cell._style.borderId
            else:
                cell._style.borderId = index

    protected = anchor.protection is not None
    if protected:
        key = ("protection", anchor._style.protectionId)
        protection = known.get(key)
        if protection is None:
            protection = wb._protections.add(copy.copy(anchor.protection))
            known[key] = protection
    for coord in self.cells:
        cell = cell_at(coord)
        if protected:
            cell._style.protectionId = protection


merge.MergedCellRange.format = format

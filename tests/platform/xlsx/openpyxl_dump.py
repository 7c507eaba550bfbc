#!/usr/bin/env python3
"""Opens a workbook with openpyxl (an independent reader) and prints what the
tests check as JSON: sheets, cell values and types, styles, merges, sizes,
page setup, print areas, page breaks, pictures and drawing objects (with
the texts of their runs).

  openpyxl_dump.py BOOK                    the view of BOOK on standard output
  openpyxl_dump.py --each FOLDER BOOK...   the view of the n-th BOOK (from 0)
                                           in FOLDER/n.json, one start of the
                                           interpreter for all; a book that
                                           does not open gets {"error": why}
"""
import html
import json
import os
import re
import sys
import traceback
import warnings
import zipfile

warnings.simplefilter("ignore")
import openpyxl  # noqa: E402


def color(c):
    if c is None:
        return None
    if c.type == "rgb" and isinstance(c.rgb, str):
        return c.rgb[-6:]
    return None


def side(s):
    return s.style if s is not None and s.style else None


def package_errors(z):
    """Checks what makes a spreadsheet program repair a file, or another
    reader refuse a part: every XML part well formed, every relationship
    target present, every part typed, drawing object ids unique, and every
    row height above 0 (a hidden row keeps a height and says hidden; some
    readers assert on a row of height 0)."""
    import posixpath
    import xml.etree.ElementTree as ET
    errors = []
    names = set(z.namelist())
    for n in names:
        if n.endswith(".xml") or n.endswith(".rels"):
            try:
                ET.fromstring(z.read(n))
            except ET.ParseError as e:
                errors.append("%s: not well formed: %s" % (n, e))
    ct = ET.fromstring(z.read("[Content_Types].xml"))
    ns = "{http://schemas.openxmlformats.org/package/2006/content-types}"
    defaults = {d.get("Extension").lower() for d in ct.iter(ns + "Default")}
    overrides = {o.get("PartName").lstrip("/") for o in ct.iter(ns + "Override")}
    for o in overrides:
        if o not in names:
            errors.append("content type for a missing part: " + o)
    for n in names:
        if n.endswith("/"):
            continue
        if n not in overrides and n.rsplit(".", 1)[-1].lower() not in defaults:
            errors.append("part without a content type: " + n)
    rns = "{http://schemas.openxmlformats.org/package/2006/relationships}"
    for n in names:
        if not n.endswith(".rels"):
            continue
        base = posixpath.dirname(posixpath.dirname(n))
        for r in ET.fromstring(z.read(n)).iter(rns + "Relationship"):
            if r.get("TargetMode") == "External":
                continue
            t = r.get("Target")
            target = t.lstrip("/") if t.startswith("/") else posixpath.normpath(posixpath.join(base, t))
            if target not in names:
                errors.append("%s: relationship %s to a missing part %s" % (n, r.get("Id"), target))
    for n in names:
        if n.startswith("xl/drawings/drawing") and n.endswith(".xml"):
            ids = re.findall(r'<xdr:cNvPr id="(\d+)"', z.read(n).decode("utf-8"))
            if len(ids) != len(set(ids)):
                errors.append(n + ": drawing object ids repeat")
    for n in sorted(names):
        if n.startswith("xl/worksheets/sheet") and n.endswith(".xml"):
            xml = z.read(n).decode("utf-8")
            flat = [r for r, ht in re.findall(r'<row r="(\d+)"[^>]*?\sht="([^"]*)"', xml) if not float(ht) > 0]
            if flat:
                errors.append("%s: rows of height 0 (%d, from row %s)" % (n, len(flat), flat[0]))
    return errors


def view(path):
    wb = openpyxl.load_workbook(path)
    out = {"sheets": wb.sheetnames, "active": wb.active.title if wb.active else None, "ws": {}}
    z = zipfile.ZipFile(path)
    drawings = {}
    for name in z.namelist():
        if name.startswith("xl/drawings/drawing") and name.endswith(".xml"):
            xml = z.read(name).decode("utf-8")
            drawings[name] = {
                "sp": len(re.findall(r"<xdr:sp[ >]", xml)),
                "pic": len(re.findall(r"<xdr:pic[ >]", xml)),
                "cxnSp": len(re.findall(r"<xdr:cxnSp[ >]", xml)),
                "grpSp": len(re.findall(r"<xdr:grpSp[ >]", xml)),
                "eaVert": xml.count('vert="eaVert"'),
                "names": re.findall(r'<xdr:cNvPr id="\d+" name="([^"]*)"', xml),
                "texts": [html.unescape(t) for t in re.findall(r"<a:t(?: [^>]*)?>([^<]*)</a:t>", xml)],
            }
    out["drawings"] = drawings
    out["packageErrors"] = package_errors(z)
    out["media"] = sorted(n for n in z.namelist() if n.startswith("xl/media/"))
    out["definedNames"] = {dn.name: dn.attr_text for dn in wb.defined_names.definedName}
    for ws in wb.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and not c.has_style:
                    continue
                f = c.font
                b = c.border
                a = c.alignment
                cells[c.coordinate] = {
                    "v": c.value if not hasattr(c.value, "isoformat") else str(c.value),
                    "t": c.data_type,
                    "font": [f.name, f.sz, bool(f.b), bool(f.i), f.u, color(f.color)],
                    "fill": color(c.fill.fgColor) if c.fill is not None and c.fill.fill_type == "solid" else None,
                    "border": [side(b.left), side(b.right), side(b.top), side(b.bottom), side(b.diagonal),
                               bool(b.diagonalUp), bool(b.diagonalDown)],
                    "align": [a.horizontal, a.vertical, bool(a.wrap_text), bool(a.shrink_to_fit), a.textRotation],
                    "fmt": c.number_format,
                }
        ps = ws.page_setup
        pm = ws.page_margins
        out["ws"][ws.title] = {
            "cells": cells,
            "merges": sorted(str(m) for m in ws.merged_cells.ranges),
            "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.width},
            # the height a row prints with: a hidden row has none
            "heights": {str(k): v.height for k, v in ws.row_dimensions.items() if v.height and not v.hidden},
            "hiddenRows": [k for k, v in ws.row_dimensions.items() if v.hidden],
            "page": {
                "orientation": ps.orientation, "paperSize": ps.paperSize, "scale": ps.scale,
                "fitToWidth": ps.fitToWidth, "fitToHeight": ps.fitToHeight,
                "fitToPage": bool(ws.sheet_properties.pageSetUpPr.fitToPage) if ws.sheet_properties.pageSetUpPr else False,
                "margins": [pm.left, pm.right, pm.top, pm.bottom, pm.header, pm.footer],
                "hCentered": bool(ws.print_options.horizontalCentered),
                "vCentered": bool(ws.print_options.verticalCentered),
                "header": ws.oddHeader.center.text, "footer": ws.oddFooter.center.text,
            },
            "printArea": ",".join(ws.print_area) if isinstance(ws.print_area, list) else ws.print_area,
            "printTitleRows": ws.print_title_rows,
            "rowBreaks": [b.id for b in ws.row_breaks.brk],
            "colBreaks": [b.id for b in ws.col_breaks.brk],
            "images": len(ws._images),
        }
    return out


def main(args):
    if args[0] != "--each":
        print(json.dumps(view(args[0]), ensure_ascii=False, default=str))
        return
    folder = args[1]
    for n, path in enumerate(args[2:]):
        try:
            out = view(path)
        except Exception:
            out = {"error": "%s: %s" % (path, traceback.format_exc())}
        with open(os.path.join(folder, "%d.json" % n), "w", encoding="utf-8") as f:
            json.dump(out, f, ensure_ascii=False, default=str)


if __name__ == "__main__":
    main(sys.argv[1:])

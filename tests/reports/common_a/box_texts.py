#!/usr/bin/env python3
"""Reads the text boxes of every sheet of a workbook straight from its
drawing parts (openpyxl does not read them) and prints them as JSON: for each
sheet, the texts of its shapes in drawing order (paragraphs joined by a line
feed) and each shape's anchor row (0-based, as the file stores it)."""
import json
import posixpath
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
}


def rels(z, part):
    path = posixpath.join(posixpath.dirname(part), "_rels", posixpath.basename(part) + ".rels")
    if path not in z.namelist():
        return {}
    out = {}
    for r in ET.fromstring(z.read(path)).findall("rel:Relationship", NS):
        out[r.get("Id")] = posixpath.normpath(posixpath.join(posixpath.dirname(part), r.get("Target")))
    return out


def main(path):
    z = zipfile.ZipFile(path)
    book = ET.fromstring(z.read("xl/workbook.xml"))
    book_rels = rels(z, "xl/workbook.xml")
    out = {}
    for s in book.find("m:sheets", NS).findall("m:sheet", NS):
        part = book_rels[s.get("{%s}id" % NS["r"])]
        sheet = ET.fromstring(z.read(part))
        shapes = []
        d = sheet.find("m:drawing", NS)
        if d is not None:
            drawing = ET.fromstring(z.read(rels(z, part)[d.get("{%s}id" % NS["r"])]))
            for anchor in drawing:
                sp = anchor.find("xdr:sp", NS)
                if sp is None:
                    continue
                paragraphs = []
                for p in sp.iter("{%s}p" % NS["a"]):
                    paragraphs.append("".join(t.text or "" for t in p.iter("{%s}t" % NS["a"])))
                frm = anchor.find("xdr:from", NS)
                row = int(frm.find("xdr:row", NS).text) if frm is not None else -1
                shapes.append({"text": "\n".join(paragraphs), "row": row})
        out[s.get("name")] = shapes
    print(json.dumps(out, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])

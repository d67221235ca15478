#!/usr/bin/env python3
"""Reads a Flat ODS file with the standard library's XML parser, apart from
the program's own reader, and prints what a spreadsheet program would show
as JSON: per sheet its name, protection, column widths (mm), frozen rows and,
for the first rows and columns, each cell's value, background colour, lock
and number format code rebuilt from the number style."""

import json
import sys
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "number": "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0",
    "config": "urn:oasis:names:tc:opendocument:xmlns:config:1.0",
}
MAX_RIJ, MAX_KOLOM = 30, 20


def q(prefix, naam):
    return "{%s}%s" % (NS[prefix], naam)


def getal_code(stijl):
    """One number style as a format code section."""
    code = ""
    for e in stijl:
        if e.tag == q("number", "text"):
            code += e.text or ""
        elif e.tag == q("number", "number"):
            dec = int(e.get(q("number", "decimal-places"), "0"))
            mini = int(e.get(q("number", "min-integer-digits"), "1"))
            code += "0" * mini + ("." + "0" * dec if dec else "")
    return code


def main(pad):
    wortel = ET.parse(pad).getroot()
    getal_stijlen, cel_stijlen, kolom_stijlen = {}, {}, {}
    for stijl in wortel.iter(q("number", "number-style")):
        getal_stijlen[stijl.get(q("style", "name"))] = stijl
    for stijl in wortel.iter(q("style", "style")):
        naam = stijl.get(q("style", "name"))
        if stijl.get(q("style", "family")) == "table-column":
            props = stijl.find("style:table-column-properties", NS)
            kolom_stijlen[naam] = props.get(q("style", "column-width"))
        elif stijl.get(q("style", "family")) == "table-cell":
            props = stijl.find("style:table-cell-properties", NS)
            code = ""
            data = stijl.get(q("style", "data-style-name"))
            if data in getal_stijlen:
                hoofd = getal_stijlen[data]
                code = getal_code(hoofd)
                kaart = hoofd.find("style:map", NS)
                if kaart is not None:
                    code = getal_code(getal_stijlen[kaart.get(q("style", "apply-style-name"))]) + ";" + code
            cel_stijlen[naam] = {
                "kleur": props.get(q("fo", "background-color")) if props is not None else None,
                "slot": (props.get(q("style", "cell-protect"), "protected") if props is not None else "protected"),
                "formaat": code,
            }

    bevroren = {}
    for item in wortel.iter(q("config", "config-item-map-entry")):
        naam = item.get(q("config", "name"))
        for c in item.findall("config:config-item", NS):
            if c.get(q("config", "name")) == "VerticalSplitPosition":
                bevroren[naam] = int(c.text)

    bladen = []
    for tabel in wortel.iter(q("table", "table")):
        naam = tabel.get(q("table", "name"))
        breedtes = []
        for kolom in tabel.iter(q("table", "table-column")):
            n = int(kolom.get(q("table", "number-columns-repeated"), "1"))
            breedtes += [kolom_stijlen.get(kolom.get(q("table", "style-name")))] * n
        cellen = {}
        rij = 1
        for r in tabel.iter(q("table", "table-row")):
            herhaald = int(r.get(q("table", "number-rows-repeated"), "1"))
            for rr in range(rij, min(rij + herhaald, MAX_RIJ + 1)):
                kolom = 1
                for c in r.findall("table:table-cell", NS):
                    n = int(c.get(q("table", "number-columns-repeated"), "1"))
                    for cc in range(kolom, min(kolom + n, MAX_KOLOM + 1)):
                        soort = c.get(q("office", "value-type"))
                        waarde = None
                        if soort == "float":
                            waarde = float(c.get(q("office", "value")))
                        elif soort == "string":
                            waarde = "\n".join("".join(p.itertext()) for p in c.findall("text:p", NS))
                        stijl = cel_stijlen.get(c.get(q("table", "style-name")),
                                                {"kleur": None, "slot": "protected", "formaat": ""})
                        cellen["%d,%d" % (rr, cc)] = dict(stijl, waarde=waarde)
                    kolom += n
            rij += herhaald
        bladen.append({
            "naam": naam,
            "beveiligd": tabel.get(q("table", "protected")) == "true",
            "breedtes": breedtes[:MAX_KOLOM],
            "bevroren": bevroren.get(naam, 0),
            "cellen": cellen,
        })
    json.dump({"bladen": bladen}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])

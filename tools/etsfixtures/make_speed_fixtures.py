#!/usr/bin/env python3
"""Writes a large ETS group-address export for timing the import.

Usage: make_speed_fixtures.py COUNT OUTPUT

The file is laid out as ETS writes it (Windows-1252, CRLF, the project's name
on the first line, "<main>.<middle>.<address>" in field 0 and the name in
field 1). Addresses run from 0/0/0 upwards in order, so 65536 covers every
3-level address up to 31/7/255. The sizes cycle through 1 bit, 1 byte,
2 bytes and 4 bytes, so the selection list gets rows.
"""
import sys

SIZES = [
    "EIS 1 'Switching' (1 Bit)",
    "Uncertain (1 Byte)",
    "EIS 5 'Value' (2 Byte)",
    "EIS 9 'Float Value' (4 Byte)",
]


def address(index):
    return "%d/%d/%d" % (index // 2048, (index // 256) % 8, index % 256)


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    count = int(sys.argv[1])
    if not 0 < count <= 65536:
        sys.stderr.write("COUNT must be 1 to 65536\n")
        return 2
    lines = ["Geschwindigkeit %d" % count]
    for i in range(count):
        a = address(i)
        lines.append("Haupt %d.Mitte %d.%s\tGruppe %d Küche\t%s\tLow\t" % (i // 2048, (i // 256) % 8, a, i, SIZES[i % 4]))
    with open(sys.argv[2], "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes data/pin_vectors.json: PINs with the hash the program must give them.

The hash is worked out here without Qt: SHA-1 of the PIN's UTF-8 bytes, the
digest read as text the way Qt 5 reads a byte array (up to the first zero
byte, a leading byte-order mark dropped, every byte that does not start a
complete, valid, shortest-form UTF-8 sequence turned into one U+FFFD), that
text's UTF-8 bytes in standard Base64.

The PINs are searched for so that each digest shape the decoding must get
right occurs: a zero first byte, a zero byte further in, valid two-, three-
and four-byte sequences, overlong forms, encoded surrogates, a truncated
sequence at the cut and a leading byte-order mark.

Run it from anywhere: python3 make_pin_vectors.py [--quick]
(--quick skips the long search for a digest that starts with a byte-order
mark and keeps the one already in the fixture).
"""

import base64
import hashlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "data", "pin_vectors.json")


def decode_like_qt5(raw):
    """The text Qt 5 makes of a byte array, as a list of code points."""
    raw = raw.split(b"\0", 1)[0]
    if raw.startswith(b"\xef\xbb\xbf"):
        raw = raw[3:]
    out = []
    i = 0
    while i < len(raw):
        lead = raw[i]
        if lead < 0x80:
            out.append(lead)
            i += 1
            continue
        if 0xC0 <= lead <= 0xDF:
            need, value, smallest = 1, lead & 0x1F, 0x80
        elif 0xE0 <= lead <= 0xEF:
            need, value, smallest = 2, lead & 0x0F, 0x800
        elif 0xF0 <= lead <= 0xF7:
            need, value, smallest = 3, lead & 0x07, 0x10000
        else:
            out.append(0xFFFD)
            i += 1
            continue
        tail = raw[i + 1:i + 1 + need]
        if len(tail) == need and all(0x80 <= b <= 0xBF for b in tail):
            for b in tail:
                value = (value << 6) | (b & 0x3F)
            if value >= smallest and not 0xD800 <= value <= 0xDFFF and value <= 0x10FFFF:
                out.append(value)
                i += 1 + need
                continue
        out.append(0xFFFD)
        i += 1
    return out


def pin_hash(pin):
    digest = hashlib.sha1(pin.encode("utf-8")).digest()
    text = "".join(chr(c) for c in decode_like_qt5(digest))
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def shapes(digest):
    """The decoding cases a digest exercises."""
    found = set()
    if digest[0] == 0:
        found.add("zero first byte")
    elif 0 in digest:
        found.add("zero byte inside")
    cut = digest.split(b"\0", 1)[0]
    if cut.startswith(b"\xef\xbb\xbf"):
        found.add("byte-order mark")
    for i, lead in enumerate(cut):
        tail = cut[i + 1:]
        cont = lambda n: len(tail) >= n and all(0x80 <= b <= 0xBF for b in tail[:n])
        if 0xC2 <= lead <= 0xDF and cont(1):
            found.add("two-byte sequence")
        if lead in (0xC0, 0xC1) and cont(1):
            found.add("overlong two-byte form")
        if 0xE1 <= lead <= 0xEC and cont(2):
            found.add("three-byte sequence")
        if lead == 0xED and cont(2) and tail[0] >= 0xA0:
            found.add("encoded surrogate")
        if lead == 0xE0 and cont(2) and tail[0] < 0xA0:
            found.add("overlong three-byte form")
        if 0xF1 <= lead <= 0xF3 and cont(3):
            found.add("four-byte sequence")
        if 0xE1 <= lead <= 0xEC and len(tail) == 1 and cont(1):
            found.add("sequence cut short at the end")
    return found


def main():
    quick = "--quick" in sys.argv
    wanted = ["zero first byte", "zero byte inside", "two-byte sequence", "overlong two-byte form",
              "three-byte sequence", "encoded surrogate", "overlong three-byte form",
              "four-byte sequence", "sequence cut short at the end"]
    vectors = [
        {"case": "empty PIN", "pin": ""},
        {"case": "the default administrator PIN form", "pin": "1234"},
        {"case": "non-ASCII PIN", "pin": "Schlüssel-ß€𝄞"},
    ]
    seen = set()
    n = 0
    while len(seen) < len(wanted):
        for pin in (str(n), "ñ" + str(n)):
            digest = hashlib.sha1(pin.encode("utf-8")).digest()
            for shape in shapes(digest) & set(wanted) - seen:
                seen.add(shape)
                vectors.append({"case": shape, "pin": pin})
        n += 1

    if quick and os.path.exists(FIXTURE):
        with open(FIXTURE, encoding="utf-8") as old:
            vectors += [v for v in json.load(old) if v["case"] == "byte-order mark"]
    else:
        n = 0
        while True:
            pin = "bom" + str(n)
            if hashlib.sha1(pin.encode("ascii")).digest()[:3] == b"\xef\xbb\xbf":
                vectors.append({"case": "byte-order mark", "pin": pin})
                break
            n += 1

    for vector in vectors:
        vector["digest"] = hashlib.sha1(vector["pin"].encode("utf-8")).hexdigest()
        vector["hash"] = pin_hash(vector["pin"])
    with open(FIXTURE, "w", encoding="utf-8") as out:
        json.dump(vectors, out, ensure_ascii=False, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Project files (".tvd") made and read without Qt, from the format alone.

    make_fixtures.py write FOLDER   writes every fixture into FOLDER
    make_fixtures.py check FILE     reads FILE (as the program exports it),
                                    checks its layout and prints its sections
                                    as one JSON object

A file is a row of sections, each a little-endian int32 size and that many
bytes; a section's data is a big-endian uint32 length followed by a zlib
stream of indented JSON. The last section is the identity "##FF0004|tvd"
with one zero byte.
"""
import json
import os
import struct
import sys
import zlib

IDENTITY = b"##FF0004|tvd"


def pack(payload):
    return struct.pack("<i", len(payload)) + payload


def compressed(obj):
    text = json.dumps(obj, indent=4, sort_keys=True).encode("utf-8")
    return struct.pack(">I", len(text)) + zlib.compress(text, 9)


def trailer(identity=IDENTITY):
    return pack(identity + b"\0")


def triple(major="", minor="", revision=""):
    return {"major": major, "minor": minor, "revision": revision}


VERSION = {"configurator": triple("1", "0", "22"), "dca": triple(), "device": triple()}
DATABASE = {
    "versions": {"database": "1.0.2"},
    "items": {"objects_list": {"7": {"name": "Hall light", "type": "dtp_1"}}},
}
SCHEDULERS = {"enabled": True, "objects_list": {"1": {"name": "Morning"}}}
SEQUENCES = {"enabled": False, "objects_list": {"2": {"name": "Evening"}}}
ETS_INFO = {"location": "Freiburg", "address": "1.1.5", "name": "Hall panel",
            "project": "Family house", "rooms": ["Hall", "Kitchen"]}
FUNCTION_LIST = {"objects": [1, 2, 3]}
BAD_ZLIB = struct.pack(">I", 64) + b"this is no zlib stream at all"
# Claims 2 GiB of text for a few bytes of data.
HUGE_CLAIM = struct.pack(">I", 2 ** 31) + zlib.compress(b"{}", 9)


def sections(version=VERSION, database=DATABASE, ets=None, ets_marker=False, function_list=False):
    parts = [compressed(version), compressed(database), compressed(SCHEDULERS), compressed(SEQUENCES)]
    if ets is not None:
        parts.append((b"##00" if ets_marker else b"") + compressed(ets))
    if function_list:
        parts.append(b"##01" + compressed(FUNCTION_LIST))
    return parts


def assemble(parts, identity=IDENTITY):
    return b"".join(pack(p) for p in parts) + trailer(identity)


def size_past_end(index, ets=False):
    """Section index claims one byte more than the file holds after its size field."""
    parts = sections(ets=ETS_INFO if ets else None)
    head = b"".join(pack(p) for p in parts[:index])
    rest = parts[index] + b"".join(pack(p) for p in parts[index + 1:]) + trailer()
    return head + struct.pack("<i", len(rest) + 1) + rest


def with_data(index, data):
    parts = sections(ets=ETS_INFO)
    parts[index] = data
    return assemble(parts)


def fixtures():
    valid = assemble(sections())
    files = {
        "valid.tvd": valid,
        "valid_ets.tvd": assemble(sections(ets=ETS_INFO)),
        "valid_ets_marker.tvd": assemble(sections(ets=ETS_INFO, ets_marker=True)),
        "valid_function_list.tvd": assemble(sections(ets=ETS_INFO, ets_marker=True, function_list=True)),
        "valid_no_versions.tvd": assemble(sections(database={"items": DATABASE["items"]})),
        "short_18.tvd": valid[-18:],
        "trailer_0003.tvd": assemble(sections(), identity=b"##FF0003|tvd"),
        "version_2gib.tvd": with_data(0, HUGE_CLAIM),
        "database_2gib.tvd": with_data(1, HUGE_CLAIM),
        "version_both_set.tvd": assemble(sections(
            version={"configurator": triple("1", "0", "22"), "dca": triple(), "device": triple("1", "0", "3")})),
        "version_major_2.tvd": assemble(sections(
            version={"configurator": triple("2", "0", "0"), "dca": triple(), "device": triple()})),
        "database_2.0.0.tvd": assemble(sections(database=dict(DATABASE, versions={"database": "2.0.0"}))),
        "database_empty_version.tvd": assemble(sections(database=dict(DATABASE, versions={"database": ""}))),
        "database_x.tvd": assemble(sections(database=dict(DATABASE, versions={"database": "x"}))),
    }
    for index, name in enumerate(["version", "database", "schedulers", "sequences", "ets"]):
        files["%s_past_end.tvd" % name] = size_past_end(index, ets=(name == "ets"))
        files["%s_bad_zlib.tvd" % name] = with_data(index, BAD_ZLIB)
    return files


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name, data in sorted(fixtures().items()):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def check(path):
    with open(path, "rb") as handle:
        data = handle.read()
    names = ["version", "database", "schedulers", "sequences", "etsinfo"]
    result = {}
    offset = 0
    for name in names:
        if offset + 4 > len(data):
            fail("%s: no size field at %d" % (name, offset))
        (size,) = struct.unpack_from("<i", data, offset)
        offset += 4
        if size < 4 or offset + size > len(data):
            fail("%s: size %d does not fit the file" % (name, size))
        payload = data[offset:offset + size]
        offset += size
        if payload[:2] == b"##":
            fail("%s: the export writes no marker" % name)
        (length,) = struct.unpack_from(">I", payload, 0)
        text = zlib.decompress(payload[4:])
        if len(text) != length:
            fail("%s: length prefix %d, text %d bytes" % (name, length, len(text)))
        result[name] = json.loads(text.decode("utf-8"))
        result[name + "_size"] = size
    if data[offset:] != trailer():
        fail("trailer: %r" % data[offset:])
    for name in ("schedulers", "sequences"):
        if sorted(result[name].keys()) != ["enabled", "objects_list"]:
            fail("%s: keys %s" % (name, sorted(result[name].keys())))
    if "schedulers" in result["database"] or "scenary" in result["database"]:
        fail("database: carries schedulers or scenes of its own")
    if sorted(result["etsinfo"].keys()) != ["address", "location", "name", "project", "rooms"]:
        fail("etsinfo: keys %s" % sorted(result["etsinfo"].keys()))
    if sorted(result["version"].keys()) != ["configurator", "dca", "device"]:
        fail("version: keys %s" % sorted(result["version"].keys()))
    sys.stdout.write(json.dumps(result))


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("write", "check"):
        fail(__doc__)
    write(sys.argv[2]) if sys.argv[1] == "write" else check(sys.argv[2])

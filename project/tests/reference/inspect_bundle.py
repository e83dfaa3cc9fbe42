#!/usr/bin/python3
"""An independent reading of the program's reference bundle.

Reads ../data/reference.sorvelt with Python's zipfile and reports, entry by
entry in archive order: the compression method, the stored date and time,
whether the name is flagged as UTF-8 (or is plain ASCII, which is UTF-8 too),
encryption and comments, and whether the compressed bytes are exactly the raw
DEFLATE stream that zlib writes at level 6. It then reads the manifest's key
order and scenario order, compares every JSON entry with the pretty text of
json.dumps(indent=2) and every seal document with its canonical text of
json.dumps(sort_keys=True) and with the manifest's SHA-256 digest. The report
goes to ../data/reference.inspection.txt; bundle_inspection_test.cpp checks it.

Run offline from this folder: /usr/bin/python3 inspect_bundle.py
"""

import hashlib
import json
import pathlib
import platform
import struct
import zipfile
import zlib

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def raw_compressed(blob, info):
    """The entry's compressed bytes, found through its local header."""
    name_length, extra_length = struct.unpack("<HH", blob[info.header_offset + 26:info.header_offset + 30])
    start = info.header_offset + 30 + name_length + extra_length
    return blob[start:start + info.compress_size]


def level6(data):
    packer = zlib.compressobj(6, zlib.DEFLATED, -15)
    return packer.compress(data) + packer.flush()


def describe(blob, info):
    method = {zipfile.ZIP_DEFLATED: "deflated", zipfile.ZIP_STORED: "stored"}.get(info.compress_type,
                                                                                  f"method {info.compress_type}")
    when = "%04d-%02d-%02d %02d:%02d:%02d" % info.date_time
    utf8 = bool(info.flag_bits & 0x800) or info.filename.isascii()
    parts = [method, when, "utf-8 name" if utf8 else "cp437 name",
             "encrypted" if info.flag_bits & 0x1 else "not encrypted",
             f"comment {info.comment!r}" if info.comment else "no comment"]
    data = zipfile.ZipFile(DATA / "reference.sorvelt").read(info.filename)
    parts.append("deflate level 6 stream" if raw_compressed(blob, info) == level6(data) else "other deflate stream")
    return ", ".join(parts)


def main():
    path = DATA / "reference.sorvelt"
    blob = path.read_bytes()
    lines = [f"# Python {platform.python_version()} zipfile, zlib {zlib.ZLIB_VERSION}, json and hashlib",
             f"bundle sha256 {hashlib.sha256(blob).hexdigest()}"]
    with zipfile.ZipFile(path) as bundle:
        lines.append(f"archive comment: {bundle.comment!r}" if bundle.comment else "archive comment: none")
        infos = bundle.infolist()
        for position, info in enumerate(infos, 1):
            lines.append(f"{position} {info.filename}: {describe(blob, info)}")
        manifest_text = bundle.read("manifest.json").decode("utf-8")
        manifest = json.loads(manifest_text)
        lines.append("manifest keys: " + ", ".join(manifest.keys()))
        lines.append("manifest scenario_order: " + ", ".join(manifest.get("scenario_order", [])))
        digests = {entry["file"]: entry["digest"] for entry in manifest.get("seals", [])}
        for info in infos:
            text = bundle.read(info.filename).decode("utf-8")
            if info.filename.startswith("seals/"):
                canonical = json.dumps(json.loads(text), sort_keys=True, separators=(",", ":"), ensure_ascii=False)
                same_digest = hashlib.sha256(text.encode("utf-8")).hexdigest() == digests.get(info.filename)
                lines.append(f"{info.filename}: sha256 {'equals' if same_digest else 'differs from'} the manifest's "
                             f"digest; {'canonical' if canonical == text else 'not canonical'} as "
                             "json.dumps(sort_keys=True) writes it")
            else:
                pretty = json.dumps(json.loads(text), indent=2, ensure_ascii=False)
                lines.append(f"{info.filename}: {'pretty JSON' if pretty == text else 'other text'} as "
                             "json.dumps(indent=2) writes it")
    (DATA / "reference.inspection.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

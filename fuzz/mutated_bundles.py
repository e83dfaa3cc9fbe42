#!/usr/bin/python3
"""A seeded run of mutated project bundles, each read by every ZIP reader at hand.

A bundle the program wrote (project/tests/data/reference.sorvelt) is taken
apart into its local records, its central directory and its end record;
each mutant changes one to three things in it (a header field, in the local
header, the directory or both; the system an entry was made on and its
mode; an extra field of a kind some reader parses, whole or not, or of
none; an entry's name; an entry given twice, dropped, stored
or followed by a data descriptor; the archive's comment; a bit of a header)
and is laid out again. Every mutant is read by unzip (listing, unpacking
into an empty folder, testing), by bsdtar on the file and from a pipe, and
by Python's zipfile, as project/tests/zip_readers.cpp reads the crafted
bundles. A mutant that one of them reads otherwise than another, or stops
at, is a bundle the program must refuse; one they all read alike, the
program opens only to read what they read.

The mutants are grouped by what was changed and how the readers answered;
the first mutant of each group that changed one thing is kept, five sixths
of them read otherwise and a sixth alike, up to --keep in all, written to
fuzz/corpus/project_bundle/ as mutated-<n>.sorvelt (seeds of the
project_bundle fuzz target) and listed, with the change and the readings,
in project/tests/data/mutated_readings.txt, which
ReadersAlike.MutatedBundlesOpenOnlyAsEveryReaderReadsThem reads. Run from
the repository's root:

    fuzz/mutated_bundles.py --mutants 60000 --seed 1 --jobs 3

(Debian's Python, whose zipfile reads the crafted bundles too). With --all
DIR, every mutant that the readers read otherwise, and the first three of
each group read alike, is written to DIR too, with a table of its own
(DIR/readings.txt), for the test to read through SORVELT_MUTATED_BUNDLES=DIR;
--from DIR keeps the seeds of such a run again without reading anything.
"""

import argparse
import hashlib
import io
import multiprocessing
import os
import platform
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata
import zipfile
import zlib

BASE = os.path.join("project", "tests", "data", "reference.sorvelt")
SEEDS = os.path.join("fuzz", "corpus", "project_bundle")
TABLE = os.path.join("project", "tests", "data", "mutated_readings.txt")

# Extra-field kinds: those one of the readers parses (ZIP64, Info-ZIP's
# timestamps, Unix fields and Unicode path, libarchive's "xl", WinZip's AES,
# the attributes of other systems that unzip tests), those later readers
# parse (NTFS times, PKWARE Unix), and a few that none does.
TAGS = [0x0001, 0x0009, 0x000a, 0x000c, 0x000d, 0x0017, 0x334d, 0x4453, 0x4c41, 0x5455, 0x5855, 0x6375,
        0x6542, 0x6c78, 0x7075, 0x7441, 0x756e, 0x7855, 0x7875, 0x9901, 0xa220, 0xcafe]

LOCAL_FIELDS = ["needed", "flags", "method", "time", "date", "crc", "csize", "usize"]
CENTRAL_FIELDS = LOCAL_FIELDS + ["made_by", "disk", "iattr", "eattr"]
WIDTH = {"crc": 4, "csize": 4, "usize": 4, "eattr": 4}


class Entry:
    def __init__(self, local, central, data, after):
        self.local, self.central, self.data, self.after = local, central, data, after


def parse(archive):
    """The entries of a sound archive, in the directory's order, and its comment."""
    end = archive.rfind(b"PK\x05\x06")
    count, size, offset, comment_length = struct.unpack("<HIIH", archive[end + 10:end + 22])
    entries, at = [], offset
    for _ in range(count):
        (made_by, needed, flags, method, time, date, crc, csize, usize, n, x, k, disk, iattr, eattr,
         local_at) = struct.unpack("<HHHHHHIIIHHHHHII", archive[at + 4:at + 46])
        name = archive[at + 46:at + 46 + n]
        central = dict(made_by=made_by, needed=needed, flags=flags, method=method, time=time, date=date, crc=crc,
                       csize=csize, usize=usize, disk=disk, iattr=iattr, eattr=eattr, name=name,
                       extra=archive[at + 46 + n:at + 46 + n + x], comment=archive[at + 46 + n + x:at + 46 + n + x + k])
        (lneeded, lflags, lmethod, ltime, ldate, lcrc, lcsize, lusize, ln, lx) = struct.unpack(
            "<HHHHHIIIHH", archive[local_at + 4:local_at + 30])
        local = dict(needed=lneeded, flags=lflags, method=lmethod, time=ltime, date=ldate, crc=lcrc, csize=lcsize,
                     usize=lusize, name=archive[local_at + 30:local_at + 30 + ln],
                     extra=archive[local_at + 30 + ln:local_at + 30 + ln + lx])
        data_at = local_at + 30 + ln + lx
        entries.append(Entry(local, central, archive[data_at:data_at + csize], b""))
        at += 46 + n + x + k
    return entries, archive[end + 22:end + 22 + comment_length]


def lay_out(entries, comment, end_changes):
    out, directory = b"", b""
    for e in entries:
        h = e.local
        offset = len(out)
        out += struct.pack("<4sHHHHHIIIHH", b"PK\x03\x04", h["needed"], h["flags"], h["method"], h["time"], h["date"],
                           h["crc"], h["csize"], h["usize"], len(h["name"]), len(h["extra"]))
        out += h["name"] + h["extra"] + e.data + e.after
        c = e.central
        directory += struct.pack("<4sHHHHHHIIIHHHHHII", b"PK\x01\x02", c["made_by"], c["needed"], c["flags"],
                                 c["method"], c["time"], c["date"], c["crc"], c["csize"], c["usize"], len(c["name"]),
                                 len(c["extra"]), len(c["comment"]), c["disk"], c["iattr"], c["eattr"],
                                 c.get("offset", offset))
        directory += c["name"] + c["extra"] + c["comment"]
    fields = dict(disk=0, start=0, here=len(entries), total=len(entries), size=len(directory), offset=len(out))
    fields.update(end_changes)
    end = struct.pack("<4sHHHHIIH", b"PK\x05\x06", fields["disk"], fields["start"], fields["here"], fields["total"],
                      fields["size"], fields["offset"], len(comment))
    return out + directory + end + comment


def deflated(content):
    c = zlib.compressobj(6, zlib.DEFLATED, -15)
    return c.compress(content) + c.flush()


def value_for(r, field, old):
    """A value for a header field that a writer could give or a reader could trip on, and its label."""
    width = WIDTH.get(field, 2)
    top = (1 << (8 * width)) - 1
    if field == "made_by":
        host = r.choice([0, 1, 2, 3, 5, 6, 7, 10, 11, 13, 14, 16, 19, 30, 255])
        return (host << 8) | (old & 0xff), f"host{host}"
    if field == "needed":
        choice = r.randrange(4)
        if choice == 0:
            host = r.choice([1, 2, 3, 6, 11, 255])
            return (host << 8) | (old & 0xff), f"host{host}"
        version = r.choice([0, 10, 20, 45, 46, 51, 62, 63, 64, 255])
        return (old & 0xff00) | version, f"v{version}"
    if field == "eattr":
        choice = r.randrange(3)
        if choice == 0:
            bit = r.choice([0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80])
            return old | bit, f"dos{bit:#x}"
        if choice == 1:
            kind = r.choice([0o01, 0o02, 0o04, 0o06, 0o10, 0o12, 0o14, 0o17])
            return (old & 0x0fffffff) | (kind << 28), f"unix{kind:o}"
        return r.getrandbits(32), "random"
    if field == "flags":
        bit = r.randrange(16)
        return old ^ (1 << bit), f"bit{bit}"
    choice = r.randrange(5)
    if choice == 0:
        return 0, "zero"
    if choice == 1:
        return top, "top"
    if choice == 2:
        return (old + r.choice([-1, 1])) & top, "step"
    if choice == 3:
        bit = r.randrange(8 * width)
        return old ^ (1 << bit), "flip"
    return r.getrandbits(8 * width), "random"


MODES = [0o010644, 0o020644, 0o040755, 0o060644, 0o100644, 0o120777, 0o140755, 0o170644, 0o000644]


def well_formed(r, tag):
    """A field of a kind a reader parses, whole, holding a mode where the kind gives one."""
    if tag == 0x5455:
        flags = r.randrange(8)
        return bytes([flags]) + struct.pack("<I", 1741079702) * bin(flags).count("1")
    if tag == 0x7875:
        return b"\x01\x04" + struct.pack("<I", 1000) + b"\x04" + struct.pack("<I", 1000)
    if tag == 0x6c78:  # the made-by system and the external attributes
        return b"\x05" + struct.pack("<HI", (r.choice([0, 3]) << 8) | 20, r.choice(MODES) << 16)
    if tag == 0x756e:  # ASi: a checksum, the mode, sizes, owner, a link's target
        return struct.pack("<IHIHH", 0, r.choice(MODES), 0, 0, 0) + b"target"
    if tag == 0x9901:
        return struct.pack("<H2sBH", 2, b"AE", 3, 8)
    return None


def extra_data(r, tag):
    data = well_formed(r, tag) if r.random() < 0.3 else None
    if data is not None:
        return data, "whole"
    length = r.choice([0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 16, 24])
    fill = r.randrange(4)
    if fill == 0:
        data = bytes(length)
    elif fill == 1:
        data = b"\xff" * length
    elif fill == 2:
        data = bytes(r.getrandbits(8) for _ in range(length))
    else:  # a first byte that flags or versions what follows
        data = bytes([r.choice([1, 3, 5, 7, 0x80])]) + bytes(r.getrandbits(8) for _ in range(max(0, length - 1)))
        data = data[:length]
    return data, f"len{length}"


def renamed(r, name):
    text = name.decode("utf-8", "surrogateescape")
    kind = r.choice(["dot", "empty", "dot-first", "slash-last", "slash-first", "up", "backslash", "decomposed",
                     "composed-letter", "case", "nul", "space-last"])
    folder, _, last = text.rpartition("/")
    if kind == "dot":
        text = (folder + "/./" + last) if folder else "./" + last
    elif kind == "empty":
        text = (folder + "//" + last) if folder else "/" + last
    elif kind == "dot-first":
        text = "./" + text
    elif kind == "slash-last":
        text += "/"
    elif kind == "slash-first":
        text = "/" + text
    elif kind == "up":
        text = "../" + text
    elif kind == "backslash":
        text = text.replace("/", "\\")
    elif kind == "decomposed":
        text = unicodedata.normalize("NFD", text if any(ord(c) > 127 for c in text) else text.replace("s", "\u015b", 1))
    elif kind == "composed-letter":
        text = text.replace(".json", "\u00e9.json")
    elif kind == "case":
        text = text.upper()
    elif kind == "nul":
        text = text.replace(".", "\0.", 1)
    else:
        text += " "
    return text.encode("utf-8", "surrogateescape"), kind


def mutate(r, entries, comment):
    """One to three changes to the entries or the comment, and what they were."""
    end_changes, changes = {}, []
    for _ in range(r.choice([1, 1, 1, 2, 3])):
        e = r.choice(entries)
        kind = r.choice(["field", "field", "field", "attributes", "extra", "extra", "extra", "name", "entry",
                         "comment"])
        where = r.choice(["local", "central", "both"])
        headers = {"local": [e.local], "central": [e.central], "both": [e.local, e.central]}[where]
        if kind == "field":
            field = r.choice(CENTRAL_FIELDS if where == "central" else LOCAL_FIELDS)
            value, label = value_for(r, field, headers[0][field])
            for h in headers:
                h[field] = value
            changes.append(f"field:{where}:{field}:{label}")
        elif kind == "attributes":  # a system and a mode of a file, together
            host = r.choice([0, 2, 3, 5, 6, 11, 13, 16, 18, 19, 30])
            mode = r.choice(MODES)
            e.central["made_by"] = (host << 8) | (e.central["made_by"] & 0xff)
            e.central["eattr"] = (mode << 16) | r.choice([0, 0x01, 0x08, 0x10, 0x20])
            changes.append(f"attributes:central:host{host}-mode{mode:o}")
        elif kind == "extra":
            tag = r.choice(TAGS + [r.getrandbits(16)])
            data, label = extra_data(r, tag)
            block = struct.pack("<HH", tag, len(data)) + data
            for h in headers:
                h["extra"] = h["extra"] + block if r.random() < 0.5 else block + h["extra"]
            changes.append(f"extra:{where}:{tag:04x}:{label}")
        elif kind == "name":
            name, label = renamed(r, e.central["name"])
            for h in headers:
                h["name"] = name
                if any(b > 127 for b in name):
                    h["flags"] |= 0x0800
            changes.append(f"name:{where}:{label}")
        elif kind == "entry":
            what = r.choice(["twice", "dropped", "stored", "described"])
            if what == "twice":
                entries.insert(entries.index(e) + 1, Entry(dict(e.local), dict(e.central), e.data, e.after))
            elif what == "dropped" and len(entries) > 1:
                entries.remove(e)
            elif what == "stored" and e.central["method"] == 8:
                content = zlib.decompress(e.data, -15)
                for h in (e.local, e.central):
                    h["method"], h["csize"] = 0, len(content)
                e.data = content
            elif what == "described":
                signed = r.random() < 0.5
                e.local["flags"] |= 8
                e.central["flags"] |= 8
                e.after = (b"PK\x07\x08" if signed else b"") + struct.pack("<III", e.central["crc"],
                                                                         e.central["csize"], e.central["usize"])
                if r.random() < 0.5:
                    e.local["crc"] = e.local["csize"] = e.local["usize"] = 0
            changes.append(f"entry:{what}")
        else:
            what = r.choice(["length", "length", "bytes", "count", "offset"])
            if what == "length":
                comment = b"x" * r.choice([1, 100, 16300, 16341, 16342, 16361, 16362, 20000, 65535 - 22])
            elif what == "bytes":
                comment = bytes(r.getrandbits(8) for _ in range(r.randrange(1, 64)))
            elif what == "count":
                end_changes[r.choice(["here", "total"])] = r.choice([0, len(entries) - 1, len(entries) + 1, 0xffff])
            else:
                end_changes["offset"] = r.choice([0, 1, 0xffffffff])
            label = f"{what}{len(comment)}" if what == "length" else what
            changes.append(f"comment:{label}")
    return entries, comment, end_changes, changes


def run(command, folder, data=None):
    """The command's success and output; given data, it reads them from a pipe."""
    done = subprocess.run(command, cwd=folder, input=data, stdin=None if data is not None else subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=dict(os.environ, LC_ALL="C.UTF-8"),
                          timeout=60)
    return done.returncode == 0, done.stdout


def unpacked_tree(folder):
    files = {}
    for root, dirs, names in os.walk(folder):
        for name in dirs + names:
            path = os.path.join(root, name)
            key = os.path.relpath(path, folder)
            if os.path.islink(path):
                files[key] = "link"
            elif os.path.isdir(path):
                files[key] = "folder"
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    files[key] = hashlib.sha256(f.read()).hexdigest()
            else:
                files[key] = "special"
    return files


def tool_reading(folder, listing, unpacking, testing=None, data=None):
    target = os.path.join(folder, "into")
    os.mkdir(target)
    listed, names = run(listing, folder, data)
    unpacked, _ = run(unpacking, folder, data)
    tested = run(testing, folder)[0] if testing else True
    names = sorted(n for n in names.decode("utf-8", "surrogateescape").split("\n") if n)
    reading = (listed and unpacked and tested, tuple(names), tuple(sorted(unpacked_tree(target).items())))
    shutil.rmtree(target)
    return reading


def zipfile_reading(data):
    names, files = [], {}

    def add(path, what):
        parts = path.split("/")
        for end in range(1, len(parts)):
            files.setdefault("/".join(parts[:end]), "folder")
        files[path] = what

    complete = True
    try:
        archive = zipfile.ZipFile(io.BytesIO(data))
        for info in archive.infolist():
            names.append(info.filename)
            if info.is_dir():
                add(info.filename.rstrip("/"), "folder")
            else:
                add(info.filename, hashlib.sha256(archive.read(info)).hexdigest())
    except Exception:  # any failure leaves the bundle not read whole
        complete = False
    return complete, tuple(sorted(names)), tuple(sorted(files.items()))


def readings(data):
    folder = tempfile.mkdtemp(prefix="mutated-")
    try:
        with open(os.path.join(folder, "b.sorvelt"), "wb") as f:
            f.write(data)
        return {
            "unzip": tool_reading(folder, ["unzip", "-Z1", "b.sorvelt"], ["unzip", "-qq", "b.sorvelt", "-d", "into"],
                                  ["unzip", "-tqq", "b.sorvelt"]),
            "bsdtar": tool_reading(folder, ["bsdtar", "-tf", "b.sorvelt"], ["bsdtar", "-xf", "b.sorvelt", "-C", "into"]),
            "bsdtar from a pipe": tool_reading(folder, ["bsdtar", "-tf", "-"], ["bsdtar", "-xf", "-", "-C", "into"],
                                               data=data),
            "Python's zipfile": zipfile_reading(data),
        }
    except subprocess.TimeoutExpired:
        return None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


SHORT = {"unzip": "unzip", "bsdtar": "bsdtar", "bsdtar from a pipe": "pipe", "Python's zipfile": "zipfile"}


def signature(read):
    """How the readers answered: each reader's reading as a letter, the same letter for the same reading, and
    "!" for one not read whole."""
    seen, out = [], []
    for reader, reading in read.items():
        if reading not in seen:
            seen.append(reading)
        out.append(f"{SHORT[reader]}:{chr(65 + seen.index(reading))}{'' if reading[0] else '!'}")
    return " ".join(out)


def one_mutant(job):
    seed, index, base = job
    r = random.Random(f"{seed}/{index}")
    entries, comment = parse(base)
    entries, comment, end_changes, changes = mutate(r, entries, comment)
    data = lay_out(entries, comment, end_changes)
    if r.random() < 0.1:  # a bit of a header flipped after the layout
        at = r.randrange(len(data))
        data = data[:at] + bytes([data[at] ^ (1 << r.randrange(8))]) + data[at + 1:]
        changes.append("flip")
    read = readings(data)
    return index, data, changes, read


def group_of(changes, answer):
    """The changes without their values, a kind of field no reader knows as "other", and the readers' answer."""
    coarse = []
    for change in changes:
        parts = change.split(":")
        if parts[0] == "extra" and int(parts[2], 16) not in TAGS:
            parts[2] = "other"
        coarse.append(":".join(parts[:3]))
    return ",".join(sorted(coarse)) + " / " + answer


ALIKE = "unzip:A bsdtar:A pipe:A zipfile:A"


def answer_of(read):
    """The readers' answer, and the reading they all read when it is alike."""
    answer = signature(read)
    if answer != ALIKE:
        return answer, None
    return answer, next(iter(read.values()))


def table_lines(stem, data, changes, answer, reading):
    lines = [f"bundle {stem} {hashlib.sha256(data).hexdigest()}", "mutation " + " ".join(changes)]
    if reading is None:
        return lines + ["readers otherwise " + answer]
    complete, names, files = reading
    lines += ["readers alike", "complete yes"]
    return lines + ["name " + n for n in names] + [f"file {what} {path}" for path, what in files]


def read_back(folder):
    """The header and the mutants of a table that --all wrote, in their order."""
    header, mutants, current = None, [], None
    with open(os.path.join(folder, "readings.txt"), encoding="utf-8", errors="surrogateescape") as table:
        for line in table:
            word, _, rest = line.rstrip("\n").partition(" ")
            if word == "#":
                header = header or line.rstrip("\n")
            elif word == "bundle":
                stem = rest.split(" ")[0]
                with open(os.path.join(folder, stem + ".sorvelt"), "rb") as f:
                    current = [stem, f.read(), [], None, None]
                mutants.append(current)
            elif word == "mutation":
                current[2] = rest.split(" ")
            elif word == "readers":
                current[3] = ALIKE if rest == "alike" else rest.removeprefix("otherwise ")
                current[4] = (True, [], []) if rest == "alike" else None
            elif word == "name":
                current[4][1].append(rest)
            elif word == "file":
                what, _, path = rest.partition(" ")
                current[4][2].append((path, what))
    return header, [tuple(m) for m in mutants]


def write_out(folder, table, header, kept):
    os.makedirs(folder, exist_ok=True)
    with open(table, "w", encoding="utf-8", newline="\n", errors="surrogateescape") as out:
        print(header, file=out)
        for stem, data, changes, answer, reading in kept:
            with open(os.path.join(folder, stem + ".sorvelt"), "wb") as f:
                f.write(data)
            for line in table_lines(stem, data, changes, answer, reading):
                print(line, file=out)


def seeds(firsts, keep):
    """The first mutant of one change of as many groups as kept: a sixth of them read alike, the others
    otherwise, and each kind of change before a second of its kind."""
    kinds, rank = {}, {}
    for stem, data, changes, answer, reading in firsts:
        kind = (group_of(changes, answer).split(" / ")[0], reading is None)
        rank[stem] = kinds.get(kind, 0)
        kinds[kind] = kinds.get(kind, 0) + 1
    by_rank = sorted(firsts, key=lambda m: rank[m[0]])
    alike_ones = [m for m in by_rank if m[4] is not None][:keep // 6]
    kept = [m for m in by_rank if m[4] is None][:keep - len(alike_ones)] + alike_ones
    return sorted(kept, key=lambda m: int(m[0].split("-")[1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--mutants", type=int, default=60000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--keep", type=int, default=120, help="the most mutants kept as seeds")
    parser.add_argument("--all", help="a folder for every mutant read otherwise, beside the seeds")
    parser.add_argument("--from", dest="earlier", help="keep the seeds of the run that --all wrote to this folder")
    args = parser.parse_args()
    if args.earlier:
        header, mutants = read_back(args.earlier)
        seen, firsts = set(), []
        for mutant in mutants:
            group = group_of(mutant[2], mutant[3])
            if group not in seen and len(mutant[2]) == 1:
                firsts.append(mutant)
            seen.add(group)
    else:
        header, firsts = run_mutants(args)
    kept = seeds(firsts, args.keep)
    for old in os.listdir(SEEDS):
        if old.startswith("mutated-"):
            os.remove(os.path.join(SEEDS, old))
    write_out(SEEDS, TABLE, header + f"; the first mutant of one change of {len(kept)} groups kept", kept)
    print(f"{len(kept)} mutants kept", file=sys.stderr)


def run_mutants(args):
    """The header of the run's table and the first mutant of one change of each group, having written the
    mutants that --all asks for."""
    with open(BASE, "rb") as f:
        base = f.read()
    versions = subprocess.run("unzip -v | head -1; bsdtar --version", shell=True, capture_output=True, text=True)
    readers = " and ".join(line.split(" by ")[0].split(" - ")[0].rstrip(",")
                           for line in versions.stdout.strip().splitlines())
    groups, firsts, every, read_otherwise = {}, [], [], 0
    with multiprocessing.Pool(args.jobs) as pool:
        jobs = ((args.seed, i, base) for i in range(args.mutants))
        for index, data, changes, read in pool.imap(one_mutant, jobs, chunksize=16):
            if index % 5000 == 4999:
                print(f"{index + 1} mutants read, {read_otherwise} read otherwise", file=sys.stderr, flush=True)
            # A name holding a line end, which no table line can hold.
            if read is None or any("\n" in n or "\r" in n for reading in read.values() for n in reading[1]):
                continue
            answer, reading = answer_of(read)
            read_otherwise += reading is None
            group = group_of(changes, answer)
            seen = groups.get(group, 0)
            groups[group] = seen + 1
            mutant = (f"mutated-{index}", data, changes, answer, reading)
            if args.all and (reading is None or seen < 3):
                every.append(mutant)
            if seen == 0 and len(changes) == 1:
                firsts.append(mutant)
    header = (f"# {args.mutants} bundles mutated from {BASE} with seed {args.seed} by fuzz/mutated_bundles.py, read "
              f"by {readers} and Python {platform.python_version()}'s zipfile: {read_otherwise} read otherwise by "
              f"some reader, in {len(groups)} groups of change and answer")
    if args.all:
        write_out(args.all, os.path.join(args.all, "readings.txt"), header, every)
    return header, firsts


if __name__ == "__main__":
    main()

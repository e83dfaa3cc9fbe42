#!/usr/bin/python3
"""What Python's zipfile reads from each bundle that readers_alike_test.cpp compares.

The test writes its bundles out when SORVELT_CRAFTED_BUNDLES names a folder:

    mkdir -p /tmp/crafted
    SORVELT_CRAFTED_BUNDLES=/tmp/crafted build/project/sorvelt_project_tests \
        --gtest_filter='ReadersAlike.*'
    /usr/bin/python3 project/tests/reference/zipfile_readings.py /tmp/crafted \
        > project/tests/data/zipfile_readings.txt

(from the repository's root). For each bundle, by its file's stem: the
SHA-256 of its bytes, whether zipfile read every entry without an error,
the names it lists, and what unpacking it makes: each file's SHA-256 and
each folder (the folders a file's path passes through included), by path.
"""

import hashlib
import io
import pathlib
import platform
import sys
import zipfile


def unpacked(files, path, what):
    parts = path.split("/")
    for end in range(1, len(parts)):
        files.setdefault("/".join(parts[:end]), "folder")
    files[path] = what


def reading(data):
    names, files = [], {}
    try:
        archive = zipfile.ZipFile(io.BytesIO(data))
        for info in archive.infolist():
            names.append(info.filename)
            if info.is_dir():
                unpacked(files, info.filename.rstrip("/"), "folder")
            else:
                unpacked(files, info.filename, hashlib.sha256(archive.read(info)).hexdigest())
        return True, names, files
    except Exception:  # any failure leaves the bundle not read whole
        return False, names, files


def main(folder):
    sys.stdout.reconfigure(encoding="utf-8", newline="\n")
    print(f"# Python {platform.python_version()} zipfile, by project/tests/reference/zipfile_readings.py")
    for path in sorted(pathlib.Path(folder).glob("*.sorvelt")):
        data = path.read_bytes()
        complete, names, files = reading(data)
        print(f"bundle {path.stem} {hashlib.sha256(data).hexdigest()}")
        print("complete " + ("yes" if complete else "no"))
        for name in names:
            assert "\n" not in name
            print("name " + name)
        for name, what in sorted(files.items()):
            print(f"file {what} {name}")


if __name__ == "__main__":
    main(sys.argv[1])

#!/usr/bin/python3
"""Writes acknowledgements.json: the packages that the ulvarn program is built
with and the licence texts they ship, for the `acknowledgements` command.

Run offline on the build machine (Debian 12) whenever a library is added to
the program or its packaged version changes:

    /usr/bin/python3 data/acknowledgements/make_acknowledgements.py

Each package's version and homepage come from dpkg, its texts from the
copyright file Debian ships with it, followed by the common licence text its
licence expression names when Debian keeps that text apart. Every distinct
text is stored once; packages refer to texts by index. The document's keys
are written in sorted order.
"""

import json
import pathlib
import subprocess

# (Debian package, name shown, licence expression, source repository,
#  common licence text or None). "debian" marks a library compiled into the
# program; the front end's packages ("npm") and typefaces ("font") join
# this list with the front end.
PACKAGES = [
    ("libstdc++6", "GCC C++ runtime (libstdc++)", "GPL-3.0-or-later WITH GCC-exception-3.1",
     "https://gcc.gnu.org/git/gcc.git", "GPL-3"),
    ("nlohmann-json3-dev", "JSON for Modern C++", "MIT",
     "https://github.com/nlohmann/json", None),
    ("libtbb12", "oneAPI Threading Building Blocks", "Apache-2.0",
     "https://github.com/oneapi-src/oneTBB", "Apache-2.0"),
    ("libssl3", "OpenSSL", "Apache-2.0",
     "https://github.com/openssl/openssl", "Apache-2.0"),
    ("libcpp-httplib0.11", "cpp-httplib", "MIT",
     "https://github.com/yhirose/cpp-httplib", None),
    ("zlib1g", "zlib", "Zlib", "https://github.com/madler/zlib", None),
    ("libbrotli1", "Brotli", "MIT", "https://github.com/google/brotli", None),
]

ROOT = pathlib.Path(__file__).resolve().parent


def version_of(package):
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                         check=True, capture_output=True, text=True)
    return out.stdout.strip()


def main():
    texts = []
    index = {}

    def text_id(text):
        if text not in index:
            index[text] = len(texts)
            texts.append(text)
        return index[text]

    packages = []
    for package, name, licence, repository, common in PACKAGES:
        ids = [text_id(pathlib.Path(f"/usr/share/doc/{package}/copyright").read_text())]
        if common:
            ids.append(text_id(pathlib.Path(f"/usr/share/common-licenses/{common}").read_text()))
        packages.append({
            "ecosystem": "debian",
            "licence": licence,
            "name": name,
            "repository": repository,
            "texts": ids,
            "version": version_of(package),
        })
    document = {"packages": packages, "texts": texts}
    (ROOT / "acknowledgements.json").write_text(
        json.dumps(document, ensure_ascii=False, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()

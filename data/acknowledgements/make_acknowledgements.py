#!/usr/bin/python3
"""Writes acknowledgements.json: the packages that the ulvarn program is built
with and the licence texts they ship, for the `acknowledgements` command.

Run offline on the build machine (Debian 12), after scripts/setup, whenever a
library, a front-end package or a typeface is added to the program or its
version changes:

    /usr/bin/python3 data/acknowledgements/make_acknowledgements.py

A Debian package's version comes from dpkg, its texts from the copyright file
Debian ships with it, followed by the common licence text its licence
expression names when Debian keeps that text apart. A front-end package or
typeface (from npm, in apps/desktop/ui/node_modules) gives its version and the
licence file it ships; a package without one gets the common text of the
licence it names. Every distinct text is stored once; packages refer to texts
by index. The document's keys are written in sorted order.
"""

import json
import pathlib
import subprocess

# (Debian package, name shown, licence expression, source repository,
#  common licence text or None): the libraries compiled into the program.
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

# (ecosystem, npm package, name shown, source repository, common licence text
#  when the package ships none): the front end's packages whose code or
# style sheet is in the page ("npm"), and its typefaces ("font").
FRONT_END = [
    ("npm", "preact", "Preact", "https://github.com/preactjs/preact", None),
    ("npm", "@fluent/bundle", "Fluent (@fluent/bundle)", "https://github.com/projectfluent/fluent.js",
     "Apache-2.0"),
    ("npm", "tailwindcss", "Tailwind CSS", "https://github.com/tailwindlabs/tailwindcss", None),
    ("font", "@fontsource/inter", "Inter", "https://github.com/rsms/inter", None),
    ("font", "@fontsource/geist-mono", "Geist Mono", "https://github.com/vercel/geist-font", None),
]

ROOT = pathlib.Path(__file__).resolve().parent
NODE_MODULES = ROOT.parent.parent / "apps" / "desktop" / "ui" / "node_modules"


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
    for ecosystem, package, name, repository, common in FRONT_END:
        folder = NODE_MODULES / package
        manifest = json.loads((folder / "package.json").read_text())
        licence_file = folder / "LICENSE"
        ids = []
        if licence_file.exists():
            ids.append(text_id(licence_file.read_text()))
        elif common:
            ids.append(text_id(pathlib.Path(f"/usr/share/common-licenses/{common}").read_text()))
        packages.append({
            "ecosystem": ecosystem,
            "licence": manifest["license"],
            "name": name,
            "repository": repository,
            "texts": ids,
            "version": manifest["version"],
        })
    document = {"packages": packages, "texts": texts}
    (ROOT / "acknowledgements.json").write_text(
        json.dumps(document, ensure_ascii=False, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()

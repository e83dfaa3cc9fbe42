#!/usr/bin/python3
"""A format-1 project bundle written by another ZIP writer (Python's zipfile).

Writes ../data/format-1.sorvelt: a manifest of format version 1 without notes
or scenario order, a log-normal ratio scenario that stores a margin and a
result (deflated), and a Williams crossover scenario that stores its Bonferroni
divisor as "comparisons" (stored without compression, with today's date, as
another writer might). The opening test checks that both are migrated.

Run offline from this folder: /usr/bin/python3 make_format1_bundle.py
"""

import json
import pathlib
import zipfile

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"

MANIFEST = {"schema_version": 1, "app_version": "1.0.0", "name": "Old trial",
            "created": "2021-05-01T08:00:00Z", "modified": "2021-05-02T08:00:00Z"}


def request(method, values):
    return {"method_id": method, "modifiers": [], "target": "sample_size",
            "values": {"values": values, "units": {}, "variants": {}}, "seed": None}


RATIO = {"id": "ratio", "name": "Ratio of means", "is_primary": True,
         "request": request("means-ratio-lognormal", {"margin": {"kind": "real", "value": 0.8},
                                                      "cv": {"kind": "real", "value": 0.3}}),
         "result": {"method_id": "means-ratio-lognormal", "engine_version": "1.0.0", "target": "sample_size",
                    "size": {"components": []}, "achieved": {}, "assumptions": [], "warnings": [],
                    "justification": "old", "maturity_label": "Validated", "fingerprint": "0" * 64}}

WILLIAMS = {"id": "williams", "name": "Williams design",
            "request": request("means-crossover-williams", {"comparisons": {"kind": "integer", "value": 3}})}


def main():
    with zipfile.ZipFile(DATA / "format-1.sorvelt", "w") as bundle:
        bundle.writestr("manifest.json", json.dumps(MANIFEST, indent=2), zipfile.ZIP_DEFLATED)
        bundle.writestr("scenarios/ratio.json", json.dumps(RATIO, indent=2), zipfile.ZIP_DEFLATED)
        bundle.writestr("scenarios/williams.json", json.dumps(WILLIAMS), zipfile.ZIP_STORED)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Writes the seed bundles of the project_bundle fuzz target into
# fuzz/corpus/project_bundle/: a bundle the program would write, and the
# hostile ones opening must refuse or hold within its limits (two entries of
# one name, two manifests, two scenarios of one id, a result doctored before
# sealing, names leading out of the bundle, deep and broken JSON, a newer
# and the first format, entries the manifest does not account for, a
# symbolic link, on Unix and on MS-DOS, names that readers write to one
# file, an extra field too short for its kind) and sound ones in forms
# other writers give (zeros padding the file, scenario entries named after
# ids outside Unicode's composed form, as the previous release named them).
# fuzz/mutated_bundles.py adds the mutants of a
# seeded run beside them. Python's standard library only; run from the
# repository's root.
import copy
import json
import os
import warnings
import zipfile

HERE = os.path.join("fuzz", "corpus", "project_bundle")
RESULT = json.loads('{"method_id": "means-two-sample-pooled", "engine_version": "2.0.1", "target": "sample_size", "size": {"components": [{"axis_id": "participants_per_arm", "stage": "analysed", "value": 64, "exact": 63.76561019095239, "whole": true}]}, "achieved": {"half_width": 0.34983588310909886, "power": 0.801459557922255}, "assumptions": [{"param_id": "alpha", "label": "Significance level (alpha)", "value": 0.05, "display": "0.05", "unit": null, "role": "default", "source": {"source": "core"}}, {"param_id": "power_target", "label": "Target power", "value": 0.8, "display": "0.8", "unit": null, "role": "default", "source": {"source": "core"}}, {"param_id": "sd", "label": "Standard deviation", "value": 1.0, "display": "1", "unit": null, "role": "entered", "source": {"source": "kernel"}}, {"param_id": "difference", "label": "Difference to detect", "value": 0.5, "display": "0.5", "unit": null, "role": "entered", "source": {"source": "kernel"}}, {"param_id": "standardised_difference", "label": "Standardised difference (Vuvez\'s d)", "value": 0.5, "display": "0.5", "unit": null, "role": "derived", "source": {"source": "kernel"}}, {"param_id": "participants_total", "label": "Total participants analysed", "value": 128.0, "display": "128", "unit": null, "role": "derived", "source": {"source": "kernel"}}], "warnings": [], "justification": "A two-sample comparison of means using the pooled-variance t-test requires 64 participants per arm (128 in all) to detect a difference of 0.5 (SD 1) with 80.1% power at a two-sided significance level of 0.05 (Ruda, Vodi, Vazu & Zodovazozo 2017, \\u00a73.2). The target power was 80%; the design reported achieves 80.1%.", "maturity_label": "Validated", "fingerprint": "32bfffb208b299b9399cebf724799cb4ed555f9f83579e6a619c8811fda26675"}')


def manifest(version=9, seals=(), order=()):
    m = {"schema_version": version, "app_version": "2.0.1", "name": "Trial A",
         "created": "2025-03-04T09:15:02Z", "modified": "2025-03-04T09:15:02Z"}
    if order:
        m["scenario_order"] = list(order)
    if seals:
        m["seals"] = [{"file": f, "digest": "0" * 64, "sealed_at": "2025-03-04T09:15:02Z"} for f in seals]
    return json.dumps(m, indent=2)


def scenario(sid, primary=True, result=None):
    return json.dumps({
        "id": sid, "name": "Scenario " + sid, "is_primary": primary,
        "request": {"method_id": "means-two-sample-pooled", "modifiers": [], "target": "sample_size",
                    "values": {"values": {"difference": {"kind": "real", "value": 0.5},
                                          "sd": {"kind": "real", "value": 1}},
                               "units": {}, "variants": {}},
                    "seed": None, "simulation": None},
        "result": result,
    }, indent=2)


def write(name, entries, links=(), extras=None, dos_links=(), padding=0):
    path = os.path.join(HERE, name)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # two entries of one name, on purpose
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            for entry, text in entries:
                info = zipfile.ZipInfo(entry, date_time=(1980, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                if entry in links:
                    info.create_system = 3
                    info.external_attr = 0o120777 << 16
                if entry in dos_links:
                    # MS-DOS, where unzip takes a Unix mode whose owner's
                    # permissions agree with the read-only mark.
                    info.create_system = 0
                    info.external_attr = 0o120644 << 16
                if extras and entry in extras:
                    info.extra = extras[entry]
                z.writestr(info, text.encode("utf-8") if isinstance(text, str) else text)
    # Zeros after the end record, as bsdtar pads what it writes in blocks.
    with open(path, "ab") as f:
        f.write(b"\0" * padding)


doctored = copy.deepcopy(RESULT)
for component in doctored["size"]["components"]:
    component["value"] = 3
    component["exact"] = 3.0
doctored["justification"] = "A two-sample comparison of means requires 3 participants per arm."
plan = json.dumps({"app_version": "2.0.1", "engine_version": "2.0.1", "format": "sorvelt-plan-seal/1",
                   "plan": {"notes": "", "scenarios": [json.loads(scenario("s1", True, doctored))]},
                   "sealed_at": "2025-03-04T09:15:02Z"}, separators=(",", ":"), sort_keys=True)

os.makedirs(HERE, exist_ok=True)
write("saved.sorvelt", [("manifest.json", manifest(seals=["seals/1.json"])),
                        ("scenarios/s1.json", scenario("s1", True, RESULT)),
                        ("scenarios/s2.json", scenario("s2", False)), ("seals/1.json", plan)])
write("two_scenario_entries.sorvelt", [("manifest.json", manifest()), ("scenarios/s1.json", scenario("s1")),
                                       ("scenarios/s1.json", scenario("s1", False))])
write("two_manifests.sorvelt", [("manifest.json", manifest()), ("manifest.json", manifest(version=10)),
                                ("scenarios/s1.json", scenario("s1"))])
write("one_id_twice.sorvelt", [("manifest.json", manifest()), ("scenarios/a.json", scenario("s1")),
                               ("scenarios/b.json", scenario("s1", False))])
write("two_seals_of_one_name.sorvelt", [("manifest.json", manifest(seals=["seals/1.json"])),
                                        ("seals/1.json", plan), ("seals/1.json", "{}")])
write("doctored_and_sealed.sorvelt", [("manifest.json", manifest(seals=["seals/1.json"])),
                                      ("scenarios/s1.json", scenario("s1", True, doctored)), ("seals/1.json", plan)])
write("leading_out.sorvelt", [("manifest.json", manifest()), ("scenarios/../../x.json", scenario("x")),
                              ("/etc/passwd", "root")])
write("deep_and_broken.sorvelt", [("manifest.json", manifest()), ("scenarios/a.json", "[" * 10000),
                                  ("scenarios/b.json", '{"id": "b", "value": 1e400}'),
                                  ("scenarios/c.json", b'{"id": "\xff"}')])
write("newer_format.sorvelt", [("manifest.json", manifest(version=10)), ("scenarios/s1.json", scenario("s1"))])
write("first_format.sorvelt", [("manifest.json", manifest(version=1)), ("scenarios/s1.json", scenario("s1"))])
write("unaccounted_entries.sorvelt", [("manifest.json", manifest(order=["s1", "gone"])),
                                     ("scenarios/s1.json", scenario("s1")), ("scenarios/s2.json", scenario("s2", False)),
                                     ("scenarios/readme.txt", "notes"), ("seals/1.json", plan), ("junk/", "")])
write("symbolic_link.sorvelt", [("manifest.json", manifest(order=["s1"])), ("scenarios/s1.json", "../../etc/passwd")],
      links=("scenarios/s1.json",))
write("spelled_otherwise.sorvelt", [("manifest.json", manifest(order=["s1", "s2", "\u00e9"])),
                                    ("scenarios/s1.json", scenario("s1")), ("scenarios/./s1.json", scenario("s2", False)),
                                    ("scenarios/\u00e9.json", scenario("\u00e9", False)),
                                    ("scenarios/e\u0301.json", scenario("e\u0301", False))])
write("empty_timestamp.sorvelt", [("manifest.json", manifest(order=["s1"])), ("scenarios/s1.json", scenario("s1"))],
      extras={"scenarios/s1.json": b"\x55\x54\x00\x00"})
write("dos_link.sorvelt", [("manifest.json", manifest(order=["s1"])), ("scenarios/s1.json", "../../etc/passwd")],
      dos_links=("scenarios/s1.json",))
write("padded_with_zeros.sorvelt", [("manifest.json", manifest(order=["s1"])), ("scenarios/s1.json", scenario("s1"))],
      padding=6399)
write("ids_outside_nfc.sorvelt", [("manifest.json", manifest(order=["e\u0301", "\u2126"])),
                                  ("scenarios/e\u0301.json", scenario("e\u0301")),
                                  ("scenarios/\u2126.json", scenario("\u2126", False))])

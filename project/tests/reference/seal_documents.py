#!/usr/bin/python3
"""Independent canonical text and SHA-256 digests of two seal documents.

Builds, with Python's json and hashlib only, the seal documents of
  - a project with empty notes and no scenarios, and
  - a project with the notes "Planning notes" and the one scenario of
    sample_project.hpp's full_scenario("base", true),
both sealed at 2025-03-04T09:15:02Z with application and engine version 2.0.1,
in canonical form (keys sorted, no whitespace, UTF-8 unescaped), and writes
each document beside its digest into ../data/. The seal tests compare the
program's documents and digests with these files.

Run offline from this folder: /usr/bin/python3 seal_documents.py
"""

import hashlib
import json
import pathlib
import platform

FULL_SCENARIO = {
    "id": "base",
    "name": "Scenario base",
    "is_primary": True,
    "request": {
        "method_id": "means-two-sample-pooled",
        "modifiers": [],
        "target": "sample_size",
        "values": {
            "values": {
                "alpha": {"kind": "real", "value": 0.05},
                "arms": {"kind": "integer", "value": 2},
                "delta": {"kind": "real", "value": 5.0},
                "sd": {"kind": "real", "value": 10.0},
                "sided": {"kind": "choice", "value": "two"},
            },
            "units": {"delta": "mmHg"},
            "variants": {},
        },
        "seed": 42,
    },
    "result": {
        "method_id": "means-two-sample-pooled",
        "engine_version": "2.0.1",
        "target": "sample_size",
        "size": {"components": [{"axis_id": "n_per_group", "stage": "analysed", "value": 64,
                                 "exact": 63.6, "whole": True}]},
        "achieved": {"power": 0.8},
        "assumptions": [{"param_id": "alpha", "label": "Significance level", "value": 0.05,
                         "display": "0.05", "unit": None, "role": "default",
                         "source": {"source": "core"}}],
        "warnings": [],
        "justification": "A sample of 64 per group gives 80% power.",
        "maturity_label": "Validated",
        "fingerprint": "f" * 64,
    },
    "estimand": {
        "treatment": "Drug A",
        "population": "Adults with hypertension",
        "endpoint": "Systolic pressure at week 12",
        "intercurrent_events": [{"event": "rescue medication", "strategy": "treatment_policy"}],
        "summary_measure": "Difference in means",
    },
    "narrative": {"text": "Our wording, with an \u00e9.",
                  "generated": "A sample of 64 per group gives 80% power.", "language": "fr"},
    "plan": {"endpoint_variable": "sbp_w12", "endpoint_unit": "mmHg",
             "analysis_set": "full_analysis_set", "arms": ["placebo", "drug"]},
    "navigator": {"answers": {"outcome": "continuous", "comparison": "two_groups", "claim": "superiority",
                              "justification": None, "modifiers": []},
                  "table_version": 1, "recommended": "means-two-sample-pooled"},
}


def document(notes, scenarios):
    doc = {"format": "sorvelt-plan-seal/1", "sealed_at": "2025-03-04T09:15:02Z",
           "app_version": "2.0.1", "engine_version": "2.0.1",
           "plan": {"notes": notes, "scenarios": scenarios}}
    return json.dumps(doc, sort_keys=True, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


def main():
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    lines = [f"# SHA-256 by Python {platform.python_version()} hashlib; documents by its json module"]
    for name, text in (("empty", document("", [])), ("full", document("Planning notes", [FULL_SCENARIO]))):
        (data / f"seal_{name}.json").write_bytes(text)
        lines.append(f"{name}\t{hashlib.sha256(text).hexdigest()}")
    (data / "seal_digests.txt").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

#pragma once
// Sealed projects that earlier releases wrote through their own page and
// commands: in tests/data/previous_release, those written again by
// apps/desktop/ui/tools/previous_release_projects.mjs, the page of commit
// 020d2871 storing every default, the values of variants and options not in
// use and a unit beside every value, that of commit 74259808 computing a
// detectable slope that this release works out otherwise, and simulated
// powers, that of commit cc207f8a answering a kappa that this release
// refuses and writing rows that this one gives in other roles or leaves out
// for holding no value; in tests/data/long_texts, those of commit 74259808,
// written again by tools/previous_release_long_texts.mjs, whose page and
// commands took names and a wording longer than this release's bounds, and
// one of the previous release, commit cc207f8a, whose notes and names are
// long but within them; in tests/data/ids_outside_nfc, those of commit
// cc207f8a, whose page and commands took scenario ids in any Unicode form. The
// entries a seal covers, read back for a comparison byte by byte.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "project/zip_archive.hpp"

namespace sorvelt::shell::testing {

// From the repository's root, where the tests run.
inline const std::filesystem::path previous_release_folder = "apps/desktop/project/tests/data/previous_release";
inline const std::filesystem::path long_texts_folder = "apps/desktop/project/tests/data/long_texts";
// Those of them that hold texts longer than this release's save writes anew.
inline const std::vector<std::string> over_the_bounds = {"typed-in-the-page.sorvelt",
                                                         "written-by-its-commands.sorvelt"};
// Those of commit cc207f8a under scenario ids not in Unicode's composed form,
// written again by tools/previous_release_ids.mjs, with the recovery copy
// its autosave kept in recovery/.
inline const std::filesystem::path ids_outside_nfc_folder = "apps/desktop/project/tests/data/ids_outside_nfc";

inline std::vector<std::filesystem::path> previous_release_files(
    const std::filesystem::path& folder = previous_release_folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".sorvelt") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The scenario and seal entries of the bundle at path, by name, unpacked;
// empty when it does not read.
inline std::map<std::string, std::string> plan_entries(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto zip = project::ZipReader::open(bytes.str());
    std::map<std::string, std::string> out;
    if (!zip) return out;
    for (std::uint64_t i = 0; i < zip->entry_count(); ++i) {
        const std::string& name = zip->name(i);
        if (!name.starts_with("scenarios/") && !name.starts_with("seals/")) continue;
        auto content = zip->read(i, 1 << 24);
        out[name] = content ? *content : "unreadable";
    }
    return out;
}

}  // namespace sorvelt::shell::testing

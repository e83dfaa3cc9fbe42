// Names and ids that ZIP readers write to one file, or that a save would
// write to one entry (crafted_bundles.hpp).

#include "core/json/codec.hpp"
#include "project/tests/crafted_bundles.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project::testing {
namespace {

constexpr std::uint16_t unix_made = (3 << 8) | 20;
constexpr std::uint16_t utf8_flag = 0x0800;

// An entry holding the scenario of this id, named as readers beyond ASCII
// need it: marked as UTF-8, made on Unix.
RawEntry scenario_entry(const std::string& name, const std::string& id) {
    RawEntry entry = deflated_entry(name, json::to_pretty(bare_scenario(id)));
    entry.central.made_by = unix_made;
    entry.central.flags = entry.local.flags = utf8_flag;
    return entry;
}

// The sealed project's bundle with these scenario entries after its own,
// its manifest listing these ids after its own scenario's, so that only
// the names or the ids can be at fault.
std::string beside(const std::vector<RawEntry>& more, const std::vector<std::string>& listed = {}) {
    Manifest manifest = *json::from_text<Manifest>(sealed().manifest_text);
    for (const std::string& id : listed) manifest.scenario_order.push_back(id);
    RawArchive archive;
    archive.add(listed.empty() ? sealed().manifest : deflated_entry("manifest.json", json::to_pretty(manifest)))
        .add(sealed().scenario);
    for (const RawEntry& entry : more) archive.add(entry);
    return archive.add(sealed().seal).bytes();
}

// The sealed project's bundle with its scenario's entry under another name.
std::string renamed(const std::string& name) {
    return with_scenario([&](RawEntry& e) {
        e.central.name = e.local.name = name;
        e.central.made_by = unix_made;
        e.central.flags = e.local.flags = utf8_flag;
    });
}

}  // namespace

std::vector<CraftedBundle> names_read_otherwise() {
    const std::string malformed = "project file is malformed: ";
    const auto spelled = [&](const std::string& name) {
        return malformed + "the name of entry `" + name +
               "` has an empty or a `.` component, which ZIP readers drop as they unpack it, so that it would be "
               "written under another name, or over another entry";
    };
    const auto decomposed = [&](const std::string& name) {
        return malformed + "the name of entry `" + name +
               "` is not in Unicode's composed form (NFC), into which libarchive turns names that unzip keeps as "
               "they are, so that ZIP readers could unpack it under two names, or over another entry";
    };
    const std::string e_acute = "\u00e9";
    const std::string e_and_accent = "e\u0301";
    return {
        {"name-dot-beside", "scenarios/./s1.json, holding s2, beside scenarios/s1.json",
         beside({scenario_entry("scenarios/./s1.json", "s2")}, {"s2"}), spelled("scenarios/./s1.json"), true},
        {"name-empty-beside", "scenarios//s1.json, holding s2, beside scenarios/s1.json",
         beside({scenario_entry("scenarios//s1.json", "s2")}, {"s2"}), spelled("scenarios//s1.json"), true},
        {"name-dots-and-empties-beside", "scenarios/.//./s1.json, holding s2, beside scenarios/s1.json",
         beside({scenario_entry("scenarios/.//./s1.json", "s2")}, {"s2"}), spelled("scenarios/.//./s1.json"), true},
        {"name-dot-alone", "the scenario's entry named scenarios/./s1.json", renamed("scenarios/./s1.json"),
         spelled("scenarios/./s1.json"), true},
        {"name-dot-first", "the scenario's entry named ./scenarios/s1.json", renamed("./scenarios/s1.json"),
         spelled("./scenarios/s1.json"), true},
        {"name-decomposed-beside", "scenarios/e\u0301.json, an e and a combining accent, beside scenarios/\u00e9.json",
         beside({scenario_entry("scenarios/" + e_acute + ".json", e_acute),
                 scenario_entry("scenarios/" + e_and_accent + ".json", e_and_accent)},
                {e_acute, e_and_accent}),
         decomposed("scenarios/" + e_and_accent + ".json"), true},
        {"name-decomposed-alone", "the scenario's entry named scenarios/se\u0301.json, an e and a combining accent",
         renamed("scenarios/s" + e_and_accent + ".json"), decomposed("scenarios/s" + e_and_accent + ".json"), true},
        {"id-twice", "scenarios/s2.json holding a second scenario of the id s1",
         beside({scenario_entry("scenarios/s2.json", "s1")}),
         malformed + "entries `scenarios/s1.json` and `scenarios/s2.json` both hold scenario `s1`, and a scenario's "
                     "id names the one entry a save writes it to"},
        {"id-twice-composed", "scenarios/a.json and scenarios/b.json holding the ids \u00e9 and e\u0301",
         beside({scenario_entry("scenarios/a.json", e_acute), scenario_entry("scenarios/b.json", e_and_accent)},
                {e_acute, e_and_accent}),
         malformed + "entries `scenarios/a.json` and `scenarios/b.json` hold scenarios `" + e_acute + "` and `" +
             e_and_accent + "`, one id written in two Unicode forms, which would name one entry"},
    };
}

}  // namespace sorvelt::project::testing

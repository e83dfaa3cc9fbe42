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

// The scenario of this id in the entry named after it, as earlier
// releases named every one.
RawEntry own_entry(const std::string& id) { return scenario_entry("scenarios/" + id + ".json", id); }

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
    const auto not_composed = [&](const std::string& name) {
        return malformed + "the name of entry `" + name +
               "` is not in Unicode's composed form (NFC): a project file writes a name otherwise only for a "
               "scenario's entry named, as earlier releases named it, after the id it holds";
    };
    const auto twins = [&](const std::string& first, const std::string& second) {
        return malformed + "the names of entries `" + first + "` and `" + second +
               "` differ only in their Unicode form, and are one name once composed (NFC), so that a ZIP reader or a "
               "file system that composes names (libarchive composes many) would unpack both to one file";
    };
    const std::string e_acute = "\u00e9";
    const std::string e_and_accent = "e\u0301";
    const std::string omega = "\u03a9";
    const std::string ohm = "\u2126";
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
         beside({own_entry(e_acute), own_entry(e_and_accent)}, {e_acute, e_and_accent}),
         twins("scenarios/" + e_acute + ".json", "scenarios/" + e_and_accent + ".json"), true},
        {"name-decomposed-alone", "the scenario's entry named scenarios/se\u0301.json, an e and a combining accent",
         renamed("scenarios/s" + e_and_accent + ".json"), not_composed("scenarios/s" + e_and_accent + ".json"), true},
        // libarchive leaves the ohm sign as it is: both unpack, to two files.
        {"name-ohm-beside-omega", "scenarios/\u2126.json, the ohm sign, beside scenarios/\u03a9.json, holding a and b",
         beside({scenario_entry("scenarios/" + omega + ".json", "a"), scenario_entry("scenarios/" + ohm + ".json", "b")},
                {"a", "b"}),
         twins("scenarios/" + omega + ".json", "scenarios/" + ohm + ".json")},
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

std::vector<CraftedBundle> own_names_outside_nfc() {
    std::vector<CraftedBundle> out;
    // libarchive composes an "e" and a combining accent, and jamo, as it
    // reads their names, and leaves the others as they are.
    struct OwnId {
        const char* stem;
        std::string id;
        bool composed_by_libarchive;
    };
    const OwnId own_ids[] = {
        {"e-and-accent", "e\u0301", true},
        {"ohm-sign", "\u2126", false},
        {"angstrom-sign", "\u212b", false},
        {"compatibility-ideograph", "\uf900", false},
        {"devanagari-qa", "\u0958", false},
        {"hangul-jamo", "\u1112\u1161\u11ab\u1100\u1173\u11af", true},
    };
    for (const OwnId& o : own_ids) {
        CraftedBundle bundle{"name-own-" + std::string(o.stem), "a scenario's entry named after its id " + o.id,
                             beside({own_entry(o.id)}, {o.id})};
        bundle.read_otherwise = o.composed_by_libarchive;
        out.push_back(std::move(bundle));
    }
    return out;
}

}  // namespace sorvelt::project::testing

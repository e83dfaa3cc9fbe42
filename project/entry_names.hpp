#pragma once
// The rules a bundle's entry names follow, which opening holds every bundle
// to and saving holds every name it is about to write to, so that a save
// never writes a name that opening refuses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_error.hpp"

namespace sorvelt::project {

// A scenario entry, named as a save names one: "scenarios/", a name that
// holds no "/", and ".json". Entries in folders under "scenarios/", or with
// the extension in other letters, are no form the program writes.
bool is_scenario_entry(std::string_view name);

// Why no bundle may hold an entry of this name, or nothing when it may: a
// name that cannot be read, not being UTF-8 text (a stray byte, an overlong
// form, a surrogate), which readers decode each their own way or not at all;
// a name that would lead out of a folder it were unpacked into (an absolute
// name, a drive, a ".." component); a name that no writer of bundles
// gives, holding a backslash (which separates folders elsewhere, so that the
// entry would unpack under another name than it reads here) or a control
// character, C0, DEL or C1 (the ZIP library reads a NUL as a space, or cuts
// the name there when writing, and a terminal obeys ESC and CSI); and a
// name spelled otherwise than as a save spells it, which ZIP readers unpack
// under another name than it reads, or two entries under one: a component
// that is empty or "." ("scenarios/./s1.json", "scenarios//s1.json"), which
// unzip and libarchive drop. The refusal names the entry. Letters not in
// Unicode's composed form are judged once the entry's scenario is read
// (name_not_composed), and two names alike once composed by refused_twins.
std::optional<ProjectError> refused_entry_name(std::string_view name);

// Why no bundle may hold entries of these names, or nothing: two of them
// differ only in their Unicode form, one name once composed (NFC), so that
// libarchive, which composes names it reads (an "e" and a combining accent
// into "é"), or a file system that compares names so, would unpack both to
// one file. The refusal names both entries.
std::optional<ProjectError> refused_twins(const std::vector<std::string_view>& names);

// "scenarios/<id>.json", as earlier releases named every scenario's entry.
std::string scenario_entry_name(std::string_view id);

// The refusal of an entry whose name is not in Unicode's composed form
// (composed_form.hpp) and is not the name of a scenario's entry after the
// id it holds: earlier releases named entries so by ids in any form, which
// opening takes as they are, but no writer of bundles gives any other such
// name, which libarchive may read in another form than unzip and Python's
// zipfile do.
ProjectError name_not_composed(std::string_view name);

// The refusal of an entry whose name ZIP readers read otherwise than as
// stored: libzip, or another reader, takes another name for it.
std::string name_read_otherwise(std::string_view name);

// A name or a stored text as a message shows it: each byte that begins no
// UTF-8 character written as \x and its two hexadecimal digits, each control
// character as \u and its four.
std::string shown_name(std::string_view name);

// A stored value as a refusal quotes it: its first 40 characters as
// shown_name shows them, then "…" when there are more.
std::string shown_value(std::string_view value);

}  // namespace sorvelt::project

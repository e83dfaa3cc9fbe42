#pragma once
// Whether a request reads a parameter's value at all: a grouped parameter
// only in a variant that the request reads its group in (or that another
// group's read variant lists, the one a detectable effect is entered in
// among them), any parameter only under the options,
// variants and targets that read it. What a request does not read is
// neither checked nor computed with, and the program never writes a default
// for it into a request.

#include <optional>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/engine/entry_record.hpp"
#include "core/engine/in_play.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

// The option each choice of the request holds, entered or by default: the
// settings that say whether a parameter read under some options only is
// read. An entry that is not a choice sets nothing (it is refused in its
// turn).
IdMap<std::string> settings_of(const EffectiveSchema& schema, const RawValues& raw);

// The variant the request reads each group in, its choice or the group's
// default: the settings that say whether a parameter read beside some
// spellings of another quantity only is read. A group whose choice names
// none of its variants (refused later) has none.
IdMap<std::string> read_variants_of(const EffectiveSchema& schema, const RawValues& raw);

// What the request's variants and options make of a parameter's value.
struct EntryReading {
    // used, unread, or solved for a parameter of solved_group, the group a
    // detectable effect solves for.
    Reading reading;
    // Whether the value is kept: read, or of the chosen variant of the group
    // solved for, whose form shows the effect found.
    bool kept;
};

// A group whose choice names none of its variants (refused later) reads them
// all.
EntryReading reading_of(const ParamSpec& spec, const EffectiveSchema& schema, const RawValues& raw,
                        const Settings& settings,
                        std::optional<std::string_view> solved_group = std::nullopt);

// The parameters whose value, entered or by default, the request's options,
// variants and target read: the settings that say whether a parameter read
// only beside another's value is read. A value itself read only beside
// another's counts here whatever that other holds: no schema chains them.
IdSet valued_of(const EffectiveSchema& schema, const RawValues& raw, const Settings& settings,
                std::optional<std::string_view> solved_group);

}  // namespace sorvelt::engine

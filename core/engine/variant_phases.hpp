#pragma once
// The phases of canonicalisation that need the method: each
// parameterisation group reduced to its canonical parameter, and margins
// entered on the scale of the chosen variant converted to the scale the
// effect is analysed on. Both convert through the method's to_canonical.

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

// What the conversions are told beside the values: the group being solved
// for (its canonical parameter is the effect of a detectable-effect request)
// and the size axis being solved.
struct SolvingContext {
    // The target solved for; absent in form mode.
    std::optional<InferenceTarget> target;
    std::optional<std::string_view> effect_group;
    std::optional<std::string_view> solved_axis;
    // The goals the request's target leaves aside; absent when no target is
    // known (form mode).
    std::optional<Goals> unused_goals;
};

// For the detectable-effect target: the first group whose canonical parameter
// is the schema's effect parameter. Groups whose canonical parameter cannot
// be found are passed over.
std::optional<std::string_view> effect_group_of(const EffectiveSchema& schema);

// Each group's variant, the request's choice or the group's default; a
// variant the group does not have is refused, in form mode as well.
std::expected<void, ComputeError> choose_variants(const EffectiveSchema& schema,
                                                  const RawValues& raw, Canonicalised& out);

// Each group's chosen variant converted into nums under the group's canonical
// parameter, from as_entered (never from another group's converted value).
// The effect group is skipped, and so is a group whose canonical parameter
// the target sets aside (a precision group under a power): nothing reads
// it, so it is neither converted nor refused. Before any conversion, the first empty entry
// of a chosen variant that is required and that the target does not set
// aside (a precision group's entries under a power) is refused as missing,
// over all the groups, since a conversion may read another group's entries.
// A group whose variant lacks an optional or set-aside entry (any entry in
// form mode) is left unconverted, unless the target uses the group's
// canonical parameter, the variant does not hold it and its value is a
// default: the target would read another variant's default, so the entry
// is refused as missing.
std::expected<void, ComputeError> convert_variants(const EffectiveSchema& schema,
                                                   const Method& method, bool form_mode,
                                                   const SolvingContext& solving,
                                                   Canonicalised& out);

// Each entered margin on the scale of an outcome-scale group whose chosen
// variant has a margin label, read as if it were that variant's first
// parameter and converted into nums under its own id.
std::expected<void, ComputeError> convert_margins(const EffectiveSchema& schema,
                                                  const Method& method, bool form_mode,
                                                  const SolvingContext& solving,
                                                  Canonicalised& out);

// A value missing under a group's canonical name while the variant chosen
// for the group, which does not hold it, lacks an entry: the entry is what
// the user has to type, so the error names it (the variant's first entry
// with neither a value nor a default). Any other error is returned as it is.
ComputeError missing_as_entered(ComputeError error, const EffectiveSchema& schema,
                                const RawValues& raw);

}  // namespace sorvelt::engine

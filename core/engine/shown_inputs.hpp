#pragma once
// How a refusal names what the user entered: the margin by the label its
// row shows, the effect in the field the user entered it in (a ratio of
// means, not the log ratio the method works on), and the precision target in
// the field the form asks for it in (a full width W, not the half-width the
// search compares).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/engine/effect_search.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

// The label of the parameter "margin" as its row shows it; empty when the
// schema has none.
std::string shown_margin_label(const EffectiveSchema& schema, const Canonicalised& canonical);

// The effect parameter's value x shown in the chosen variant of its group,
// through the method's from_canonical on the entry's side of a fold
// (entry_side.hpp), with that variant's label; the
// parameter's own label and x when it has no group, the canonical variant
// is chosen or the conversion gives no finite value. The three are borrowed
// for as long as the result is called.
ShowEffect effect_as_entered(const EffectiveSchema& schema, const Canonicalised& canonical,
                             const Method& method);

// The field the request gives the precision target in, and a half-width as
// that field reads it.
struct PrecisionEntry {
    // The chosen variant's entry of the group that spells the half-width
    // ("interval_width"), else "half_width_target" itself.
    std::string id;
    // Its label as the form shows it.
    std::string label;
    // Whether it is the engine's own half-width field, shared by every
    // method that sizes a confidence interval without one of its own.
    bool shared = false;
    // A half-width h written in the field (2h for a full width); nothing
    // when the variant cannot express it.
    std::function<std::optional<double>(double)> shown;
};

// Borrows the three for as long as shown is called.
PrecisionEntry precision_entry(const EffectiveSchema& schema, const Canonicalised& canonical,
                               const Method& method);

// The same for any canonical parameter: the chosen variant's entry of the
// group that lists it in another variant (an interval width for the
// standard error it stands for), a value of the parameter as that entry
// reads it; the parameter itself where no such variant is chosen.
PrecisionEntry entry_of(const EffectiveSchema& schema, const Canonicalised& canonical,
                        const Method& method, std::string_view canonical_id);

}  // namespace sorvelt::engine

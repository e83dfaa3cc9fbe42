#pragma once
// How a refusal names what the user entered: the margin by the label its
// row shows, and the effect in the field the user entered it in (a ratio of
// means, not the log ratio the method works on).

#include <string>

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

}  // namespace sorvelt::engine

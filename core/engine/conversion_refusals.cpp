/*
 * Builds the refusals for entries that a variant's conversion cannot use or cannot hold. Two of
 * them report a conversion that gave no value or a number that is not finite, and both pick the
 * field to blame through the same ranking. The third check works each converted group back from
 * its canonical value and compares the result with the entries. A mismatch that is not a fold
 * becomes a refusal, which names the entry that crowded the other out. Parameters are quoted by
 * their form labels.
 */
#include "core/engine/conversion_refusals.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/engine/canonical_param.hpp"
#include "core/engine/conversion_probes.hpp"
#include "core/engine/effect_entries.hpp"
#include "core/engine/extreme_entries.hpp"
#include "core/engine/power_diagnosis.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using i18n::Arg;

// Null when no number was accepted under the id, which includes lists. The pointer goes into
// out.as_entered and holds only while that entry exists.
const double* entered_number(const Canonicalised& out, std::string_view id) {
    const auto it = out.as_entered.find(id);
    return it == out.as_entered.end() ? nullptr : &it->second;
}

// A default also has a number in as_entered, so having one is not enough: the id must not be among
// the defaulted ones.
bool typed(const Canonicalised& out, std::string_view id) {
    return entered_number(out, id) != nullptr && !out.defaulted_ids.contains(id);
}

// The label a refusal quotes a parameter by, as the form shows it.
std::string quoted_label(const EffectiveSchema& schema, std::string_view id) {
    const ParamSpec* spec = schema.param(id);
    return spec != nullptr ? field_label(spec->label) : std::string(id);
}

// The entry of the variant a refusal of its conversion names: the one the
// user typed farthest from 1 in orders of magnitude, else the first with a
// value, else the first.
std::string named_entry(const ParameterisationVariant& variant, std::string_view canonical,
                        const Canonicalised& out) {
    const std::string* best = nullptr;
    for (const std::string& id : variant.params) {
        if (!typed(out, id)) continue;
        // The strict comparison keeps the earlier parameter on a tie. With 0.5 and 1e300 both
        // typed, 1e300 is named.
        if (best == nullptr || orders_from_one(*entered_number(out, id)) >
                                   orders_from_one(*entered_number(out, *best)))
            best = &id;
    }
    if (best != nullptr) return *best;
    for (const std::string& id : variant.params)
        if (entered_number(out, id) != nullptr) return id;
    // Reached when no parameter of the variant has a number. The canonical id serves only a
    // variant that declares no parameters.
    return variant.params.empty() ? std::string(canonical) : variant.params.front();
}

// Whether the user's value of spec takes part in the computation: an entry
// outside the groups, or one of its group's chosen variant; never a size.
bool read_entry(const ParamSpec& spec, const Canonicalised& out) {
    if (spec.source.axis_id() != nullptr || !typed(out, spec.id)) return false;
    if (!spec.group) return true;
    const auto chosen = out.chosen_variants.find(*spec.group);
    // A grouped parameter that names no variant, or whose group has no variant recorded, does not
    // count as read.
    return spec.variant && chosen != out.chosen_variants.end() && chosen->second == *spec.variant;
}

// Whether the value read back is still the entry, up to rounding. The tolerance is relative, one
// part in a million: 0.75 read back as 0.7500005 is kept, as 0 it is lost. An entry of 0 would
// leave a relative tolerance no width, so it gets an absolute one.
bool kept(double entered, double back) {
    if (!std::isfinite(back)) return false;
    if (entered == 0) return std::abs(back) <= 1e-12;
    return std::abs(back - entered) <= 1e-6 * std::abs(entered);
}

// The lost entry's refusal, on the value that left it no room: of the lost
// entry if the user typed it and of the typed numbers its conversion reads,
// the one farthest from 1 in orders of magnitude. A number the conversion
// does not read (a significance level) made no room for it nor took any.
ComputeError lost(const EffectiveSchema& schema, const Conversion& conversion,
                  const Canonicalised& out, std::string_view id, double entered, double back) {
    std::string blamed(id);
    // Starting at -1 lets any other typed number that the conversion reads take the blame from a
    // defaulted entry. If none qualifies, the lost entry is named even though it was defaulted.
    double largest = typed(out, id) ? orders_from_one(entered) : -1;
    for (const ParamSpec& spec : schema.params) {
        // read_entry comes before reads: it guarantees a number for the dereference below, and it
        // spares the repeated conversions that reads makes. For a rate of 0.75 lost beside one of
        // 1e300, the distances are about 0.12 and 300 orders, so 1e300 is blamed and 0.75 is
        // quoted as lost.
        if (spec.id == id || !read_entry(spec, out) || !reads(conversion, spec.id)) continue;
        const double orders = orders_from_one(*entered_number(out, spec.id));
        if (orders > largest) {
            largest = orders;
            blamed = spec.id;
        }
    }
    // A value read back as infinite or NaN cannot be quoted, so the wording without it is used.
    const bool readable = std::isfinite(back);
    if (blamed == id) {
        const Arg value = Arg::entered(entered);
        return ComputeError::invalid_parameter(
            blamed, readable
                        ? i18n::render("core.value.refusal.entry-lost",
                                       "the computation cannot keep the value {value} beside the "
                                       "other values entered: it would read it as {back}",
                                       {{"value", value}, {"back", Arg::apart(back, entered)}})
                        : i18n::render("core.value.refusal.entry-lost.unreadable",
                                       "the computation cannot keep the value {value} beside the "
                                       "other values entered",
                                       {{"value", value}}));
    }
    const i18n::NamedArg value{"value", Arg::entered(*entered_number(out, blamed))};
    const i18n::NamedArg lost_label{"lost", Arg::from(quoted_label(schema, id))};
    const i18n::NamedArg lost_value{"lost_value", Arg::entered(entered)};
    return ComputeError::invalid_parameter(
        blamed, readable ? i18n::render(
                               "core.value.refusal.entry-lost-beside",
                               "beside the value {value}, the computation cannot keep "
                               "\u201c{lost}\u201d at {lost_value}: it would read it as "
                               "{back}",
                               {value, lost_label, lost_value, {"back", Arg::apart(back, entered)}})
                         : i18n::render("core.value.refusal.entry-lost-beside.unreadable",
                                        "beside the value {value}, the computation cannot keep "
                                        "\u201c{lost}\u201d at {lost_value}",
                                        {value, lost_label, lost_value}));
}

}  // namespace

// For a conversion that yields no canonical value. The refusal quotes the named entry's number
// when it has one; otherwise it falls back to the variant's label, as for a variant made of lists.
ComputeError unconverted(const EffectiveSchema& schema, const ParameterisationVariant& variant,
                         std::string_view canonical, const Canonicalised& out) {
    const std::string id = named_entry(variant, canonical, out);
    const Arg quantity = Arg::from(quoted_label(schema, canonical));
    if (const double* x = entered_number(out, id)) {
        return ComputeError::invalid_parameter(
            id, i18n::render("core.value.refusal.entry-unusable",
                             "the value {value} cannot be used: with the other values entered, it "
                             "gives no \u201c{quantity}\u201d",
                             {{"value", Arg::entered(*x)}, {"quantity", quantity}}));
    }
    return ComputeError::invalid_parameter(
        id,
        i18n::render("core.value.refusal.entries-unusable",
                     "the values entered as \u201c{variant}\u201d give no \u201c{quantity}\u201d",
                     {{"variant", Arg::from(variant.label)}, {"quantity", quantity}}));
}

// For a conversion whose result overflows or is undefined. The entry is picked as in unconverted,
// but the message says that the quantity would not be finite.
ComputeError not_finite(const EffectiveSchema& schema, const ParameterisationVariant& variant,
                        std::string_view canonical, const Canonicalised& out) {
    const std::string id = named_entry(variant, canonical, out);
    const Arg quantity = Arg::from(quoted_label(schema, canonical));
    if (const double* x = entered_number(out, id)) {
        return ComputeError::invalid_parameter(
            id, i18n::render("core.result.too-extreme-row",
                             "the value {value} is too extreme for this computation: "
                             "\u201c{quantity}\u201d would not be a finite number",
                             {{"value", Arg::entered(*x)}, {"quantity", quantity}}));
    }
    return ComputeError::invalid_parameter(
        id, i18n::render("core.result.row-not-finite",
                         "\u201c{quantity}\u201d would not be a finite number with the values "
                         "entered; check them for an impossible combination",
                         {{"quantity", quantity}}));
}

// Returns the first lost entry in schema order, or nothing when every group that can be checked
// gives its entries back. Groups that cannot be worked back are passed over, not refused.
std::optional<ComputeError> lost_in_conversion(const EffectiveSchema& schema, const Method& method,
                                               const Canonicalised& canonical,
                                               InferenceTarget target,
                                               std::optional<std::string_view> solved_group,
                                               std::optional<std::string_view> solved_axis) {
    IdMap<double> numbers = canonical.values.nums;
    // try_emplace fills in only ids that are absent, so a canonical value or converted margin
    // already in numbers is not replaced by the entered one.
    for (const auto& [id, x] : canonical.as_entered)
        numbers.try_emplace(id, x);
    const Selection selection{canonical.chosen_variants, canonical.values.choices};
    // Two views of the request: values holds the canonical numbers that from_canonical works back
    // from, entries the numbers as entered that the probes convert forwards again.
    const Values values{numbers, canonical.values.vectors, selection};
    const Values entries{canonical.as_entered, canonical.values.vectors, selection, solved_group,
                         solved_axis};
    // The groups converted at the effect's null are worked back there, with
    // the effect's entries at the null.
    IdMap<double> at_null;
    IdMap<double> entries_at_null;
    if (const auto effect = solved_effect(schema, canonical);
        effect && !canonical.effect_dependents.empty()) {
        // Working these groups back at another effect would give other entries and look like a
        // loss. Without dependents both maps stay empty, and no group below selects them.
        at_null = numbers;
        at_null.insert_or_assign(schema.effect_param, canonical.effect_dependents_at);
        entries_at_null = entries_at_effect(*effect, method, canonical, at_null);
    }
    const Values values_at_null{at_null, canonical.values.vectors, selection};
    const Values read_at_null{entries_at_null, canonical.values.vectors, selection, solved_group,
                              solved_axis};
    const Goals set_aside = unconsumed_goals(schema.groups, target);
    for (const ParameterisationGroup& group : schema.groups) {
        // The solved group's value is the answer, so there is no entry to hold it to. With no
        // solved group the comparison is false and nothing is skipped.
        if (solved_group == group.id) continue;
        const auto canonical_id = canonical_param_of(schema.groups, group.id);
        // A goal this target does not use cannot lose anything that matters to the result. A
        // failed lookup is not reported here; the group simply goes on to the next tests.
        if (canonical_id && set_aside.contains(*canonical_id)) continue;
        const bool dependent = canonical.effect_dependents.contains(group.id);
        const auto chosen = canonical.chosen_variants.find(group.id);
        // Values entered in the canonical variant are not converted, so there is no round trip to
        // check.
        if (chosen == canonical.chosen_variants.end() || chosen->second == group.canonical_variant)
            continue;
        const ParameterisationVariant* variant = group.variant(chosen->second);
        // A form pass leaves refused values out, so a variant may lack some of its parameters.
        // Working it back would then compare against an incomplete entry.
        const bool complete =
            variant != nullptr && std::ranges::all_of(variant->params, [&](const std::string& id) {
                return canonical.as_entered.contains(id) || canonical.values.vectors.contains(id);
            });
        if (!complete) continue;
        const auto back =
            method.from_canonical(group.id, variant->id, dependent ? values_at_null : values);
        if (!back) continue;
        const Conversion conversion{method, group.id, variant->id,
                                    dependent ? read_at_null : entries};
        for (const IdValue& pair : *back) {
            // The method may also return quantities that are not parameters of this variant; they
            // have no bearing on its entries.
            if (std::ranges::find(variant->params, pair.id) == variant->params.end()) continue;
            const double* entered = entered_number(canonical, pair.id);
            // The tolerance test comes first because folded_back converts three more times.
            // Example of a fold: a share of 0.7 turned into the spread √(p(1 − p)) gives 0.458 and
            // may read back as 0.3. The midpoint 0.5 gives 0.5, far from 0.458, so the entry
            // counts as whole. Lists have no number in as_entered and are skipped.
            if (entered == nullptr || kept(*entered, pair.value) ||
                folded_back(conversion, pair.id, *entered, pair.value))
                continue;
            return lost(schema, conversion, canonical, pair.id, *entered, pair.value);
        }
    }
    return std::nullopt;
}

}  // namespace sorvelt::engine

/*
 * Turns each held list into checked, unit-converted numbers and stores it among the canonicalised
 * vectors. For each list the length is settled first, then the unit factor, then the elements, and
 * it is stored only when all three succeed. Lengths are looked up in as_entered, so the scalar
 * entries must be there before this pass runs. Outside form mode the first refusal ends the pass;
 * in form mode a refused list is left out and the rest go on.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/excluded_end.hpp"
#include "core/engine/unit_factor.hpp"
#include "core/engine/value_pass.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

// The label of element i (from 0) in refusals and warnings: the parameter's
// element label, else "element i + 1".
std::string element_label(const ParamType::Vector& vector, const ParamType& type, std::size_t i) {
    // The dereference relies on element_label_at giving a label whenever element_label is not
    // empty.
    if (!vector.element_label.empty()) return *type.element_label_at(i);
    return i18n::render("core.vector.element", "element {i}",
                        {{"i", i18n::Arg::integer(static_cast<std::int64_t>(i) + 1)}});
}

// A count as a message argument; a length that saturated shows the largest.
std::int64_t as_integer(std::size_t n) {
    // Going through double lets a count beyond the signed range clamp, where a plain cast could
    // turn it negative. Counts above 2^53 may lose their last digits, which touches only the
    // message.
    return saturate_cast<std::int64_t>(static_cast<double>(n));
}

// The list of the right length: as given, or refilled from the fill rule
// when it is the parameter's default.
std::expected<std::vector<double>, ComputeError> sized_list(const HeldVector& held,
                                                            const ParamType::Vector& vector,
                                                            const Canonicalised& out) {
    const ParamSpec& spec = *held.spec;
    const auto length = out.as_entered.find(vector.length_param);
    if (length == out.as_entered.end()) {
        return std::unexpected(ComputeError::invalid_parameter(
            spec.id, i18n::render("core.vector.refusal.no-length",
                                  "its length is given by `{length}`, which has no usable value",
                                  {{"length", i18n::Arg::from(vector.length_param)}})));
    }
    // Truncated, 0 for a negative number, saturating at the largest count.
    const std::size_t n = saturate_cast<std::size_t>(length->second);
    // The comparison uses the truncated length: with a length of 2.9 a list of two passes, and
    // with -1 only an empty one does.
    if (held.list->size() == n) return *held.list;
    // Only a default is remade to fit. If the default list has 3 elements and the length is
    // entered as 5, the fill makes 5; three values the request gave itself are refused below,
    // never stretched or cut.
    if (out.defaulted_ids.contains(spec.id) && vector.fill) {
        // The fill refuses a length beyond the longest list before allocating.
        return vector.fill->materialise(n, spec.id);
    }
    return std::unexpected(ComputeError::invalid_parameter(
        spec.id,
        i18n::render("core.vector.refusal.wrong-length",
                     "{given} value{given||s} {given|was|were} given but `{length}` is {expected}",
                     {{"given", i18n::Arg::integer(as_integer(held.list->size()))},
                      {"length", i18n::Arg::from(vector.length_param)},
                      {"expected", i18n::Arg::integer(as_integer(n))}})));
}

// The x shown is the value after the unit factor, the one the bounds are compared with, so it can
// differ from what was typed: 50 under a factor of 0.01 appears as 0.5.
ComputeError element_refusal(const ParamSpec& spec, const ParamType::Vector& vector,
                             std::size_t i, double x, std::string what) {
    return ComputeError::invalid_parameter(
        spec.id, i18n::render("core.vector.refusal.element", "{element} ({x}): {what}",
                              {{"element", i18n::Arg::from(element_label(vector, spec.param_type, i))},
                               {"x", i18n::Arg::real(x)},
                               {"what", i18n::Arg::from(std::move(what))}}));
}

// Converts and checks the elements in order; a warning per atypical element.
std::expected<void, ComputeError> convert_elements(const ParamSpec& spec,
                                                   const ParamType::Vector& vector, double factor,
                                                   std::vector<double>& list, Canonicalised& out) {
    // The list is overwritten as the loop goes, so after a refusal it holds converted and
    // unconverted values side by side and the caller must drop it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const double x = list[i] * factor;
        // Tested on the product, since a finite entry can overflow under its factor (1e308 times
        // 100). It also stops NaN, which the typical-range comparisons below would let through.
        if (!std::isfinite(x)) {
            return std::unexpected(element_refusal(
                spec, vector, i, x,
                i18n::render("core.value.refusal.not-finite", "value must be a finite number")));
        }
        if (auto reason = unusable_magnitude(x))
            return std::unexpected(element_refusal(spec, vector, i, x, std::move(*reason)));
        if (!vector.bounds.admits(x)) {
            return std::unexpected(element_refusal(
                spec, vector, i, x,
                i18n::render("core.vector.refusal.out-of-range",
                             "value is outside the legal range ({range})",
                             {{"range", i18n::Arg::from(vector.bounds.describe())}})));
        }
        // Comes after the bounds check because it concerns values the bounds admit but that lie
        // too close to an end they exclude.
        if (auto reason = element_near_excluded_end(spec, vector.bounds, x))
            return std::unexpected(element_refusal(spec, vector, i, x, std::move(*reason)));
        // A value equal to either typical limit draws no warning, and one outside them is still
        // accepted.
        if (spec.typical && (x < spec.typical->low || x > spec.typical->high)) {
            out.warnings.push_back(Warning::about(
                "atypical_value", spec.id,
                i18n::render(
                    "core.vector.warning.atypical",
                    "{label} at {element} of {x} is outside the typical range {low}\u2013{high} "
                    "({note})",
                    {{"label", i18n::Arg::from(spec.label)},
                     {"element", i18n::Arg::from(element_label(vector, spec.param_type, i))},
                     {"x", i18n::Arg::real(x)},
                     {"low", i18n::Arg::real(spec.typical->low)},
                     {"high", i18n::Arg::real(spec.typical->high)},
                     {"note", i18n::Arg::from(spec.typical->note)}})));
        }
        // A list is never a size axis.
        if (x != std::trunc(x) && counts_units(spec, {})) {
            out.warnings.push_back(Warning::about(
                "size_not_whole", spec.id,
                i18n::render("core.vector.warning.count-not-whole",
                             "{label} at {element} of {x} is not a whole number, although it "
                             "counts whole units: the computation and the result use {x} as "
                             "entered",
                             {{"label", i18n::Arg::from(spec.label)},
                              {"element",
                               i18n::Arg::from(element_label(vector, spec.param_type, i))},
                              {"x", i18n::Arg::real(x)}})));
        }
        // Neither warning changes the number: a count of 12.5 is stored as 12.5, not rounded.
        list[i] = x;
    }
    return {};
}

std::expected<void, ComputeError> accept_vector(const HeldVector& held, Canonicalised& out) {
    const ParamSpec& spec = *held.spec;
    // Each held spec must be of a vector type, as the pointer is dereferenced without a test.
    const ParamType::Vector& vector = *spec.param_type.if_vector();
    auto list = sized_list(held, vector, out);
    if (!list) return std::unexpected(std::move(list.error()));
    // The factor multiplies a list refilled from the default as well as an entered one.
    const auto factor = unit_factor(spec, held.unit);
    if (!factor) return std::unexpected(factor.error());
    if (auto converted = convert_elements(spec, vector, *factor, *list, out); !converted)
        return converted;
    out.values.vectors.insert_or_assign(spec.id, std::move(*list));
    return {};
}

}  // namespace

std::expected<void, ComputeError> vector_pass(std::span<const HeldVector> held, bool form_mode,
                                              Canonicalised& out) {
    for (const HeldVector& h : held) {
        // In form mode the pass reports success even when lists were refused, so a caller learns
        // which were accepted from the stored vectors.
        if (auto accepted = accept_vector(h, out); !accepted && !form_mode)
            return accepted;
    }
    return {};
}

}  // namespace sorvelt::engine

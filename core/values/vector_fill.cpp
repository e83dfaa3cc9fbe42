/*
 * Expands a fill rule to a list of a given length and writes the rule as a tagged JSON object.
 * Expansion first refuses lengths over the cap, then handles zero, and only then computes elements
 * by index. The tag comes from the position of the active alternative in the variant.
 */
#include "core/values/vector_fill.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt {
namespace {

// The order must match the alternatives of VectorFill::Rule, as name() looks up by variant index;
// reordering one alone would write wrong tags.
constexpr std::array<std::string_view, 4> rule_names = {"constant", "linear", "spaced",
                                                        "equal_fractions"};

// Every index is far below 2^53, so its conversion to a double is exact.
double as_double(std::size_t i) {
    return static_cast<double>(i);
}

}  // namespace

std::string_view VectorFill::name() const {
    return rule_names[rule.index()];
}

std::expected<std::vector<double>, ComputeError> VectorFill::materialise(
    std::size_t n, std::string_view param_id) const {
    // Comes before the vector is allocated, so a huge length costs no memory.
    if (n > max_vector_length) {
        // The message takes a signed 64-bit number. A larger length is shown as
        // 9223372036854775807; cast directly, 2^64 - 1 would appear as -1.
        constexpr std::size_t largest_shown = INT64_MAX;
        const auto shown = static_cast<std::int64_t>(n < largest_shown ? n : largest_shown);
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(param_id),
            i18n::render(
                "core.value.refusal.vector-too-long",
                "a list of {n} element{n||s} is longer than the {max} element{max||s} a list may "
                "hold",
                {{"n", i18n::Arg::integer(shown)},
                 {"max", i18n::Arg::integer(static_cast<std::int64_t>(max_vector_length))}})));
    }
    std::vector<double> out(n);
    // Must precede n - 1, which would wrap around for zero and make out[last] an access outside
    // the list.
    if (n == 0) return out;
    const std::size_t last = n - 1;
    if (const auto* c = std::get_if<Constant>(&rule)) {
        for (double& x : out)
            x = c->value;
    } else if (const auto* l = std::get_if<Linear>(&rule)) {
        const double span = l->to - l->from;
        // Stops before the last element. For n = 1 the body never runs, so 0 / 0 is not computed.
        for (std::size_t i = 0; i < last; ++i)
            out[i] = (as_double(i) / as_double(last)) * span + l->from;
        // The last element is the end itself, not the formula's rounding of it;
        // a single element is the start.
        out[last] = n == 1 ? l->from : l->to;
    } else if (const auto* s = std::get_if<Spaced>(&rule)) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = as_double(i) * s->step + s->start;
    } else {
        // For n = 4 this gives 0.25, 0.5 and 0.75, and the line after the loop adds the closing 1.
        for (std::size_t i = 0; i < last; ++i)
            out[i] = as_double(i + 1) / as_double(n);
        out[last] = 1.0;
    }
    return out;
}

}  // namespace sorvelt

namespace sorvelt::json {

// Equal fractions have no numbers of their own, so they match no branch and only the tag is
// written.
Value Codec<VectorFill>::write(const VectorFill& fill) {
    Object o;
    put(o, "rule", Value(fill.name()));
    if (const auto* c = std::get_if<VectorFill::Constant>(&fill.rule)) {
        put(o, "value", Value(c->value));
    } else if (const auto* l = std::get_if<VectorFill::Linear>(&fill.rule)) {
        put(o, "from", Value(l->from));
        put(o, "to", Value(l->to));
    } else if (const auto* s = std::get_if<VectorFill::Spaced>(&fill.rule)) {
        put(o, "start", Value(s->start));
        put(o, "step", Value(s->step));
    }
    return Value(std::move(o));
}

}  // namespace sorvelt::json

/*
 * Formats the numbers and texts of example records and assembles the records themselves. The text
 * helpers return new strings, the value setters change the caller's RawValues in place, and the
 * specialised record builders all pass through expecting, differing in target, key and tolerance.
 */
#include "methods/shared/published_example.hpp"

#include <charconv>
#include <iterator>

#include "core/json/number_text.hpp"

namespace sorvelt::example {

std::string num(double x) {
    return json::shortest_positional(x);
}

std::string bracketed(const std::vector<double>& xs) {
    std::string out = "[";
    for (std::size_t i = 0; i < xs.size(); ++i) {
        std::string x = num(xs[i]);
        // Whole numbers come from num without a point, so 3 becomes "3.0" while 1.5 stays as it
        // is.
        if (x.find('.') == std::string::npos) x += ".0";
        out += (i == 0 ? "" : ", ") + x;
    }
    return out + "]";
}

std::string fixed(double x, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    // to_chars writes no terminator, so the end it returns sets the string's length.
    return std::string(buffer, end);
}

// With "n={}, d={}" and the single text "20", the first pass appends "n=" and "20" and moves to
// index 4; the second finds a hole but no text, so the rest is copied and the result is "n=20,
// d={}". Surplus texts are ignored. Only the pattern is searched, so a "{}" inside an inserted
// text is kept literally.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> texts) {
    std::string out;
    auto next = texts.begin();
    std::size_t at = 0;
    while (true) {
        const std::size_t hole = pattern.find("{}", at);
        if (hole == std::string_view::npos || next == texts.end()) break;
        out.append(pattern.substr(at, hole - at));
        out.append(*next++);
        at = hole + 2;
    }
    out.append(pattern.substr(at));
    return out;
}

// Replaces an earlier entry under the same id, and returns the same object, not a copy, so calls
// can be nested or chained.
RawValues& choose(RawValues& values, const std::string& id, std::string_view option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::string(option)));
    return values;
}

RawValues& count(RawValues& values, const std::string& id, std::int64_t n) {
    values.values.insert_or_assign(id, ParamValue::integer(n));
    return values;
}

// Takes its texts, modifiers and values by value and moves them on, so callers that move their
// arguments in avoid copying.
Fixture expecting(Texts texts, InferenceTarget target, std::vector<std::string> modifiers,
                  RawValues values, std::string expect_key, double expected, double tolerance) {
    return Fixture{.id = std::move(texts.id),
                   .source = std::move(texts.source),
                   .description = std::move(texts.description),
                   .target = target,
                   .modifiers = std::move(modifiers),
                   .values = std::move(values),
                   .expect_key = std::move(expect_key),
                   .expected = expected,
                   .tolerance = tolerance};
}

// The axis name doubles as the expected key, and the tolerance is 0 because a solved size is a
// whole number.
Fixture sized(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
              std::string axis) {
    return expecting(std::move(texts), InferenceTarget::sample_size, std::move(modifiers),
                     std::move(values), std::move(axis), expected, 0);
}

Fixture precise(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                std::string axis) {
    return expecting(std::move(texts), InferenceTarget::precision, std::move(modifiers),
                     std::move(values), std::move(axis), expected, 0);
}

// The target stays power although the number checked is the one under "assurance".
Fixture assured(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                double tolerance) {
    return expecting(std::move(texts), InferenceTarget::power, std::move(modifiers),
                     std::move(values), "assurance", expected, tolerance);
}

// Moves the elements out of its own by-value list, so a caller's named vector passed without
// std::move stays intact.
void append(std::vector<Fixture>& out, std::vector<Fixture> more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()),
               std::make_move_iterator(more.end()));
}

}  // namespace sorvelt::example

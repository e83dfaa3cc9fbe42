#include "core/i18n/arg.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/base/bidi_controls.hpp"
#include "core/base/non_finite_count.hpp"
#include "core/base/programming_error.hpp"
#include "core/i18n/carried_digits.hpp"
#include "core/i18n/entered_numbers.hpp"
#include "core/i18n/fixed_decimals.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/number_as_shown.hpp"
#include "core/i18n/power_of_ten.hpp"
#include "core/json/number_text.hpp"

namespace sorvelt::i18n {
namespace {

std::string non_finite_text(double x) {
    count_non_finite_number_written();
    if (std::isnan(x)) return "NaN";
    return x > 0 ? "inf" : "-inf";
}

// The most digits a number argument writes, a double's 17.
constexpr int most_digits = 17;
constexpr std::int64_t seventeen_digits = 100'000'000'000'000'000;

bool has_its_digits(std::int64_t value) {
    return value < seventeen_digits && value > -seventeen_digits;
}

// The digits of the whole part of |x| < 1e16, 0 for |x| < 1.
int whole_digits(double x) {
    int digits = 0;
    for (double bound = 1.0; digits < 16 && std::fabs(x) >= bound; bound *= 10.0)
        ++digits;
    return digits;
}

// A plain real in its shortest digits, positionally from 1e-7 up to 1e16 in
// magnitude (at most six zeros after the point, at most 17 digits) and with
// a power of ten beyond: an entered 0.9999999999999999 reads as itself.
std::string real_text(double x) {
    if (!std::isfinite(x)) return non_finite_text(x);
    const double magnitude = std::fabs(x);
    if (magnitude >= power_of_ten_from || (magnitude < 1e-7 && magnitude != 0))
        return power_of_ten(x, 0);
    return json::shortest_positional(x);
}

// Exactly the precision's decimals, but at most 17 − d of them for a whole
// part of d digits (none below 1), so that no more than the 17 digits a
// double holds are written; from 1e16 up six significant digits with a
// power of ten, as the engine's form writes them.
std::string fixed_text(const Arg::Fixed& f) {
    if (f.precision > Arg::max_precision) {
        throw ProgrammingError("Arg::Fixed: precision must be at most 65535, got " +
                               std::to_string(f.precision));
    }
    if (!std::isfinite(f.value)) return non_finite_text(f.value);
    if (std::fabs(f.value) >= power_of_ten_from) return power_of_ten(f.value, 6);
    const int decimals = std::min(static_cast<int>(f.precision), most_digits - whole_digits(f.value));
    return fixed_decimals(f.value, decimals);
}

// A whole number in its digits up to 17 of them, beyond with six
// significant digits and a power of ten.
std::string integer_text(std::int64_t value) {
    if (!has_its_digits(value)) return power_of_ten(static_cast<double>(value), 6);
    return std::to_string(value);
}

// The number the engine's form of x reads as.
double engine_form_value(double x) {
    const std::string text = engine::format_num_en(x);
    double y = x;
    std::from_chars(text.data(), text.data() + text.size(), y);
    return y;
}

// The shortest decimal within relative·|x| of x (x itself at 0), in the
// engine's form where that form reads back as it, else in its own digits.
std::string entered_text(double x, double relative) {
    const double y = relative > 0 ? shortest_within(x, relative) : x;
    if (!std::isfinite(y) || engine_form_value(y) == y) return engine::format_num_en(y);
    return real_text(y);
}

// A number in the engine's form, or as the entry it is or reads back as
// while the user's numbers are in scope (entered_numbers.hpp).
std::string num_text(double x) {
    const std::optional<EnteredNumber> entry = entered_number(x);
    return entry ? entered_text(entry->value, entry->rounding) : engine::format_num_en(x);
}

std::string english_text(const Arg::Kind& kind) {
    struct Visitor {
        // A text arrives inside a sentence of the program's: what it leaves
        // open of bidirectional controls must not turn the words after it.
        std::string operator()(const Arg::Text& t) const { return with_bidi_closed(t.value); }
        std::string operator()(const Arg::Num& n) const { return num_text(n.value); }
        std::string operator()(const Arg::Float& f) const { return real_text(f.value); }
        std::string operator()(const Arg::Fixed& f) const { return fixed_text(f); }
        std::string operator()(const Arg::Int& i) const { return integer_text(i.value); }
    };
    return std::visit(Visitor{}, kind);
}

}  // namespace

Arg Arg::carried(double value, double relative) {
    const double y = shortest_within(value, std::max(std::fabs(relative), conversion_rounding));
    if (!std::isfinite(y) || engine_form_value(y) == y) return num(y);
    return real(y);
}

Arg Arg::entered(double value) {
    return carried(value, conversion_rounding);
}

Arg Arg::percent(double share) {
    const double x = 100 * share;
    if (!std::isfinite(x)) return fixed(x, 1);
    const std::string text = fixed_decimals(x, 1);
    double shown = x;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    // The percentage of an entered share, or one that reads back as it (a
    // power solved to meet the target entered), keeps the entry's digits
    // where one decimal would drop some.
    if (const std::optional<EnteredNumber> entry = entered_number(x)) {
        if (shortest_within(entry->value, std::max(entry->rounding, conversion_rounding)) != shown)
            return carried(entry->value, entry->rounding);
    }
    for (const double limit : {0.0, 100.0}) {
        if (shown == limit && x != limit) return real(apart_from(x, limit));
    }
    return fixed(x, 1);
}

Arg Arg::apart(double value, double other) {
    constexpr double residue = 0x1p-50;
    for (const double limit : {0.0, 1.0}) {
        if (limit != other && std::fabs(value - limit) <= residue) return num(limit);
    }
    if (!std::isfinite(value) || !std::isfinite(other) || value == other) return num(value);
    const double shown = engine_form_value(value);
    if (shown != other && (shown > other) == (value > other)) return num(value);
    return real(apart_from(value, other));
}

void Arg::append_english(std::string& out) const {
    const std::size_t start = out.size();
    if (const Text* t = std::get_if<Text>(&kind_)) {
        out += may_hold_bidi_controls(t->value) ? with_bidi_closed(t->value) : t->value;
        return;
    }
    if (const Int* i = std::get_if<Int>(&kind_); i != nullptr && has_its_digits(i->value)) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, i->value).ptr);
    } else if (const Num* n = std::get_if<Num>(&kind_);
               n != nullptr && !entered_number(n->value)) {
        engine::append_format_num_en(out, n->value);
    } else {
        out += english_text(kind_);
    }
    write_minus_sign(out, start);
}

std::string Arg::render(Lang lang) const {
    std::string text = english_text(kind_);
    if (std::holds_alternative<Text>(kind_)) return text;
    return number_as_shown(text, lang);
}

std::string quoted_number(double x) {
    return Arg::num(x).render(current());
}

}  // namespace sorvelt::i18n

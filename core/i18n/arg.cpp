#include "core/i18n/arg.hpp"

#include <charconv>
#include <cmath>

#include "core/base/bidi_controls.hpp"
#include "core/base/programming_error.hpp"
#include "core/i18n/fixed_decimals.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/french_number.hpp"
#include "core/json/number_text.hpp"

namespace sorvelt::i18n {
namespace {

std::string non_finite_text(double x) {
    if (std::isnan(x)) return "NaN";
    return x > 0 ? "inf" : "-inf";
}

std::string fixed_text(const Arg::Fixed& f) {
    if (f.precision > Arg::max_precision) {
        throw ProgrammingError("Arg::Fixed: precision must be at most 65535, got " +
                               std::to_string(f.precision));
    }
    if (!std::isfinite(f.value)) return non_finite_text(f.value);
    return fixed_decimals(f.value, static_cast<int>(f.precision));
}

std::string english_text(const Arg::Kind& kind) {
    struct Visitor {
        // A text arrives inside a sentence of the program's: what it leaves
        // open of bidirectional controls must not turn the words after it.
        std::string operator()(const Arg::Text& t) const { return with_bidi_closed(t.value); }
        std::string operator()(const Arg::Num& n) const { return engine::format_num_en(n.value); }
        std::string operator()(const Arg::Float& f) const {
            return json::shortest_positional(f.value);
        }
        std::string operator()(const Arg::Fixed& f) const { return fixed_text(f); }
        std::string operator()(const Arg::Int& i) const { return std::to_string(i.value); }
    };
    return std::visit(Visitor{}, kind);
}

}  // namespace

void Arg::append_english(std::string& out) const {
    if (const Text* t = std::get_if<Text>(&kind_);
        t != nullptr && !may_hold_bidi_controls(t->value)) {
        out += t->value;
    } else if (const Int* i = std::get_if<Int>(&kind_)) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, i->value).ptr);
    } else {
        out += english_text(kind_);
    }
}

std::string Arg::render(Lang lang) const {
    if (const Num* n = std::get_if<Num>(&kind_)) return engine::format_num_in(n->value, lang);
    std::string english = english_text(kind_);
    if (lang == Lang::Fr && !std::holds_alternative<Text>(kind_)) return french_number(english);
    return english;
}

}  // namespace sorvelt::i18n

#pragma once
// The value of one named message argument and its text in either language.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/i18n/lang.hpp"

namespace sorvelt::i18n {

class Arg {
public:
    // A string shown as it stands, in both languages.
    struct Text {
        std::string value;
    };
    // A number in the engine's form (engine::format_num_en): whole within
    // 1e-9 below 1e15 in magnitude, else at most six decimals, with a power
    // of ten from 1e16 up and for a number that would read as zero. One of
    // the numbers the user entered, while a computation writes its texts,
    // is quoted as entered() quotes it (entered_numbers.hpp).
    struct Num {
        double value;
    };
    // A plain real: the shortest digits that read back, positionally from
    // 1e-7 up to 1e16 in magnitude, with a power of ten beyond (1e-17,
    // 1.7976931348623157e308).
    struct Float {
        double value;
    };
    // Exactly `precision` decimals, the exact binary value rounded to nearest
    // with ties to even; at most 17 − d of them for a whole part of d digits
    // (none below 1), and from 1e16 up the engine's power of ten. The precision is at most
    // max_precision.
    struct Fixed {
        double value;
        unsigned precision;
    };
    // A whole number in decimal digits, up to 17 of them; beyond, six
    // significant digits with a power of ten.
    struct Int {
        std::int64_t value;
    };
    using Kind = std::variant<Text, Num, Float, Fixed, Int>;

    static constexpr unsigned max_precision = 65535;

    static Arg from(std::string_view text) { return Arg(Text{std::string(text)}); }
    static Arg from(const char* text) { return Arg(Text{std::string(text)}); }
    static Arg from(std::string text) { return Arg(Text{std::move(text)}); }
    static Arg num(double value) { return Arg(Num{value}); }
    static Arg real(double value) { return Arg(Float{value}); }
    // A precision above max_precision throws ProgrammingError when rendered.
    static Arg fixed(double value, unsigned precision) { return Arg(Fixed{value, precision}); }
    static Arg integer(std::int64_t value) { return Arg(Int{value}); }
    // A probability as a percentage, 100 × share with one decimal, that
    // reads as 0 % or 100 % only when it is that: one that one decimal
    // would turn into a limit it is not keeps the significant digits that
    // tell it from that limit (a power of 0.9999999990 is 99.9999999 %, not
    // 100.0 %). The percentage of an entered share, while the user's numbers
    // are in scope, keeps the entry's digits where one decimal drops some
    // (a power solved to meet a target of 0.123456789 is 12.3456789 %).
    static Arg percent(double share);
    // A number the user entered, held in canonical units: the shortest
    // decimal a unit conversion's rounding cannot tell from it (95% held as
    // 0.9500000000000001 reads 0.95), in the engine's form where that form
    // reads back as it and in its own digits where it does not (a target
    // power of 0.999999999 is not 1).
    static Arg entered(double value);
    // A number worked out from an entered one to within `relative` of its
    // size (a ratio read back from its logarithm): the shortest decimal
    // within that, shown as entered() shows it.
    static Arg carried(double value, double relative);
    // A computed probability that a text compares with `other`: the
    // engine's form, or as many significant digits as keep it off `other`
    // and on its own side of it (a power of 0.79999999 short of a target of
    // 0.8 reads 0.79999999, not 0.8). Within the rounding of a probability
    // worked out beside 1, four units in the last place of 1, of 0 or of 1,
    // it is that limit: a power of 1.11022e-16 is a residue of the
    // arithmetic and reads 0.
    static Arg apart(double value, double other);

    const Kind& kind() const { return kind_; }

    // The argument's text: a number as texts show it (number_as_shown: the
    // minus sign U+2212, and in French the French number form); a text is
    // returned unchanged in both languages.
    std::string render(Lang lang) const;
    // render(Lang::En) appended to out, a text, a whole number or most
    // numbers in the engine's form without an intermediate string.
    void append_english(std::string& out) const;

private:
    explicit Arg(Kind kind) : kind_(std::move(kind)) {}
    Kind kind_;
};

// x as a text quotes a number in the calling thread's language: Arg::num(x)
// rendered, so an input as entered while the user's numbers are in scope.
std::string quoted_number(double x);

// One argument as a call passes it: the name written between braces in the
// English text and after "$" in the French message.
struct NamedArg {
    std::string_view name;
    Arg value;
};

}  // namespace sorvelt::i18n

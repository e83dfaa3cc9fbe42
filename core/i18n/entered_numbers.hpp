#pragma once
// The numbers the user entered, while one computation writes its texts.
//
// A sentence, a warning or a refusal quotes an input by its canonical number,
// and the engine's six-decimal form would turn a value the user typed into
// one they did not (a target power of 0.999999999 into 1, a correlation of
// −0.999999999 into −1, 1.7976931348623157e308 into 1.79769e308). While a
// scope is open on a thread, a number argument in the engine's form
// (Arg::num) that is one of its numbers, or reads back as one, is quoted as
// that entry: a number
// typed in canonical units in its own shortest digits, one converted from
// another unit as the shortest decimal the conversion's rounding cannot tell
// from it (95 % held as 0.9500000000000001 reads 0.95); every other number
// keeps the engine's form. Like the language, the setting belongs to the
// thread: scopes nest and end in reverse order, and work handed to another
// thread carries the scope explicitly (Lent).

#include <optional>
#include <vector>

namespace sorvelt::i18n {

// One of the numbers of a scope, and the relative rounding its digits are
// read within: 0 for a number typed as it is held, a unit conversion's
// (conversion_rounding) for one converted.
struct EnteredNumber {
    double value;
    double rounding;
};

class [[nodiscard]] EnteredNumbers {
public:
    // The numbers typed in canonical units, those converted from another
    // unit, and numbers a text shows in place of an entry, each with the
    // rounding its digits are read within (a share's percentage); and the
    // values of inputs left at their defaults, each of which is itself and
    // no read-back of an entry within read_back of it (a level of 0.05 left
    // at its default beside a target power of 0.05000000000001).
    EnteredNumbers(std::vector<double> as_typed, std::vector<double> converted,
                   std::vector<EnteredNumber> shown_for = {},
                   std::vector<double> defaults = {});
    ~EnteredNumbers();
    EnteredNumbers(const EnteredNumbers&) = delete;
    EnteredNumbers& operator=(const EnteredNumbers&) = delete;

    // The innermost scope of the calling thread, null without one.
    static const EnteredNumbers* in_scope();

    // Opens scope (which may be null) on the calling thread until it ends,
    // for work that another thread's scope outlives.
    class [[nodiscard]] Lent {
    public:
        explicit Lent(const EnteredNumbers* scope);
        ~Lent();
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;

    private:
        const EnteredNumbers* previous_;
    };

private:
    // Sorted: the numbers typed, and by value the others with their
    // roundings.
    std::vector<double> as_typed_;
    std::vector<EnteredNumber> read_within_;
    std::vector<double> defaults_;
    const EnteredNumbers* previous_;

    friend std::optional<EnteredNumber> entered_number(double x);
};

// The number of the innermost scope open on the calling thread that x is,
// or reads back as: x itself (but for the sign of a zero), or within
// read_back of it, the rounding a conversion to another form and back
// leaves (a coefficient of variation of 0.3000000099 read back from its
// log-scale SD, a rate ratio from the two rates it gave). The nearest, a
// number typed on a tie. Nothing without a scope, for another number, or
// for the value of an input left at its default that is not itself typed.
std::optional<EnteredNumber> entered_number(double x);

// The relative distance within which a number reads back as an entry.
inline constexpr double read_back = 1e-12;

}  // namespace sorvelt::i18n

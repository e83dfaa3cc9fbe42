/*
 * Tests a number against a range with optional ends, phrases that range for a message and writes
 * it as JSON. An absent end sets no limit in the test and adds no phrase to the text.
 */
#include "core/values/bounds.hpp"

#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt {

bool Bounds::admits(double x) const {
    // Negating the wanted comparison refuses NaN too, since every ordered comparison with NaN is
    // false. With an exclusive min of 0, x = 0 gives 0 > 0, false, and is refused; with an
    // inclusive one, 0 >= 0 admits it.
    if (min && !(exclusive_min ? x > *min : x >= *min)) return false;
    if (max && !(exclusive_max ? x < *max : x <= *max)) return false;
    return true;
}

std::string Bounds::describe() const {
    std::optional<std::string> lower;
    std::optional<std::string> upper;
    if (min) {
        lower = exclusive_min
                    ? i18n::render("core.bounds.above", "above {x}", {{"x", i18n::Arg::num(*min)}})
                    : i18n::render("core.bounds.at-least", "at least {x}",
                                   {{"x", i18n::Arg::num(*min)}});
    }
    if (max) {
        upper =
            exclusive_max
                ? i18n::render("core.bounds.below", "below {x}", {{"x", i18n::Arg::num(*max)}})
                : i18n::render("core.bounds.at-most", "at most {x}", {{"x", i18n::Arg::num(*max)}});
    }
    // The joining message only places the two phrases rendered above: min 0 inclusive and max 1
    // exclusive give "at least 0" and "below 1", then "at least 0 and below 1".
    if (lower && upper) {
        return i18n::render("core.bounds.between", "{lo} and {hi}",
                            {{"lo", i18n::Arg::from(std::move(*lower))},
                             {"hi", i18n::Arg::from(std::move(*upper))}});
    }
    if (lower) return std::move(*lower);
    if (upper) return std::move(*upper);
    return i18n::render("core.bounds.any", "any finite number");
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<Bounds>::write(const Bounds& bounds) {
    Object o;
    put(o, "min", nullable(bounds.min));
    put(o, "max", nullable(bounds.max));
    put(o, "exclusive_min", Value(bounds.exclusive_min));
    put(o, "exclusive_max", Value(bounds.exclusive_max));
    return Value(std::move(o));
}

}  // namespace sorvelt::json

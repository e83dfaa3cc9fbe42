#pragma once
// The parent distribution of a rank test, scaled to unit variance, and the
// Mann–Whitney exceedance probability of a shift under it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvelt::dist {

class RankFamily {
public:
    enum Value : std::uint8_t { Uniform, Normal, Logistic, DoubleExponential };

    constexpr RankFamily(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // "uniform", "normal", "logistic" or "double_exponential" exactly (case
    // matters); none for any other text.
    static std::optional<RankFamily> from_id(std::string_view id);

    // P(Y > X) for X and Y from the family, Y shifted up by x standard
    // deviations, in closed form (about 1e-16 absolute); 1 minus the value of
    // |x| for x < 0 or a shift that is not a number.
    static double exceed_probability(RankFamily family, double x);

    // The shift x with exceed_probability(x) = p: exactly 100 halvings of
    // [−40, 40] (resolution 80·2⁻¹⁰⁰), clamped to ±2√3 for the uniform family,
    // whose probability reaches 1 there. Stops unless 0 < p < 1.
    static double shift_for(RankFamily family, double p);

private:
    Value value_;
};

}  // namespace sorvelt::dist

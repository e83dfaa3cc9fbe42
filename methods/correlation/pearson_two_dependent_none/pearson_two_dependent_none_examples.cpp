// The published worked examples of "correlation-pearson-two-dependent-none":
// PASS chapter 839's grid of powers at 103 subjects, its size at 90% power
// and its detectable difference.

#include <array>
#include <string>

#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::expecting;
using example::num;

// Inputs common to all the examples. The test and the sidedness are left unset, so they rest on
// the defaults, pooled and two-sided. Selecting the correlation_cd variant says that the second
// correlation is given rather than the difference.
RawValues design(double ab, double cd) {
    RawValues v;
    v.set("correlation_ab", ab)
        .set("correlation_cd", cd)
        .set("correlation_ac", 0.7)
        .set("correlation_ad", 0.5)
        .set("correlation_bc", 0.5)
        .set("correlation_bd", 0.8)
        .set("alpha", 0.05)
        .select_variant("effect", "correlation_cd");
    return v;
}

constexpr std::array<double, 3> abs = {0.45, 0.5, 0.55};
constexpr std::array<double, 3> cds = {0.55, 0.6, 0.65};
// Rows follow abs and columns follow cds, so the three arrays must change together. The 0.05 in
// the last row is the pair 0.55 and 0.55, where there is no difference and the power equals the
// level.
constexpr std::array<std::array<double, 3>, 3> powers = {{
    {0.25393, 0.52666, 0.81225},
    {0.10294, 0.28942, 0.60516},
    {0.05, 0.11385, 0.34573},
}};

}  // namespace

std::vector<Fixture> pearson_two_dependent_none_examples() {
    std::vector<Fixture> out;
    for (std::size_t i = 0; i < abs.size(); ++i) {
        for (std::size_t j = 0; j < cds.size(); ++j) {
            const double power = powers[i][j];
            RawValues v = design(abs[i], cds[j]);
            v.set("participants", 103);
            // The values go into the identifier as well as the description, so each of the nine
            // cells has its own name. The tolerance of 0.00001 fits powers printed to five
            // decimals.
            out.push_back(expecting(
                {"pass-839-ex1-ab" + num(abs[i]) + "-cd" + num(cds[j]),
                 "PASS chapter 839, Example 1 (printed p. 839-6)",
                 "ρ_ab " + num(abs[i]) + ", ρ_cd " + num(cds[j]) +
                     ", cross-correlations 0.70/0.50/0.50/0.80, N 103, pooled, two-sided 0.05 => "
                     "power " +
                     num(power)},
                InferenceTarget::power, {}, std::move(v), "power", power, 0.00001));
        }
    }
    RawValues sized = design(0.5, 0.6);
    sized.set("power_target", 0.9);
    // A size is a whole number, so the tolerance is 0 and 534 or 536 would fail.
    out.push_back(expecting({"pass-839-ex2-size", "PASS chapter 839, Example 2 (printed p. 839-9)",
                             "ρ_ab 0.50, ρ_cd 0.60, pooled, two-sided 0.05, power 0.90 => 535 "
                             "subjects"},
                            InferenceTarget::sample_size, {}, std::move(sized), "participants", 535,
                            0));
    RawValues detectable = design(0.5, 0.6);
    detectable.set("participants", 103).set("power_target", 0.9);
    // The solved value is the difference and not ρ_cd: 0.70262 − 0.5 = 0.20262.
    out.push_back(
        expecting({"pass-839-ex3-detectable", "PASS chapter 839, Example 3 (printed p. 839-10)",
                   "ρ_ab 0.50, N 103, pooled, two-sided 0.05, power 0.90 => ρ_cd "
                   "0.70262, a difference of 0.20262"},
                  InferenceTarget::detectable_effect, {}, std::move(detectable),
                  "detectable_effect", 0.20262, 0.00001));
    return out;
}

// Passes on the free function's list, so the catalogue and direct callers get the same examples in
// the same order.
std::vector<Fixture> PearsonTwoDependentNone::fixtures() const {
    return pearson_two_dependent_none_examples();
}

}  // namespace sorvelt::correlation

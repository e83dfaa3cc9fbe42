// The published worked examples of "correlation-pearson-two-dependent-common":
// PASS chapter 838's grid of powers at 103 subjects, its size at 90% power
// and its detectable difference.

#include <array>
#include <string>

#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::expecting;
using example::num;

// Enters the design as the source prints it, with ρ_ac and not the difference, so each example
// also exercises the conversion to the canonical effect. The test type and sidedness are left
// unset and take their defaults, pooled and two-sided.
RawValues design(double ab, double ac, double bc) {
    RawValues v;
    v.set("correlation_ab", ab)
        .set("correlation_ac", ac)
        .set("correlation_bc", bc)
        .set("alpha", 0.05)
        .select_variant("effect", "correlation_ac");
    return v;
}

// Example 1's powers by ρ_ab, ρ_ac and ρ_bc, in the printed order.
constexpr std::array<double, 3> abs = {0.35, 0.4, 0.45};
constexpr std::array<double, 3> acs = {0.45, 0.5, 0.55};
constexpr std::array<double, 3> bcs = {0.05, 0.1, 0.15};
// Indexed by ρ_ab, then ρ_ac, then ρ_bc, so the middle entry, 0.14407, belongs to 0.4, 0.5 and
// 0.1. The row of 0.05 is where ρ_ab and ρ_ac are both 0.45: with no difference the power is the
// level, whatever ρ_bc is.
constexpr std::array<std::array<std::array<double, 3>, 3>, 3> powers = {{
    {{{0.13203, 0.13624, 0.14097}, {0.24735, 0.25715, 0.26808}, {0.41579, 0.43202, 0.44991}}},
    {{{0.07078, 0.07181, 0.07296}, {0.13966, 0.14407, 0.14903}, {0.26766, 0.27786, 0.28926}}},
    {{{0.05, 0.05, 0.05}, {0.07288, 0.07396, 0.07517}, {0.15002, 0.15467, 0.15989}}},
}};

}  // namespace

// Returns 27 grid powers followed by the size and the detectable difference, 29 in all. The
// catalogue test expects that count, so adding or dropping an example means changing it there too.
std::vector<Fixture> pearson_two_dependent_common_examples() {
    std::vector<Fixture> out;
    for (std::size_t i = 0; i < abs.size(); ++i) {
        for (std::size_t j = 0; j < acs.size(); ++j) {
            for (std::size_t k = 0; k < bcs.size(); ++k) {
                const double power = powers[i][j][k];
                RawValues v = design(abs[i], acs[j], bcs[k]);
                v.set("participants", 103);
                // The id is built from the three correlations, which keeps it unique across the
                // grid. The tolerance is one unit in the fifth decimal, the precision of the
                // table. The inputs are moved in because each pass builds its own.
                out.push_back(expecting(
                    {"pass-838-ex1-ab" + num(abs[i]) + "-ac" + num(acs[j]) + "-bc" + num(bcs[k]),
                     "PASS chapter 838, Example 1 (printed p. 838-6)",
                     "ρ_ab " + num(abs[i]) + ", ρ_ac " + num(acs[j]) + ", ρ_bc " + num(bcs[k]) +
                         ", N 103, pooled, two-sided 0.05 => power " + num(power)},
                    InferenceTarget::power, {}, std::move(v), "power", power, 0.00001));
            }
        }
    }
    // The tolerance is zero because a size is a whole number. By hand, ((1.95996 × 1.41392 +
    // 1.28155 × 1.41309) / 0.125657)² + 3 is about 1332.7, which rounds up to 1333.
    RawValues sized = design(0.4, 0.5, 0.1);
    sized.set("power_target", 0.9);
    out.push_back(expecting({"pass-838-ex2-size", "PASS chapter 838, Example 2 (printed p. 838-10)",
                             "ρ_ab 0.40, ρ_ac 0.50, ρ_bc 0.10, pooled, two-sided 0.05, power 0.90 "
                             "=> 1333 subjects"},
                            InferenceTarget::sample_size, {}, std::move(sized), "participants",
                            1333, 0));
    // The expected value is the canonical difference, 0.71157 − 0.4 = 0.31157, and not ρ_ac
    // itself. Both c₀ and c₁ depend on ρ_ac, so they change with the difference being solved for.
    RawValues detectable = design(0.4, 0.5, 0.1);
    detectable.set("participants", 103).set("power_target", 0.9);
    out.push_back(
        expecting({"pass-838-ex3-detectable", "PASS chapter 838, Example 3 (printed p. 838-11)",
                   "ρ_ab 0.40, ρ_bc 0.10, N 103, pooled, two-sided 0.05, power 0.90 => "
                   "ρ_ac 0.71157, a difference of 0.31157"},
                  InferenceTarget::detectable_effect, {}, std::move(detectable),
                  "detectable_effect", 0.31157, 0.00001));
    return out;
}

std::vector<Fixture> PearsonTwoDependentCommon::fixtures() const {
    return pearson_two_dependent_common_examples();
}

}  // namespace sorvelt::correlation

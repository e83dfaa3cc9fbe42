// The published worked examples of "proportions-one-sample-z": Ruda's two
// Wald-form sizes, Machin's two one-sided score-form sizes, PASS's corrected
// score interval and the two simple asymptotic intervals of the DIABEPIC-1
// protocol, each run as a full computation in the catalogue's validation.

#include <string>

#include "methods/proportions/one_sample_z/one_sample_z.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::precise;
using example::sized;

// The same id as the size axis of the schema and the size that the method reads; each fixture
// expects its result under this key.
constexpr std::string_view axis = "participants";

// Leaves tails, variance and frame unset, so the schema's defaults apply unless the caller chooses
// otherwise. The difference is signed: 0.1 with −0.05 describes an anticipated rate of 0.05.
RawValues against(double p_reference, double difference, double power) {
    return RawValues()
        .set("p_reference", p_reference)
        .set("difference", difference)
        .set("alpha", 0.05)
        .set("power_target", power);
}

// The anticipated rate entered as the proportion itself, estimated to within
// the half-width.
RawValues estimating(double p, double half_width, std::string_view variance,
                     std::string_view correction) {
    // The reference is not set, so the conversion relies on the schema's default of 0.3. Its value
    // cancels out: a rate of 0.7 becomes the difference 0.4, and half_width adds the two back to
    // 0.7.
    RawValues v = RawValues()
                      .set("p_treatment", p)
                      .set("alpha", 0.05)
                      .set("half_width_target", half_width)
                      .select_variant("effect", "proportion");
    // `choose` changes `v` in place, which is why its result can be ignored here and returned on
    // the next line.
    choose(v, "variance", variance);
    return choose(v, "continuity_correction", correction);
}

void add_sizes(std::vector<Fixture>& out) {
    const std::string ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, ";
    const std::string machin = "Machin, Campbell, Tan & Tan 2018, ";
    RawValues wald = against(0.3, 0.2, 0.8);
    choose(wald, "variance", "alternative");
    Fixture equality = sized(
        {"ruda-4.1.4.1-equality-wald", ruda + "§4.1.4.1 (Equation 4.2)",
         "p 0.50 against p₀ 0.30, two-sided alpha 0.05, power 0.80 => 49 on the page with z₀.₈ = "
         "0.84; 49.06 with the exact quantile, so 50 here"},
        {}, wald, 49, std::string(axis));
    // The expected value keeps the printed 49 although the computation gives 50, so one
    // participant of slack is needed.
    equality.tolerance = 1;
    out.push_back(std::move(equality));
    // Starts from the Wald inputs, so the variance choice carries over. The distance to the null
    // grows to 0.2 + 0.1, giving (1.645 + 0.842)² × 0.25 / 0.3² ≈ 17.2, hence 18.
    RawValues non_inferior = wald.clone().set("margin", 0.1);
    out.push_back(sized({"ruda-4.1.4.2-noninferiority-wald", ruda + "§4.1.4.2 (Equation 4.3)",
                         "p 0.50 against p₀ 0.30 with a non-inferiority margin of 0.10, one-sided "
                         "alpha 0.05, power 0.80 => 18"},
                        {"frame"}, choose(non_inferior, "frame", "non_inferiority"), 18,
                        std::string(axis)));
    // Variance stays at its default, the score form, with 0.09 at the null and 0.0475 at the
    // anticipated rate: ((1.645 × 0.3 + 1.282 × 0.218) / 0.05)² ≈ 238.9.
    RawValues wound = against(0.1, -0.05, 0.9);
    Fixture infection = sized(
        {"machin-3.7-wound-infection-score-one-sided", machin + "§3.5 Example 3.7 (Equation 3.6)",
         "infection rate 0.05 against a known 0.10, one-sided alpha 0.05, power 0.90 => "
         "238.84 on the page, printed as 240; 239 here"},
        {}, choose(wound, "tails", "one_sided"), 240, std::string(axis));
    infection.tolerance = 1;
    out.push_back(std::move(infection));
    // 0.6 and 0.4 share the variance 0.24, so both variance forms agree here: 2.486² × 0.24 / 0.04
    // ≈ 37.1, rounded up to 38. No tolerance is needed.
    RawValues spinal = against(0.6, -0.2, 0.8);
    out.push_back(sized({"machin-3.8-spinal-anaesthesia-score-one-sided",
                         machin + "§3.5 Example 3.8 (Equation 3.6)",
                         "hypotension 0.40 against a baseline 0.60, one-sided alpha 0.05, power "
                         "0.80 => 37.10, printed as 38"},
                        {}, choose(spinal, "tails", "one_sided"), 38, std::string(axis)));
}

void add_intervals(std::vector<Fixture>& out) {
    // The target is half the printed width, 0.1945 / 2 = 0.09725, because the method works in
    // half-widths.
    out.push_back(precise({"pass-115-ex3-newcombe-score-continuity",
                           "PASS chapter 115, Example 3 (printed p. 115-9), after Newcombe 1998a "
                           "pp. 860–861",
                           "proportion 0.034483, score interval with continuity correction, "
                           "two-sided 95%, width 0.1945 (half-width 0.09725) => 29"},
                          {}, estimating(0.034483, 0.09725, "null", "yates"), 29,
                          std::string(axis)));
    const std::string diabepic =
        "Iglesies-Grau et al., BMJ Open 2023;13:e073763 (DIABEPIC-1), sample-size paragraph";
    // 25 is the first size that fits: the half-width is about 0.1796 there and 0.1833 at 24,
    // against the target 0.18. The dropout figure in the text is not part of the computation.
    out.push_back(precise({"diabepic-1-completion-wald", diabepic,
                           "completion rate 0.70 estimated to within ±18.0 percentage points by a "
                           "two-sided 95% simple asymptotic interval => 25 (36 enrolled at 30% "
                           "loss)"},
                          {}, estimating(0.7, 0.18, "alternative", "none"), 25, std::string(axis)));
    // At 25 the half-width is 1.96 × 0.08 ≈ 0.1568, just inside 0.157; at 24 it is about 0.160.
    out.push_back(precise({"diabepic-1-compliance-wald", diabepic,
                           "compliance rate 0.80 estimated to within ±15.7 percentage points by a "
                           "two-sided 95% simple asymptotic interval => 25"},
                          {}, estimating(0.8, 0.157, "alternative", "none"), 25,
                          std::string(axis)));
}

}  // namespace

std::vector<Fixture> OneProportionZ::fixtures() const {
    std::vector<Fixture> out;
    // Four sizes and three intervals. The tests compare the ids by position, so the sizes must be
    // added first and a new example changes the expected count.
    out.reserve(7);
    add_sizes(out);
    add_intervals(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions

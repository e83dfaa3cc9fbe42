// The published worked examples of "proportions-two-sample-odds-ratio":
// Ruda's equality and superiority sizes with the variance at the anticipated
// proportions, and Machin's examples and table with the pooled variance,
// each run as a full computation in the catalogue's validation.

#include <string>

#include "methods/proportions/two_sample_odds_ratio/two_sample_odds_ratio.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;

// Each entry pairs the inputs of one example with the size expected of it. The helpers build the
// inputs in layers: targeted sets the control rate, the level and the target power, and pooled
// adds an odds ratio, the allocation and the variance choice. The expected number is the size of
// the control arm, even where the quoted page gives a total.
const std::string ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, ";
const std::string machin = "Machin, Campbell, Tan & Tan 2018, ";

// The effect is left out, so a caller must add one, as a treatment rate, an odds ratio or its
// logarithm.
RawValues targeted(double p_control, double alpha, double power) {
    return RawValues().set("p_control", p_control).set("alpha", alpha).set("power_target", power);
}

// Machin's pooled form at an odds ratio, with an allocation ratio when the
// arms differ.
RawValues pooled(double p_control, double odds_ratio, double power, double allocation = 1) {
    RawValues v = targeted(p_control, 0.05, power).set("odds_ratio", odds_ratio);
    // Left unset for equal arms, so those examples can run with an empty modifier list.
    if (allocation != 1) v.set("allocation_ratio", allocation);
    return choose(v, "variance", "pooled");
}

}  // namespace

// The list before the inputs names the modifiers an example relies on: none for equal arms under
// equality, "frame" for the margin, "allocation" for unequal arms.
std::vector<Fixture> TwoProportionsOddsRatio::fixtures() const {
    std::vector<Fixture> out;
    // The rates give odds of 2/3 and 1/3, hence the ratio 2. The variance factor is 1/0.1875 +
    // 1/0.24 = 9.5, and 7.849 · 9.5 / 0.4805 = 155.2 rounds up to 156.
    out.push_back(example::sized(
        {"ruda-4.6.4.1-equality", ruda + "§4.6.4.1 (Equation 4.20)",
         "relapse 0.40 against 0.25, odds ratio 2, two-sided alpha 0.05, power 0.80 => 156 per "
         "arm"},
        {},
        targeted(0.25, 0.05, 0.8).set("p_treatment", 0.4).select_variant("effect", "proportion"),
        156));
    // The effect is ln 2 and the margin is already on the log scale, where 0.2 stands for an odds
    // ratio of about 1.221.
    RawValues superiority = targeted(0.25, 0.05, 0.8)
                                .set("log_odds_ratio", 0.6931471805599453)
                                .set("margin", 0.2)
                                .select_variant("effect", "log_odds_ratio");
    // The trailing 1 leaves room for the computed 242 beside the printed 241.
    out.push_back(example::expecting(
        {"ruda-4.6.4.2-superiority-log-margin", ruda + "§4.6.4.2 (Equation 4.21)",
         "the same rates with a superiority margin of 0.2 on the log scale, one-sided alpha "
         "0.05, power 0.80 => 241 on the page with z₀.₉₅ = 1.64; 241.5 with the exact quantile, "
         "so 242 here"},
        InferenceTarget::sample_size, {"frame"},
        std::move(choose(superiority, "frame", "superiority_margin")), "participants_per_arm", 241,
        1));
    out.push_back(example::sized(
        {"machin-3.4-mrsa-odds-pooled", machin + "§3.5 Example 3.4 (Equation 3.4)",
         "MRSA odds reduced from 1:3 to 1:5 (OR 0.6) from a control rate of 0.25, two-sided "
         "alpha 0.05, power 0.80 => N 729.40, 730 in all, 365 per group"},
        {}, pooled(0.25, 0.6, 0.8), 365));
    // The total is split by 1 + φ: 2594.3 / 1.4286 = 1815.97, rounded up.
    out.push_back(example::sized(
        {"machin-3.5-asthma-pooled-allocation",
         machin + "§3.5 Example 3.5 (Equation 3.4, φ = 0.4286)",
         "asthma prevalence 0.20 in the reference group, OR 1.4, allocation 0.4286:1, two-sided "
         "alpha 0.05, power 0.90 => N 2594.3, 1815.97 in the reference group => 1816"},
        {"allocation"}, pooled(0.2, 1.4, 0.9, 0.4286), 1816));
    out.push_back(example::sized(
        {"machin-3.6-snp-case-control-pooled", machin + "§3.5 Example 3.6 (Equation 3.4, φ = 0.5)",
         "allele frequency 0.138 in hospital controls, OR 1.3991, one case per two controls, "
         "two-sided alpha 0.05, power 0.90 => N 3235.19, 2157 controls"},
        {"allocation"}, pooled(0.138, 1.3991, 0.9, 0.5), 2157));
    out.push_back(example::sized(
        {"machin-table-3.2-or-2-pi-0.05", machin + "Table 3.2 (Equation 3.4, φ = 1)",
         "π₁ 0.05, OR 2, two-sided alpha 0.05, power 0.80 => N 972, 486 per group"},
        {}, pooled(0.05, 2, 0.8), 486));
    // The formula gives about 53.03 per arm, which goes up to 54, not to the nearest integer.
    out.push_back(example::sized(
        {"machin-table-3.2-or-3-pi-0.30", machin + "Table 3.2 (Equation 3.4, φ = 1)",
         "π₁ 0.30, OR 3, two-sided alpha 0.05, power 0.80 => N 108, 54 per group"},
        {}, pooled(0.3, 3, 0.8), 54));
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions

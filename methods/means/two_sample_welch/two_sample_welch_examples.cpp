// The published worked examples of "means-two-sample-welch": interval sizes,
// sizes per arm and powers printed in the sources below, each run as a full
// computation by the catalogue's validation.

#include <array>

#include "methods/means/two_sample_welch/two_sample_welch.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/priors.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::num;
using sorvelt::example::precise;
using sorvelt::example::sized;

// PASS chapter 471, Example 1: standard deviations 32 and 38, the sizes per
// group for each half-width at each confidence.
struct IntervalRow {
    double alpha;
    double half_width;
    // Participants in each of two equal groups. This is the expected answer, not an input to the
    // run.
    int per_group;
};
// The extent is written out, so a new row means raising 14: one initialiser too many does not
// compile, and one too few leaves a row of zeros.
constexpr std::array<IntervalRow, 14> pass_471_example_1 = {{
    {0.05, 6, 265},
    {0.05, 7, 195},
    {0.05, 8, 150},
    {0.05, 9, 119},
    {0.05, 10, 97},
    {0.05, 11, 80},
    {0.05, 12, 68},
    {0.05, 13, 58},
    {0.05, 14, 50},
    {0.05, 15, 44},
    {0.01, 8, 258},
    {0.01, 9, 205},
    {0.01, 10, 166},
    {0.01, 11, 138},
}};

// Adds one precision example per table row. For the first row, 265 per group gives a standard
// error of √((32² + 38²)/265) ≈ 3.052 and a half-width of about 5.996, inside the target of 6; 264
// per group gives about 6.007 and misses it.
void add_intervals(std::vector<Fixture>& out) {
    for (const IntervalRow& row : pass_471_example_1) {
        // The table holds two alphas, so anything other than 0.05 is labelled 0.99; a row at a
        // third alpha needs its own label. Comparing doubles for equality works here because both
        // sides come from the literal 0.05.
        const std::string conf = row.alpha == 0.05 ? "0.95" : "0.99";
        // Half-widths 8 to 11 occur at both confidences, so the id needs both parts to be unique.
        // The difference of 1 is there because design() requires one; it has no effect on the
        // half-width.
        out.push_back(precise(
            {"pass-471-ex1-conf" + conf + "-d" + num(row.half_width),
             "PASS chapter 471, Example 1 (printed p. 471-4)",
             "two-sided " + conf +
                 " interval for the difference of two means, sds 32 and 38, "
                 "half-width at most " +
                 num(row.half_width) + " => " + std::to_string(row.per_group) + " per group"},
            {},
            RawValues()
                .set("sd_control", 32)
                .set("sd_treatment", 38)
                .set("difference", 1)
                .set("alpha", row.alpha)
                .set("half_width_target", row.half_width),
            row.per_group));
    }
}

// The treatment deviation comes before the control one, and both are doubles, so a swapped call
// compiles. With equal arms the swap does not even change the result, because the two variance
// shares merely trade places; it shows only when the allocation is unequal.
RawValues unequal(double difference, double sd_treatment, double sd_control, double alpha) {
    return RawValues()
        .set("difference", difference)
        .set("sd_treatment", sd_treatment)
        .set("sd_control", sd_control)
        .set("alpha", alpha);
}

// Sizes are checked against a whole number per arm, powers against a printed decimal with a
// tolerance that follows its precision.
void add_sizes_and_powers(std::vector<Fixture>& out) {
    const std::string pass_424 =
        "PASS documentation ch. 424, Two-Sample T-Tests Allowing Unequal Variance, ";
    out.push_back(sized({"pass-424-ex1-sd1-alpha05", pass_424 + "Example 1",
                         "delta 2 (means 11 vs 9), sd treatment 1, sd control 2.5, two-sided "
                         "alpha 0.05, power 0.90 => 21 per arm (printed actual power 0.90607)"},
                        {}, unequal(2, 1, 2.5, 0.05).set("power_target", 0.9), 21));
    out.push_back(sized({"pass-424-ex1-sd4-alpha01", pass_424 + "Example 1",
                         "delta 2, sd treatment 4, sd control 2.5, two-sided alpha 0.01, power "
                         "0.90 => 85 per arm (printed actual power 0.90097)"},
                        {}, unequal(2, 4, 2.5, 0.01).set("power_target", 0.9), 85));
    out.push_back(
        sized({"pass-424-ex4-validation", pass_424 + "Example 4 (validation using simulation)",
               "delta 3.5, sd treatment 1, sd control 3, two-sided alpha 0.05, power "
               "0.90 => 11 per group (printed actual power 0.92066)"},
              {}, unequal(3.5, 1, 3, 0.05).set("power_target", 0.9), 11));

    const std::string sas =
        "SAS PROC POWER test=diff_satt, published run (UCLA OARC, Introduction to SAS Power and "
        "Sample Size Analysis, ";
    // The standard error is about 0.302, so the true difference lies 0.7/0.302 ≈ 2.32 standard
    // errors from zero at about 41 degrees of freedom. The tolerance is one unit in the last
    // printed decimal.
    out.push_back(expecting({"sas-diff-satt-balanced", sas + "ex. 8)",
                             "delta 0.7 (means 1.0 vs 0.3), sd treatment 1.5, sd control 0.7, 30 "
                             "per arm, two-sided alpha 0.05 => power 0.619 as printed"},
                            InferenceTarget::power, {},
                            unequal(0.7, 1.5, 0.7, 0.05).set("participants_per_arm", 30), "power",
                            0.619, 0.001));
    // The size given is the control arm's: 20 at a ratio of 2 makes 40 treated. The total is still
    // 60, but the noisier arm is now the larger one, so the standard error falls from about 0.302
    // to 0.284 and the power rises.
    out.push_back(expecting(
        {"sas-diff-satt-unbalanced", sas + "ex. 9)",
         "same design, group ns 40 (treatment) and 20 (control) via allocation ratio 2 => power "
         "0.678 as printed"},
        InferenceTarget::power, {"allocation"},
        unequal(0.7, 1.5, 0.7, 0.05).set("participants_per_arm", 20).set("allocation_ratio", 2),
        "power", 0.678, 0.001));

    // The point values 7, 16 and 19 are the middle entries of the three tables set below. A margin
    // of 1e-9 is negligible beside differences of 5 to 9, so the margin frame acts as a one-sided
    // test of no difference.
    RawValues assured =
        unequal(7, 16, 19, 0.025).set("participants_per_arm", 70).set("margin", 1e-9);
    choose(assured, "frame", "superiority_margin");
    priors::table(assured, "effect_prior", std::array{5.0, 7.0, 9.0}, std::array{0.3, 0.4, 0.3});
    // The two nuisance tables are set under different letters, 'a' for the treatment deviation and
    // 'b' for the control one. The weights in each table add up to 1.
    priors::nuisance_table(assured, 'a', "sd_treatment", std::array{12.0, 16.0, 20.0},
                           std::array{0.2, 0.6, 0.2});
    priors::nuisance_table(assured, 'b', "sd_control", std::array{15.0, 19.0, 23.0},
                           std::array{0.2, 0.6, 0.2});
    out.push_back(expecting(
        {"pass-269-example-2-assurance", "PASS 2026 chapter 269, Example 2 (validation by hand)",
         "one-sided 0.025, 70 per arm, δ over {5, 7, 9} with {0.3, 0.4, 0.3}, "
         "σ₁ over {12, 16, 20} and σ₂ over {15, 19, 23}, each with {0.2, "
         "0.6, 0.2} => assurance 0.63023"},
        InferenceTarget::power, {"frame", "assurance"}, assured, "assurance", 0.63023, 0.00001));
}

}  // namespace

std::vector<Fixture> two_sample_welch_examples() {
    std::vector<Fixture> out;
    // Room for the 14 interval rows and the 6 sizes and powers. It is a reservation, not a limit:
    // further examples would just make the vector grow.
    out.reserve(20);
    add_intervals(out);
    add_sizes_and_powers(out);
    return out;
}

std::vector<Fixture> TwoSampleMeansWelch::fixtures() const {
    // The list is rebuilt and filtered on each call; callers who need the examples unfiltered use
    // two_sample_welch_examples() directly.
    return examples::runnable(two_sample_welch_examples());
}

}  // namespace sorvelt::means

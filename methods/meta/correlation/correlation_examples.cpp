// The published worked examples of "meta-correlation": PASS chapters 636 and
// 637, each sizing a review for 80% power and then giving the power of the
// review found, PASS's reproduction of Hedges and Pigott's example, and that
// example one- and two-sided as the paper prints it.

#include <string>
#include <vector>

#include "methods/meta/correlation/correlation.hpp"
#include "methods/meta/review_examples.hpp"

namespace sorvelt::meta {
namespace {

using example::num;

// One published table line. The varied input is ρ in the fixed-effect rows and the heterogeneity
// ratio R in the random-effects rows; power is what the found number of studies reaches, not the
// 0.8 asked for.
struct Row {
    double varied;
    double studies;
    double power;
};

// Tails, heterogeneity and the number of studies are left unset. The first two then take their
// defaults, two-sided and fixed effect, and callers add the studies when power is the question.
RawValues review_inputs(double correlation, double per_study) {
    return RawValues()
        .set("correlation", correlation)
        .set("participants_per_study", per_study)
        .set("alpha", 0.05);
}

}  // namespace

// The tests address these fixtures by position, so a new one shifts what they check unless it goes
// at the end, and even then their count of 18 changes.
std::vector<Fixture> MetaCorrelation::fixtures() const {
    std::vector<Fixture> out;
    const std::string pass_636 = "PASS chapter 636, Example 1 (printed p. 636-5)";
    // Each row adds two fixtures, first the search for the number of studies and then the power at
    // that number. For ρ 0.2, z × √(28 × 7) = 2.838, and 2.838 − 1.960 leaves a normal probability
    // of 0.810.
    for (const Row& row : {Row{0.2, 28, 0.81011}, Row{0.3, 12, 0.80971}, Row{0.4, 7, 0.84269},
                           Row{0.5, 4, 0.8281}}) {
        add_sized_review(out, "pass-636-ex1-rho" + num(row.varied), pass_636,
                         "fixed effect, studies of 10, ρ " + num(row.varied) + ", 80% power",
                         review_inputs(row.varied, 10), 0.8, row.studies, row.power);
    }
    // The tolerance sits just above half a unit of the fifth printed decimal.
    out.push_back(
        review_power({"pass-636-ex2-hedges-pigott-p208",
                      "PASS chapter 636, Example 2 (printed p. 636-7), after Hedges & "
                      "Pigott 2001 p. 208",
                      "fixed effect, 10 studies of 25, ρ 0.1 => power 0.31883 (0.32 in the "
                      "paper)"},
                     review_inputs(0.1, 25).set("studies", 10), 0.31883, 0.000006));
    // The ids keep the underscore, because the same string selects the tails variant and ends the
    // fixture id.
    for (const auto& [tails, power] :
         {std::pair{std::string("one_sided"), 0.44}, std::pair{std::string("two_sided"), 0.32}}) {
        std::string words = tails;
        // Index 3 is the underscore in both "one_sided" and "two_sided"; the hyphen is for the
        // description only.
        words[3] = '-';
        RawValues values = review_inputs(0.1, 25).set("studies", 10);
        example::choose(values, "tails", tails);
        out.push_back(
            review_power({"hedges-pigott-2001-p208-" + tails,
                          "Hedges & Pigott 2001, Psychol Methods 6:203-217, printed p. 208",
                          "fixed effect, 10 studies of 25, correlation 0.10, " + words +
                              " 0.05 => power " + num(power) + " (to the printed two decimals)"},
                         std::move(values), power, 0.005));
    }
    const std::string pass_637 = "PASS chapter 637, Example 1 (printed p. 637-6)";
    // R is τ² over the within-study variance, so the required studies grow with it: 37, 46 and 55
    // at the same ρ and study size.
    for (const Row& row : {Row{0.333, 37, 0.80674}, Row{0.667, 46, 0.80446}, Row{1, 55, 0.80313}}) {
        add_sized_review(
            out, "pass-637-ex1-r" + num(row.varied), pass_637,
            "random effects R " + num(row.varied) + ", studies of 10, ρ 0.2, 80% power",
            with_ratio(review_inputs(0.2, 10), row.varied), 0.8, row.studies, row.power);
    }
    // R = 1 doubles the variance 1/17 to 2/17. Over 15 studies the standard error is 0.0886, so
    // z/SE = 2.289 and the power is about 0.629.
    out.push_back(review_power(
        {"pass-637-ex2-power", "PASS chapter 637, Example 2 (printed p. 637-9)",
         "random effects R 1, 15 studies of 20, ρ 0.2 => power 0.6290117"},
        with_ratio(review_inputs(0.2, 20), 1).set("studies", 15), 0.6290117, 0.000006));
    return out;
}

}  // namespace sorvelt::meta

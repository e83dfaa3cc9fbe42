// The published worked examples of "means-crossover-williams": a size and its
// power for three treatments without adjustment, and two powers with the
// level shared over the three pairwise comparisons by Bonferroni, each run
// as a full computation by the catalogue's validation.

#include "methods/means/crossover_williams/crossover_williams.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::sized;

// Three treatments (the integer a user enters), the smallest difference and
// σ_d, alpha 0.05.
RawValues three_treatments(double difference, double sd_paired) {
    RawValues values = RawValues()
                           .set("mean_difference", difference)
                           .set("sd_paired_differences", sd_paired)
                           .set("alpha", 0.05);
    values.values.insert_or_assign("treatments", ParamValue::integer(3));
    return values;
}

// PASS chapter 501, Example 1: 0.5 and 3.5 at n per sequence, Bonferroni
// over the three comparisons.
Fixture bonferroni_power(std::string id, std::string source, std::string description, int n,
                         double power) {
    RawValues values = three_treatments(0.5, 3.5).set(std::string(williams::size_axis), n);
    choose(values, "procedure", "bonferroni");
    values.values.insert_or_assign("tests", ParamValue::integer(3));
    return expecting({std::move(id), std::move(source), std::move(description)},
                     InferenceTarget::power, {"multiplicity"}, std::move(values), "power", power,
                     0.000005);
}

}  // namespace

std::vector<Fixture> crossover_williams_examples() {
    return {
        sized({"ruda-2017-3-5-4", "Ruda, Vodi, Vazu & Zodovazozo 2017, §3.5.4 (printed p. 66)",
               "A 6x3 Ruzaduda design comparing the cardiovascular safety of three treatments "
               "with true means 0.20, 0.15 and 0.25, so a smallest pairwise difference of 0.05, "
               "and a paired-difference SD of 0.10. Alpha 0.05, 80% power, no multiplicity "
               "adjustment => 6 per sequence. Equation 3.21's normal approximation gives 5.23"},
              {}, three_treatments(0.05, 0.1).set("power_target", 0.8), 6,
              std::string(williams::size_axis)),
        expecting({"pass-501-example-2", "PASS 2026 chapter 501, Example 2 (printed p. 501-9)",
                   "The same design solved by the exact noncentral t: 6 per sequence, 36 in total, "
                   "at an achieved power of 0.8271"},
                  InferenceTarget::power, {},
                  three_treatments(0.05, 0.1).set(std::string(williams::size_axis), 6), "power",
                  0.8271, 0.00005),
        bonferroni_power("pass-501-example-1-n30",
                         "PASS 2026 chapter 501, Example 1 (printed p. 501-6)",
                         "Three treatments, smallest difference 0.5, paired-difference SD 3.5, an "
                         "overall alpha of 0.05 Bonferroni-adjusted across the 3 pairwise "
                         "comparisons, 30 per sequence (180 in total) => power 0.31097",
                         30, 0.31097),
        bonferroni_power("pass-501-example-1-n100",
                         "PASS 2026 chapter 501, Example 1, last row (printed p. 501-6)",
                         "The same design at 100 per sequence (600 in total) => power 0.86365. The "
                         "far end of PASS's table, where the Bonferroni divisor has had the most "
                         "room to go wrong",
                         100, 0.86365),
    };
}

std::vector<Fixture> CrossoverRuzaduda::fixtures() const {
    return examples::runnable(crossover_williams_examples());
}

}  // namespace sorvelt::means

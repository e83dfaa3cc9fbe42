// The published worked examples of "survey-proportion-simple-random": Levy
// and Lemeshow's hospital records (a relative error under the exact
// correction, z = 3) and PASS's table of fifteen sizes from a population of
// 3,000 under the correction 1 − n/N, each run as a full computation by the
// catalogue's validation.

#include <array>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey_proportion_simple_random/survey_proportion_simple_random.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

using engine::format_num_en;

// Ties an example to the units sampled, the axis on which n is expected. The fixtures carry a
// tolerance of 0, so n has to be met to the unit.
Fixture precise(example::Texts texts, RawValues values, double n) {
    return example::precise(std::move(texts), {}, std::move(values), n,
                            std::string(simple_random::size_axis));
}

struct Row {
    double d;
    double p;
    double n;
};

// Ordered by half-width, then by P; the fixtures keep this order. First row: 384.15 units without
// the correction, divided by 1 + 384.15/3000, give 340.54, rounded up to 341.
constexpr std::array<Row, 15> pass_116_rows = {{
    {0.04, 0.2, 341},
    {0.04, 0.25, 392},
    {0.04, 0.3, 432},
    {0.04, 0.35, 463},
    {0.04, 0.4, 484},
    {0.06, 0.2, 162},
    {0.06, 0.25, 188},
    {0.06, 0.3, 209},
    {0.06, 0.35, 225},
    {0.06, 0.4, 236},
    {0.08, 0.2, 94},
    {0.08, 0.25, 109},
    {0.08, 0.3, 121},
    {0.08, 0.35, 131},
    {0.08, 0.4, 138},
}};

}  // namespace

std::vector<Fixture> survey_proportion_simple_random_examples() {
    // Alpha is twice the normal tail below −3, which makes the two-sided quantile exactly 3. The
    // relative error becomes d = 0.0667 · 0.8 = 0.05336, and 20000 · 1.44 / (19999 · d² + 1.44) is
    // about 493.3, hence 494.
    RawValues hospital = RawValues()
                             .set("p_anticipated", 0.8)
                             .set("population_size", 20000)
                             .set("relative_error", 0.0667)
                             .set("alpha", 2 * dist::norm_cdf(-3))
                             .select_variant("precision", "relative_error");
    // Stated although it is the default, so the example keeps its convention if the default
    // changes.
    example::choose(hospital, "finite_population_correction", "n_minus_one");
    std::vector<Fixture> out{
        precise({"levy-lemeshow-3.7-hospital",
                 "Levy & Lemeshow 2008, §3.7 (printed pp. 71–72), relation (3.16)",
                 "records of a hospital admitting 20,000 a year, optimal care near 80%, virtually "
                 "certain (z = 3) to within 6.67% of the true proportion => 494"},
                hospital, 494)};
    for (const Row& r : pass_116_rows) {
        RawValues v = RawValues()
                          .set("population_size", 3000)
                          .set("alpha", 0.05)
                          .set("half_width_target", r.d)
                          .set("p_anticipated", r.p);
        // Has to be chosen, since the default is the exact correction and not the 1 − n/N of this
        // table.
        example::choose(v, "finite_population_correction", "n");
        // The numbers go into the id as well, giving for instance "pass-116-ex1-d0.04-p0.2", so
        // each row has its own id.
        out.push_back(
            precise({"pass-116-ex1-d" + format_num_en(r.d) + "-p" + format_num_en(r.p),
                     "PASS chapter 116, Example 1 (printed p. 116-3), after Machin et al. 2009",
                     "population 3,000, P " + format_num_en(r.p) + ", half-width " +
                         format_num_en(r.d) + ", 95%, correction 1 − n/N => " + format_num_en(r.n)},
                    v, r.n));
    }
    return out;
}

std::vector<Fixture> SurveyProportionSimpleRandom::fixtures() const {
    return survey_proportion_simple_random_examples();
}

}  // namespace sorvelt::epidemiology

// The published worked examples of "ancova": five designs of Shieh's Tables
// 1 to 6 (three arms, one to ten covariates; the exact random-covariate
// power) and Borm, Fransen & Lemmens's two-arm sizing.

#include <cmath>
#include <string>
#include <vector>

#include "methods/means/ancova/ancova.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::expecting;

// Three arms of N/3 with P covariates, f = √(spread² / residual variance).
struct ShiehDesign {
    const char* id;
    const char* table;
    const char* description;
    // Kept as an integer because it is entered as an integer parameter, unlike the other numbers
    // here.
    std::int64_t covariates;
    // Participants over all three arms; shieh() divides it by 3, so a total that is a multiple of
    // 3 keeps the arms whole.
    double total;
    // The mean squared deviation of the three arm means from their average, with divisor 3 and not
    // 2, as the sd_of_means parameter defines the spread.
    double spread_squared;
    // The outcome variance left after the covariates, 10000 · (1 − rho²) in these designs: 7500
    // for rho 0.5, 9900 for 0.1 and 1900 for 0.9.
    double residual_variance;
    double power;
};

// Builds a fixture that asks for power at a known size. The effect is entered already on the
// residual scale, so sd 1 and R² 0 do not alter it: a spread² of 1666.67 over 7500 gives f of
// about 0.4714 whatever they hold.
Fixture shieh(const ShiehDesign& d) {
    RawValues values = RawValues()
                           .set("effect_f", std::sqrt(d.spread_squared / d.residual_variance))
                           .set("sd", 1)
                           .set("r_squared", 0)
                           .set("alpha", 0.05)
                           .set("participants_per_group", d.total / 3);
    // The schema declares the two counts as integer parameters, so they are entered as integer
    // values.
    values.values.insert_or_assign("groups", ParamValue::integer(3));
    values.values.insert_or_assign("covariates", ParamValue::integer(d.covariates));
    // Needed because the schema's default variant is sd_of_means, which this fixture does not
    // supply.
    values.select_variant("effect", "standardised");
    // The tables print four decimals, so the expected power carries a rounding error of up to
    // 0.00005; the margin of 0.00015 leaves room for that and little more.
    return expecting({d.id, std::string("Shieh 2020, Psychometrika 85:101-120, ") + d.table,
                      d.description},
                     InferenceTarget::power, {}, std::move(values), "power", d.power, 0.00015);
}

}  // namespace

std::vector<Fixture> ancova_examples() {
    // The middle mean equals the average, so just the outer two count: (50² + 0 + 50²) / 3 here,
    // and (40² + 0 + 40²) / 3 for the narrower means.
    const double wide = 1666.6666666666667;    // means 400 / 450 / 500
    const double narrow = 1066.6666666666667;  // means 410 / 450 / 490
    std::vector<Fixture> out;
    // The designs run from 20 to 74 residual degrees of freedom or fewer, and the ten-covariate
    // one, with 20 left of 33 participants, tests the shrinkage hardest.
    for (const ShiehDesign& d : {
             ShiehDesign{"shieh-2020-table-2-p1", "Table 2 (rho 0.5, means 400/450/500)",
                         "G 3, delta^2 0.2222, one covariate, N 48 => exact power 0.8042. The "
                         "conventional formula reports 0.8136 at the same design",
                         1, 48, wide, 7500, 0.8042},
             ShiehDesign{"shieh-2020-table-1-p1", "Table 1 (rho 0.1, means 400/450/500)",
                         "G 3, delta^2 0.1684, one covariate, N 63 => exact power 0.8115. With rho "
                         "this small the covariate barely helps and the exact and conventional "
                         "answers nearly coincide (0.8185)",
                         1, 63, wide, 9900, 0.8115},
             ShiehDesign{"shieh-2020-table-3-p1", "Table 3 (rho 0.9, means 400/450/500)",
                         "G 3, delta^2 0.8772, one covariate, N 18 => exact power 0.8751. A "
                         "strongly predictive covariate and a tiny trial: the conventional route "
                         "stops at N 15",
                         1, 18, wide, 1900, 0.8751},
             ShiehDesign{"shieh-2020-table-5-p4", "Table 5 (rho 0.5, means 410/450/490)",
                         "G 3, delta^2 0.1422, four covariates, N 78 => exact power 0.8177", 4, 78,
                         narrow, 7500, 0.8177},
             ShiehDesign{"shieh-2020-table-6-p10", "Table 6 (rho 0.9, means 410/450/490)",
                         "G 3, delta^2 0.5614, ten covariates, N 33 => exact power 0.8325. The "
                         "far corner of the correction: the conventional formula sizes this "
                         "design at N 24 and claims 0.8203, where simulation puts its true power "
                         "at 0.5493",
                         10, 33, narrow, 1900, 0.8325},
         }) {
        out.push_back(shieh(d));
    }
    // This example runs the other way: it gives a power target and no size, and enters the effect
    // in outcome units, so it also exercises the R² conversion (0.3 / (1.2 · 0.866), about
    // 0.2887).
    RawValues borm = RawValues()
                         .set("sd_of_means", 0.3)
                         .set("sd", 1.2)
                         .set("r_squared", 0.25)
                         .set("alpha", 0.05)
                         .set("power_target", 0.8);
    borm.values.insert_or_assign("groups", ParamValue::integer(2));
    borm.values.insert_or_assign("covariates", ParamValue::integer(1));
    borm.select_variant("effect", "sd_of_means");
    // The expected 47.5 comes from a normal approximation while the calculation here gives 49, so
    // the margin of 2.5 accepts 45 to 50 per arm.
    out.push_back(expecting(
        {"borm-2007-p1237-two-arm",
         "Borm, Fransen & Lemmens 2007, J Clin Epidemiol 60:1234-1238, p. 1237, via PASS 2026 "
         "chapter 591 Example 2",
         "Two arms, mean difference 0.6 (spread 0.3), sd 1.2, one covariate at R^2 0.25, alpha "
         "0.05, 80% power => Borm's normal approximation gives 95 in total (47.5 per arm); both "
         "PASS's noncentral F and the exact calculation here give 98 (49 per arm)"},
        InferenceTarget::sample_size, {}, std::move(borm), "participants_per_group", 47.5, 2.5));
    return out;
}

// Delegates to the free function, which lets the examples be had without an Ancova object.
std::vector<Fixture> Ancova::fixtures() const {
    return ancova_examples();
}

}  // namespace sorvelt::means

// The published worked examples of "prediction-development-binary": Riley et
// al.'s Part II (the shrinkage example of §2.3, the outcome proportions of
// §4.2 and the chronic Chagas disease model of §5.1) and their 2020 BMJ
// guide (the pre-eclampsia model and the text beside figure 2), each run as
// a full computation by the catalogue's validation.

#include <array>
#include <cstdint>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/prediction/development_binary/development_binary.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::prediction {
namespace {

constexpr std::string_view part_two = "Riley et al. 2019, Stat Med 38:1276, Part II";
constexpr std::string_view bmj = "Riley et al. 2020, BMJ 368:m441";

// Riley's recommended allowances with the three inputs that vary between examples. An index target
// of 1 leaves each allowance as it stands, and selecting the Cox–Snell variant makes r_squared the
// entered value.
RawValues inputs(std::int64_t p, double r2, double phi) {
    RawValues v = RawValues()
                      .set("r_squared", r2)
                      .set("outcome_proportion", phi)
                      .set("shrinkage_target", 0.9)
                      .set("optimism_target", 0.05)
                      .set("margin_target", 0.05)
                      .set("mape_target", 0.05)
                      .set("alpha", 0.05)
                      .set("half_width_target", 1);
    v.select_variant("fit", "cox_snell");
    // The parameter count is an integer in the schema, so it is entered through the helper for
    // counts while the other values are set as reals.
    return example::count(v, "predictor_parameters", p);
}

// The Chagas model, whose mean absolute error criterion Part II predates.
RawValues chagas() {
    // The later set replaces the 0.05 from inputs(). At 0.05 the criterion would ask for about 800
    // participants and bind; at 0.5 it asks for 12 and leaves the optimism's 662 in charge.
    return inputs(24, 0.288, 0.174).set("mape_target", 0.5);
}

// `key` names what is compared: a derived row such as "n_shrinkage", or "participants" for the
// solved size. The tolerance is in participants, so 0.5 demands the exact whole number.
Fixture expect(std::string id, std::string_view source, std::string description, RawValues values,
               std::string key, double expected, double tolerance) {
    return example::expecting({std::move(id), std::string(source), std::move(description)},
                              InferenceTarget::precision, {}, std::move(values), std::move(key),
                              expected, tolerance);
}

}  // namespace

// The shrinkage example has to stay first and the count at twelve, because the tests read the
// front entry and expect that number.
std::vector<Fixture> development_binary_examples() {
    std::vector<Fixture> out;
    // The tolerance of 1 lets the computed 1699 stand against the paper's 1698: the root 1698.04
    // is rounded up here.
    out.push_back(expect("riley-2019-ii-section-2.3-1698", part_two,
                         "20 candidate parameters, Cox–Snell R² 0.1 => 1698 for a shrinkage of "
                         "0.9 (§2.3; the formula's 1698.04, which pmsampsize rounds to 1699)",
                         inputs(20, 0.1, 0.3), "n_shrinkage", 1698, 1));
    // Only φ varies, as the proportion's size does not depend on the parameter count or R². The R²
    // of 0.1 is below the ceiling at all three proportions, so no design is refused. At 0.2 the
    // root is 245.9, hence 246.
    for (const auto& [phi, n] :
         std::array<std::pair<double, double>, 3>{{{0.5, 385}, {0.1, 139}, {0.2, 246}}}) {
        // English formatting whatever the language in force, so that the fixture ids built from it
        // do not change.
        const std::string shown = engine::format_num_en(phi);
        out.push_back(expect("riley-2019-ii-section-4.2-proportion-" + shown, part_two,
                             "An outcome proportion of " + shown + " within 0.05 => " +
                                 engine::format_num_en(n) + " participants (§4.2)",
                             inputs(20, 0.1, phi), "n_proportion", n, 0.5));
    }
    out.push_back(expect("riley-2019-ii-chagas-n_shrinkage", part_two,
                         "Chronic Chagas disease: 24 candidate parameters, Cox–Snell R² 0.288, "
                         "prevalence 0.174 => 623 for a shrinkage of 0.9 (§5.1.2)",
                         chagas(), "n_shrinkage", 623, 0.5));
    out.push_back(expect("riley-2019-ii-chagas-n_proportion", part_two,
                         "Chagas: the prevalence of 0.174 within 0.05 => 221 (§5.1.4)", chagas(),
                         "n_proportion", 221, 0.5));
    // The tolerance of 6 is exactly the gap between the paper's 668 and the 662 obtained from the
    // unrounded ceiling.
    out.push_back(expect("riley-2019-ii-chagas-n_optimism", part_two,
                         "Chagas: an optimism of 0.05 in Nagelkerke's R² => 668 (§5.1.3), where "
                         "the paper rounds the ceiling to 0.60 and the shrinkage it needs to "
                         "0.906; the exact ceiling 0.6032 gives 662, as pmsampsize does",
                         chagas(), "n_optimism", 668, 6));
    out.push_back(expect("riley-2019-ii-chagas-participants", part_two,
                         "Chagas: 668 in all, the optimism binding (662 exactly); the 2020 "
                         "paper's mean absolute error criterion, which Part II predates, is "
                         "relaxed",
                         chagas(), "participants", 668, 6));
    // The shrinkage closed form gives 30 / (0.1 · −ln(1 − 0.05/0.9)), about 5248.6, hence 5249.
    // With 20 parameters the same formula gives 3499.05, hence the 3500 further down.
    out.push_back(expect("riley-2020-example-1-participants", bmj,
                         "Pre-eclampsia: 30 candidate parameters, Cox–Snell R² 0.05 (15% of the "
                         "ceiling 0.33), outcome proportion 0.05 => 5249 in all, the shrinkage "
                         "binding (263 events, 8.75 per parameter)",
                         inputs(30, 0.05, 0.05), "participants", 5249, 0.5));
    out.push_back(expect("riley-2020-example-1-n_mape", bmj,
                         "Pre-eclampsia: a mean absolute prediction error of 0.05 => 544 (figure "
                         "2's formula)",
                         inputs(30, 0.05, 0.05), "n_mape", 544, 0.5));
    out.push_back(expect("riley-2020-example-1-20-parameters", bmj,
                         "Pre-eclampsia with 20 candidate parameters => 3500 in all",
                         inputs(20, 0.05, 0.05), "participants", 3500, 0.5));
    out.push_back(expect("riley-2020-figure-2-461", bmj,
                         "10 candidate parameters, outcome proportion 0.3 => 461 for a mean "
                         "absolute prediction error of 0.05 (the text beside figure 2)",
                         inputs(10, 0.1, 0.3), "n_mape", 461, 0.5));
    return out;
}

std::vector<Fixture> DevelopmentBinary::fixtures() const {
    return development_binary_examples();
}

}  // namespace sorvelt::prediction

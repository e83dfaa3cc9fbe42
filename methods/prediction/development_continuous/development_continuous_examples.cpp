// The published worked examples of "prediction-development-continuous":
// Riley et al.'s Part I (the hypothetical model of §2–3 and the lung
// function model of §4) and their 2020 BMJ guide (the fat-free mass model
// of example 3), each run as a full computation by the catalogue's
// validation.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "methods/prediction/development_continuous/development_continuous.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::prediction {
namespace {

// Builds the worked examples against which the method's computed sizes are checked, fifteen
// fixtures in a fixed order. Small builders fill the complete input set of a model; another wraps
// such a set with an id, a source, a description, the key of one result row and the number
// expected there. The list function appends them group by group, looping where one set of inputs
// has several published results. The member function at the end returns that list as the method's
// fixtures. A unit test picks one example by its position, so the order of appending matters.
constexpr std::string_view part_one = "Riley et al. 2019, Stat Med 38:1262, Part I";
constexpr std::string_view bmj = "Riley et al. 2020, BMJ 368:m441, Example 3";

// The arguments run P, R², mean, SD, shrinkage target. The last four are plain doubles, so a
// swapped pair still compiles. The optimism, both margins, α and the index target are fixed here,
// and an example with another value for one of them needs a further argument.
RawValues inputs(std::int64_t p, double r2, double mean, double sd, double s) {
    RawValues v = RawValues()
                      .set("r_squared", r2)
                      .set("mean_outcome", mean)
                      .set("sd_outcome", sd)
                      .set("shrinkage_target", s)
                      .set("optimism_target", 0.05)
                      .set("sd_mmoe", 1.1)
                      .set("intercept_mmoe", 1.1)
                      .set("alpha", 0.05)
                      .set("half_width_target", 1);
    return example::count(v, "predictor_parameters", p);
}

// The example gives a variance of 182 where the input is an SD, hence the square root, about
// 13.49. The defaults are positional: to change the shrinkage target a caller must also spell out
// R², as hypothetical(25, 0.7, 0.95) does.
RawValues hypothetical(std::int64_t p, double r2 = 0.7, double s = 0.9) {
    return inputs(p, r2, 165, std::sqrt(182.0), s);
}

RawValues lung(double s = 0.9) {
    return inputs(25, 0.2, 1.9, 0.6, s);
}

// The default tolerance of 0.5 suits sizes that are whole numbers: a result one participant away
// from the expected figure differs by 1 and falls outside it.
Fixture expect(std::string id, std::string_view source, std::string description, RawValues values,
               std::string key, double expected, double tolerance = 0.5) {
    return example::expecting({std::move(id), std::string(source), std::move(description)},
                              InferenceTarget::precision, {}, std::move(values), std::move(key),
                              expected, tolerance);
}

struct Entry {
    std::string_view key;
    double expected;
    std::string_view text;
};

}  // namespace

std::vector<Fixture> development_continuous_examples() {
    std::vector<Fixture> out;
    // One set of inputs, four result rows. The figures can be checked by hand: 1 + 30 × 0.3 / 0.05
    // = 181 for the optimism and 234 + 30 = 264 for the residual SD, which is the largest and so
    // also the total.
    for (const Entry& e : std::array<Entry, 4>{{
             {"n_shrinkage", 206, "206 for a shrinkage of 0.9 (§2.3)"},
             {"n_optimism", 181, "181 for an optimism of 0.05 (§2.4)"},
             {"n_residual_sd", 264, "264 for the residual SD within 10% (§3.1)"},
             {"participants", 264, "264 in all, the residual SD binding"},
         }}) {
        out.push_back(expect("riley-2019-i-hypothetical-" + std::string(e.key), part_one,
                             "30 candidate parameters, adjusted R² 0.7, mean 165 and variance 182 "
                             "=> " +
                                 std::string(e.text),
                             hypothetical(30), std::string(e.key), e.expected));
    }
    // The tolerance is widened to 1.0 because the computed 354 is exactly 1 away from the printed
    // 355; the default of 0.5 would reject it.
    out.push_back(expect("riley-2019-i-hypothetical-50-parameters", part_one,
                         "50 candidate parameters, adjusted R² 0.7 => 354 for a shrinkage of 0.9 "
                         "(the paper prints 355; S_C(354) = 0.90006, and pmsampsize 1.1.3 gives "
                         "354)",
                         hypothetical(50), "n_shrinkage", 355, 1.0));
    out.push_back(expect("riley-2019-i-hypothetical-25-parameters", part_one,
                         "25 candidate parameters, adjusted R² 0.7 => 169 for a shrinkage of 0.9",
                         hypothetical(25), "n_shrinkage", 169));
    out.push_back(expect("riley-2019-i-hypothetical-25-parameters-shrinkage-0.95", part_one,
                         "25 candidate parameters, adjusted R² 0.7 => 361 for a shrinkage of 0.95",
                         hypothetical(25, 0.7, 0.95), "n_shrinkage", 361));
    // A lower R² leaves more variance unexplained and raises this criterion: 1 + 30 × 0.7 / 0.05 =
    // 421, against 181 at an R² of 0.7.
    out.push_back(expect("riley-2019-i-hypothetical-r2-0.3-optimism", part_one,
                         "30 candidate parameters, adjusted R² 0.3 => 421 for an optimism of 0.05 "
                         "(§2.4)",
                         hypothetical(30, 0.3), "n_optimism", 421));
    // Here the shrinkage binds: 918 exceeds both 401 and 234 + 25 = 259, so the total repeats it.
    for (const Entry& e : std::array<Entry, 4>{{
             {"n_shrinkage", 918, "918 for a shrinkage of 0.9"},
             {"n_optimism", 401, "401 for an optimism of 0.05"},
             {"n_residual_sd", 259, "259 for the residual SD within 10%"},
             {"participants", 918, "918 in all, the shrinkage binding"},
         }}) {
        out.push_back(expect("riley-2019-i-lung-function-" + std::string(e.key), part_one,
                             "FEV1 in African-American women: 25 candidate parameters, adjusted "
                             "R² 0.2, mean 1.90 l, SD 0.6 => " +
                                 std::string(e.text) + " (§4)",
                             lung(), std::string(e.key), e.expected));
    }
    out.push_back(expect("riley-2019-i-lung-function-shrinkage-0.95", part_one,
                         "The lung-function example at a shrinkage of 0.95 => 1949", lung(0.95),
                         "n_shrinkage", 1949));
    // A high R² of 0.9 makes the shrinkage cheap at 68, which leaves 234 + 20 = 254 to set the
    // total.
    for (const Entry& e : std::array<Entry, 2>{{
             {"participants", 254, "254 in all, driven by the residual SD (234 + 20)"},
             {"n_shrinkage", 68, "68 for a shrinkage of 0.9"},
         }}) {
        out.push_back(expect("riley-2020-example-3-" + std::string(e.key), bmj,
                             "Fat-free mass in children: 20 candidate parameters, adjusted R² "
                             "0.9, mean 26.7 kg, SD 8.7 => " +
                                 std::string(e.text),
                             inputs(20, 0.9, 26.7, 8.7, 0.9), std::string(e.key), e.expected));
    }
    return out;
}

std::vector<Fixture> DevelopmentContinuous::fixtures() const {
    return development_continuous_examples();
}

}  // namespace sorvelt::prediction

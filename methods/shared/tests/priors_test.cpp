/*
 * Checks the helpers that write prior distributions into a RawValues map, and the worked examples
 * that carry such priors. A slot settles the start of each key, such as effect_prior or
 * nuisance_a_prior, and the helpers add endings such as _location or _points. ciarleglio_2016
 * returns eight fixtures for either method, but they are laid out differently: one power example a
 * row for the pooled variance, and a power example followed by a size example for each of four
 * rows when the variance is known.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/base/programming_error.hpp"
#include "methods/shared/priors.hpp"

namespace sorvelt::priors {
namespace {

// Joins the keys in the map's own order, each followed by a space. Comparing the whole string also
// catches a key that should not have been written, which lookups with at() would miss.
std::string keys_of(const RawValues& values) {
    std::string out;
    for (const auto& [key, value] : values.values)
        out += key + " ";
    return out;
}

TEST(Priors, NormalPriorOfTheEffectAndOfANuisanceSlot) {
    RawValues effect;
    // Without a truncation the _min and _max keys are left out altogether, rather than set to some
    // wide bound.
    normal(effect, Slot::effect(), std::nullopt, 0.3, 0.1);
    EXPECT_EQ(keys_of(effect), "effect_prior effect_prior_location effect_prior_scale ");
    EXPECT_EQ(effect.values.at("effect_prior"), ParamValue::choice("normal"));
    EXPECT_EQ(effect.values.at("effect_prior_location"), ParamValue::real(0.3));
    EXPECT_EQ(effect.values.at("effect_prior_scale"), ParamValue::real(0.1));

    RawValues nuisance;
    // A nuisance slot writes one key more than the effect does: nuisance_b itself, which names the
    // parameter the prior is on.
    normal(nuisance, Slot::nuisance_of('b', "sd_control"), Truncation{0.5, 20}, 9.88, 2);
    EXPECT_EQ(keys_of(nuisance),
              "nuisance_b nuisance_b_prior nuisance_b_prior_location nuisance_b_prior_max "
              "nuisance_b_prior_min nuisance_b_prior_scale ");
    EXPECT_EQ(nuisance.values.at("nuisance_b"), ParamValue::choice("sd_control"));
    EXPECT_EQ(nuisance.values.at("nuisance_b_prior"), ParamValue::choice("normal"));
    EXPECT_EQ(nuisance.values.at("nuisance_b_prior_min"), ParamValue::real(0.5));
    EXPECT_EQ(nuisance.values.at("nuisance_b_prior_max"), ParamValue::real(20));
}

TEST(Priors, TabulatedPriors) {
    RawValues values;
    const std::array<double, 3> points = {0.1, 0.2, 0.3};
    const std::array<double, 3> probabilities = {0.25, 0.5, 0.25};
    nuisance_table(values, 'a', "p_control", points, probabilities);
    EXPECT_EQ(values.values.at("nuisance_a"), ParamValue::choice("p_control"));
    EXPECT_EQ(values.values.at("nuisance_a_prior"), ParamValue::choice("custom"));
    EXPECT_EQ(values.values.at("nuisance_a_prior_points"), ParamValue::integer(3));
    EXPECT_EQ(values.values.at("nuisance_a_prior_values"), ParamValue::vector({0.1, 0.2, 0.3}));
    EXPECT_EQ(values.values.at("nuisance_a_prior_probabilities"),
              ParamValue::vector({0.25, 0.5, 0.25}));

    RawValues empty;
    // Empty lists are accepted, and the keys are still written, with a count of 0.
    table(empty, "effect_prior", {}, {});
    EXPECT_EQ(empty.values.at("effect_prior_points"), ParamValue::integer(0));
    EXPECT_EQ(empty.values.at("effect_prior_values"), ParamValue::vector({}));
    EXPECT_EQ(empty.values.at("effect_prior_probabilities"), ParamValue::vector({}));

    // A normal prior over a tabulated one replaces the family and leaves the table.
    table(values, "effect_prior", points, probabilities);
    // The family key has to be read first, since table keys may remain from an earlier prior.
    normal(values, Slot::effect(), std::nullopt, 1, 2);
    EXPECT_EQ(values.values.at("effect_prior"), ParamValue::choice("normal"));
    EXPECT_EQ(values.values.at("effect_prior_points"), ParamValue::integer(3));
    EXPECT_EQ(values.values.at("effect_prior_values"), ParamValue::vector({0.1, 0.2, 0.3}));

    const std::array<double, 2> two = {0.5, 0.5};
    try {
        table(values, "effect_prior", points, two);
        // Reached only when table returns. The try block stands in for EXPECT_THROW because the
        // message is compared as well.
        ADD_FAILURE() << "lists of different lengths were accepted";
    } catch (const ProgrammingError& e) {
        EXPECT_STREQ(e.what(),
                     "priors::table requires as many probabilities as points, got 3 points and 2 "
                     "probabilities");
    }
}

TEST(Priors, CiarleglioPooledVarianceRows) {
    const std::vector<Fixture> fixtures =
        ciarleglio_2016("means-two-sample-pooled", "participants_per_arm");
    ASSERT_EQ(fixtures.size(), 8u);
    // Kept as text because the descriptions print three decimals: 56.360 would lose its last zero
    // as a number. The four sizes serve both priors on σ, so row 6 takes entry 6 % 4 = 2, 55.527.
    const std::array<std::string_view, 4> naive = {"56.360", "54.313", "55.527", "43.546"};
    const std::array<double, 8> ceps = {0.699, 0.698, 0.714, 0.722, 0.703, 0.701, 0.72, 0.73};
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const Fixture& f = fixtures[i];
        EXPECT_EQ(f.id, "ciarleglio-2016-table-4-row-" + std::to_string(i) + "-cep");
        EXPECT_EQ(f.source, "Ciarleglio, Arendt & Peduzzi 2016, Table 4 (Clinical Trials 13)");
        EXPECT_NE(f.description.find("continuous size " + std::string(naive[i % 4]) + " => "),
                  std::string::npos)
            << f.description;
        EXPECT_EQ(f.target, InferenceTarget::power);
        EXPECT_EQ(f.modifiers, std::vector<std::string>{"assurance"});
        EXPECT_EQ(f.expect_key, "assurance");
        // Exact equality holds because the fixture carries the table's figure as written, with
        // nothing computed; the tolerance below is one unit of its last decimal.
        EXPECT_EQ(f.expected, ceps[i]);
        EXPECT_EQ(f.tolerance, 0.001);
        EXPECT_EQ(f.values.values.at("nuisance_a_prior"),
                  ParamValue::choice(i < 4 ? "uniform" : "gamma"));
    }
    EXPECT_EQ(fixtures[2].description,
              "prior θ ~ N(5.3, 2) given θ > 0, σ ~ U(3.42, 16.34): CEP at the naive "
              "design's continuous size 55.527 => 0.714");

    // Row 7, gamma prior on σ: every value it carries.
    RawValues want;
    want.set("difference", 6).set("sd", 9.88).set("alpha", 0.05);
    want.values["effect_prior"] = ParamValue::choice("normal");
    want.set("effect_prior_location", 6).set("effect_prior_scale", 2);
    // The lower bound is the condition θ > 0. The upper one lies (1000 - 6) / 2 = 497 prior SDs
    // above the mean, so it cuts off practically nothing.
    want.set("effect_prior_min", 0).set("effect_prior_max", 1000);
    want.values["nuisance_a"] = ParamValue::choice("sd");
    want.values["nuisance_a_prior"] = ParamValue::choice("gamma");
    // The description states a rate and the values hold a scale, its reciprocal: 1 / 0.71 =
    // 1.40845.
    want.set("nuisance_a_prior_location", 7.02).set("nuisance_a_prior_scale", 1.4084507042253522);
    want.set("participants_per_arm", 43.546).set("power_target", 0.8);
    EXPECT_EQ(fixtures[7].values, want);
    EXPECT_EQ(fixtures[7].description,
              "prior θ ~ N(6, 2) given θ > 0, σ ~ Gamma(7.02, rate 0.71): CEP at the "
              "naive design's continuous size 43.546 => 0.73");
    // For the uniform prior the two ends of the range go under _min and _max, the keys a
    // truncation uses for a normal prior.
    EXPECT_EQ(fixtures[0].values.values.at("nuisance_a_prior_min"), ParamValue::real(3.42));
    EXPECT_EQ(fixtures[0].values.values.at("nuisance_a_prior_max"), ParamValue::real(16.34));
}

TEST(Priors, CiarleglioKnownVarianceRowsPairPowerAndSize) {
    const std::vector<Fixture> fixtures =
        ciarleglio_2016("means-two-sample-known-variance", "participants_per_arm");
    ASSERT_EQ(fixtures.size(), 8u);
    const std::array<int, 4> sizes = {92, 92, 76, 55};
    for (std::size_t k = 0; k < 4; ++k) {
        // Fixtures 2k and 2k + 1 share a table row. Row numbers go on from the pooled rows 0 to 7,
        // so k = 2 means fixtures 4 and 5 of row 10.
        const Fixture& cep = fixtures[2 * k];
        const Fixture& size = fixtures[2 * k + 1];
        const std::string row = "ciarleglio-2016-table-4-row-" + std::to_string(8 + k);
        EXPECT_EQ(cep.id, row + "-cep");
        EXPECT_EQ(size.id, row + "-size");
        EXPECT_EQ(size.target, InferenceTarget::assurance);
        EXPECT_EQ(size.expect_key, "participants_per_arm");
        EXPECT_EQ(size.expected, sizes[k]);
        EXPECT_EQ(size.tolerance, 1);
        // The size is what the example solves for.
        EXPECT_EQ(size.values.values.count("participants_per_arm"), 0u);
        EXPECT_EQ(size.values.values.at("assurance_target"), ParamValue::real(0.8));
        EXPECT_EQ(size.values.values.at("power_target"), ParamValue::real(0.8));
        // With σ known there is no nuisance parameter to put a prior on, so the slot is absent.
        EXPECT_EQ(size.values.values.count("nuisance_a"), 0u);
        // The naive size is the z-test's N / (μ/σ)².
        const double mu = *cep.values.values.at("difference").if_real();
        // For the first row, 2 × 7.84888 / (5.26 / 9.88)² = 55.383. The bound of 1e-9 requires the
        // fixture to hold the unrounded size, although its description shows three decimals.
        const double naive = *cep.values.values.at("participants_per_arm").if_real();
        EXPECT_NEAR(
            naive, 2 * std::pow(1.959963984540054 + 0.8416212335729143, 2) / std::pow(mu / 9.88, 2),
            1e-9);
    }
    EXPECT_EQ(fixtures[0].description,
              "prior θ ~ N(5.26, 2.76) given θ > 0, σ known 9.88: CEP at the naive "
              "design's continuous size 55.383 => 0.702");
    EXPECT_EQ(fixtures[1].description,
              "prior θ ~ N(5.26, 2.76) given θ > 0, σ known 9.88: CEP 0.80 => 92 per "
              "group (the paper's size is from its D rounded to three places; tolerance "
              "one)");
    EXPECT_EQ(fixtures[1].source, fixtures[0].source);
}

}  // namespace
}  // namespace sorvelt::priors

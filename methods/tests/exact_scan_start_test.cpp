// The exact methods that prove where their size search may start: over a
// table of designs (both sidednesses, effects of either sign, anticipated
// values of 0 and 1, allocation ratios, several levels, the distribution-free
// tolerance interval's coverages and margins), the start is at or
// below the first size, counted up from 2, whose power the method computes
// reaches the target, and close below it; and the engine's search, which
// starts there, answers that very size.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/size_search.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt {
namespace {

struct Design {
    const char* method;
    IdMap<double> nums;
    IdMap<std::string> choices;
    double target;
    double alpha = 0.05;
    // Whether the method offers a start: Fisher's bound needs p_T strictly
    // between 0 and 1.
    bool proven = true;
};

const Method& method_of(std::string_view id) {
    for (const auto& method : catalogue_checks::facade().methods()) {
        if (method->id() == id) return *method;
    }
    throw std::logic_error("no method " + std::string(id));
}

// The first whole size from 2 up, at most `last`, whose power reaches the
// target: what a scan from the engine's floor finds.
std::optional<std::int64_t> first_reaching(const Method& method, const Design& d,
                                           std::string_view axis, std::int64_t last) {
    const IdMap<std::vector<double>> no_vectors;
    IdMap<double> sizes{{std::string(axis), 0.0}};
    for (std::int64_t n = 2; n <= last; ++n) {
        sizes.at(std::string(axis)) = static_cast<double>(n);
        const PowerContext ctx{d.nums, d.choices, no_vectors, sizes, Analysis{{}, d.alpha}};
        const auto power = method.power(ctx);
        if (!power) return std::nullopt;
        if (*power >= d.target) return n;
    }
    return std::nullopt;
}

TEST(ExactScanStart, IsAtOrBelowTheFirstSizeReachingTheTargetAndTheSearchFindsIt) {
    const std::vector<Design> designs = {
        // One stratum's accuracy against a fixed value.
        {"diagnostic-sensitivity", {{"null_value", 0.71}, {"difference", 0.071}}, {}, 0.9},
        {"diagnostic-sensitivity", {{"null_value", 0.5}, {"difference", 0.2}},
         {{"tails", "one_sided"}}, 0.8},
        {"diagnostic-specificity", {{"null_value", 0.9}, {"difference", -0.1}}, {}, 0.85},
        {"diagnostic-specificity", {{"null_value", 0.9}, {"difference", -0.1}},
         {{"tails", "one_sided"}}, 0.8, 0.01},
        {"diagnostic-sensitivity", {{"null_value", 0.95}, {"difference", 0.05}}, {}, 0.8},
        {"diagnostic-sensitivity", {{"null_value", 0.6}, {"difference", -0.6}}, {}, 0.9},
        // Both strata from one total.
        {"diagnostic-sensitivity-and-specificity",
         {{"prevalence", 0.2},
          {"sensitivity_null", 0.7},
          {"sensitivity", 0.85},
          {"specificity_null", 0.8},
          {"specificity", 0.9}},
         {},
         0.8},
        {"diagnostic-sensitivity-and-specificity",
         {{"prevalence", 0.6},
          {"sensitivity_null", 0.5},
          {"sensitivity", 0.7},
          {"specificity_null", 0.85},
          {"specificity", 0.95}},
         {{"tails", "one_sided"}, {"test", "normal"}},
         0.9},
        // One proportion under the equality frame.
        {"proportions-one-sample-exact", {{"p_reference", 0.3}, {"difference", 0.15}}, {}, 0.8},
        {"proportions-one-sample-exact", {{"p_reference", 0.2}, {"difference", -0.12}},
         {{"tails", "one_sided"}}, 0.9},
        // McNemar's exact test over the discordant pairs.
        {"diagnostic-paired-sensitivities",
         {{"value_1", 0.7}, {"difference", 0.1}, {"proportion_discordant", 0.3}},
         {},
         0.9},
        {"diagnostic-paired-specificities",
         {{"value_1", 0.8}, {"difference", -0.12}, {"proportion_discordant", 0.2}},
         {{"tails", "one_sided"}},
         0.8},
        {"proportions-paired-mcnemar-exact", {{"p_discordant", 0.4}, {"difference", 0.15}}, {},
         0.8},
        {"proportions-paired-mcnemar-exact", {{"p_discordant", 0.25}, {"difference", -0.1}},
         {{"tails", "one_sided"}}, 0.85},
        // Fisher's exact test on two arms.
        {"proportions-two-sample-fisher", {{"p_control", 0.4}, {"difference", 0.3}}, {}, 0.8},
        {"proportions-two-sample-fisher", {{"p_control", 0.5}, {"difference", -0.25}},
         {{"tails", "one_sided"}}, 0.9},
        {"proportions-two-sample-fisher",
         {{"p_control", 0.2}, {"difference", 0.3}, {"allocation_ratio", 2}},
         {},
         0.8},
        {"proportions-two-sample-fisher", {{"p_control", 0.6}, {"difference", 0.4}}, {}, 0.9,
         0.05, false},
        // The distribution-free tolerance interval: a lower binomial tail of
        // 1 − P − δ against 1 − P (PASS's examples 1 and 3, a wide margin at
        // a low confidence, a coverage near 1).
        {"tolerance-interval-nonparametric",
         {{"population_coverage", 0.9}, {"coverage_margin", 0.025}},
         {},
         0.95},
        {"tolerance-interval-nonparametric",
         {{"population_coverage", 0.9}, {"coverage_margin", 0.05}},
         {},
         0.95},
        {"tolerance-interval-nonparametric",
         {{"population_coverage", 0.8}, {"coverage_margin", 0.15}},
         {},
         0.95,
         0.1},
        {"tolerance-interval-nonparametric",
         {{"population_coverage", 0.5}, {"coverage_margin", 0.12}},
         {},
         0.8,
         0.2},
        {"tolerance-interval-nonparametric",
         {{"population_coverage", 0.99}, {"coverage_margin", 0.008}},
         {},
         0.9,
         0.01},
    };
    const IdMap<std::vector<double>> no_vectors;
    for (const Design& d : designs) {
        const Method& method = method_of(d.method);
        const SizeAxis axis = method.schema().size_axes[0];
        const std::string where = std::string(d.method) + " target " + std::to_string(d.target);
        const auto first = first_reaching(method, d, axis.id, 5000);
        ASSERT_TRUE(first.has_value()) << where;

        const IdMap<double> sizes;
        const PowerContext ctx{d.nums, d.choices, no_vectors, sizes, Analysis{{}, d.alpha}};
        const auto start = method.scan_start(ctx, axis.id, d.target);
        ASSERT_EQ(start.has_value(), d.proven) << where;
        if (start) {
            EXPECT_LE(*start, *first) << where;
            // Close below it: the bound is tight enough to spare most of the scan.
            EXPECT_GE(*start, *first * 0.8 - 10) << where << " first " << *first;
        }

        const engine::Evaluation at{method, d.nums, d.choices, no_vectors, 1.0,
                                    Analysis{{}, d.alpha}};
        const auto solved = engine::solve_size(at, d.target, {}, axis, "sample_size");
        ASSERT_TRUE(solved.has_value()) << where << ": " << solved.error().text();
        EXPECT_EQ(solved->whole, *first) << where;
    }
}

}  // namespace
}  // namespace sorvelt

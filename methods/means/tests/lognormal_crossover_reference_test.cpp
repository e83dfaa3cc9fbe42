// Powers of the log-normal ratio, the two-period crossover and the Ruzaduda
// crossover through their power operations, against the laws integrated in
// R (reference/make_lognormal_crossover_reference.R, output committed beside
// it): two-sided equality, non-inferiority and the exact power of the two
// one-sided tests, at whole and fractional sizes, equal and unequal arms, and
// two to five treatments at the full and the Bonferroni level.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"
#include "methods/means/crossover_williams/crossover_williams.hpp"
#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"
#include "methods/means/tests/lognormal_crossover_reference.hpp"

namespace sorvelt::means {
namespace {

using reference::power_rows;
using reference::PowerRow;

Frame frame_of(std::string_view frame, double margin) {
    if (frame == "equivalence") return Frame::equivalence(margin);
    if (frame == "non_inferiority") return Frame::non_inferiority(margin);
    return Frame::equality();
}

TEST(LognormalCrossoverReference, PowersAgreeWithTheIntegratedLaws) {
    const RatioOfMeansLogNormal lognormal;
    const Crossover2x2 crossover;
    const CrossoverRuzaduda williams;
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    double worst = 0;
    std::size_t points = 0;
    for (const PowerRow& row : power_rows) {
        const std::string_view design = row.design;
        IdMap<double> nums;
        IdMap<double> sizes;
        const Method* method = nullptr;
        if (design == "lognormal") {
            method = &lognormal;
            nums = {{"log_ratio", row.effect}, {"sd_log", row.sd}, {"allocation_ratio", row.k}};
            sizes = {{"participants_per_arm", row.size}};
        } else if (design == "crossover") {
            method = &crossover;
            nums = {{"mean_difference", row.effect}, {"sd_within", row.sd}};
            sizes = {{"participants_per_sequence", row.size}};
        } else {
            method = &williams;
            nums = {{"mean_difference", row.effect},
                    {"sd_paired_differences", row.sd},
                    {"treatments", row.k}};
            sizes = {{"participants_per_sequence", row.size}};
        }
        const Analysis analysis{frame_of(row.frame, row.margin), row.alpha / row.tests,
                                Direction::higher_better};
        const auto power = method->power({nums, choices, vectors, sizes, analysis});
        const std::string where = std::string(row.design) + " " + row.frame + " n " +
                                  std::to_string(row.size) + " k " + std::to_string(row.k) +
                                  " effect " + std::to_string(row.effect) + " sd " +
                                  std::to_string(row.sd) + " tests " + std::to_string(row.tests);
        ASSERT_TRUE(power.has_value()) << where << ": " << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12) << where;
        worst = std::max(worst, std::fabs(*power - row.power));
        ++points;
    }
    std::printf(
        "[ accuracy ] log-normal ratio and crossover powers: worst absolute error %.3g over "
        "%zu points (tolerance 1e-12)\n",
        worst, points);
}

}  // namespace
}  // namespace sorvelt::means

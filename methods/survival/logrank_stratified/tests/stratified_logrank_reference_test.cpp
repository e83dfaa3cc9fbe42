// The stratified log-rank method against R: trials drawn under its own
// assumptions and analysed by survival::survdiff with strata
// (reference/make_stratified_logrank_reference.R), for two equal strata at
// two-sided 0.05 and three strata of shares 1:1:2 at one-sided 0.025. The
// formula's power must lie within three Monte Carlo standard errors of the
// simulated one.

#include <gtest/gtest.h>

#include <cmath>

#include "methods/survival/logrank_stratified/logrank_stratified.hpp"

namespace sorvelt::survival {
namespace {

struct Reference {
    double strata, share_1, share_2, share_3, survival_1, survival_2, survival_3, survival_time,
        accrual, follow_up, hazard_ratio, allocation, participants, one_sided, alpha, power, mc_se,
        replications;
};

constexpr Reference reference[] = {
#include "methods/survival/logrank_stratified/tests/reference/stratified_logrank_reference.inc"
};

TEST(StratifiedLogrankReference, AgreesWithSurvdiffWithStrata) {
    const LogrankStratified method;
    for (const Reference& r : reference) {
        const auto k = static_cast<std::ptrdiff_t>(r.strata);
        const double shares[] = {r.share_1, r.share_2, r.share_3};
        const double survivals[] = {r.survival_1, r.survival_2, r.survival_3};
        const IdMap<std::vector<double>> vectors{
            {"stratum_share", std::vector<double>(shares, shares + k)},
            {"stratum_survival_control", std::vector<double>(survivals, survivals + k)}};
        const IdMap<double> nums{{"survival_time", r.survival_time},
                                 {"accrual_duration", r.accrual},
                                 {"log_hazard_reduction", -std::log(r.hazard_ratio)},
                                 {"allocation_ratio", r.allocation}};
        const IdMap<std::string> choices{{"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        const IdMap<double> sizes{{"participants_total", r.participants},
                                  {"follow_up_duration", r.follow_up}};
        const auto power =
            method.power({nums, choices, vectors, sizes, Analysis{Frame{}, r.alpha}});
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_LE(std::fabs(*power - r.power), 3 * r.mc_se)
            << k << " strata: " << *power << " against " << r.power;
    }
}

}  // namespace
}  // namespace sorvelt::survival

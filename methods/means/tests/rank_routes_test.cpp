// The pieces the rank tests share: the shape and route choices with their
// readers, help and refusals, the efficiency factors and Noether's two-sided normal
// power.

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/rank_effect.hpp"
#include "methods/means/rank_routes.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::rank {
namespace {

using contract_inputs::param_of;
using dist::RankFamily;

// Keeps the order of the options, so comparing the result checks order as well as content. The
// parameter must be a choice, since `if_choice()` is dereferenced unchecked.
std::vector<std::string> option_ids(const ParamSpec& spec) {
    std::vector<std::string> ids;
    for (const ChoiceOption& o : spec.param_type.if_choice()->options)
        ids.push_back(o.id);
    return ids;
}

TEST(RankRoutes, TheShapeChoiceListsTheNormalFirstAndPreselectsIt) {
    const ParamSpec family = family_spec();
    EXPECT_EQ(family.id, "family");
    EXPECT_EQ(family.label, "Assumed shape of the population");
    // Not the shapes' own order (uniform, normal, logistic, double exponential).
    EXPECT_EQ(option_ids(family),
              (std::vector<std::string>{"normal", "uniform", "logistic", "double_exponential"}));
    EXPECT_EQ(family.default_value, ParamValue::choice("normal"));
    EXPECT_EQ(family.param_type.if_choice()->options[3].label, "Double exponential (Laplace)");
    EXPECT_TRUE(family.required);
    EXPECT_FALSE(family.advanced);
    EXPECT_TRUE(family.unit_choices.empty());
    EXPECT_FALSE(family.group);
}

TEST(RankRoutes, TheRouteChoicePutsEachHelpOnItsOption) {
    // The efficiency help comes first in the arguments, its option second.
    const ParamSpec method = method_spec("efficiency help", "noether help");
    EXPECT_EQ(method.id, "method");
    EXPECT_EQ(method.label, "Route");
    EXPECT_EQ(option_ids(method), (std::vector<std::string>{"noether", "efficiency"}));
    // Both helps are plain text, so swapped arguments would still compile; two different strings
    // make a swap show up here.
    const auto& options = method.param_type.if_choice()->options;
    EXPECT_EQ(options[0].label, "Noether's formula");
    EXPECT_EQ(options[0].help, "noether help");
    EXPECT_EQ(options[1].label, "Efficiency adjustment");
    EXPECT_EQ(options[1].help, "efficiency help");
    EXPECT_EQ(method.default_value, ParamValue::choice("noether"));
}

// The route's help states how far below the simulated power Noether's
// formula was seen to fall under fifty participants: 0.087, so up to 0.09,
// in English and in the French of both rank methods.
TEST(RankRoutes, TheRouteHelpStatesTheGapTheSimulationShowed) {
    // This is the help of the parameter itself, not of an option, so the two option helps can be
    // empty.
    const std::string english = method_spec("", "").help;
    EXPECT_NE(english.find("up to 0.09 below it under fifty participants"), std::string::npos)
        << english;
    // The scope needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the loop runs.
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const char* key : {"kernel.means-mann-whitney.param.method.help",
                            "kernel.means-wilcoxon-signed-rank.param.method.help"}) {
        // If the English text came back in place of a translation, the French phrase would not be
        // found and the test would fail.
        const std::string text = i18n::localize(key, english);
        EXPECT_NE(text.find("jusqu’à 0,09 en dessous sous cinquante participants"),
                  std::string::npos)
            << key << ": " << text;
    }
}

TEST(RankRoutes, ReadersAcceptExactIdsOnly) {
    EXPECT_EQ(family_of("double_exponential"), RankFamily::DoubleExponential);
    EXPECT_EQ(route_of("efficiency"), Route::efficiency);
    EXPECT_EQ(route_of("noether"), Route::noether);
    // Wrong case, a trailing space, a word from the label and an empty id: the reader neither
    // trims, folds case nor falls back to a default for a choice that is given but empty.
    for (const char* id : {"Normal", "normal ", "laplace", ""}) {
        EXPECT_EQ(
            family_of(id).error(),
            ComputeError::invalid_parameter(
                "family", "`" + std::string(id) + "` is not one of the assumed population shapes"))
            << id;
    }
    EXPECT_EQ(route_of("Noether").error(),
              ComputeError::invalid_parameter("method", "`Noether` is not one of the routes"));
}

TEST(RankRoutes, TheShapeIsReadBeforeTheRouteAndDefaultsApply) {
    const IdMap<double> none;
    const IdMap<std::vector<double>> vectors;
    // Both choices start out invalid, so the error shows which is read first. Mending the shape
    // then lets the route's error through.
    IdMap<std::string> choices{{"family", "Normal"}, {"method", "other"}};
    // Captures by reference and builds a new context at each call, so every check sees the current
    // `choices`.
    const auto context = [&] { return PowerContext{none, choices, vectors, none, Analysis{}}; };
    EXPECT_EQ(param_of(shape_and_route(context()).error()), "family");
    choices["family"] = "logistic";
    EXPECT_EQ(param_of(shape_and_route(context()).error()), "method");
    // An absent choice takes its default, unlike the unknown ids above, which are refused.
    choices.clear();
    EXPECT_EQ(*shape_and_route(context()),
              std::pair(RankFamily(RankFamily::Normal), Route::noether));

    const IdMap<std::string> variants;
    EXPECT_EQ(family(Selection{variants, choices}), RankFamily::Normal);
}

// The factors are reciprocals of the rank test's asymptotic efficiency relative to the t test: 1,
// π/3, 9/π² and 2/3. The comparison is exact, so even a change in the last bit from reordering the
// arithmetic fails.
TEST(RankRoutes, EfficiencyFactorsAreTheDoublesOfTheirExactForms) {
    EXPECT_EQ(efficiency_factor(RankFamily::Uniform), 1.0);
    EXPECT_EQ(efficiency_factor(RankFamily::Normal), 1.0471975511965976);
    EXPECT_EQ(efficiency_factor(RankFamily::Logistic), 0.91189065278104);
    EXPECT_EQ(efficiency_factor(RankFamily::DoubleExponential), 0.6666666666666666);
}

TEST(RankRoutes, TwoSidedNormalPowerCountsBothTails) {
    // With no effect each tail holds alpha/2, so the power is alpha itself.
    EXPECT_NEAR(two_sided_normal_power(0, 0.05), 0.05, 1e-16);
    // The lower tail adds about 1e-7 at the 0.975 and 0.90 points.
    EXPECT_NEAR(two_sided_normal_power(1.959964 + 1.281552, 0.05), 0.9000001, 1e-7);
    const boost::math::normal phi;
    for (const double x : {0.3, 1.0, 2.5, -1.7}) {
        for (const double alpha : {0.01, 0.05, 0.2}) {
            const double z = boost::math::quantile(phi, 1 - alpha / 2);
            // By symmetry the upper tail beyond z is the cdf at x - z, and the lower tail is the
            // cdf at -x - z. For x = 3.241516 and z = 1.959964 these points are 1.281552 and about
            // -5.2015. A negative x only swaps the two terms.
            const double expected = boost::math::cdf(phi, x - z) + boost::math::cdf(phi, -x - z);
            EXPECT_NEAR(two_sided_normal_power(x, alpha), expected, 1e-15) << x << " " << alpha;
            // Fails if a tail is dropped: at x = -1.7 and alpha 0.05 the upper tail alone is about
            // 0.0001, far below alpha.
            EXPECT_GE(two_sided_normal_power(x, alpha), alpha);
        }
    }
}

}  // namespace
}  // namespace sorvelt::rank

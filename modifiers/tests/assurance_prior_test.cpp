// The assurance modifier's priors: each family's distribution function,
// quantile and mean against R's laws (reference/make_prior_reference.R,
// output committed beside it), the quadrature nodes whose weights sum to 1,
// the checks of a prior as it is read, with the field each refusal names,
// and the phrases naming a prior in English and French.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <set>

#include "core/i18n/lang.hpp"
#include "modifiers/assurance_prior_read.hpp"

namespace sorvelt::assurance {
namespace {

// In a row, not-a-number marks an absent bound or a mean that does not exist. It has to be tested
// with isnan, since it compares unequal even to itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One reference case. Entries of x and cdf pair up by index, while quantile holds the values at
// probabilities 0.05, 0.5 and 0.95. The struct has to be declared before the include below, which
// supplies the rows.
struct PriorRow {
    const char* family;
    double location, scale, shape, min, max;
    double x[3];
    double cdf[3];
    double quantile[3];
    double mean;
};
#include "modifiers/tests/reference/prior_reference.inc"

// Turns a reference row into a prior without going through read_prior, so the laws are tested
// apart from the input checks. The row's family must be one family_of knows, because its result is
// dereferenced directly. A missing bound stays an empty optional rather than becoming a
// not-a-number limit.
Prior prior_of(const PriorRow& row) {
    Parametric p;
    p.family = *family_of(row.family);
    if (!std::isnan(row.min)) p.min = row.min;
    if (!std::isnan(row.max)) p.max = row.max;
    p.location = row.location;
    p.scale = row.scale;
    p.shape = row.shape;
    return Prior{p};
}

// Labels a failure message. The bounds are included because rows of one family may differ only in
// their truncation.
std::string name(const PriorRow& row) {
    std::string s = row.family;
    if (!std::isnan(row.min)) s += " min " + std::to_string(row.min);
    if (!std::isnan(row.max)) s += " max " + std::to_string(row.max);
    return s;
}

// The starting value must be 0.0: accumulate takes its running type from it, and an integer 0
// would truncate every partial sum.
double weight_sum(const std::vector<Node>& nodes) {
    return std::accumulate(nodes.begin(), nodes.end(), 0.0,
                           [](double sum, const Node& n) { return sum + n.weight; });
}

TEST(AssurancePrior, TheTenFamiliesAgreeWithR) {
    // Distribution functions to 1e-14, quantiles to 1e-12 relative; means by
    // R's integrate to 1e-10 relative, those of truncated laws coming from
    // Gauss–Legendre panels in probability space graded toward both ends.
    std::set<std::string> families;
    for (const PriorRow& row : prior_rows) {
        const Prior prior = prior_of(row);
        families.insert(row.family);
        for (int i = 0; i < 3; ++i) {
            // An absolute tolerance suits a distribution function, whose values lie between 0 and
            // 1.
            EXPECT_NEAR(cdf_raw(*prior.parametric(), row.x[i]), row.cdf[i], 1e-14)
                << name(row) << " at " << row.x[i];
        }
        // Must stay in the order of the row's quantile column.
        const double p[3] = {0.05, 0.5, 0.95};
        for (int i = 0; i < 3; ++i) {
            // Relative above magnitude 1 and absolute below it: a quantile of 250 may be off by
            // 2.5e-10, one of 0.01 by 1e-12. The floor keeps a quantile at or near zero from
            // demanding an exact match.
            EXPECT_NEAR(prior.quantile(p[i]), row.quantile[i],
                        1e-12 * std::max(1.0, std::fabs(row.quantile[i])))
                << name(row) << " at " << p[i];
        }
        const std::optional<double> mean = prior.mean();
        // A law without a mean has to answer with an empty optional, not with infinity or
        // not-a-number.
        if (std::isnan(row.mean)) {
            EXPECT_FALSE(mean.has_value()) << name(row);
        } else {
            // A fatal assertion, since the next line dereferences the optional.
            ASSERT_TRUE(mean.has_value()) << name(row);
            EXPECT_NEAR(*mean, row.mean, 1e-10 * std::fabs(row.mean)) << name(row);
        }
    }
    // Guards coverage: a family known to the library but absent from the reference rows makes the
    // counts differ. The qualification is needed because the local set hides the function of the
    // same name.
    EXPECT_EQ(families.size(), assurance::families().size());
}

TEST(AssurancePrior, NodeWeightsSumToOneOverTheMassBetweenTheBounds) {
    for (const PriorRow& row : prior_rows) {
        const Prior prior = prior_of(row);
        // Can be dereferenced because these rows are all parametric; a table has no probability
        // range.
        const ProbabilityRange range = *prior.probability_range();
        // The element types are spelled out because the braced list needs every pair to have the
        // same type.
        for (const auto& [n, breaks] :
             {std::pair{std::size_t{16}, std::vector<double>{}},
              std::pair{std::size_t{12}, std::vector<double>{0.3, 0.7}},
              // Breaks outside (lo, hi) and at its ends split nothing.
              std::pair{std::size_t{8}, std::vector<double>{range.lo, range.hi, 2.0}}}) {
            const std::vector<Node> nodes = prior.panel_nodes(n, breaks);
            // Counts the breaks that really split the range, as truncation may leave some outside.
            // On the full range (0, 1), breaks 0.3 and 0.7 make three panels of 12 nodes, 36 in
            // all; on a range starting at 0.4 only 0.7 counts, giving 24.
            const std::size_t inside = std::ranges::count_if(
                breaks, [&](double b) { return b > range.lo && b < range.hi; });
            EXPECT_EQ(nodes.size(), n * (inside + 1)) << name(row);
            // Holds for truncated priors too: the weights are relative to the mass kept between
            // the bounds, not to the whole law.
            EXPECT_NEAR(weight_sum(nodes), 1, 1e-14) << name(row) << " " << n;
            for (const Node& node : nodes) {
                EXPECT_TRUE(std::isfinite(node.value)) << name(row);
                if (!std::isnan(row.min)) {
                    EXPECT_GE(node.value, row.min) << name(row);
                }
                if (!std::isnan(row.max)) {
                    EXPECT_LE(node.value, row.max) << name(row);
                }
            }
        }
    }
}

TEST(AssurancePrior, ANormalPriorAndItsTruncation) {
    // The fields are positional: family, minimum, maximum, location, scale, shape. A normal prior
    // has no use for the shape, left at 0.
    const Prior normal{Parametric{Family::normal, std::nullopt, std::nullopt, 0.5, 0.2, 0}};
    EXPECT_EQ(*normal.probability_range(), (ProbabilityRange{0, 1}));
    const std::vector<Node> nodes = normal.panel_nodes(16, {});
    ASSERT_EQ(nodes.size(), 16u);
    // The law is symmetric about 0.5, so node i and node 15 − i must lie equally far from it with
    // equal weights. Eight steps cover all sixteen nodes.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(nodes[i].value - 0.5, 0.5 - nodes[15 - i].value, 1e-15) << i;
        EXPECT_NEAR(nodes[i].weight, nodes[15 - i].weight, 1e-15) << i;
    }

    const Prior below{Parametric{Family::normal, 0.0, std::nullopt, 0.5, 0.2, 0}};
    const ProbabilityRange range = *below.probability_range();
    // The bound 0 lies (0 − 0.5) / 0.2 = −2.5 standard deviations from the mean, so the range
    // starts at the mass cut off there; with no upper bound it still ends at exactly 1.
    EXPECT_NEAR(range.lo, 0.0062096653257761323, 1e-17);  // Φ(−2.5)
    EXPECT_EQ(range.hi, 1);
    // Cutting the lower tail moves the mean above the location, so the mean of a truncated normal
    // cannot be read off its location.
    EXPECT_GT(*below.mean(), 0.5);
    EXPECT_EQ(below.describe(), "normal (mean 0.5, SD 0.2) truncated below 0");
}

TEST(AssurancePrior, QuantilesNeverReachAnInfiniteEnd) {
    const Prior normal{Parametric{Family::normal, std::nullopt, std::nullopt, 0, 1, 0}};
    // Exact equality is intended: probability 0 has to give the very double that 1e-15 gives,
    // which keeps the result finite although the law has no lower end.
    EXPECT_EQ(normal.quantile(0), normal.quantile(1e-15));
    EXPECT_EQ(normal.quantile(1), normal.quantile(0.999999999999999));
    EXPECT_TRUE(std::isfinite(normal.quantile(0)));
    const Prior gamma{Parametric{Family::gamma, std::nullopt, std::nullopt, 2, 3, 0}};
    // The gamma law's lower end is finite, yet the quantile at 0 still stops short of it and stays
    // positive.
    EXPECT_GT(gamma.quantile(0), 0);
    EXPECT_TRUE(std::isfinite(gamma.quantile(1)));
    const Prior uniform{Parametric{Family::uniform, 1.0, 3.0, 0, 0, 0}};
    // Near rather than equal, because the ends are not quite reached: on [1, 3] the quantile at
    // 1e-15 is about 1 + 2e-15.
    EXPECT_NEAR(uniform.quantile(0), 1, 1e-14);
    EXPECT_NEAR(uniform.quantile(1), 3, 1e-14);
    // A table answers not-a-number for a quantile, so quantile is only meaningful on a parametric
    // prior.
    EXPECT_TRUE(std::isnan(Prior{Table{{1}, {1}}}.quantile(0.5)));
}

TEST(AssurancePrior, ATableIsItsOwnNodes) {
    const Prior table{Table{{0.2, 0.4, 0.9}, {0.25, 0.5, 0.25}}};
    EXPECT_FALSE(table.probability_range().has_value());
    const std::vector<double> split{0.5};
    // Neither the 16 nodes asked for nor the break at 0.5 has an effect: the three entered points
    // come back with their probabilities as weights.
    EXPECT_EQ(table.panel_nodes(16, split),
              (std::vector<Node>{{0.2, 0.25}, {0.4, 0.5}, {0.9, 0.25}}));
    // 0.2 · 0.25 + 0.4 · 0.5 + 0.9 · 0.25 = 0.05 + 0.2 + 0.225.
    EXPECT_NEAR(*table.mean(), 0.475, 1e-16);
}

// --- reading ---------------------------------------------------------------

CanonicalSet slot(std::string_view family) {
    // Only the family is set, so each case adds just the fields it needs and whatever it leaves
    // out is truly absent.
    CanonicalSet v;
    v.choices["effect_prior"] = family;
    return v;
}

// One refusal case: fill receives an empty set, and error is compared whole, so the kind, the
// field and the wording all have to match.
struct Refusal {
    const char* what;
    std::function<void(CanonicalSet&)> fill;
    ComputeError error;
};

ComputeError refused(const char* param, const char* reason) {
    return ComputeError::invalid_parameter(param, reason);
}

TEST(AssurancePriorRead, EachCheckRefusesOnTheFieldAtFault) {
    // Builds a fill for cases that need nothing beyond the family. The inner lambda copies the
    // pointer, which stays valid because it points at a string literal.
    const auto family = [](const char* f) { return [f](CanonicalSet& v) { v = slot(f); }; };
    // Each case satisfies the checks that come before the one it targets; otherwise an earlier
    // refusal would answer in its place.
    const std::vector<Refusal> cases = {
        {"unknown family", family("cauchy"),
         refused("effect_prior", "`cauchy` is not a prior family")},
        {"table without values", family("custom"),
         ComputeError::missing_parameter("effect_prior_values")},
        {"table without probabilities",
         [](CanonicalSet& v) {
             v = slot("custom");
             v.vectors["effect_prior_values"] = {0.2, 0.4};
         },
         ComputeError::missing_parameter("effect_prior_probabilities")},
        {"one probability for two values",
         [](CanonicalSet& v) {
             v = slot("custom");
             v.vectors["effect_prior_values"] = {0.2, 0.4};
             v.vectors["effect_prior_probabilities"] = {0.5};
         },
         refused("effect_prior_probabilities",
                 "the values and their probabilities must have one entry per point")},
        {"empty table",
         [](CanonicalSet& v) {
             // The vectors are present but empty. Their lengths agree at zero, so this shows that
             // matching lengths alone are not enough.
             v = slot("custom");
             v.vectors["effect_prior_values"] = {};
             v.vectors["effect_prior_probabilities"] = {};
         },
         refused("effect_prior_probabilities",
                 "the values and their probabilities must have one entry per point")},
        {"negative probability",
         [](CanonicalSet& v) {
             v = slot("custom");
             v.vectors["effect_prior_values"] = {0.2, 0.4};
             // The pair sums to 1, so only the range check on single entries can refuse it.
             v.vectors["effect_prior_probabilities"] = {-0.1, 1.1};
         },
         refused("effect_prior_probabilities", "each probability must lie in [0, 1]")},
        {"probabilities summing to 1.1",
         [](CanonicalSet& v) {
             v = slot("custom");
             v.vectors["effect_prior_values"] = {0.2, 0.4};
             // The reverse of the case above: each entry lies in [0, 1] and only the sum is wrong.
             // The message quotes the total.
             v.vectors["effect_prior_probabilities"] = {0.5, 0.6};
         },
         refused("effect_prior_probabilities", "the probabilities sum to 1.1, not to 1")},
        {"normal without location", family("normal"),
         ComputeError::missing_parameter("effect_prior_location")},
        {"normal without scale",
         [](CanonicalSet& v) {
             v = slot("normal");
             v.nums["effect_prior_location"] = 0;
         },
         ComputeError::missing_parameter("effect_prior_scale")},
        {"normal of SD 0",
         [](CanonicalSet& v) {
             v = slot("normal");
             v.nums["effect_prior_location"] = 0;
             v.nums["effect_prior_scale"] = 0;
         },
         refused("effect_prior_scale", "the scale of the prior must be positive")},
        {"gamma of shape 0",
         [](CanonicalSet& v) {
             v = slot("gamma");
             // A gamma prior takes its shape from the location field, so the refusal lands there
             // and not on "effect_prior_shape", which this family does not read.
             v.nums["effect_prior_location"] = 0;
             v.nums["effect_prior_scale"] = 1;
         },
         refused("effect_prior_location", "the shape and scale of the prior must be positive")},
        {"beta of negative scale",
         [](CanonicalSet& v) {
             v = slot("beta");
             v.nums["effect_prior_location"] = 2;
             // One check covers both parameters and reports on the location field, even here where
             // the location is valid and the scale is the negative one.
             v.nums["effect_prior_scale"] = -1;
         },
         refused("effect_prior_location", "the shape and scale of the prior must be positive")},
        {"uniform without maximum",
         [](CanonicalSet& v) {
             v = slot("uniform");
             v.nums["effect_prior_min"] = 1;
         },
         ComputeError::missing_parameter("effect_prior_max")},
        {"uniform on [1, 1]",
         [](CanonicalSet& v) {
             v = slot("uniform");
             v.nums["effect_prior_min"] = 1;
             // Equal bounds are refused as well, since a uniform law needs a positive width.
             v.nums["effect_prior_max"] = 1;
         },
         refused("effect_prior_max", "the maximum must exceed the minimum")},
        {"normal truncated to [2, 1]",
         [](CanonicalSet& v) {
             v = slot("normal");
             v.nums["effect_prior_location"] = 0;
             v.nums["effect_prior_scale"] = 1;
             // Bounds are optional for a normal prior, but when both are given they must be in
             // order. The wording differs from the uniform case because here they truncate a law
             // rather than define it.
             v.nums["effect_prior_min"] = 2;
             v.nums["effect_prior_max"] = 1;
         },
         refused("effect_prior_max", "the truncation's maximum must exceed its minimum")},
        {"gamma truncated below -1",
         [](CanonicalSet& v) {
             v = slot("gamma");
             v.nums["effect_prior_location"] = 2;
             v.nums["effect_prior_scale"] = 1;
             // A bound of 0 is accepted for this family, as the gamma prior in the next test
             // shows; only a negative one is refused.
             v.nums["effect_prior_min"] = -1;
         },
         refused("effect_prior_min", "this family lives on positive values")},
        {"t without degrees of freedom",
         [](CanonicalSet& v) {
             v = slot("t");
             v.nums["effect_prior_location"] = 0;
             v.nums["effect_prior_scale"] = 1;
         },
         ComputeError::missing_parameter("effect_prior_shape")},
        {"t of 0 degrees of freedom",
         [](CanonicalSet& v) {
             v = slot("t");
             v.nums["effect_prior_location"] = 0;
             v.nums["effect_prior_scale"] = 1;
             v.nums["effect_prior_shape"] = 0;
         },
         refused("effect_prior_shape", "the degrees of freedom must be positive")},
        {"triangle of mode 2.5 on [0, 2]",
         [](CanonicalSet& v) {
             v = slot("triangle");
             v.nums["effect_prior_min"] = 0;
             v.nums["effect_prior_max"] = 2;
             // The triangle keeps its mode in the shape field, and 2.5 lies beyond the maximum of
             // 2.
             v.nums["effect_prior_shape"] = 2.5;
         },
         refused("effect_prior_shape", "the mode must lie between the minimum and the maximum")},
        {"lognormal truncated to [5, 6], far in its tail",
         [](CanonicalSet& v) {
             v = slot("lognormal");
             v.nums["effect_prior_location"] = 0;
             v.nums["effect_prior_scale"] = 0.1;
             // On the log scale 5 is ln 5 / 0.1, about 16 standard deviations above the centre.
             // The tail beyond it is around 1e-58, far below what a double can tell apart from 1.
             v.nums["effect_prior_min"] = 5;
             v.nums["effect_prior_max"] = 6;
         },
         refused("effect_prior_min", "the prior has no probability mass between its bounds")},
        {"normal so far out its nodes overflow",
         [](CanonicalSet& v) {
             v = slot("normal");
             // One standard deviation above the location is already 2e308, past the largest double
             // of about 1.8e308. The refusal names the minimum although no bound was entered.
             v.nums["effect_prior_location"] = 1e308;
             v.nums["effect_prior_scale"] = 1e308;
         },
         refused("effect_prior_min", "the prior cannot be evaluated between its bounds")},
    };
    for (const Refusal& c : cases) {
        // A fresh set for each case, so no field leaks from one into the next.
        CanonicalSet values;
        c.fill(values);
        const auto read = read_prior(values, "effect_prior");
        // Fatal, because error() may only be asked of a result that holds one.
        ASSERT_FALSE(read.has_value()) << c.what;
        EXPECT_EQ(read.error(), c.error) << c.what;
    }
}

TEST(AssurancePriorRead, AcceptedPriorsAreReadAsEntered) {
    // No family, or "none", is no prior whatever the other fields hold.
    CanonicalSet none;
    none.nums["effect_prior_location"] = 3;
    EXPECT_EQ(*read_prior(none, "effect_prior"), std::nullopt);
    none.choices["effect_prior"] = "none";
    EXPECT_EQ(*read_prior(none, "effect_prior"), std::nullopt);

    // A sum within 1e-6 of 1 is used as entered.
    CanonicalSet table = slot("custom");
    table.vectors["effect_prior_values"] = {0.2, 0.4};
    // The sum is 1.0000005, off by 5e-7. The comparison below expects the entered figures back, so
    // they are not rescaled to sum to 1.
    table.vectors["effect_prior_probabilities"] = {0.5, 0.5000005};
    EXPECT_EQ(*read_prior(table, "effect_prior"), (Prior{Table{{0.2, 0.4}, {0.5, 0.5000005}}}));

    CanonicalSet gamma = slot("gamma");
    gamma.nums["effect_prior_location"] = 2;
    gamma.nums["effect_prior_scale"] = 1;
    gamma.nums["effect_prior_min"] = 0;
    gamma.nums["effect_prior_shape"] = 7;  // not read by a gamma prior
    // The expected shape is 0 although 7 was entered, which is how the comparison proves the field
    // was ignored. The lower bound of 0 is kept as a bound, not dropped.
    EXPECT_EQ(*read_prior(gamma, "effect_prior"),
              (Prior{Parametric{Family::gamma, 0.0, std::nullopt, 2, 1, 0}}));

    // The mode may sit at an end; the location and scale of a triangle are
    // not read.
    CanonicalSet triangle = slot("triangle");
    triangle.nums["effect_prior_min"] = 0;
    triangle.nums["effect_prior_max"] = 2;
    triangle.nums["effect_prior_shape"] = 2;
    triangle.nums["effect_prior_location"] = -4;
    // The location comes back as 0 instead of the −4 entered, and the mode equals the maximum.
    EXPECT_EQ(*read_prior(triangle, "effect_prior"),
              (Prior{Parametric{Family::triangle, 0.0, 2.0, 0, 0, 2}}));

    CanonicalSet t = slot("t");
    t.nums["effect_prior_location"] = 1;
    t.nums["effect_prior_scale"] = 2;
    // Student's t has a mean only above 1 degree of freedom; at 3 the mean is the location, 1.
    t.nums["effect_prior_shape"] = 1;
    EXPECT_FALSE(read_prior(t, "effect_prior")->value().mean().has_value());
    t.nums["effect_prior_shape"] = 3;
    EXPECT_EQ(read_prior(t, "effect_prior")->value().mean(), 1.0);

    CanonicalSet inverse = slot("inverse_gamma");
    // The location field holds the shape here, and the mean, scale / (shape − 1), exists only for
    // a shape above 1. Shape 1 therefore has none, and shape 3 with scale 4 gives 4 / 2 = 2.
    inverse.nums["effect_prior_location"] = 1;
    inverse.nums["effect_prior_scale"] = 4;
    EXPECT_FALSE(read_prior(inverse, "effect_prior")->value().mean().has_value());
    inverse.nums["effect_prior_location"] = 3;
    EXPECT_EQ(read_prior(inverse, "effect_prior")->value().mean(), 2.0);
}

TEST(AssurancePriorForm, ASlotIsNineParametersNamedAfterItsPrefix) {
    const std::vector<ParamSpec> params = slot_params("nuisance_b_prior", "the third parameter");
    std::vector<std::string> ids;
    for (const ParamSpec& p : params)
        ids.push_back(p.id);
    // The order is part of the check, because the assertions below pick parameters by index: 3 is
    // the minimum and 8 the probabilities.
    EXPECT_EQ(ids, (std::vector<std::string>{"nuisance_b_prior", "nuisance_b_prior_location",
                                             "nuisance_b_prior_scale", "nuisance_b_prior_min",
                                             "nuisance_b_prior_max", "nuisance_b_prior_shape",
                                             "nuisance_b_prior_points", "nuisance_b_prior_values",
                                             "nuisance_b_prior_probabilities"}));
    EXPECT_EQ(params[0].label, "Prior on the third parameter");
    // The ten families, plus "none" and "custom" for a table.
    EXPECT_EQ(params[0].param_type.if_choice()->options.size(), 12u);
    EXPECT_EQ(params[0].default_value, ParamValue::choice("none"));
    EXPECT_TRUE(params[0].required);
    EXPECT_EQ(params[3].label, "Prior minimum on the third parameter");
    // Starts at 1 because the family choice alone is required. Which other fields are needed
    // depends on the family, so read_prior reports the missing ones instead of the form.
    for (std::size_t i = 1; i < params.size(); ++i) {
        EXPECT_FALSE(params[i].required) << params[i].id;
        // Location and scale stay among the basic fields; everything from the minimum onward is
        // advanced.
        EXPECT_EQ(params[i].advanced, i >= 3) << params[i].id;
        EXPECT_TRUE(params[i].unit_choices.empty()) << params[i].id;
    }
    EXPECT_EQ(params[8].param_type.if_vector()->length_param, "nuisance_b_prior_points");
    // The index counts from zero while the label counts from one.
    EXPECT_EQ(params[8].param_type.element_label_at(1), "Probability 2");

    const std::vector<ParamSpec> effect = slot_params("effect_prior", "the effect as entered");
    // The label lists several meanings because the one field holds a mean, a log-mean or a shape
    // depending on the family.
    EXPECT_EQ(effect[1].label, "Prior location on the effect as entered (mean; log-mean; shape)");
    EXPECT_EQ(effect[1].scale, ScaleRef::fixed(Dimension::dimensionless));
}

// --- phrases ---------------------------------------------------------------

TEST(AssurancePriorPhrase, EachFamilyIsNamedWithItsParameters) {
    const std::optional<double> none;
    // The French checks below pick cases 6 and 10 by position, so a case inserted ahead of them
    // shifts what they test.
    const std::vector<std::pair<Prior, std::string>> cases = {
        {Prior{Parametric{Family::normal, none, none, 10.2, 8, 0}}, "normal (mean 10.2, SD 8)"},
        {Prior{Parametric{Family::t, none, none, 0, 1.5, 4}},
         "Student's t (location 0, scale 1.5, 4 degrees of freedom)"},
        {Prior{Parametric{Family::logistic, none, 3.0, 1, 0.5, 0}},
         "logistic (location 1, scale 0.5) truncated above 3"},
        {Prior{Parametric{Family::uniform, 3.42, 16.34, 0, 0, 0}}, "uniform on [3.42, 16.34]"},
        {Prior{Parametric{Family::triangle, 0.0, 2.0, 0, 0, 0.5}},
         "triangular on [0, 2] with mode 0.5"},
        {Prior{Parametric{Family::beta, -1.0, 3.0, 2, 5, 0}}, "beta (shapes 2, 5) on [\u22121, 3]"},
        {Prior{Parametric{Family::gamma, 2.0, 15.0, 7.02, 1 / 0.71, 0}},
         "gamma (shape 7.02, scale 1.408451) truncated to [2, 15]"},
        {Prior{Parametric{Family::inverse_gamma, none, none, 3, 4, 0}},
         "inverse-gamma (shape 3, scale 4)"},
        {Prior{Parametric{Family::lognormal, 0.8, none, 0, 0.5, 0}},
         "lognormal (log-mean 0, log-SD 0.5) truncated below 0.8"},
        {Prior{Parametric{Family::weibull, none, none, 1.5, 2, 0}}, "Weibull (shape 1.5, scale 2)"},
        {Prior{Table{{5, 7, 9}, {0.3, 0.4, 0.3}}},
         "a table of 3 values (5 with probability 0.3, 7 with probability 0.4, 9 with "
         "probability 0.3)"},
    };
    for (const auto& [prior, phrase] : cases)
        EXPECT_EQ(prior.describe(), phrase);

    // Held in a named variable so that French stays in force for both checks; the English loop has
    // to run before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // French writes a decimal comma, so the bounds are separated by a semicolon, preceded by a
    // narrow no-break space. The scale 1 / 0.71 is rounded to the same digits as in English.
    EXPECT_EQ(cases[6].first.describe(),
              "loi gamma (forme 7,02, échelle 1,408451) tronquée à [2\u202F; 15]");
    EXPECT_EQ(cases[10].first.describe(),
              "une table de 3 valeurs (5 avec la probabilité 0,3, 7 avec la probabilité 0,4, 9 "
              "avec la probabilité 0,3)");
}

}  // namespace
}  // namespace sorvelt::assurance

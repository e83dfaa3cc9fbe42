// Co-primary binary endpoints through their contract: joint powers against
// mvtnorm in R under the implied correlation matrix, the properties of the
// correlation and the sidedness, the refusals in their order, the derived
// rows, the sentence in English and French, and the published examples
// through the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/co_primary/co_primary.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// One constant instance serves every test here; the methods called on it are const and take their
// inputs as arguments.
const CoPrimaryBinaryEndpoints method;

// One reference row. The arrays have room for four endpoints and k says how many leading entries
// count. k and yates are stored as doubles like the other fields, so both are converted or
// compared with 0 at use.
struct PowerCase {
    double k, pt[4], pc[4], rho, n, r, alpha_s, yates, power;
};
// The macro is defined just around the include to select the rows wanted from the reference file,
// and undefined again so that it does not leak into the code below.
constexpr PowerCase powers[] = {
#define CO_PRIMARY_POWERS
#include "methods/proportions/co_primary/tests/reference/co_primary_binary_reference.inc"
#undef CO_PRIMARY_POWERS
};

// Builds a one-sided trial at 0.025. A ratio of 1 is left out, so the method's own default is
// exercised, and an empty n leaves the size open for solve to find.
Inputs trial(std::vector<double> pt, std::vector<double> pc, double rho, std::optional<double> n,
             double r = 1) {
    Inputs in;
    // The endpoint count is read from pt here, before pt is moved into the vectors below; the
    // order of these two assignments matters.
    in.nums = {{"endpoint_correlation", rho},
               {"endpoints", static_cast<double>(pt.size())},
               {"alpha", 0.025}};
    if (r != 1) in.nums["allocation_ratio"] = r;
    in.vectors = {{"p_treatment", std::move(pt)}, {"p_control", std::move(pc)}};
    in.choices = {{"tails", "one_sided"}};
    if (n) in.sizes = {{"participants_per_group", *n}};
    return in;
}

// A refusal becomes an exception carrying its text, so a case that should compute fails its test
// with the reason shown. The level of the test is the one passed in the context; the "alpha" entry
// among the inputs stays at 0.025.
double power_at(const Inputs& in, double alpha = 0.025) {
    const auto power = method.power(in.context({Frame::equality(), alpha}));
    if (!power) throw std::runtime_error(power.error().text());
    return *power;
}

TEST(CoPrimaryBinaryEndpoints, JointPowersAgreeWithMvtnorm) {
    // Guards against an include that yields few rows, when the loop would pass having checked
    // little.
    ASSERT_GE(std::size(powers), 10u);
    for (const PowerCase& c : powers) {
        const std::size_t k = static_cast<std::size_t>(c.k);
        // Takes only the first k entries of each array; the remaining places are filler.
        Inputs in = trial(std::vector<double>(c.pt, c.pt + k), std::vector<double>(c.pc, c.pc + k),
                          c.rho, c.n, c.r);
        if (c.yates != 0) in.choices["continuity_correction"] = "yates";
        EXPECT_NEAR(power_at(in, c.alpha_s), c.power, 1e-6) << k << " " << c.rho << " " << c.n;
    }
}

// Checks the joint power against cases whose answer can be had another way: independence,
// published sizes, the match between one- and two-sided levels, and the loading formula.
TEST(CoPrimaryBinaryEndpoints, CorrelationAndSidedness) {
    // Uncorrelated: the product of the marginal one-directional powers.
    const std::vector<double> pt = {0.9, 0.7, 0.8};
    const std::vector<double> pc = {0.7, 0.5, 0.55};
    // At ρ = 0 the statistics are independent, so the orthant probability factorises into Φ(mean)
    // for each endpoint. That allows a tolerance near rounding error.
    const auto ends = co_primary::endpoints(pt, pc, false, 90, 1, 0.025);
    double product = 1;
    for (const auto& e : ends)
        product *= dist::norm_cdf(e.mean);
    EXPECT_NEAR(power_at(trial(pt, pc, 0, 90)), product, 1e-14);

    // Correlation lowers the size (Sozu's row 0.7 against 0.5).
    struct Case {
        double rho;
        std::int64_t n;
    };
    for (const Case c : {Case{0, 122}, Case{0.3, 119}, Case{0.8, 109}}) {
        // No size is given, so solve searches for the smallest n that reaches 0.8. The expected
        // 122, 119 and 109 fall as the correlation rises, since endpoints that succeed together
        // cost less joint power.
        const Inputs in = trial({0.7, 0.7}, {0.5, 0.5}, c.rho, std::nullopt);
        EXPECT_EQ(in.solve(method, 0.8, {Frame::equality(), 0.025}).value(), c.n) << c.rho;
    }

    // Two-sided at 0.05 sizes as one-sided at 0.025.
    Inputs two = trial({0.868, 0.7}, {0.7, 0.5}, 0.5, std::nullopt);
    // Only the side favouring treatment counts, so a two-sided 0.05 leaves 0.025 for it and both
    // calls must return the same n.
    two.choices["tails"] = "two_sided";
    const Inputs one = trial({0.868, 0.7}, {0.7, 0.5}, 0.5, std::nullopt);
    EXPECT_EQ(two.solve(method, 0.8, {Frame::equality(), 0.05}).value(),
              one.solve(method, 0.8, {Frame::equality(), 0.025}).value());

    // Unequal rate pairs correlate less than the responses: a smaller joint
    // power than an equicorrelated pair at ρ would give.
    const auto pair =
        co_primary::endpoints(std::vector{0.95, 0.7}, std::vector{0.7, 0.5}, false, 80, 1, 0.025);
    // The loadings are about 0.43 and 0.68, so the statistics correlate by about 0.956ρ instead of
    // ρ. With equal loadings the factor would be exactly 1.
    EXPECT_GT(std::fabs(pair[0].loading - pair[1].loading), 0.05);
    // With equal arms the sample size cancels, and the loading is the root of the treatment
    // variance over the sum of both: 0.0475 / 0.2575 here.
    EXPECT_NEAR(pair[0].loading, std::sqrt(0.95 * 0.05 / (0.95 * 0.05 + 0.7 * 0.3)), 1e-15);
}

// Each step mends the input just refused and leaves or adds a later one, so the test fixes which
// refusal wins. The order is: missing lists, unequal lengths, correlation, size, allocation ratio,
// treatment rates, control rates, tails, continuity correction. The steps build on one another and
// cannot be rearranged freely.
TEST(CoPrimaryBinaryEndpoints, RefusalsInTheirOrder) {
    Inputs in;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_treatment");
    in.vectors["p_treatment"] = {0.7, 0.7};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_control");
    in.vectors["p_control"] = {0.5};
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "2 treatment rates but 1 control rate; there must be one of each per endpoint");
    // The rate of 1.5 is out of range, yet the absent correlation is reported first, because the
    // rates' values are checked later.
    in.vectors["p_control"] = {0.5, 1.5};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "endpoint_correlation");

    struct Case {
        double rho;
        bool accepted;
    };
    in.sizes["participants_per_group"] = 100;
    in.vectors["p_control"] = {0.5, 0.5};
    // Both ends of [0, 0.9] are accepted. NaN is in the list because each comparison with it is
    // false, so a check written as "below 0 or above 0.9" would let it through.
    for (const Case c : {Case{0.9, true}, Case{0.9000001, false}, Case{-0.1, false},
                         Case{std::nan(""), false}, Case{0, true}}) {
        in.nums["endpoint_correlation"] = c.rho;
        const auto power = method.power(in.context());
        EXPECT_EQ(power.has_value(), c.accepted) << c.rho;
        // error() may be read only when no value is held, so accepted cases skip this check.
        if (!c.accepted) {
            EXPECT_EQ(param_of(power.error()), "endpoint_correlation") << c.rho;
        }
    }
    // The message must quote the value with all its digits; rounded, it would say that 0.9 was
    // refused by a range that includes it.
    in.nums["endpoint_correlation"] = 0.9000001;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "this method takes a correlation in [0, 0.9]; got 0.9000001. The ceiling is the "
              "quadrature's, not the design's — above it the orthant probability stops being "
              "accurate to the fourth decimal");
    in.nums["endpoint_correlation"] = 0.3;
    in.sizes["participants_per_group"] = 0.5;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "at least one participant per group is required");
    // One participant per group is the smallest size accepted. This also shows that the tails and
    // the correction may be left out.
    in.sizes["participants_per_group"] = 1;
    EXPECT_TRUE(method.power(in.context()));
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    // Both lists hold a bad rate, 1 and 0, so the treatment list must be named first. The limits
    // themselves are refused as rates.
    in.vectors["p_treatment"] = {0.7, 1};
    in.vectors["p_control"] = {0, 0.5};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_treatment");
    in.vectors["p_treatment"] = {0.7, 0.7};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_control");
    in.vectors["p_control"] = {0.5, 0.5};
    in.choices["tails"] = "both";
    EXPECT_EQ(param_of(method.power(in.context()).error()), "tails");
    // Replaces the whole set of choices, which drops the bad "tails" entry so that the check of
    // the correction is reached.
    in.choices = {{"continuity_correction", "exact"}};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "continuity_correction");
}

// Returns null when no row has the id. The pointer refers into the caller's vector, so that vector
// must be kept in a variable while the pointer is used.
const DerivedExtra* row_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? nullptr : &*it;
}

TEST(CoPrimaryBinaryEndpoints, DerivedRowsAndTheSentence) {
    const Inputs in = trial({0.3, 0.25}, {0.1, 0.08}, 0.5, 75, 2);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    // The second endpoint is the weaker: 0.17 over the root of 0.1875 + 0.0736 is about 0.333,
    // against 0.2 over the root of 0.21 + 0.09, about 0.365. The two variances are added without
    // weighting by the 2:1 allocation.
    EXPECT_NEAR(row_of(rows, "weakest_endpoint")->value,
                0.17 / std::sqrt(0.25 * 0.75 + 0.08 * 0.92), 1e-15);
    EXPECT_EQ(row_of(rows, "participants_treatment")->value, 150);
    EXPECT_EQ(row_of(rows, "participants_total")->value, 225);
    const Inputs equal = trial({0.7, 0.7}, {0.5, 0.5}, 0, 122);
    // With equal groups the treatment arm's row is left out, as it would repeat the control
    // group's size; the weakest effect and the total remain.
    const auto fewer = method.derived_extras(equal.values(), equal.sizes);
    EXPECT_EQ(fewer.size(), 2u);
    EXPECT_EQ(row_of(fewer, "participants_treatment"), nullptr);

    CanonicalSet values;
    values.nums = {{"endpoints", 2}, {"alpha", 0.025}, {"endpoint_correlation", 0}};
    const IdMap<std::string> none;
    const IdMap<std::string> chosen = {{"tails", "one_sided"}, {"continuity_correction", "yates"}};
    // The first sentence covers equal groups, a recruited size, a correction and zero correlation.
    // The second, with no choices made, covers unequal groups and a positive correlation.
    const Reported reported{Selection{none, chosen}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, solved("participants_per_group", 132, 147), reported, 0.8021),
        "A two-arm design requires 132 participants per group (264 in all; 147 per group "
        "and 294 in all recruited after dropout inflation) for an 80.2% chance that all 2 "
        "co-primary binary endpoints reach significance, each tested at a one-sided "
        "significance level of 0.025, each with Yates's continuity correction, assuming "
        "the endpoints are uncorrelated, which is the conservative assumption. Because "
        "every endpoint must succeed, the test is an intersection-union test and the "
        "significance level is not divided between them.");
    values.nums["allocation_ratio"] = 2;
    values.nums["endpoint_correlation"] = 0.5;
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    const std::string unequal =
        method.justification(values, solved("participants_per_group", 75), plain, 0.9);
    EXPECT_NE(unequal.find("requires 75 participants in the control group and 150 in the "
                           "treatment group (225 in all) for"),
              std::string::npos)
        << unequal;
    EXPECT_NE(unequal.find(", assuming a correlation of 0.5 between the endpoint responses."),
              std::string::npos)
        << unequal;

    // From here on the texts come out in French, so the English expectations have to stand above
    // this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized(method);
    (void)method.derived_extras(in.values(), in.sizes);
    (void)method.justification(values, solved("participants_per_group", 75, 80), reported, 0.9);
    // Four faults at once: lists of unequal length, a correlation above 0.9, half a participant
    // and a ratio of 0. Each pass renders one refusal in French and then mends its cause, so the
    // next pass reaches the next message; the last pass meets the ratio, which is never mended.
    Inputs refused = trial({0.7}, {0.5, 0.5}, 0.95, 0.5, 0);
    for (int i = 0; i < 4; ++i) {
        (void)method.power(refused.context());
        if (i == 0) refused.vectors["p_control"] = {0.5};
        if (i == 1) refused.nums["endpoint_correlation"] = 0.5;
        if (i == 2) refused.sizes["participants_per_group"] = 10;
    }
    // Has to follow the calls above, since they are what renders the French rows, sentences and
    // refusals.
    french_texts::expect_no_missing_keys(method);
    EXPECT_TRUE(method.justification(values, solved("participants_per_group", 75), plain, 0.9)
                    .starts_with("Un plan à deux bras requiert 75 participants dans le groupe "
                                 "contrôle et 150 dans le groupe traité (225 en tout)"));
}

TEST(CoPrimaryBinaryEndpoints, PublishedExamplesWithoutAModifierThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-co-primary-endpoints");
    ASSERT_TRUE(reports);
    // Stops the test if the count is off, before the fixed positions below are read.
    ASSERT_EQ(reports->size(), 56u);
    // The unequal-allocation rows need the allocation modifier, which this
    // catalogue lacks.
    catalogue_checks::expect_passed(*reports, catalogue_checks::Examples::unmodified);
    // Positions follow the order of the tables: Sozu's 40 fixtures are 0 to 39 and Vodir's 16 are
    // 40 to 55. Position 47 is Vodir's eighth row, the first at 2:1, and 55 the last, whose
    // printed total of 234 gives 117 per group.
    EXPECT_EQ(reports->at(0).fixture_id, "sozu-III-k2-p0.700-rho0.0-an");
    EXPECT_EQ(reports->at(27).fixture_id, "sozu-III-k2-p0.950-c0.700-0.900-rho0.5-anc");
    EXPECT_EQ(reports->at(27).actual, 474);
    EXPECT_EQ(reports->at(47).fixture_id, "vodir-2017-k2-p0.3-0.3-c0.1-0.1-rho0.3-r2");
    EXPECT_EQ(reports->at(47).modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(reports->at(55).actual, 117);
}

}  // namespace
}  // namespace sorvelt::proportions

// The rank-based reference interval through its contract: its identity and
// schema, power refused, the refusals in their order, the margin of Machin's
// worked example, the rank warnings at small sizes, the derived rows, the
// sentences in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refused_on;

// One object serves all the tests: the class has no data members and its methods are const, so no
// test can affect another.
const ReferenceIntervalNonparametric method;

// Only alpha matters to this method; the frame and the direction are there to complete the
// Analysis.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Alpha is left out on purpose. It reaches half_width and warnings through the Analysis, while
// derived_extras looks for it among the nums, so a test of the derived rows has to add it.
Inputs at(double coverage, double n) {
    Inputs in;
    in.nums = {{"reference_coverage", coverage}};
    in.sizes = {{"participants", n}};
    return in;
}

TEST(ReferenceIntervalNonparametricMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "reference-interval-nonparametric");
    EXPECT_EQ(method.metadata().module, "M16");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    // Copied into vectors because std::span has no equality operator.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    EXPECT_EQ(method.effect_param(), "reference_coverage");
    const ParameterSchema s = method.schema();
    ASSERT_EQ(s.params.size(), 2u);
    EXPECT_EQ(s.params[0].id, "reference_coverage");
    EXPECT_EQ(s.params[1].id, "half_width_target");
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    // An assertion rather than an expectation, since the lines below index into the list and must
    // not run on a shorter one.
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[0].available);
    EXPECT_EQ(s.targets[1].reason,
              "This design estimates a rank-based reference interval and runs no hypothesis "
              "test, so there is no power to solve for; the Precision target sizes the interval.");
}

TEST(ReferenceIntervalNonparametricMethod, PowerIsRefused) {
    // The inputs are valid, so the refusal can only come from the target itself.
    const auto power = method.power(at(0.95, 258).context(at_level(0.1)));
    ASSERT_FALSE(power.has_value());
    EXPECT_EQ(power.error().kind_name(), "unsupported_target");
}

// Each case starts from a valid design and spoils one or two inputs. The cases that spoil both
// coverage and size show which one is reported first, which is what pins the order inside
// read_design.
TEST(ReferenceIntervalNonparametricMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string coverage =
        "reference_coverage: the reference interval's coverage is a "
        "probability strictly between zero and one";
    const std::vector<Case> cases = {
        {"no coverage, no size",
         [](Inputs& in) {
             in.nums.clear();
             in.sizes.clear();
         },
         "missing reference_coverage"},
        {"coverage 1 before a size of 1",
         [](Inputs& in) {
             in.nums["reference_coverage"] = 1;
             in.sizes["participants"] = 1;
         },
         coverage},
        {"coverage 0", [](Inputs& in) { in.nums["reference_coverage"] = 0; }, coverage},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing participants"},
        {"1.5 observations", [](Inputs& in) { in.sizes["participants"] = 1.5; },
         "participants: a reference interval needs at least two observations"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one change does not carry over into the next.
        Inputs in = at(0.95, 258);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.1)))), c.refusal) << c.what;
        // The warnings drop a refusal rather than report it.
        EXPECT_TRUE(method.warnings(in.context(at_level(0.1))).empty()) << c.what;
    }
}

TEST(ReferenceIntervalNonparametricMethod, MachinsWorkedExample) {
    // c 0.95 and α 0.1: ρ(258) ≈ 0.09996 and ρ(257) ≈ 0.10015.
    const auto rho = [](double n) {
        // Dereferences without a check, which holds because coverage 0.95 and sizes of at least 2
        // are accepted.
        return *method.half_width(at(0.95, n).context(at_level(0.1)));
    };
    EXPECT_NEAR(rho(258), 0.09996, 5e-6);
    EXPECT_NEAR(rho(257), 0.10015, 5e-6);
    // Together these two lines show that 258 is the smallest whole size that meets a margin of
    // 0.1, as the margin falls steadily with n.
    EXPECT_LT(rho(258), 0.1);
    EXPECT_GT(rho(257), 0.1);
    // The expected value is rebuilt here from the formula instead of calling margin_of, so a slip
    // in the kernel cannot hide in both. The 0.95 quantile equals the upper 0.05 quantile that the
    // kernel takes for alpha 0.1.
    const double z_a = dist::norm_quantile(0.95);
    const double density = std::exp(-z_a * z_a / 2) / std::sqrt(2 * std::numbers::pi);
    const double eta = std::sqrt(0.05 * 0.95) / density;
    EXPECT_NEAR(eta, 2.1131, 1e-4);
    EXPECT_NEAR(rho(100), z_a / dist::norm_quantile(0.975) * std::sqrt(std::sqrt(3.0) * eta / 100),
                1e-15);
}

TEST(ReferenceIntervalNonparametricMethod, RankWarningsAtSmallSizes) {
    const auto warnings_at = [](double n) {
        return method.warnings(at(0.95, n).context(at_level(0.1)));
    };
    // 20 · 0.025 = 0.5 puts the lower limit below the first rank, and 2 / 0.05 = 40 is the size
    // the message asks for. The confidence rank is below 1 here as well, so a count of one also
    // shows that the second warning is held back.
    const std::vector<Warning> twenty = warnings_at(20);
    ASSERT_EQ(twenty.size(), 1u);
    EXPECT_EQ(twenty[0].code, "reference_limit_rank");
    EXPECT_EQ(twenty[0].message,
              "at 20 observations the lower reference limit is the 0.5-th ranked value, below "
              "the first: a 95% interval needs at least 40 observations before its limits are "
              "observations at all");
    // At 40 the limit is the first observation, but its confidence limit is not.
    const std::vector<Warning> forty = warnings_at(40);
    ASSERT_EQ(forty.size(), 1u);
    EXPECT_EQ(forty[0].code, "confidence_limit_rank");
    EXPECT_EQ(forty[0].param_id, std::optional<std::string>("participants"));
    // 40 · 0.025 = 1, less 1.645 · √0.975, gives about -0.62. The number is formatted by the
    // engine's own function so that the comparison follows its rounding.
    const double r_l = 1 - dist::norm_quantile(0.95) * std::sqrt(40 * 0.025 * 0.975);
    EXPECT_NE(forty[0].message.find("falls at rank " + engine::format_num(r_l) + ","),
              std::string::npos)
        << forty[0].message;
    // At 258 the two ranks are 6.45 and about 2.33, so neither check fires.
    EXPECT_TRUE(warnings_at(258).empty());
    // A warning is never a refusal.
    EXPECT_TRUE(method.half_width(at(0.95, 20).context(at_level(0.1))).has_value());
}

TEST(ReferenceIntervalNonparametricMethod, DerivedRows) {
    Inputs in = at(0.95, 258);
    // Set explicitly so that the later erase can show the fallback of 0.1 giving the very same
    // number.
    in.nums["alpha"] = 0.1;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::string> ids{"margin_of_error_percent", "confidence_interval_width",
                                       "reference_interval_width", "eta", "lower_confidence_rank"};
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(rows[i].id, ids[i]);
    EXPECT_NEAR(rows[0].value, 9.996, 5e-4);
    EXPECT_NEAR(rows[1].value, 0.433, 5e-4);
    // W_RI = 2z·√(η/√3), whatever the size: PASS's 4.33.
    EXPECT_NEAR(rows[2].value, 4.33, 5e-3);
    // Checked against the closed form because the kernel only gets this width by division. The
    // tolerance allows for the rounding of that route.
    EXPECT_NEAR(rows[2].value,
                2 * dist::norm_quantile(0.975) * std::sqrt(rows[3].value / std::sqrt(3.0)), 1e-12);
    EXPECT_NEAR(rows[3].value, 2.1131, 1e-4);
    EXPECT_NEAR(rows[4].value,
                258 * 0.025 - dist::norm_quantile(0.95) * std::sqrt(258 * 0.025 * 0.975), 1e-12);
    // Without alpha the rows take 0.1; 2.0000000005 counts as 2.
    in.nums.erase("alpha");
    // Exact equality is right here: the fallback is the same double as the alpha removed above, so
    // the arithmetic is identical.
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes)[0].value, rows[0].value);
    // Subtracting 1e-9 before rounding up brings this size back to 2. Without that step it would
    // count as 3 and the margin would differ from the one at exactly 2.
    const auto two = method.derived_extras(in.values(), {{"participants", 2.0000000005}});
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[0].value, method.derived_extras(in.values(), {{"participants", 2}})[0].value);
    // From here on each input is one that derived_extras cannot use: coverage 1, no size, a size
    // of 1, no coverage. It has no way to report an error, so it answers with an empty list.
    EXPECT_TRUE(method.derived_extras(at(1, 258).values(), in.sizes).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 1}}).empty());
    EXPECT_TRUE(method.derived_extras(Inputs{}.values(), in.sizes).empty());
}

TEST(ReferenceIntervalNonparametricMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"reference_coverage", 0.95}, {"half_width_target", 0.1}, {"alpha", 0.1}};
    // The selection is empty and the achieved value passed below is 0; neither shows in the
    // sentence, which ignores both.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("participants", 258), plain, 0),
              "A reference study requires 258 reference individuals for the 95% reference "
              "interval, its limits taken from the ranked observations, to have 90% confidence "
              "intervals for those limits no wider than 10% of the interval itself (Machin, "
              "Campbell, Tan and Tan, 2018, equation 21.14; PASS chapter 813).");
    const auto french = i18n::scope(i18n::Lang::Fr);
    // A recruited number above the analysed one brings in the dropout clause that the English case
    // leaves out, and five-digit sizes show the French digit grouping.
    EXPECT_EQ(method.justification(values, solved("participants", 10512, 11000), plain, 0),
              "Une étude de référence demande 10\u202F512 individus de référence (11\u202F000 à "
              "recruter après majoration pour les sorties d’étude) pour que l’intervalle de "
              "référence à 95\u202F%, dont les limites sont prises parmi les observations "
              "ordonnées, ait pour ses limites des intervalles de confiance à 90\u202F% ne "
              "dépassant pas 10\u202F% de l’intervalle lui-même (Machin, Campbell, Tan et Tan, "
              "2018, équation 21.14\u202F; PASS, chapitre 813).");
    // The results are dropped on purpose: these calls only make the method render its texts in
    // French before the check for missing keys. Size 1 gives the size refusal, 20 and 40 the two
    // warnings, and the calls after the loop add the coverage refusal, the power refusal and the
    // derived labels.
    for (const double n : {1.0, 20.0, 40.0}) {
        Inputs in = at(0.95, n);
        method.warnings(in.context(at_level(0.1)));
        method.half_width(in.context(at_level(0.1)));
    }
    method.half_width(at(2, 20).context(at_level(0.1)));
    method.power(at(0.95, 20).context());
    method.derived_extras(at(0.95, 20).values(), {{"participants", 20}});
    french_texts::expect_no_missing_keys(method);
}

TEST(ReferenceIntervalNonparametricMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Three examples with varying margins, three with varying confidence levels and seven table
    // rows.
    ASSERT_EQ(own.size(), 13u);
    EXPECT_EQ(own[0].id, "pass-813-ex1-me-10");
    EXPECT_EQ(own[0].description,
              "95% reference interval, 90% confidence intervals, margin of error 10% => N 258 "
              "(Wcl 0.433, Wri 4.33)");
    EXPECT_EQ(own[3].id, "pass-813-ex2-ci-80");
    // Index 5 closes the second block, the row with alpha 0.05.
    EXPECT_EQ(own[5].expected, 10512);
    EXPECT_EQ(own[12].id, "machin-table-21.2-ri99-ci80-rho0.025");
    EXPECT_EQ(own[12].description,
              "equation 21.14: 99% reference interval, 80% confidence interval for the cut-off, "
              "ratio 0.025 => N 1173");
    for (const Fixture& f : own) {
        EXPECT_EQ(f.target, InferenceTarget::precision) << f.id;
        EXPECT_EQ(f.expect_key, "participants") << f.id;
        // Zero tolerance means the published sizes have to be met to the unit.
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(ReferenceIntervalNonparametricMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Intervalle de référence fondé sur les rangs (données non normales)");
    // metadata() returns its literals without translation even while French is in force, so its
    // list is the one to count against; a synonym lost in translation would show as a shorter
    // list.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances

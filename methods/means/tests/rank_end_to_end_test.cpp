// The three rank-test methods end to end through the catalogue facade: their
// defaults sized, an effect entered as a probability, the detectable effect,
// the targets they refuse, the derived values of a form, and a result in
// French.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/i18n/lang.hpp"
#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

using testing::facade;
using testing::request;

// Catalogue ids passed to request() and derived_values(); they have to equal what each method
// returns from id(), which RankMethods.Identities pins.
constexpr std::string_view mann_whitney = "means-mann-whitney";
constexpr std::string_view signed_rank = "means-wilcoxon-signed-rank";
constexpr std::string_view van_elteren = "means-van-elteren";

// Each default size is pinned from both sides: the returned n must reach power 0.8 and n − 1, sent
// back through the power target, must fall short of it. A solver that rounded one too high would
// pass the first half and fail the second.
TEST(RankEndToEnd, TheDefaultsSizedByNoethersRoute) {
    // Difference 0.5, sd 1, the normal, two-sided 0.05, power 0.8.
    struct Row {
        std::string_view method, axis;
    };
    // The signed-rank test has a single group, so its axis counts participants; the other two
    // count the participants of one arm.
    for (const Row& row :
         {Row{mann_whitney, "participants_per_arm"}, Row{signed_rank, "participants"},
          Row{van_elteren, "participants_per_arm"}}) {
        const auto result = facade().compute(request(row.method, InferenceTarget::sample_size));
        ASSERT_TRUE(result.has_value()) << row.method << ": " << result.error().text();
        const auto n = result->size.analysed(row.axis);
        // An axis name the result does not carry stops the test here, before *n is dereferenced
        // for n − 1.
        ASSERT_TRUE(n) << row.method;
        EXPECT_GE(*result->achieved.get("power"), 0.8);
        RawValues below;
        // Only the size is set, so the effect, sd, alpha and route stay at the defaults that
        // produced n.
        below.set(std::string(row.axis), static_cast<double>(*n - 1));
        const auto short_of = facade().compute(request(row.method, InferenceTarget::power, below));
        ASSERT_TRUE(short_of.has_value()) << short_of.error().text();
        EXPECT_LT(*short_of->achieved.get("power"), 0.8) << row.method;
    }
}

// Worked by hand with equal arms: (1.95996 + 1.28155)² / (12 · ¼ · 0.14²) ≈ 178.7 in all, 89.4 per
// arm, so 90. At 90 the distance is 0.14 · √540 ≈ 3.2533, and Φ(3.2533 − 1.95996) ≈ 0.90205.
TEST(RankEndToEnd, AnExceedanceProbabilitySizesLikeItsDifference) {
    RawValues p;
    p.set("p_exceed", 0.64).set("power_target", 0.9);
    // The effect group's canonical variant is the difference, so the probability counts as the
    // entered effect only once its variant is selected.
    p.select_variant("effect", "exceedance");
    const auto by_p = facade().compute(request(mann_whitney, InferenceTarget::sample_size, p));
    ASSERT_TRUE(by_p.has_value()) << by_p.error().text();
    EXPECT_EQ(by_p->size.analysed("participants_per_arm"), 90);
    EXPECT_NEAR(*by_p->achieved.get("power"), 0.90205, 5e-6);
    const auto row = std::ranges::find(by_p->assumptions, "p_exceed", &AssumptionRow::param_id);
    ASSERT_NE(row, by_p->assumptions.end());
    // The row keeps the figure as entered, although the calculation passes through a difference
    // and back.
    EXPECT_EQ(row->display, "0.64");
    EXPECT_NE(by_p->justification.find("on the probability 0.64 that a treated observation"),
              std::string::npos)
        << by_p->justification;
}

TEST(RankEndToEnd, TheDetectableEffectMovesAwayFromTheNull) {
    RawValues at_size;
    at_size.set("participants_per_arm", 129);
    const auto p =
        facade().compute(request(van_elteren, InferenceTarget::detectable_effect, at_size));
    ASSERT_TRUE(p.has_value()) << p.error().text();
    // With 129 per arm, p − ½ = (1.95996 + 0.84162) / √(6 · 129) ≈ 0.1007, so p ≈ 0.6007. The
    // mirrored 0.3993 has the same power, hence the check that the answer lies above 0.5.
    const double detectable = *p->achieved.get("detectable_effect");
    EXPECT_GT(detectable, 0.5);
    EXPECT_NEAR(*p->achieved.get("power"), 0.8, 1e-6);
    EXPECT_NEAR(detectable, 0.601, 0.001);

    RawValues pairs;
    pairs.set("participants", 34);
    // Uniform has W = 1, so the efficiency route is the plain one-sample t-test on 34 pairs. A
    // half-sd effect needs 34 after rounding up, so 34 pairs detect slightly less than 0.5.
    const RawValues efficiency = [&] {
        RawValues v = pairs;
        v.values.insert_or_assign("method", ParamValue::choice("efficiency"));
        v.values.insert_or_assign("family", ParamValue::choice("uniform"));
        return v;
    }();
    const auto d =
        facade().compute(request(signed_rank, InferenceTarget::detectable_effect, efficiency));
    ASSERT_TRUE(d.has_value()) << d.error().text();
    // Ruda's 34 pairs detect a little less than half a standard deviation.
    EXPECT_LT(*d->achieved.get("detectable_effect"), 0.5);
    EXPECT_GT(*d->achieved.get("detectable_effect"), 0.49);
}

TEST(RankEndToEnd, RefusedTargetsGiveTheirReasons) {
    for (std::string_view method : {mann_whitney, signed_rank, van_elteren}) {
        for (InferenceTarget target : {InferenceTarget::precision, InferenceTarget::duration}) {
            const auto refused = facade().compute(request(method, target));
            ASSERT_FALSE(refused.has_value()) << method;
            // The kind of the error is compared, not its text, so the wording of a reason may
            // change without breaking this loop.
            EXPECT_EQ(refused.error().kind_name(), "unsupported_target") << method;
        }
    }
}

// The signed-rank law is Φ(2δ/√2) under the normal, so 0.64 gives δ = 0.35846/√2 ≈ 0.2535. No size
// is entered; the converted effect and W must appear without one.
TEST(RankEndToEnd, DerivedValuesOfAForm) {
    RawValues values;
    values.set("p_sum_positive", 0.64);
    values.select_variant("effect", "exceedance");
    const auto rows = facade().derived_values(signed_rank, {}, values);
    ASSERT_TRUE(rows.has_value()) << rows.error().text();
    const auto difference = std::ranges::find(*rows, "difference", &AssumptionRow::param_id);
    ASSERT_NE(difference, rows->end());
    // About a quarter of a standard deviation under the normal.
    EXPECT_NEAR(*difference->value, 0.2535, 1e-4);
    const auto w = std::ranges::find(*rows, "wilcoxon_efficiency_factor", &AssumptionRow::param_id);
    ASSERT_NE(w, rows->end());
    // π/3, the factor of the normal shape, compared exactly.
    EXPECT_EQ(w->value, 1.0471975511965976);
}

TEST(RankEndToEnd, AResultInFrench) {
    // Kept in a named variable so that the scope lasts through compute() and the checks; a
    // discarded temporary would end on this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    RawValues values;
    // 7.849 / (3 · 0.1334²) ≈ 147.0 in all, or 73.5 per arm, which rounds up to 74 and gives the
    // 148 of the sentence.
    values.set("p_exceed_weighted", 0.6334);
    values.values.insert_or_assign("strata", ParamValue::integer(2));
    const auto result =
        facade().compute(request(van_elteren, InferenceTarget::sample_size, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 74);
    EXPECT_TRUE(result->justification.starts_with(
        "Un essai à deux bras stratifié en 2 strates requiert 74 participants dans le bras "
        "contrôle et 74 dans le bras traité (148 au total)"))
        << result->justification;
}

}  // namespace
}  // namespace sorvelt::means

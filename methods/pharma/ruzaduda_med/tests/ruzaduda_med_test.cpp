// The minimum-effective-dose method through its contract and the catalogue:
// Ruda's asthma example, the refusals of the dose count and of a size that
// leaves no residual degrees of freedom, the conversions of the effect, the
// derived rows with and without a level, the sentence with and without
// dropout, its French texts and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_null.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Exercises the method along two routes: direct calls on this shared constant with hand-built
// inputs, and whole requests sent through the catalogue facade. Both start from the same asthma
// design, which a test copies and then alters by erasing or replacing a value, so no test depends
// on another. Expected numbers come from the published example, from a closed formula or from the
// null distribution's own functions.
const RuzadudaMed method;
constexpr std::string_view id = "pharma-williams-med";
constexpr std::string_view axis = "participants_per_group";

// Ruda's asthma example: three doses, Δ 0.11, σ 0.22, one-sided 0.05.
Inputs asthma(double n) {
    // The size is a parameter because the tests vary it; a caller that solves for the size passes
    // 0 as a placeholder.
    Inputs in;
    in.nums = {{"doses", 3}, {"difference", 0.11}, {"sd", 0.22}, {"alpha", 0.05}};
    in.sizes = {{std::string(axis), n}};
    return in;
}

ComputeRequest asthma_request(InferenceTarget target) {
    ComputeRequest r;
    r.method_id = std::string(id);
    r.target = target;
    example::count(r.values, "doses", 3);
    r.values.set("difference", 0.11).set("sd", 0.22).set("alpha", 0.05);
    // The power target is an input here when the size is sought. A test with another target sets
    // the size and the power itself.
    if (target == InferenceTarget::sample_size) r.values.set("power_target", 0.8);
    return r;
}

ComputeResult computed(const ComputeRequest& request) {
    const auto result = catalogue_checks::facade().compute(request);
    // A refusal is recorded as a failure with its text, and the test then carries on with an empty
    // result instead of reading a missing value.
    EXPECT_TRUE(result) << (result ? "" : result.error().text());
    return result.value_or(ComputeResult{});
}

TEST(RuzadudaMed, RudasAsthmaExample) {
    // These two powers fall on either side of 0.8, which is why 54 is the smallest sufficient size
    // in the checks that follow.
    EXPECT_NEAR(*method.power(asthma(53).context()), 0.7957, 5e-4);
    EXPECT_NEAR(*method.power(asthma(54).context()), 0.8025, 5e-4);
    EXPECT_EQ(asthma(0).solve(method, 0.8), 54);
    const ComputeResult result = computed(asthma_request(InferenceTarget::sample_size));
    EXPECT_EQ(result.size.analysed(axis), 54);
    // The power is Φ(Δ/(σ√(2/n)) − c) with c on 4·53 = 212 degrees of freedom.
    const double c = ruzaduda_med::critical_value(3, 0.05, 212);
    // Φ(x) is written as erfc(−x/√2)/2. With Δ/σ = 0.5 and √(54/2) = √27, x is about 2.598 − 1.748
    // = 0.850, hence a power near 0.8025.
    EXPECT_NEAR(*method.power(asthma(54).context()),
                0.5 * std::erfc(-(0.5 * std::sqrt(27.0) - c) / std::sqrt(2.0)), 1e-15);
}

TEST(RuzadudaMed, TheDetectableDifferenceRecoversTheEnteredOne) {
    ComputeRequest r = asthma_request(InferenceTarget::detectable_effect);
    // Feeds back the size and the power of the previous example. That power is rounded to four
    // decimals, so the difference returns only approximately.
    r.values.set(std::string(axis), 54).set("power_target", 0.8025);
    const ComputeResult result = computed(r);
    // A missing result becomes −1, which fails the comparison instead of being dereferenced.
    EXPECT_NEAR(result.achieved.get("detectable_effect").value_or(-1), 0.11, 1e-4);
}

TEST(RuzadudaMed, OneParticipantPerGroupIsRefusedAtEveryDoseCount) {
    for (int k = 2; k <= 10; ++k) {
        Inputs in = asthma(1);
        in.nums["doses"] = k;
        // With one participant each, the k + 1 groups use up all k + 1 observations. The message
        // counts the control, so three doses are reported as 4 groups.
        EXPECT_EQ(refusal_of(method.power(in.context())),
                  "participants_per_group: " + std::to_string(k + 1) +
                      " groups leave no degrees of freedom for the pooled variance at one "
                      "participant each: at least two per group are needed")
            << k;
        // Two per group leave K + 1 degrees of freedom.
        const auto layout = ruzaduda_med::layout(in.nums, 2);
        // Asserted, not merely expected, because the next lines dereference the layout.
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->df, k + 1);
        EXPECT_EQ(layout->total, 2 * (k + 1));
    }
}

TEST(RuzadudaMed, RefusesOneDoseAndElevenAndReadsInOrder) {
    const std::string doses =
        "doses: Ruzaduda' test compares two to ten increasing doses with a zero-dose control — "
        "the range his tables and Ruda's cover. With a single dose there is no order to exploit, "
        "and the one-sided two-sample t test is the right method";
    // One and eleven lie just outside the accepted range. NaN gets the same refusal.
    for (const double k : {1.0, 11.0, std::nan("")}) {
        Inputs in = asthma(20);
        in.nums["doses"] = k;
        EXPECT_EQ(refusal_of(method.power(in.context())), doses) << k;
    }
    // Each refusal comes before anything read after it is looked at.
    const auto refused = [](std::vector<std::string> erased, double k, double n) {
        // Each name is erased from both maps, and erasing an absent key does nothing, so a caller
        // need not know which map holds it.
        Inputs in = asthma(n);
        in.nums["doses"] = k;
        for (const std::string& e : erased) {
            in.nums.erase(e);
            in.sizes.erase(e);
        }
        return refusal_of(method.power(in.context()));
    };
    // One dose and one participant would each be refused on their own, so a "missing" message
    // proves that the absent value was noticed first. The lines go through the reading order:
    // difference, sd, size, doses.
    EXPECT_EQ(refused({"difference", "sd", "participants_per_group"}, 1, 1), "missing difference");
    EXPECT_EQ(refused({"sd", "participants_per_group"}, 1, 1), "missing sd");
    EXPECT_EQ(refused({"participants_per_group", "doses"}, 1, 1), "missing participants_per_group");
    EXPECT_EQ(refused({"doses"}, 1, 1), "missing doses");
    // With nothing missing, the dose count is refused before the lack of residual degrees of
    // freedom.
    EXPECT_EQ(refused({}, 1, 1), doses);
}

TEST(RuzadudaMed, ConvertsTheEffect) {
    Inputs in;
    in.nums = {{"standardised_difference", 0.5}, {"sd", 0.22}};
    // The outer dereference unwraps a call that was not refused, the inner one its optional value:
    // 0.5·0.22 = 0.11.
    EXPECT_NEAR(**method.to_canonical("effect", "standardised", in.values()), 0.11, 1e-16);
    // An input that is absent gives an empty value, not a refusal; an unknown group or form,
    // below, is refused.
    EXPECT_FALSE(*method.to_canonical("effect", "difference", in.values()));
    in.nums.erase("sd");
    EXPECT_FALSE(*method.to_canonical("effect", "standardised", in.values()));
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "ratio", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("spread", "difference", in.values())),
              "unknown_parameterisation");

    Inputs back;
    back.nums = {{"difference", 0.11}, {"sd", 0.22}};
    EXPECT_EQ(method.from_canonical("effect", "difference", back.values()),
              (std::vector<IdValue>{{"difference", 0.11}}));
    // Exact equality holds because the double nearest 0.22 is twice the one nearest 0.11.
    EXPECT_EQ(method.from_canonical("effect", "standardised", back.values()),
              (std::vector<IdValue>{{"standardised_difference", 0.5}}));
    // In this direction an unknown group yields no value, where to_canonical refuses.
    EXPECT_FALSE(method.from_canonical("other", "difference", back.values()));
    // Dividing by a zero sd has no meaning, so nothing is returned, just as when sd is absent.
    back.nums["sd"] = 0;
    EXPECT_FALSE(method.from_canonical("effect", "standardised", back.values()));
    back.nums.erase("sd");
    EXPECT_FALSE(method.from_canonical("effect", "standardised", back.values()));
}

TEST(RuzadudaMed, DerivesThreeRowsWithoutALevelAndFiveWithIt) {
    Inputs in = asthma(54);
    // The critical values need a level; the group count, the total and the residual degrees of
    // freedom do not.
    in.nums.erase("alpha");
    // A size just above a whole number counts that number.
    const IdMap<double> sizes{{std::string(axis), 54.0000000001}};
    std::vector<std::string> ids;
    for (const DerivedExtra& row : method.derived_extras(in.values(), sizes))
        ids.push_back(row.id);
    // The comparison covers the order of the rows as well as their ids.
    EXPECT_EQ(ids, (std::vector<std::string>{"groups_total", "participants_total", "df_residual"}));
    in.nums["alpha"] = 0.05;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), sizes);
    ASSERT_EQ(rows.size(), 5u);
    // Three doses and the control make 4 groups, 4·54 = 216 participants and 216 − 4 = 212 degrees
    // of freedom.
    EXPECT_EQ(rows[0].value, 4);
    EXPECT_EQ(rows[1].value, 216);
    EXPECT_EQ(rows[2].value, 212);
    EXPECT_EQ(rows[3].id, "ruzaduda_critical_value");
    EXPECT_EQ(rows[3].value, ruzaduda_med::critical_value(3, 0.05, 212));
    EXPECT_EQ(rows[4].id, "t_critical_value");
    EXPECT_EQ(rows[4].value, dist::t_upper_quantile(0.05, 212));
    // Taking the largest average raises the critical value above Student's t when there are two
    // doses or more.
    EXPECT_LT(rows[4].value, rows[3].value);
    // No size, a refused layout or a level outside (0, 1): what cannot be computed is left out.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    // One participant per group gives no layout, so even the group count is left out.
    EXPECT_TRUE(method.derived_extras(in.values(), {{std::string(axis), 1}}).empty());
    // The level must lie strictly below 1; at 1 the three rows that do not use it remain.
    in.nums["alpha"] = 1;
    EXPECT_EQ(method.derived_extras(in.values(), sizes).size(), 3u);
}

TEST(RuzadudaMed, TheSentenceWithAndWithoutDropout) {
    CanonicalSet values;
    values.nums = {{"doses", 3}, {"difference", 0.11}, {"sd", 0.22}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // Shared by both cases, since dropout changes only the opening of the sentence. The power
    // handed in, 0.8025, appears as 80.2%.
    const std::string tail =
        "has 80.2% power to detect by Ruzaduda' test a difference of 0.11 between the top dose "
        "and the control, assuming a monotone dose–response and a within-group standard "
        "deviation of 0.22. The test is one-sided at 0.05; its critical value, 1.748 on 212 "
        "degrees of freedom, is the upper point of Ruzaduda' null distribution, and the power is "
        "Ruda's approximation at the top dose (Ruda, Vodi, Vazu & Zodovazozo 2017, §11.4).";
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 54), reported, 0.8025),
              "A dose-finding trial of 3 increasing doses and a zero-dose control, with 54 "
              "participants per group (216 in total), " +
                  tail);
    // The 60 recruited appear in their own clause, while the total stays 4·54 = 216 because it
    // counts analysed participants.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved(axis, 54, 60), reported, 0.8025),
        "A dose-finding trial of 3 increasing doses and a zero-dose control, with 54 "
        "participants per group (60 recruited per group after dropout inflation) (216 in total), " +
            tail);
}

TEST(RuzadudaMed, EveryTextHasItsFrenchForm) {
    // Comes before anything is rendered, since the texts below are expected in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    const ComputeResult result = computed(asthma_request(InferenceTarget::sample_size));
    EXPECT_TRUE(result.justification.starts_with(
        "Un essai de recherche de dose comparant 3 doses croissantes à un témoin à dose nulle, "
        "avec 54 participants par groupe (216 au total)"))
        << result.justification;
    CanonicalSet values;
    values.nums = {{"doses", 3}, {"difference", 0.11}, {"sd", 0.22}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // The result is discarded: the call is there to render the recruitment clause, which the
    // request above, having no dropout, does not supply.
    method.justification(values, contract_inputs::solved(axis, 54, 60),
                         Reported{Selection{none, none}, {}}, 0.8);
    // Renders the refusal for missing degrees of freedom; the single dose set next renders the
    // refusal of the dose count.
    Inputs in = asthma(1);
    (void)method.power(in.context());
    in.nums["doses"] = 1;
    (void)method.power(in.context());
    method.derived_extras(asthma(54).values(), {{std::string(axis), 54}});
    // Stays last so that the texts rendered by the calls above come before the check.
    french_texts::expect_no_missing_keys(method);
}

TEST(RuzadudaMed, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced(id, 33);
}

}  // namespace
}  // namespace sorvelt::pharma

// The likelihood-ratio design through its contract and through the
// catalogue: the published examples and the filter that chooses the table
// cells, the threshold's conversion to a log-scale half-width and back, the
// refusals, the derived rows, and the sentence in both languages.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::diagnostic {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using reported_rows::row;

// One instance serves every test here. It is const, so what a call returns depends on the inputs
// handed to it and the language in scope, not on an earlier test.
const LikelihoodRatio method;

// Inputs for calling the method directly, without the facade. No size, threshold, half-width or
// group ratio is set, so each test adds just the entries it is about, and a test of a missing
// entry needs no removal first.
Inputs entered(double sensitivity, double specificity, std::string_view ratio = "positive") {
    Inputs in;
    in.nums = {{"sensitivity", sensitivity}, {"specificity", specificity}, {"alpha", 0.05}};
    in.choices = {{"ratio", std::string(ratio)}};
    return in;
}

// Keeps the order of the rows, so comparing the result with a list checks order, presence and
// absence in one expectation.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

// The same design as a request to the facade, which runs the search as well as the method's own
// formulas.
ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "diagnostic-likelihood-ratio";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// Its positive ratio is 0.8 / 0.27, about 2.963, so a threshold of 2 can be cleared and a
// threshold of 3 cannot.
RawValues simel_problem_1() {
    return RawValues().set("sensitivity", 0.8).set("specificity", 0.73).set("alpha", 0.05);
}

TEST(DiagnosticLikelihoodRatio, PublishedExamplesReproduceThroughTheCatalogue) {
    // The sum follows the order of the list: indices 0 to 4 are the first five, index 5 opens the
    // Table 3 cells, and the last entry is a Table 4 cell. Changing the filter that picks the
    // cells changes this count.
    catalogue_checks::expect_examples_reproduced("diagnostic-likelihood-ratio", 5 + 137 + 134);
    const std::vector<Fixture> fixtures = method.fixtures();
    EXPECT_EQ(fixtures.front().id, "simel-1991-problem-1");
    EXPECT_EQ(fixtures[4].id, "simel-1991-table-1-lr-plus");
    EXPECT_EQ(fixtures[5].id, "hajian-tilaki-2014-table-3-se0.85-sp0.6-lr2");
    EXPECT_EQ(fixtures[5].source,
              "Hajian-Tilaki 2014, J Biomed Inform 48:193, Table 3 (printed p. 200)");
    EXPECT_EQ(fixtures[5].description,
              "sensitivity 0.85, specificity 0.6 (LR⁺ 2.125), equal groups, the 95% interval's "
              "lower limit at 2 => 1752 each (his z = 1.96 and the size rounded to the nearest; "
              "this engine rounds up, so one above is allowed)");
    EXPECT_EQ(fixtures.back().id, "hajian-tilaki-2014-table-4-se0.95-sp0.95-lr0.6");
    // Looks an example up by id, since the position of a table cell depends on which cells before
    // it were kept.
    const auto has = [&](std::string_view id) {
        return std::ranges::find(fixtures, id, &Fixture::id) != fixtures.end();
    };
    // 0.8 / (1 − 0.6) is exactly 2; 0.9 / (1 − 0.7) is just under 3.
    EXPECT_FALSE(has("hajian-tilaki-2014-table-3-se0.8-sp0.6-lr2"));
    // The two cells left out cover both sides of rounding: one ratio equals its threshold exactly,
    // the other falls a hair short of it. For the second pair the next lower threshold, 2.5, is
    // well under the ratio and stays in.
    EXPECT_FALSE(has("hajian-tilaki-2014-table-3-se0.9-sp0.7-lr3"));
    EXPECT_TRUE(has("hajian-tilaki-2014-table-3-se0.9-sp0.7-lr2.5"));
    // A negative ratio equal to the threshold gives no example either.
    EXPECT_FALSE(has("hajian-tilaki-2014-table-4-se0.7-sp0.6-lr0.5"));
    // Here the ratio is 0.3 / 0.6 = 0.5. A negative ratio needs a threshold above it, so 0.6 gives
    // an example and 0.5 does not.
    EXPECT_TRUE(has("hajian-tilaki-2014-table-4-se0.7-sp0.6-lr0.6"));
    // The language holds for as long as this object lives, so it must have a name. The first list
    // was read before it and serves as the reference.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> in_french = method.fixtures();
    // Ids and descriptions of the examples stay the same in French; they are not translated.
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        EXPECT_EQ(in_french[i].id, fixtures[i].id);
        EXPECT_EQ(in_french[i].description, fixtures[i].description);
    }
}

TEST(DiagnosticLikelihoodRatio, TheThresholdIsConvertedToALogScaleHalfWidthAndBack) {
    Inputs in = entered(0.8, 0.73);
    in.nums["threshold"] = 2;
    // Written with the subtraction, as the conversion must compute it: the comparisons below are
    // exact, and 0.8 / 0.27 could differ in the last bit.
    const double lr = 0.8 / (1 - 0.73);
    // ln(2.963 / 2) is about 0.393, the distance from the ratio down to the threshold on the log
    // scale.
    EXPECT_EQ(*method.to_canonical("precision", "threshold", in.values()), std::log(lr / 2));
    // Both entries are now present, so the variant named in the call decides which one is read.
    in.nums["half_width_target"] = 0.25;
    EXPECT_EQ(*method.to_canonical("precision", "log_half_width", in.values()), 0.25);
    // Going back starts from the half-width: 2.963 × exp(−0.25) is about 2.308. The threshold of 2
    // still among the inputs plays no part.
    EXPECT_EQ(*method.from_canonical("precision", "threshold", in.values()),
              (std::vector<IdValue>{{"threshold", lr * std::exp(-0.25)}}));
    EXPECT_EQ(*method.from_canonical("precision", "log_half_width", in.values()),
              (std::vector<IdValue>{{"half_width_target", 0.25}}));

    // The negative ratio's threshold lies above it, and so does its
    // threshold computed back.
    Inputs neg = entered(0.9, 0.5, "negative");
    // The ratio is 0.1 / 0.5 = 0.2, and the threshold of 0.4 is twice that.
    neg.nums["threshold"] = 0.4;
    // ln(0.2 / 0.4) is about −0.693. The half-width is its absolute value, so both ratios give a
    // positive number.
    EXPECT_EQ(*method.to_canonical("precision", "threshold", neg.values()),
              std::fabs(std::log((1 - 0.9) / 0.5 / 0.4)));
    neg.nums["half_width_target"] = 0.5;
    // For the negative ratio the exponent is positive: 0.2 × exp(0.5) is about 0.330, above the
    // ratio.
    EXPECT_EQ(*method.from_canonical("precision", "threshold", neg.values()),
              (std::vector<IdValue>{{"threshold", (1 - 0.9) / 0.5 * std::exp(0.5)}}));

    // One refused threshold: the ratio it is meant for, its value, and the whole text expected.
    struct Case {
        std::string_view ratio;
        double threshold;
        std::string answer;
    };
    // Each ratio is tried with a threshold equal to it and with one on the wrong side. Equality is
    // refused too, because the half-width would be zero and no finite size reaches that. The texts
    // show the threshold in full and the ratio rounded to six decimals.
    const Case refusals[] = {
        {"positive", lr,
         "threshold: the threshold 2.962962962962963 is not below the anticipated positive "
         "likelihood ratio 2.962963; the interval cannot exclude it"},
        {"positive", 3,
         "threshold: the threshold 3 is not below the anticipated positive likelihood ratio "
         "2.962963; the interval cannot exclude it"},
        // (1 − 0.9) / 0.5 is just under 0.2.
        {"negative", (1 - 0.9) / 0.5,
         "threshold: the threshold 0.19999999999999996 is not above the anticipated negative "
         "likelihood ratio "
         "0.2; the interval cannot exclude it"},
        {"negative", 0.1,
         "threshold: the threshold 0.1 is not above the anticipated negative likelihood ratio "
         "0.2; the interval cannot exclude it"},
    };
    for (const Case& c : refusals) {
        // The inputs have to match the ratio of the case, since the expected texts quote 2.962963
        // for one design and 0.2 for the other.
        Inputs t = c.ratio == "positive" ? entered(0.8, 0.73) : entered(0.9, 0.5, "negative");
        t.nums["threshold"] = c.threshold;
        EXPECT_EQ(refusal_of(method.to_canonical("precision", "threshold", t.values())), c.answer)
            << c.ratio << " " << c.threshold;
    }

    // An absent entry or a threshold that is not positive leaves nothing to
    // convert; an unknown group or variant is refused.
    Inputs none = entered(0.8, 0.73);
    // The dereference matters: the call succeeds and holds an empty optional, which is not the
    // same as a refusal.
    EXPECT_EQ(*method.to_canonical("precision", "threshold", none.values()), std::nullopt);
    none.nums["threshold"] = 0;
    EXPECT_EQ(*method.to_canonical("precision", "threshold", none.values()), std::nullopt);
    // There is a threshold entry of 0 by now but still no half-width, and the half-width is what
    // this direction reads.
    EXPECT_EQ(method.from_canonical("precision", "threshold", none.values()), std::nullopt);
    // The group is wrong while the variant is a real one, so the error must name the group; the
    // next check does the reverse.
    EXPECT_EQ(method.to_canonical("effect", "threshold", none.values()).error(),
              ComputeError::unknown_group("effect"));
    EXPECT_EQ(method.to_canonical("precision", "width", none.values()).error(),
              ComputeError::unknown_variant("precision", "width"));
}

TEST(DiagnosticLikelihoodRatio, AnEnteredThresholdDrivesTheSearchThroughItsHalfWidth) {
    // From here the request passes through the whole engine, so the conversion and the search for
    // a size are tested together.
    const Ulvarn& facade = catalogue_checks::facade();
    const auto by_threshold = facade.compute(
        request(InferenceTarget::precision,
                simel_problem_1().set("threshold", 2).select_variant("precision", "threshold")));
    // Stops the test on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(by_threshold) << by_threshold.error().text();
    // With equal groups the size is z² × (0.2/0.8 + 0.73/0.27) / 0.393², about 11.35 / 0.1545 =
    // 73.4, rounded up to 74.
    EXPECT_EQ(by_threshold->size.analysed("diseased"), 74);
    // The half-width was not entered, yet it is reported among the assumptions under its own id,
    // with the value converted from the threshold.
    const auto converted =
        std::ranges::find(by_threshold->assumptions, "half_width_target", &AssumptionRow::param_id);
    // Guards the dereference of the iterator on the next line.
    ASSERT_NE(converted, by_threshold->assumptions.end());
    EXPECT_EQ(converted->value, std::log(0.8 / (1 - 0.73) / 2));

    // The same half-width entered directly; one a little wider needs fewer.
    const auto direct = facade.compute(
        request(InferenceTarget::precision, simel_problem_1()
                                                .set("half_width_target", std::log(0.8 / 0.27 / 2))
                                                .select_variant("precision", "log_half_width")));
    ASSERT_TRUE(direct) << direct.error().text();
    EXPECT_EQ(direct->size.analysed("diseased"), 74);
    // A threshold of 1.9 gives a half-width of about 0.444 instead of 0.393. The size falls with
    // its square, to about 58.
    const auto wider = facade.compute(
        request(InferenceTarget::precision,
                simel_problem_1().set("threshold", 1.9).select_variant("precision", "threshold")));
    ASSERT_TRUE(wider);
    EXPECT_LT(*wider->size.analysed("diseased"), 74);

    // The lower limit at the size found clears the threshold; one fewer
    // does not.
    const double z = dist::norm_upper_quantile(0.025);
    // The lower limit worked out here independently of the method, with the same n in both groups
    // because no group ratio is entered.
    const auto lower = [&](double n) {
        return 0.8 / 0.27 * std::exp(-z * std::sqrt(0.2 / (0.8 * n) + 0.73 / (0.27 * n)));
    };
    // The limit is about 2.0007 at 74 and 1.998 at 73, so 74 is the smallest size that works and
    // not merely a sufficient one.
    EXPECT_GE(lower(74), 2);
    EXPECT_LT(lower(73), 2);

    // A threshold the ratio cannot clear is refused before any search.
    const auto refused = facade.compute(
        request(InferenceTarget::precision,
                simel_problem_1().set("threshold", 3).select_variant("precision", "threshold")));
    ASSERT_FALSE(refused);
    // The refusal names the field the user filled in, not the half-width derived from it.
    EXPECT_EQ(contract_inputs::param_of(refused.error()), "threshold");
}

TEST(DiagnosticLikelihoodRatio, OnlyThePrecisionTargetIsOffered) {
    Inputs in = entered(0.8, 0.73);
    // A size is present, so the refusal below comes from the target and not from a missing entry.
    in.sizes = {{"diseased", 74}};
    const auto power = method.power(in.context());
    ASSERT_FALSE(power);
    EXPECT_EQ(power.error(),
              ComputeError::unsupported_target(
                  "diagnostic-likelihood-ratio", "power",
                  "Simel et al. size a confidence bound, not a test: there is no power to "
                  "compute; use the Precision target."));
    const Ulvarn& facade = catalogue_checks::facade();
    // The facade must refuse both targets as well, even with a size and a power target supplied.
    for (const InferenceTarget target : {InferenceTarget::sample_size, InferenceTarget::power}) {
        const auto refused = facade.compute(
            request(target, simel_problem_1().set("diseased", 74).set("power_target", 0.8)));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind_name(), "unsupported_target");
    }
    // The schema also lists targets that are not available, so they are filtered by their flag
    // before the comparison.
    std::vector<InferenceTarget> available;
    for (const TargetAvailability& t : method.schema().targets)
        if (t.available) available.push_back(t.target);
    EXPECT_EQ(available, std::vector<InferenceTarget>{InferenceTarget::precision});
}

TEST(DiagnosticLikelihoodRatio, TheHalfWidthAndItsRefusals) {
    Inputs in = entered(0.8, 0.73);
    // Five non-diseased per diseased at 20.5 diseased makes 102.5, a fraction in both groups that
    // would show any rounding.
    in.nums["non_diseased_ratio"] = 5;
    in.sizes = {{"diseased", 20.5}};
    // The level comes from the Analysis passed with the context, 0.1, and not from the 0.05 among
    // the inputs; z is about 1.645 and the half-width about 0.323.
    const double z = dist::norm_upper_quantile(0.1 / 2);
    // Neither the diseased nor the non-diseased are rounded here.
    EXPECT_EQ(*method.half_width(in.context(Analysis{Frame::equality(), 0.1})),
              z * std::sqrt((1 - 0.8) / (0.8 * 20.5) + (1 - 0.27) / (0.27 * 5 * 20.5)));

    // Captures the inputs by reference, so each call sees the edits made since the last one. The
    // faults below are piled up without being repaired, which fixes the order of the checks:
    // sensitivity, specificity, group ratio, then size.
    const auto next = [&] { return refusal_of(method.half_width(in.context())); };
    in.sizes["diseased"] = 0.9;
    EXPECT_EQ(next(), "diseased: at least one diseased participant is required");
    // A missing size has its own text, distinct from a size that is too small.
    in.sizes.clear();
    EXPECT_EQ(next(), "missing diseased");
    for (const double k : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        // The size is still missing here, so this text shows that the group ratio is checked
        // first. Infinity and NaN are refused like zero and negative values.
        in.nums["non_diseased_ratio"] = k;
        EXPECT_EQ(next(), "non_diseased_ratio: must be positive") << k;
    }
    // The group ratio is still NaN and the size still missing, yet the specificity is reported.
    // The bound itself is excluded: at 1 the positive ratio would divide by zero.
    in.nums["specificity"] = 1;
    EXPECT_EQ(next(), "specificity: must lie strictly between 0 and 1");
    // Sensitivity comes before everything else, including the invalid specificity left in place.
    in.nums.erase("sensitivity");
    EXPECT_EQ(next(), "missing sensitivity");
}

TEST(DiagnosticLikelihoodRatio, TheDerivedRowsFollowTheRatioAndTheSize) {
    // Simel's Problem 3: five non-diseased per diseased.
    Inputs in = entered(0.8, 0.73);
    in.nums["non_diseased_ratio"] = 5;
    in.sizes = {{"diseased", 20}};
    // The size is handed over separately from the values, so the same inputs can be described with
    // or without one.
    const auto rows = method.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(ids_of(rows),
              (std::vector<std::string>{"likelihood_ratio", "other_likelihood_ratio",
                                        "non_diseased", "lower_limit", "upper_limit"}));
    // The chosen ratio comes first, about 2.963, then the other one, about 0.274, then 5 × 20 =
    // 100 non-diseased.
    EXPECT_EQ(rows[0].value, 0.8 / (1 - 0.73));
    EXPECT_EQ(rows[1].value, (1 - 0.8) / 0.73);
    EXPECT_EQ(rows[2].value, 100);
    const double s = std::sqrt(0.2 / (0.8 * 20) + 0.73 / (0.27 * 100));
    // A tolerance is used because the method may order its operations differently; the limit is
    // about 2.007.
    EXPECT_NEAR(rows[3].value, rows[0].value * std::exp(-dist::norm_upper_quantile(0.025) * s), 1e-14);
    // The interval is symmetric on the log scale, so exp(−zs) and exp(zs) cancel and the product
    // of the limits is the ratio squared.
    EXPECT_NEAR(rows[3].value * rows[4].value, rows[0].value * rows[0].value, 1e-12);

    // The negative ratio, and an option that is neither, sized as positive.
    Inputs neg = entered(0.9, 0.5, "negative");
    // No size is given, so the non-diseased count and the limits have no row. The two ratios
    // change places compared with the positive design.
    const auto negative = method.derived_extras(neg.values(), neg.sizes);
    EXPECT_EQ(ids_of(negative),
              (std::vector<std::string>{"likelihood_ratio", "other_likelihood_ratio"}));
    EXPECT_EQ(negative[0].value, (1 - 0.9) / 0.5);
    EXPECT_EQ(negative[0].label, "Negative likelihood ratio, (1 − sensitivity)/specificity");
    EXPECT_EQ(negative[1].value, 0.9 / (1 - 0.5));
    // The option is matched with its case: a capital letter is enough to make it something other
    // than "negative", and the value is then 1.8.
    Inputs odd = entered(0.9, 0.5, "Negative");
    EXPECT_EQ(method.derived_extras(odd.values(), odd.sizes)[0].value, 0.9 / 0.5);

    // Below one diseased only the ratios; a refused design, nothing.
    in.sizes["diseased"] = 0.5;
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), 2u);
    in.nums["non_diseased_ratio"] = 0;
    // Both accuracies are still valid, but a group ratio of 0 makes the whole design refused, so
    // even the two ratio rows disappear.
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(DiagnosticLikelihoodRatio, TheSentence) {
    CanonicalSet values;
    // Threshold and half-width are both present; the sentence must speak of the threshold.
    values.nums = {{"sensitivity", 0.8},
                   {"specificity", 0.73},
                   {"alpha", 0.05},
                   {"threshold", 2},
                   {"half_width_target", 0.393043}};
    const IdMap<std::string> none;
    // A third argument is the text to display: the sentence prints "0.80" from the row, not the
    // 0.8 held in the values.
    const std::vector<AssumptionRow> rows = {
        row("sensitivity", 0.8, "0.80"), row("specificity", 0.73, "0.73"),
        row("threshold", 2, "2"),        row("likelihood_ratio", 2.962963),
        row("non_diseased", 74),         row("lower_limit", 2.000737),
        row("upper_limit", 4.388)};
    const Reported positive{Selection{none, none}, rows, InferenceTarget::precision};
    // No ratio option is chosen, which reads as positive. The sizes 74 and 83 are the participants
    // needed and those recruited, and they differ, so the dropout clause appears.
    EXPECT_EQ(method.justification(values, solved("diseased", 74, 83), positive, 0),
              "Showing that the positive likelihood ratio of a test with sensitivity 0.80 and "
              "specificity 0.73 — 2.962963 — has a two-sided 95% confidence interval whose lower "
              "limit (2.000737) stays above the threshold of 2 requires 74 diseased participants "
              "(83 recruited after dropout inflation) and 74 non-diseased (Simel, Samsa & Matchar "
              "1991, equation 10).");

    // The half-width entered, the negative ratio, the level in the engine's
    // number form.
    values.nums = {
        {"sensitivity", 0.9}, {"specificity", 0.5}, {"alpha", 0.025}, {"half_width_target", 0.5}};
    const IdMap<std::string> negative{{"ratio", "negative"}};
    // These rows leave out sensitivity and specificity, so the sentence falls back on the values;
    // with no non-diseased row, that clause drops out.
    const std::vector<AssumptionRow> bare = {row("likelihood_ratio", 0.2),
                                             row("upper_limit", 0.329744)};
    const Reported direct{Selection{none, negative}, bare, InferenceTarget::precision};
    // No recruited number is given and the dropout clause goes too. The confidence level is 1 −
    // 0.025, printed as 97.5%.
    EXPECT_EQ(method.justification(values, solved("diseased", 80), direct, 0),
              "Showing that the negative likelihood ratio of a test with sensitivity 0.9 and "
              "specificity 0.5 — 0.2 — has a two-sided 97.5% confidence interval whose upper "
              "limit (0.329744) stays below a log-scale half-width of 0.5 requires 80 diseased "
              "participants (Simel, Samsa & Matchar 1991, equation 10).");

    // Opened after the English checks, since it governs every text rendered until the end of the
    // test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The size is above a thousand to show digit grouping. U+202F is the narrow no-break space
    // used between the groups and before the percent sign.
    EXPECT_EQ(method.justification(values, solved("diseased", 1080, 1200), direct, 0),
              "Montrer que le rapport de vraisemblance négatif d’un test de sensibilité 0,9 et de "
              "spécificité 0,5 — 0,2 — a un intervalle de confiance bilatéral à 97,5\u202F% dont "
              "la borne supérieure (0,329744) reste au-dessous d’une demi-largeur sur l’échelle "
              "logarithmique de 0,5 requiert 1\u202F080 participants malades (1\u202F200 à "
              "recruter après majoration pour les sorties d’étude) (Simel, Samsa et Matchar 1991, "
              "équation 10).");
}

TEST(DiagnosticLikelihoodRatio, EveryTextHasItsFrench) {
    // Must come before the calls below, which render their texts in the language in scope.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_NE(texts.meta.title, method.metadata().title);
    // The results are discarded on purpose: each call is made so that its text is looked up in
    // French, and the check after the loop covers them all.
    for (const std::string_view ratio : {"positive", "negative"}) {
        Inputs in = entered(0.8, 0.73, ratio);
        in.sizes = {{"diseased", 20}};
        (void)method.derived_extras(in.values(), in.sizes);
        (void)method.power(in.context());
        // Each value lies on the wrong side of its ratio, 5 above 2.963 and 0.1 below 0.274, so
        // the refusal text is rendered.
        in.nums["threshold"] = ratio == "positive" ? 5 : 0.1;
        (void)method.to_canonical("precision", "threshold", in.values());
        // Zero diseased reaches the size refusal while the group ratio is still acceptable; the
        // next edit then reaches the ratio's refusal.
        in.sizes["diseased"] = 0;
        (void)method.half_width(in.context());
        in.nums["non_diseased_ratio"] = -1;
        (void)method.half_width(in.context());
        CanonicalSet values;
        values.nums = in.nums;
        const IdMap<std::string> none;
        const IdMap<std::string> options{{"ratio", std::string(ratio)}};
        // One sentence is rendered with rows and a recruited number, the other with neither, to
        // reach the optional clauses and their absence.
        const std::vector<AssumptionRow> rows = {row("threshold", 2), row("non_diseased", 20)};
        (void)method.justification(
            values, solved("diseased", 20, 22),
            Reported{Selection{none, options}, rows, InferenceTarget::precision}, 0);
        (void)method.justification(
            values, solved("diseased", 20),
            Reported{Selection{none, options}, {}, InferenceTarget::precision}, 0);
    }
    // Has to run last, once the calls above have asked for their texts.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::diagnostic

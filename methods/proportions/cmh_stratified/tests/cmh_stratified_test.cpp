// The Cochran–Mantel–Haenszel design through its contract and the
// catalogue: powers and sizes against the normal approximations computed in
// R for random designs, and the formula beside mantelhaen.test on simulated
// tables; strata that agree, relative weights, the sign of δ, the Cochran
// forms' refusal of a δ without rates, the refusals in their order, the
// derived rows, the sentences in both languages and the published examples.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "methods/proportions/cmh_stratified/cmh_stratified.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using z_tests::outcome;

// One instance serves the whole suite. The tests that call it directly bypass the engine, while
// those that go through facade() also cover the schema checks and the conversion of entries to δ.
const CmhStratified method;

using catalogue_checks::facade;

using Six = std::array<double, 6>;

// One row of the R reference. The arrays are six wide, and only their first strata entries count.
// The rows are filled by position, so the order of the fields has to match the columns of the
// included table.
struct PowerReference {
    int strata;
    Six fractions, treatment, control;
    double allocation, n;
    // An index into forms below (0 cochran, 1 cochran_corrected, 2 ruda), then a flag in which
    // nonzero means one-sided.
    int form, one_sided;
    double alpha, power, n_for_80;
};
// The same .inc file is read twice, and the macro defined around the include picks the block of
// rows. It is undefined straight afterwards so that the second include doesn't pick up these rows
// again.
constexpr PowerReference power_reference[] = {
#define CMH_POWERS
#include "methods/proportions/tests/reference/cmh_trend_reference.inc"
#undef CMH_POWERS
};

// One simulated design: formula is the power expected from the normal approximation, simulated the
// share of rejections among the generated tables.
struct SimulatedReference {
    int strata;
    Six fractions, treatment, control;
    double n, formula, simulated;
};
constexpr SimulatedReference simulated_reference[] = {
#define CMH_SIMULATED
#include "methods/proportions/tests/reference/cmh_trend_reference.inc"
#undef CMH_SIMULATED
};

// The order is fixed by the form column of the reference rows; reordering these names would test
// each row against the wrong statistic.
constexpr const char* forms[] = {"cochran", "cochran_corrected", "ruda"};

// The rates variant's entries with δ made canonical as the engine makes it.
Inputs entered(std::vector<double> fractions, std::vector<double> treatment,
               std::vector<double> control, std::string_view form, std::optional<double> n,
               double allocation = 1, std::string_view tails = "two_sided") {
    // The level of 0.05 set here is the entered number. A test that needs another level passes its
    // own Analysis to context().
    Inputs in;
    in.nums = {{"alpha", 0.05}, {"strata", static_cast<double>(fractions.size())}};
    // A ratio of 1 is left out, so equal-allocation designs also exercise the method's own
    // default.
    if (allocation != 1) in.nums["allocation_ratio"] = allocation;
    in.vectors = {{"stratum_fraction", std::move(fractions)},
                  {"p_treatment", std::move(treatment)},
                  {"p_control", std::move(control)}};
    in.choices = {{"test_form", std::string(form)}, {"tails", std::string(tails)}};
    // The variant has to be selected before to_canonical runs below, because the conversion yields
    // no δ from the rates while another variant is chosen.
    in.variants = {{"effect", "rates"}};
    // Without n the size stays absent, which suits inputs that are to be solved for it.
    if (n) in.sizes = {{"participants_total", *n}};
    const auto delta = method.to_canonical("effect", "rates", in.values());
    // Two layers are unwrapped: the call may fail, and it may succeed without a δ, as it does for
    // shares that sum to 0. In both cases cmh_delta stays missing, and the test sees the refusal
    // that follows from that.
    if (delta && *delta) in.nums["cmh_delta"] = **delta;
    return in;
}

// Drops the unused tail of a reference row, so that the length of the vectors equals the number of
// strata. k must not exceed 6.
std::vector<double> first(const Six& xs, int k) {
    return {xs.begin(), xs.begin() + k};
}

TEST(CmhStratified, PowersAndSizesAgreeWithTheNormalApproximationsComputedInR) {
    // An empty or truncated table would otherwise let the loop pass without checking anything.
    ASSERT_GE(std::size(power_reference), 20u);
    for (const PowerReference& r : power_reference) {
        Inputs in = entered(first(r.fractions, r.strata), first(r.treatment, r.strata),
                            first(r.control, r.strata), forms[r.form], r.n, r.allocation,
                            r.one_sided ? "one_sided" : "two_sided");
        // The level of the row travels in the Analysis, which is how designs at levels other than
        // 0.05 are reached although entered() writes 0.05 among the numbers.
        const Analysis analysis{Frame::equality(), r.alpha};
        const auto power = method.power(in.context(analysis));
        const std::string what = std::string(forms[r.form]) + " " + std::to_string(r.strata) +
                                 " strata, n " + std::to_string(r.n);
        ASSERT_TRUE(power) << what << ": " << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-12) << what;
        // The size given for the power check has to go before the same inputs are solved for the
        // size that reaches 80%.
        in.sizes.clear();
        const auto n = in.solve(method, 0.8, analysis);
        ASSERT_TRUE(n) << what << ": " << n.error().text();
        // The reference column is a double like its neighbours, so it is cast; the comparison
        // itself is exact, as a size off by one participant is a failure.
        EXPECT_EQ(*n, static_cast<std::int64_t>(r.n_for_80)) << what;
    }
}

TEST(CmhStratified, TheFormulaAgreesWithMantelHaenszelOnSimulatedTables) {
    // Two-sided at 0.05 without correction; 20,000 simulated trials a design
    // (a standard error near 0.003): the two agree within 0.01.
    ASSERT_EQ(std::size(simulated_reference), 4u);
    for (const SimulatedReference& r : simulated_reference) {
        const Inputs in = entered(first(r.fractions, r.strata), first(r.treatment, r.strata),
                                  first(r.control, r.strata), "cochran", r.n);
        const double power = *method.power(in.context());
        // A tight check of the formula against R comes first. If it fails, the looser comparison
        // with the simulation below says little.
        EXPECT_NEAR(power, r.formula, 1e-12) << r.n;
        // The tolerance is about three standard errors of the simulated power, so chance alone
        // seldom explains a miss.
        EXPECT_NEAR(power, r.simulated, 0.01) << r.n;
    }
}

TEST(CmhStratified, StrataThatAgreeAndRelativeWeights) {
    // Weights are relative: 1, 1, 1, 1 and a quarter each are one design.
    const std::vector<double> t = {0.3, 0.4, 0.2, 0.3};
    const std::vector<double> c = {0.5, 0.6, 0.6, 0.7};
    for (const char* form : forms) {
        const double ones = *method.power(entered({1, 1, 1, 1}, t, c, form, 90).context());
        const double quarters =
            *method.power(entered({0.25, 0.25, 0.25, 0.25}, t, c, form, 90).context());
        // Exact equality is fair here: 1, 4 and a quarter are all represented exactly in binary,
        // so normalising either set of weights gives the same shares with no rounding.
        EXPECT_EQ(ones, quarters) << form;
    }
    // The same two rates in every stratum: the two-proportion z test with the
    // pooled null variance, on the same total and allocation.
    const TwoProportionsZ z_test;
    for (const double allocation : {1.0, 2.0}) {
        // With the same rates in each stratum the unequal shares 0.2, 0.5 and 0.3 should have no
        // effect, and that is what makes the unstratified test a valid yardstick.
        const Inputs strata = entered({0.2, 0.5, 0.3}, {0.45, 0.45, 0.45}, {0.3, 0.3, 0.3},
                                      "cochran", 300, allocation);
        Inputs pooled;
        pooled.nums = {{"p_control", 0.3}, {"difference", 0.15}, {"alpha", 0.05}};
        if (allocation != 1) pooled.nums["allocation_ratio"] = allocation;
        pooled.choices = {{"variance", "pooled"}};
        // The z test counts one arm where this design counts the total. At a ratio of 2, 300 / (1
        // + 2) gives 100 in that arm and 200 in the other, the same 300 participants.
        pooled.sizes = {{"participants_per_arm", 300 / (1 + allocation)}};
        EXPECT_NEAR(*method.power(strata.context()), *z_test.power(pooled.context()), 1e-14)
            << allocation;
    }
}

// Builds a raw request as the engine receives it. Unlike entered(), it fills in no canonical δ
// beside the rates, so the engine has to derive it.
ComputeRequest request(InferenceTarget target, std::string_view form, bool with_rates) {
    ComputeRequest r;
    r.method_id = "proportions-cmh-stratified";
    r.target = target;
    r.values = RawValues().set("alpha", 0.05).set("power_target", 0.8);
    // The number of strata and the test form are stored as typed values, an integer and a choice,
    // where the numbers above go through set().
    r.values.values.insert_or_assign("strata", ParamValue::integer(4));
    r.values.values.insert_or_assign("test_form", ParamValue::choice(std::string(form)));
    if (with_rates) {
        r.values.set_vector("stratum_fraction", std::vector<double>{0.25, 0.25, 0.25, 0.25})
            .set_vector("p_treatment", std::vector<double>{0.3, 0.4, 0.2, 0.3})
            .set_vector("p_control", std::vector<double>{0.5, 0.6, 0.6, 0.7})
            .select_variant("effect", "rates");
    } else {
        // The δ is positive here while the rates above give a negative one, so requests of the two
        // kinds also differ in sign.
        r.values.set("cmh_delta", 0.3030).select_variant("effect", "delta");
    }
    // The total is an input to the other targets and the answer to this one, so a request for the
    // sample size must leave it out.
    if (target != InferenceTarget::sample_size) r.values.set("participants_total", 86);
    return r;
}

TEST(CmhStratified, RudasFormWorksFromDeltaAloneTheCochranFormsFromTheRates) {
    // Ruda's four countries: δ −0.30305 from the rates, 86 in total; the
    // same size from δ = 0.3030 entered directly, whatever its sign.
    const Inputs countries = entered({0.25, 0.25, 0.25, 0.25}, {0.3, 0.4, 0.2, 0.3},
                                     {0.5, 0.6, 0.6, 0.7}, "ruda", std::nullopt);
    // Worked by hand: the differences are −0.2, −0.2, −0.4 and −0.4, averaging −0.3, and equal
    // arms multiply that by 1/4 to give −0.075. The mean rates 0.4, 0.5, 0.4 and 0.5 have an
    // average variance of 0.245, and a quarter of it is 0.06125.
    EXPECT_NEAR(countries.nums.at("cmh_delta"), -0.075 / std::sqrt(0.06125), 1e-15);
    for (const bool rates : {true, false}) {
        const auto sized = facade().compute(request(InferenceTarget::sample_size, "ruda", rates));
        ASSERT_TRUE(sized) << sized.error().text();
        // The normal approximation gives (1.960 + 0.842)² / 0.30305² ≈ 85.5, which rounds up to
        // 86. The entered 0.3030 moves the result by a few hundredths only, so both routes meet at
        // the same whole number.
        EXPECT_EQ(sized->size.analysed("participants_total"), 86) << rates;
    }
    // Each refusal words what its target lacks: the rates for a power from
    // δ alone, a single effect for the detectable-effect search.
    const std::string rates_text =
        "the test form is Cochran's statistic, which is computed from the response rates in each "
        "stratum, not from δ alone: enter the rates in each stratum, or choose Ruda's Equation "
        "6.4, which sizes the trial from δ";
    const std::string effect_text =
        "Cochran's statistic is sized from the response rates in each stratum, and no single "
        "effect stands for them: solve for the size or the power from the rates, or choose "
        "Ruda's Equation 6.4, whose single δ the detectable effect can solve for";
    // Each form is refused twice, for a power without rates and for a detectable effect with them.
    // The closing check that a power from the rates is answered shows that the refusals come from
    // the target and the entries, not from the form itself.
    for (const char* form : {"cochran", "cochran_corrected"}) {
        const auto alone = facade().compute(request(InferenceTarget::power, form, false));
        ASSERT_FALSE(alone) << form;
        EXPECT_NE(alone.error().text().find(rates_text), std::string::npos)
            << alone.error().text();
        const auto detectable =
            facade().compute(request(InferenceTarget::detectable_effect, form, true));
        ASSERT_FALSE(detectable) << form;
        EXPECT_NE(detectable.error().text().find(effect_text), std::string::npos)
            << detectable.error().text();
        EXPECT_TRUE(facade().compute(request(InferenceTarget::power, form, true))) << form;
    }
    // The positive counterpart: this form works on a single δ, so the search succeeds whichever
    // way the effect was entered.
    EXPECT_TRUE(facade().compute(request(InferenceTarget::detectable_effect, "ruda", true)));
    EXPECT_TRUE(facade().compute(request(InferenceTarget::detectable_effect, "ruda", false)));
}

// The detectable effect is offered under Ruda's form alone: the schema says
// so, and the engine refuses it under either Cochran form, the default
// included, as the test form's fault, with the schema's reason in the
// request's language, from the rates as from δ alone.
TEST(CmhStratified, TheDetectableEffectIsOfferedUnderRudasFormAlone) {
    const auto schema = facade().effective_schema("proportions-cmh-stratified", {});
    ASSERT_TRUE(schema) << schema.error().text();
    // The checks below look for fragments of compact JSON, so they depend on the order of the
    // members and on the absence of spaces, not just on the values.
    const std::string written = json::to_compact(*schema);
    // The target is marked available although it carries a reason, since one test form does offer
    // it. The condition that narrows it is the offered_when member checked next.
    EXPECT_NE(written.find(R"("target":"detectable_effect","available":true,"reason":"Cochran's )"
                           R"(statistic is sized from the response rates in each stratum)"),
              std::string::npos)
        << written;
    // The fragment starts at the end of the reason, which ties the condition to this target and
    // not to another entry of the schema.
    EXPECT_NE(written.find(R"(can solve for","offered_when":[{"choice":"test_form",)"
                           R"("options":["ruda"]}]})"),
              std::string::npos)
        << written;
    // An empty form stands for a request that names no test form at all, as distinct from one that
    // names the default.
    struct Case {
        std::optional<std::string_view> form;
        bool answers;
    };
    const Case cases[] = {
        {"cochran", false}, {"cochran_corrected", false}, {std::nullopt, false}, {"ruda", true}};
    for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
        // The language holds for as long as this object lives, here one pass of the loop. It has
        // to be in place before compute is called, because the refusal is worded during the call.
        const auto in_lang = i18n::scope(lang);
        // The expected text is written out in full for both languages. The French one has a narrow
        // no-break space (U+202F) before its colon, and an ordinary space there would fail the
        // comparison.
        const std::string reason =
            lang == i18n::Lang::En
                ? "Cochran's statistic is sized from the response rates in each stratum, and no "
                  "single effect stands for them: solve for the size or the power from the rates, "
                  "or choose Ruda's Equation 6.4, whose single δ the detectable effect can "
                  "solve for"
                : "la statistique de Cochran se dimensionne à partir des taux de réponse de chaque "
                  "strate, et aucun effet unique ne les résume\u202F: calculez l’effectif ou la "
                  "puissance à partir des taux, ou choisissez l’équation 6.4 de Ruda, dont "
                  "l’unique δ peut être recherché comme effet détectable";
        for (const Case& c : cases) {
            for (const bool rates : {true, false}) {
                ComputeRequest r =
                    request(InferenceTarget::detectable_effect, c.form.value_or("ruda"), rates);
                // request() needs some form, so ruda goes in as a filler and is removed here. Had
                // it stayed, the search would be answered, so the refusal shows that the default
                // is one of the Cochran forms.
                if (!c.form) r.values.values.erase("test_form");
                const std::string label = std::string(c.form.value_or("default")) +
                                          (rates ? " from the rates" : " from δ");
                const auto answer = facade().compute(r);
                if (c.answers) {
                    ASSERT_TRUE(answer) << label << ": " << answer.error().text();
                    continue;
                }
                ASSERT_FALSE(answer) << label;
                // Comparing whole errors pins the kind, the parameter blamed and the full wording
                // at once, where the earlier test only searched for a fragment.
                EXPECT_EQ(answer.error(), ComputeError::invalid_parameter("test_form", reason))
                    << label << ": " << answer.error().text();
            }
        }
    }
}

// The inputs start with several faults at once and are mended one at a time. Each expectation
// therefore shows which check runs next, not merely that the check exists.
TEST(CmhStratified, RefusalsInTheirOrder) {
    Inputs in;
    // Both choices are wrong from the start, yet the missing numbers are reported first. The two
    // faults stay hidden until the effect and the size have been supplied.
    in.choices = {{"tails", "both"}, {"test_form", "exact"}};
    EXPECT_EQ(outcome(method.power(in.context())), "missing cmh_delta");
    in.nums["cmh_delta"] = 0.3;
    EXPECT_EQ(outcome(method.power(in.context())), "missing participants_total");
    in.sizes["participants_total"] = 1.5;
    EXPECT_EQ(outcome(method.power(in.context())),
              "participants_total: a two-arm trial needs at least two participants");
    // Two is the smallest total accepted, so the refusal moves on to the tails.
    in.sizes["participants_total"] = 2;
    // rfind with position 0 matches only at the start of the text, so this tests for a prefix and
    // leaves the rest of the wording open.
    EXPECT_EQ(outcome(method.power(in.context())).rfind("tails: ", 0), 0u);
    in.choices["tails"] = "two_sided";
    EXPECT_EQ(outcome(method.power(in.context())),
              "test_form: `exact` is not one of the test forms");
    in.choices["test_form"] = "ruda";
    // With the form mended, δ alone is enough for a power, so the call returns a value even at two
    // participants.
    EXPECT_EQ(outcome(method.power(in.context())), "value");
    in.choices["test_form"] = "cochran";
    // This refusal is kept as the yardstick: the unusable rates tried below must produce the very
    // same text as rates that were not entered.
    const std::string rates = outcome(method.power(in.context()));
    EXPECT_EQ(rates.rfind("test_form: the test form is Cochran's statistic, which is computed "
                          "from the response rates",
                          0),
              0u);
    // Lengths that differ and shares summing to 0 are the same refusal.
    in.vectors = {{"stratum_fraction", {1, 1}}, {"p_treatment", {0.3, 0.4}}, {"p_control", {0.5}}};
    EXPECT_EQ(outcome(method.power(in.context())), rates);
    in.vectors["p_control"] = {0.5, 0.6};
    in.vectors["stratum_fraction"] = {0, 0};
    EXPECT_EQ(outcome(method.power(in.context())), rates);
    const IdMap<std::string> none;
    const IdMap<std::string> chosen{{"effect", "rates"}};
    // Selection takes the chosen variants first and the choices second. Here the rates variant is
    // chosen and no choice is made.
    const Values zero_shares{in.nums, in.vectors, Selection{chosen, none}};
    // The star unwraps the outer result, so this asserts a conversion that succeeded and found no
    // δ, which is different from an error.
    EXPECT_FALSE(*method.to_canonical("effect", "rates", zero_shares));
    // Rates entered but another variant chosen: no δ from them.
    in.vectors["stratum_fraction"] = {1, 1};
    const Values by_delta{in.nums, in.vectors, Selection{none, none}};
    EXPECT_FALSE(*method.to_canonical("effect", "rates", by_delta));
    // An unknown variant or an unknown parameter is an error, in contrast to the known variant
    // above that merely has nothing to convert.
    EXPECT_EQ(method.to_canonical("effect", "odds", by_delta).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("excess", "rates", by_delta).error().kind_name(),
              "unknown_parameterisation");
    // In the δ variant the canonical value comes back unchanged. The rates can't be recovered the
    // same way, because many sets of rates share one δ.
    EXPECT_EQ(method.from_canonical("effect", "delta", by_delta)->at(0).value, 0.3);
    EXPECT_FALSE(method.from_canonical("effect", "rates", by_delta));
}

TEST(CmhStratified, DerivedRowsAndTheSentences) {
    // An allocation ratio of 2 puts two thirds on treatment.
    const Inputs allocated = entered({1, 2, 3}, {0.45, 0.5, 0.6}, {0.3, 0.3, 0.4}, "cochran", 90, 2);
    const auto rows = method.derived_extras(allocated.values(), allocated.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "participants_treatment");
    // Of 90 participants at 2 to 1, 60 are treated and 30 are controls.
    EXPECT_EQ(rows[0].value, 60);
    EXPECT_EQ(rows[1].id, "participants_control");
    EXPECT_EQ(rows[1].value, 30);
    EXPECT_EQ(rows[2].id, "participants_smallest_stratum");
    // The shares 1, 2 and 3 sum to 6, so the smallest stratum holds 1/6 of 90, which is 15. The
    // weights are normalised here just as they are for the power.
    EXPECT_EQ(rows[2].value, 15);
    Inputs no_shares = allocated;
    no_shares.vectors.erase("stratum_fraction");
    // Without the shares only the two arm rows remain; the stratum row is dropped, not shown as 0.
    EXPECT_EQ(method.derived_extras(no_shares.values(), no_shares.sizes).size(), 2u);
    // Each row is a count taken from the total, so without a size there are none.
    EXPECT_TRUE(method.derived_extras(allocated.values(), {}).empty());

    CanonicalSet values;
    values.nums = {{"strata", 4}, {"alpha", 0.05}, {"cmh_delta", -0.30305}};
    const IdMap<std::string> none;
    const IdMap<std::string> ruda{{"test_form", "ruda"}};
    // No tails are chosen, so the sentence falls back to two-sided. The minus sign before δ is the
    // typographic U+2212, not a hyphen, and the power is printed to one decimal.
    EXPECT_EQ(method.justification(values, solved("participants_total", 86),
                                   Reported{Selection{none, ruda}, {}, InferenceTarget::sample_size},
                                   0.8),
              "A two-arm trial stratified into 4 groups requires 86 participants in total for "
              "the Cochran–Mantel–Haenszel test of the binary outcome to have 80.0% power at a "
              "two-sided significance level of 0.05, the stratum-weighted effect being a "
              "standardised \u22120.30305 — negative when the treatment lowers the rate — at one "
              "participant (Ruda, Vodi, Vazu and Zodovazozo, §6.3, Equation 6.4).");
    const IdMap<std::string> corrected{{"test_form", "cochran_corrected"}, {"tails", "one_sided"}};
    const Reported nam{Selection{none, corrected}, {}, InferenceTarget::sample_size};
    // The third argument of solved() is the recruited number. It makes the dropout clause appear,
    // which is absent from the sentence for 86 above.
    EXPECT_EQ(method.justification(values, solved("participants_total", 192, 210), nam, 0.9),
              "A two-arm trial stratified into 4 groups requires 192 participants in total (210 "
              "recruited after dropout inflation) for Cochran's test of the binary outcome "
              "across the strata, continuity-corrected, to have 90.0% power at a one-sided "
              "significance level of 0.05, from the rates assumed in each stratum (Woolson, "
              "Bean and Rojas 1986; Nam 1992).");

    // French stays in force to the end of the test. The calls below that discard their results are
    // made for the texts they render, so that a key without a translation can come to light.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title, "Test de Cochran–Mantel–Haenszel sur plusieurs strates");
    EXPECT_NE(method.justification(values, solved("participants_total", 192, 210), nam, 0.9)
                  .find("avec correction de continuité,"),
              std::string::npos);
    (void)method.justification(values, solved("participants_total", 86), 
                               Reported{Selection{none, ruda}, {}, InferenceTarget::sample_size},
                               0.8);
    (void)method.derived_extras(allocated.values(), allocated.sizes);
    Inputs bad;
    bad.nums = {{"cmh_delta", 0.3}};
    // A total of 1 is under the minimum of two and brings out the size refusal; the two calls
    // after it bring out the unknown form and the Cochran form without rates.
    bad.sizes = {{"participants_total", 1}};
    (void)method.power(bad.context());
    bad.sizes["participants_total"] = 10;
    bad.choices = {{"test_form", "exact"}};
    (void)method.power(bad.context());
    bad.choices = {{"test_form", "cochran"}};
    (void)method.power(bad.context());
    // This has to come last, after the sentences, rows and refusals above have been rendered in
    // French.
    french_texts::expect_no_missing_keys(method);
}

TEST(CmhStratified, PublishedExamplesReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-cmh-stratified");
    ASSERT_TRUE(reports);
    // The checks below address reports by position, so a fixture inserted before the end shifts
    // the later indices as well as this count.
    ASSERT_EQ(reports->size(), 50u);
    catalogue_checks::expect_passed(*reports);
    EXPECT_EQ(reports->at(0).fixture_id, "ruda-6-3-2-four-countries");
    EXPECT_EQ(reports->at(0).actual, 86);
    EXPECT_EQ(reports->at(1).fixture_id, "nam-1992-example-cochran-power-0.9");
    EXPECT_EQ(reports->at(1).actual, 171);
    // The corrected root 115.16 rounds up to 116, within the tolerance of 1.
    EXPECT_EQ(reports->at(4).fixture_id, "nam-1992-example-cochran_corrected-power-0.7");
    EXPECT_EQ(reports->at(4).actual, 116);
    EXPECT_EQ(reports->at(5).fixture_id, "nam-1992-table-2-row-1-cochran_corrected-power-0.9");
    EXPECT_EQ(reports->at(27).fixture_id, "nam-1992-table-2-row-6-cochran-power-0.8");
    EXPECT_EQ(reports->at(28).fixture_id, "pass-225-ex1-or2-n50");
    // The published powers have five decimals, and 5e-6 is half a unit in the last of them.
    EXPECT_NEAR(*reports->at(28).actual, 0.17827, 5e-6);
    EXPECT_NEAR(*reports->at(37).actual, 0.94639, 5e-6);
    EXPECT_EQ(reports->at(48).fixture_id, "pass-225-ex2-cochran_corrected");
    EXPECT_EQ(reports->at(48).actual, 192);
    // Reports and fixtures run in the same order, so index 28 is the same example in both lists.
    EXPECT_EQ(method.fixtures().at(28).description,
              "Nam's four age strata, odds ratio 2, 50 in all, one-sided 0.05, "
              "continuity-corrected => power 0.17827");
}

}  // namespace
}  // namespace sorvelt::proportions

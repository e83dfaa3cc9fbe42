// The mediator in a Cox model through its contract: identity and schema, the
// published examples through the catalogue, the power at no effect and with
// a negative coefficient, the correlation's shrinkage, the input each
// mediator type reads, the bounds of ρ, ψ and the size, the refusals in the
// order the inputs are read, the derived rows and the sentence in English and
// French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/regression/mediation_cox/mediation_cox.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

const MediationCox method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Stands for an invalid input in the bounds test and for a missing power in power_at.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// PASS's Example 1: a continuous mediator of σ 1 correlated ρ with the
// exposure, ψ 0.7, two-sided unless said.
Inputs continuous(double beta = 0.2, double rho = 0.3, double n = 413,
                  std::string tails = "two_sided") {
    // The default size of 413 is the one PASS gives for 90% power at β 0.2. The level is not part
    // of the inputs; power_at supplies 0.05.
    Inputs in;
    in.nums = {{"mediator_coefficient", beta},
               {"correlation_x_m", rho},
               {"mediator_sd", 1},
               {"probability_uncensored", 0.7}};
    in.choices = {{"mediator", "continuous"}, {"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// Vittinghoff's binary mediator present in a quarter, ψ 0.2, one-sided.
Inputs binary(double beta = std::log(1.5), double n = 1400) {
    // The second argument is the size here, whereas in continuous() it is the correlation. The
    // one-sided level of 0.025 that belongs to this example must be passed by the caller, since
    // power_at uses 0.05 by default.
    Inputs in;
    in.nums = {{"mediator_coefficient", beta},
               {"correlation_x_m", 0.3},
               {"mediator_probability", 0.25},
               {"probability_uncensored", 0.2}};
    in.choices = {{"mediator", "binary"}, {"tails", "one_sided"}};
    in.sizes = {{"participants", n}};
    return in;
}

// A refusal is recorded as a failure with its text, and the test goes on with NaN. NaN is unequal
// to everything, itself included, so the comparisons made with it fail as well and cannot pass by
// accident.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

// Asks for the derived rows without computing a power first, so derived_extras has to judge the
// inputs for itself; the DerivedRows test relies on this.
std::vector<DerivedExtra> rows_of(const Inputs& in) {
    return method.derived_extras(in.values(), in.sizes);
}

TEST(MediationCoxMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-mediation-cox");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M7");
    EXPECT_EQ(meta.title, "Mediation effect in Cox regression");
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"regression", "survival", "single-group"}));
    EXPECT_EQ(meta.synonyms.size(), 7u);
    EXPECT_EQ(meta.maturity, Maturity::validated);
    EXPECT_EQ(method.effect_param(), "mediator_coefficient");
    // The two ends come from two separate calls, so admitted_modifiers must refer to the same
    // storage each time; a fresh container per call would make the range invalid.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        EXPECT_TRUE(p.required) << p.id;
        EXPECT_FALSE(p.advanced) << p.id;
        EXPECT_EQ(p.group, std::nullopt) << p.id;
    }
    // The order is fixed here because the checks below pick parameters by position.
    EXPECT_EQ(ids, (std::vector<std::string>{"mediator_coefficient", "correlation_x_m", "mediator",
                                             "mediator_sd", "mediator_probability",
                                             "probability_uncensored", "tails"}));
    EXPECT_EQ(s.params[0].param_type, (ParamType{ParamType::Real{Bounds{}}}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.3));
    // Both flags are true, so −1 and 1 are themselves excluded. For ψ, in params[5], the second
    // flag is false and 1 is allowed.
    EXPECT_EQ(s.params[1].param_type, (ParamType{ParamType::Real{Bounds{-1.0, 1.0, true, true}}}));
    EXPECT_EQ(s.params[2].default_value, ParamValue::choice("continuous"));
    EXPECT_EQ(s.params[3].default_value, ParamValue::real(1));
    EXPECT_EQ(s.params[4].unit_choices.size(), 2u);
    EXPECT_EQ(s.params[4].default_value, ParamValue::real(0.5));
    EXPECT_EQ(s.params[5].default_unit, "proportion");
    EXPECT_EQ(s.params[5].param_type, (ParamType{ParamType::Real{Bounds{0.0, 1.0, true, false}}}));
    EXPECT_EQ(s.params[5].default_value, ParamValue::real(0.7));
    EXPECT_EQ(s.params[6].default_value, ParamValue::choice("two_sided"));
    EXPECT_TRUE(s.groups.empty());
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].label, "Subjects");
    // An ASSERT, because the targets at positions 3 and 5 are read next and a shorter list would
    // be read past its end.
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a mediator's coefficient is not sized here: the "
              "G*Power manual offers none and PASS's chapter is not on disk.");
    EXPECT_EQ(s.targets[5].reason,
              "Follow-up enters only through the probability of being uncensored, which is an "
              "input; calendar time is not modelled.");
    // The schema has no groups, so even a plausible name is refused.
    EXPECT_EQ(method.to_canonical("effect", "any", Inputs{}.values()).error(),
              ComputeError::unknown_group("effect"));
    std::vector<std::string> keys;
    for (const Reference& r : method.references())
        keys.push_back(r.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"pass825", "vittinghoff2009"}));
}

// The six examples; PASS's β_M 0.2 needs 413 subjects (412.38 unrounded),
// Vittinghoff's ln 1.5 needs 1400 (1399.03), with 280 expected events.
TEST(MediationCoxMethod, SixPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    ASSERT_EQ(examples.size(), 6u);
    EXPECT_EQ(examples[0].id, "pass-825-ex1-b0.2");
    // The example must leave the type unset, which makes it a test of the continuous default as
    // well.
    EXPECT_EQ(examples[0].values.values.count("mediator"), 0u);
    // The paper's 1399 and the search's 1400 differ by one, so this example would fail with a
    // tolerance below one.
    EXPECT_EQ(examples[4].tolerance, 1);
    EXPECT_EQ(examples[5].expect_key, "expected_events");
    catalogue_checks::expect_examples_reproduced("regression-mediation-cox", 6);

    // The default analysis has to be at 0.05: (1.960 + 1.282)² / (0.2² · 0.91 · 0.7) = 412.38.
    // Vittinghoff's level differs, which is why the next call passes 0.025 itself.
    EXPECT_EQ(continuous().solve(method, 0.9), 413);
    EXPECT_EQ(binary().solve(method, 0.8, Analysis{Frame::equality(), 0.025}), 1400);
    const auto rows = rows_of(binary(std::log(1.5), 1400));
    ASSERT_EQ(rows.size(), 3u);
    // The rows come in a fixed order: events, hazard ratio, variance. Events and hazard ratio get
    // a tolerance because 0.2 and log 1.5 have no exact double; 0.25 · 0.75 = 0.1875 does, so the
    // variance is compared exactly.
    EXPECT_NEAR(rows[0].value, 280, 1e-12);
    EXPECT_NEAR(rows[1].value, 1.5, 1e-15);
    EXPECT_EQ(rows[2].value, 0.1875);
}

// β_M = 0 rejects at the level either way; a negative β_M has the power of
// |β_M|, the one-sided test looking down; ρ 0.99 shrinks the statistic by
// √0.0199 and ρ 0 gives the most power.
TEST(MediationCoxMethod, NoEffectSignAndCorrelation) {
    // With no effect the statistic has no shift and the size of 200 plays no part: two tails of
    // 0.025 or one of 0.05 both add up to the level. The mirrored coefficients must agree to the
    // last bit, so the sign may not enter the arithmetic in any other way.
    for (const std::string tails : {"two_sided", "one_sided"}) {
        EXPECT_NEAR(power_at(continuous(0, 0.3, 200, tails), 0.05), 0.05, 1e-15) << tails;
        EXPECT_EQ(power_at(continuous(-0.2, 0.3, 413, tails)),
                  power_at(continuous(0.2, 0.3, 413, tails)))
            << tails;
    }
    // The 0.975 quantile of the normal distribution, the two-sided critical value at 0.05.
    const double z = 1.959963984540054;
    // The shift is β · √(N · ψ · (1 − ρ²)) with σ 1: 413 · 0.7 · 0.0199 = 5.753, whose root is
    // 2.399, times 0.2 gives 0.480.
    const double shift = 0.2 * std::sqrt(413 * 0.7 * 0.0199);
    // Half of erfc(x / √2) is the upper normal tail at x, so the sum is the chance of rejecting in
    // either direction: about 0.069 + 0.007 = 0.077, against 0.90 at ρ 0.3. The far tail must be
    // counted for this to agree to 1e-15.
    EXPECT_NEAR(
        power_at(continuous(0.2, 0.99)),
        0.5 * std::erfc((z - shift) / std::sqrt(2)) + 0.5 * std::erfc((z + shift) / std::sqrt(2)),
        1e-15);
    EXPECT_GT(power_at(continuous(0.2, 0)), power_at(continuous(0.2, 0.1)));
    // The correlation enters as its square, so 0.3 and −0.3 both leave 0.91 of the information and
    // the powers are identical.
    EXPECT_EQ(power_at(continuous(0.2, -0.3)), power_at(continuous(0.2, 0.3)));
}

// Each mediator type reads its own input only: a continuous mediator ignores
// the prevalence, a binary one the standard deviation, and a binary mediator
// with no prevalence acts as 0.5 (variance 0.25, as a continuous σ of 0.5).
TEST(MediationCoxMethod, EachMediatorReadsItsOwnInput) {
    // The value −3 would be refused if it were read, so an unchanged power shows that the
    // prevalence is not even checked for a continuous mediator. Erasing the standard deviation
    // then falls back to 1, the value it had.
    Inputs cont = continuous();
    const double at_sd_1 = power_at(cont);
    cont.nums["mediator_probability"] = -3;
    EXPECT_EQ(power_at(cont), at_sd_1);
    cont.nums.erase("mediator_sd");
    EXPECT_EQ(power_at(cont), at_sd_1);

    Inputs bin = binary();
    const double at_quarter = power_at(bin, 0.025);
    bin.nums["mediator_sd"] = -3;
    EXPECT_EQ(power_at(bin, 0.025), at_quarter);

    // Both inputs start from binary(), so size, ψ and sidedness agree and the variance is all that
    // could differ: 0.5 · 0.5 on one side, 0.5² on the other. The prevalence of 0.25 left in
    // sd_half is ignored.
    Inputs half = binary();
    half.nums.erase("mediator_probability");
    Inputs sd_half = binary();
    sd_half.choices["mediator"] = "continuous";
    sd_half.nums["mediator_sd"] = 0.5;
    EXPECT_EQ(power_at(half), power_at(sd_half));
    half.nums["mediator_probability"] = 0.5;
    EXPECT_EQ(power_at(half), power_at(sd_half));

    // Clearing the choices removes the sidedness too, so this checks both defaults at once:
    // continuous and two-sided.
    Inputs unset = continuous();
    unset.choices.clear();
    EXPECT_EQ(power_at(unset), at_sd_1);
}

// Each case changes the correlation, ψ or the size from a design that is accepted, so the answer
// can be traced to that input. The expected texts are matched in full.
TEST(MediationCoxMethod, BoundsOfTheCorrelationUncensoredShareAndSize) {
    const std::string rho =
        "correlation_x_m: the exposure–mediator correlation must lie strictly "
        "between −1 and 1";
    const std::string psi =
        "probability_uncensored: the probability of being uncensored must lie in (0, 1]";
    const std::string two = "participants: at least two subjects are needed";
    struct Case {
        std::string what;
        double rho, psi, n;
        std::string answer;
    };
    // The answer "power" is what refusal_of gives for a result that is not a refusal. NaN must be
    // refused like a value out of range, though it fails every ordering comparison: a check
    // written as "refuse if below" would let it through. A size of 1.999 is refused too, so the
    // size is not rounded up to 2 before it is compared.
    const Case cases[] = {
        {"ρ = 1", 1, 0.7, 100, rho},        {"ρ = −1", -1, 0.7, 100, rho},
        {"ρ NaN", nan, 0.7, 100, rho},      {"ρ just inside", 0.999999, 0.7, 100, "power"},
        {"ψ = 1", 0.3, 1, 100, "power"},    {"ψ = 0", 0.3, 0, 100, psi},
        {"ψ above 1", 0.3, 1.01, 100, psi}, {"ψ NaN", 0.3, nan, 100, psi},
        {"N = 2", 0.3, 0.7, 2, "power"},    {"N below 2", 0.3, 0.7, 1.999, two},
        {"N NaN", 0.3, 0.7, nan, two},
    };
    for (const Case& c : cases) {
        Inputs in = continuous(0.2, c.rho, c.n);
        in.nums["probability_uncensored"] = c.psi;
        EXPECT_EQ(refusal_of(method.power(in.context())), c.answer) << c.what;
    }
}

// The inputs are read in the order coefficient, correlation, mediator type and spread, ψ, size,
// sidedness. Most cases spoil two of them, and the answer must name the earlier one; the order
// decides which message a user sees first.
TEST(MediationCoxMethod, RefusalsInTheOrderTheInputsAreRead) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // The inputs are taken by value and returned, so a change made for one case cannot reach
    // another.
    const auto with = [](Inputs in, auto change) {
        change(in);
        return in;
    };
    const std::vector<Case> cases = {
        {"no coefficient",
         with(continuous(),
              [](Inputs& in) {
                  in.nums.erase("mediator_coefficient");
                  in.nums.erase("correlation_x_m");
              }),
         "missing mediator_coefficient"},
        {"no correlation",
         with(continuous(),
              [](Inputs& in) {
                  in.nums.erase("correlation_x_m");
                  // This standard deviation is invalid as well, but the missing correlation comes
                  // first.
                  in.nums["mediator_sd"] = -1;
              }),
         "missing correlation_x_m"},
        {"the correlation before the mediator",
         with(continuous(),
              [](Inputs& in) {
                  // The correlation is checked as soon as it is read, not after all inputs have
                  // been collected; otherwise the spread's error could come first.
                  in.nums["correlation_x_m"] = 1.5;
                  in.nums["mediator_sd"] = -1;
              }),
         "correlation_x_m: the exposure–mediator correlation must lie strictly between −1 and 1"},
        {"prevalence",
         with(binary(),
              [](Inputs& in) {
                  // A prevalence of 1 gives a variance of 1 · 0 = 0, a mediator that does not
                  // vary, so both ends are excluded. ψ is missing too and must not be reported
                  // yet.
                  in.nums["mediator_probability"] = 1;
                  in.nums.erase("probability_uncensored");
              }),
         "mediator_probability: P(M = 1) must lie strictly between 0 and 1"},
        {"prevalence 0", with(binary(), [](Inputs& in) { in.nums["mediator_probability"] = 0; }),
         "mediator_probability: P(M = 1) must lie strictly between 0 and 1"},
        {"standard deviation",
         with(continuous(),
              [](Inputs& in) {
                  in.nums["mediator_sd"] = 0;
                  in.nums.erase("probability_uncensored");
              }),
         "mediator_sd: the mediator's standard deviation must be positive"},
        {"infinite standard deviation",
         with(continuous(), [](Inputs& in) { in.nums["mediator_sd"] = infinity; }),
         "mediator_sd: the mediator's standard deviation must be positive"},
        {"mediator type",
         with(continuous(),
              [](Inputs& in) {
                  // An unknown type has no spread to read, so it is refused at this step, before ψ
                  // is found missing.
                  in.choices["mediator"] = "ordinal";
                  in.nums.erase("probability_uncensored");
              }),
         "mediator: `ordinal` is not one of the mediator types"},
        {"no uncensored share",
         with(continuous(),
              [](Inputs& in) {
                  in.nums.erase("probability_uncensored");
                  in.sizes.clear();
              }),
         "missing probability_uncensored"},
        {"no size",
         with(continuous(),
              [](Inputs& in) {
                  // The invalid sidedness "left" would be refused as well, but it is read after
                  // the size; the next case shows the same for a size that is present and too
                  // small.
                  in.sizes.clear();
                  in.choices["tails"] = "left";
              }),
         "missing participants"},
        {"too few before the sidedness",
         with(continuous(),
              [](Inputs& in) {
                  in.sizes["participants"] = 1;
                  in.choices["tails"] = "left";
              }),
         "participants: at least two subjects are needed"},
        {"sidedness", with(continuous(), [](Inputs& in) { in.choices["tails"] = "left"; }),
         "tails: `left` is not one of the sidedness options"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
}

// The events round the subjects up and keep the product; the variance row is
// the binary mediator's alone; exp(β_M) beyond the doubles is left out
// rather than written into the result.
TEST(MediationCoxMethod, DerivedRows) {
    // The size is rounded up before it is multiplied: 413 · 0.7 = 289.1, not 412.38 · 0.7 =
    // 288.67. The product itself stays fractional here, while the sentence rounds it up to 290.
    const auto rows = rows_of(continuous(0.2, 0.3, 412.38));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "expected_events");
    EXPECT_NEAR(rows[0].value, 289.1, 1e-12);
    EXPECT_EQ(rows[1].id, "mediator_hazard_ratio");
    EXPECT_EQ(rows[1].value, std::exp(0.2));

    // The power falls back to a prevalence of 0.5, but the variance row is left out when no
    // prevalence was given.
    Inputs no_prevalence = binary();
    no_prevalence.nums.erase("mediator_probability");
    EXPECT_EQ(rows_of(no_prevalence).size(), 2u);
    Inputs sd_only = continuous();
    // A stray prevalence does not bring the variance row back: the mediator's type decides, not
    // the presence of the number.
    sd_only.nums["mediator_probability"] = 0.25;
    EXPECT_EQ(rows_of(sd_only).size(), 2u);

    // The schema admits any finite coefficient; exp overflows above about
    // 709.78, and the row is dropped while the others stay.
    for (const double beta : {709.0, 710.0, 1e300}) {
        // At 709 the exponential is about 8.2e307 and still fits a double; at 710 it is infinite.
        // With the hazard ratio gone the variance moves up to second place, which is why it is
        // found through back().
        const auto at = rows_of(binary(beta, 100));
        const bool finite = std::isfinite(std::exp(beta));
        ASSERT_EQ(at.size(), finite ? 3u : 2u) << beta;
        EXPECT_EQ(at[0].id, "expected_events");
        EXPECT_EQ(at.back().id, "mediator_variance");
        for (const DerivedExtra& row : at)
            EXPECT_TRUE(std::isfinite(row.value)) << row.id;
        // The power does not need the exponential. At 1e300 the shift is about 1.85e300, which a
        // double holds, and the power is exactly 1.
        EXPECT_EQ(power_at(binary(beta, 100)), 1.0) << beta;
    }

    // Returns the number of rows after one change to a valid design. The required inputs are
    // judged together: a missing coefficient also takes away the events, which do not depend on
    // it.
    const auto with = [](auto change) {
        Inputs in = continuous();
        change(in);
        return rows_of(in).size();
    };
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("mediator_coefficient"); }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("probability_uncensored"); }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums["probability_uncensored"] = 0; }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.sizes.clear(); }), 0u);
    // Rounding up would turn 1.5 into 2, the least size allowed, so getting no rows shows that the
    // bound is tested on the size as given.
    EXPECT_EQ(with([](Inputs& in) { in.sizes["participants"] = 1.5; }), 0u);
}

TEST(MediationCoxMethod, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"mediator_coefficient", 0.2},
                   {"correlation_x_m", 0.3},
                   {"mediator_sd", 1},
                   {"probability_uncensored", 0.7},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    // Without chosen values or quoted rows the sentence has to use its fallbacks: the numbers in
    // values, and the default type, standard deviation and sidedness.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    // 413 subjects at ψ 0.7: ⌈289.1⌉ = 290 events in the sentence.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 413), plain, 0.90043),
        "A survival study of 413 subjects, of whom 0.7 are expected to have the event (290 "
        "events), detects a mediation effect — a log hazard ratio of 0.2 per unit of a "
        "continuous mediator with a standard deviation of 1, correlated 0.3 with the "
        "exposure — with 90.0% power at a two-sided significance level of 0.05, by the "
        "Wald test of the mediator's coefficient in the Cox model (Vittinghoff, Sen and "
        "McCulloch).");

    const IdMap<std::string> chosen = {{"mediator", "binary"}, {"tails", "one_sided"}};
    // The quoted texts replace the numbers as they stand, so ψ reads "20%" and not 0.2. The
    // correlation has no row on purpose and is taken from values.
    const std::vector<AssumptionRow> rows = {
        reported_rows::row("mediator_coefficient", std::log(1.5), "0.405465"),
        reported_rows::row("probability_uncensored", 0.2, "20%"),
        reported_rows::row("mediator_probability", 0.25, "25%")};
    const Reported quoted{Selection{none, chosen}, rows, InferenceTarget::sample_size};
    values.nums["mediator_coefficient"] = std::log(1.5);
    values.nums["probability_uncensored"] = 0.2;
    values.nums["alpha"] = 0.025;
    // The events stay at 20% of the 1400 analysed; taken from the 1556 recruited they would be
    // 312.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1400, 1556),
                                   quoted, 0.80027),
              "A survival study of 1400 subjects (1556 recruited after dropout inflation), of "
              "whom 20% are expected to have the event (280 events), detects a mediation effect "
              "— a log hazard ratio of 0.405465 per unit of a binary mediator present in 25% of "
              "subjects, correlated 0.3 with the exposure — with 80.0% power at a one-sided "
              "significance level of 0.025, by the Wald test of the mediator's coefficient in "
              "the Cox model (Vittinghoff, Sen and McCulloch).");

    // French holds for as long as this object lives, to the end of the test, so the English
    // sentences have to be checked before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Numbers formatted here follow French usage, with a decimal comma and a narrow no-break space
    // (U+202F), as in 0,025 and 80,0 %. Quoted texts are inserted untouched, so 0.405465 keeps its
    // point and 20% has no space.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1400), quoted,
                                   0.80027),
              "Une étude de survie portant sur 1\u202F400 sujets, dont une proportion 20% devrait "
              "présenter l’événement (280 événements), détecte un effet de médiation — un "
              "logarithme du rapport des risques instantanés de 0.405465 par unité d’un médiateur "
              "binaire présent chez une proportion 25% des sujets, corrélé à 0,3 avec "
              "l’exposition — avec une puissance de 80,0\u202F% à un seuil de signification "
              "unilatéral de 0,025, selon le test de Wald du coefficient du médiateur dans le "
              "modèle de Cox (Vittinghoff, Sen et McCulloch).");
    // The result is dropped: the call renders the continuous and two-sided clauses in French,
    // which the sentence above did not use. The derived rows and the refusals below are produced
    // for the same purpose.
    const Reported continuous_plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    method.justification(values, contract_inputs::solved("participants", 1400), continuous_plain,
                         0.8);
    french_texts::localized(method);
    rows_of(binary());
    // Each input is refused for a reason of its own or for its size, so the French refusal texts
    // are rendered too. The bare 1 is the correlation in continuous(0.2, 1) but the size in
    // binary(0.2, 1). The lambdas are called on the spot to give changed copies.
    for (const Inputs& in : {continuous(0.2, 1), binary(0.2, 1), continuous(0.2, 0.3, 1),
                             [] {
                                 Inputs in = continuous();
                                 in.nums["mediator_sd"] = 0;
                                 return in;
                             }(),
                             [] {
                                 Inputs in = continuous();
                                 in.choices["mediator"] = "ordinal";
                                 return in;
                             }(),
                             [] {
                                 Inputs in = continuous();
                                 in.nums["probability_uncensored"] = 0;
                                 return in;
                             }()})
        EXPECT_FALSE(method.power(in.context()));
    // Has to come last, since it judges the texts rendered by the calls before it.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression

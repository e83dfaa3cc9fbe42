// The group-sequential modifier's inputs: the spending families and the
// futility rule read from the canonical values with their refusals, the
// article a family's name takes in a sentence, the form in both languages,
// and the methods the modifier cannot size.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "modifiers/group_sequential.hpp"
#include "modifiers/group_sequential_config.hpp"
#include "modifiers/tests/catalogue.hpp"
#include "modifiers/tests/sequential_kernel.hpp"

namespace sorvelt::modifiers {
namespace {

using group_sequential::config;
using sequential::FutilityRule;
using sequential::Spending;

// Exercises the modifier at three points: config(), which turns a CanonicalSet into a
// configuration or a ComputeError; the form, seen first as fragment() alone and then merged into a
// method's schema; and admission_problem(), which returns a reason to turn a method away or
// nothing. Sets for config() start from three_looks(), because an empty set is refused for its
// missing information fractions. Tests of French wording hold a language scope in a local variable
// while the text is made. The modifier object is const and shared by the tests.
const GroupSequentialModifier group_sequential_modifier;

// The one entry config() cannot do without: with these fractions alone it succeeds on its
// defaults, so a refusal in a test comes from what that test added.
CanonicalSet three_looks() {
    CanonicalSet values;
    values.vectors["information_fractions"] = {1.0 / 3, 2.0 / 3, 1};
    return values;
}

TEST(GroupSequentialConfig, TheAlphaSpendingFamilyAndItsRefusals) {
    // A row states what is stored in the set and the exact answer of config(), either a spending
    // function or an error.
    struct Case {
        std::string name;  // empty: no choice stored
        IdMap<double> nums;
        // nullopt leaves the vector out of the set, which is how the custom family's
        // missing-parameter row is made.
        std::optional<std::vector<double>> fractions;
        std::expected<Spending, ComputeError> expected;
    };
    // A family reads its own parameter and is not satisfied by another's: `hwang_shih_decani` with
    // only a rho stored still misses its gamma, and the reverse holds for `kim_demets`. Zero
    // counts as a stored value, not as absence. A gamma of 0 is accepted, and a rho of 0 is
    // refused as invalid rather than reported missing.
    const std::vector<Case> cases = {
        {"", {}, std::nullopt, Spending::obrien_fleming()},
        {"pocock", {}, std::nullopt, Spending::pocock()},
        {"hwang_shih_decani",
         {{"alpha_spending_gamma", 0}},
         std::nullopt,
         Spending::hwang_shih_decani(0)},
        {"hwang_shih_decani",
         {{"alpha_spending_rho", 2}},
         std::nullopt,
         std::unexpected(ComputeError::missing_parameter("alpha_spending_gamma"))},
        {"kim_demets", {{"alpha_spending_rho", 0.5}}, std::nullopt, Spending::kim_demets(0.5)},
        {"kim_demets",
         {{"alpha_spending_rho", 0}},
         std::nullopt,
         std::unexpected(ComputeError::invalid_parameter(
             "alpha_spending_rho", "the power family's exponent must be positive"))},
        {"kim_demets",
         {{"alpha_spending_gamma", 1}},
         std::nullopt,
         std::unexpected(ComputeError::missing_parameter("alpha_spending_rho"))},
        {"custom", {}, std::vector<double>{0, 0.5, 1}, Spending::custom({0, 0.5, 1})},
        {"custom",
         {},
         std::nullopt,
         std::unexpected(ComputeError::missing_parameter("alpha_spend_fractions"))},
        {"lan_demets",
         {},
         std::nullopt,
         std::unexpected(ComputeError::invalid_parameter(
             "alpha_spending", "`lan_demets` is not a spending function"))},
    };
    for (const Case& c : cases) {
        CanonicalSet values = three_looks();
        // An empty name must store nothing, not an empty choice: the first row checks the default
        // family, and a stored name that is no family is refused, as `lan_demets` is.
        if (!c.name.empty()) values.choices["alpha_spending"] = c.name;
        values.nums = c.nums;
        if (c.fractions) values.vectors["alpha_spend_fractions"] = *c.fractions;
        const auto read = config(values);
        if (c.expected) {
            // The message may call error() because GoogleTest evaluates it only when the assertion
            // fails, which is when there is an error to read. The assertion is fatal since the
            // next line dereferences the result.
            ASSERT_TRUE(read.has_value()) << c.name << ": " << read.error().text();
            EXPECT_EQ(read->alpha_spending, *c.expected) << c.name;
        } else {
            ASSERT_FALSE(read.has_value()) << c.name;
            // The whole error is compared, so the parameter it names and its wording count as well
            // as its kind.
            EXPECT_EQ(read.error(), c.expected.error()) << c.name;
        }
    }
}

TEST(GroupSequentialConfig, FractionsFutilityAndBetaSpending) {
    // The set lacks a spending family too, but the family has a default and the fractions have
    // none, so the fractions are what the error names.
    EXPECT_EQ(config(CanonicalSet{}).error(),
              ComputeError::missing_parameter("information_fractions"));

    // Without futility no beta parameter is read, whatever it holds.
    CanonicalSet values = three_looks();
    // Either of these would be grounds for refusal if read: a name that is no family, and an
    // exponent that is not positive.
    values.choices["beta_spending"] = "no_such_family";
    values.nums["beta_spending_rho"] = -1;
    auto read = config(values);
    ASSERT_TRUE(read.has_value()) << read.error().text();
    // Exact comparison of doubles works here because both sides come from the same expressions,
    // 1.0 / 3 and 2.0 / 3, and the values are passed through unchanged.
    EXPECT_EQ(read->fractions, (std::vector<double>{1.0 / 3, 2.0 / 3, 1}));
    EXPECT_EQ(read->futility, FutilityRule::none);
    EXPECT_FALSE(read->beta_spending.has_value());

    // The bad beta values are still stored, yet the error names the rule, so the rule is settled
    // before the beta family is looked at.
    values.choices["futility"] = "sometimes";
    EXPECT_EQ(config(values).error(),
              ComputeError::invalid_parameter("futility", "`sometimes` is not a futility rule"));
    // The alpha spending is read before the futility rule.
    values.choices["alpha_spending"] = "custom";
    // Two faults are now in the set, the custom family without its fractions and the unknown rule,
    // and the one met first is reported.
    EXPECT_EQ(config(values).error(), ComputeError::missing_parameter("alpha_spend_fractions"));

    // With futility the beta family defaults to Hwang–Shih–DeCani.
    CanonicalSet binding = three_looks();
    binding.choices["futility"] = "binding";
    // The family falls back to a default but its gamma does not. The parameter named in the
    // refusal is what shows which family was chosen.
    EXPECT_EQ(config(binding).error(), ComputeError::missing_parameter("beta_spending_gamma"));
    binding.nums["beta_spending_gamma"] = 1.5;
    read = config(binding);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->futility, FutilityRule::binding);
    // Comparing the optional with a plain value also requires it to be engaged, so no separate
    // has_value() check is needed.
    EXPECT_EQ(read->beta_spending, Spending::hwang_shih_decani(1.5));

    binding.choices["futility"] = "non_binding";
    binding.choices["beta_spending"] = "kim_demets";
    // The gamma of 1.5 stays in the set and is ignored by the new family. Rho is held to the same
    // rule as for alpha: 0 is refused and 2 accepted.
    binding.nums["beta_spending_rho"] = 0;
    EXPECT_EQ(config(binding).error().kind_name(), "invalid_parameter");
    binding.nums["beta_spending_rho"] = 2;
    read = config(binding);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->futility, FutilityRule::non_binding);
    EXPECT_EQ(read->beta_spending, Spending::kim_demets(2));
}

TEST(GroupSequentialConfig, ACustomFamilyCarriesItsOwnArticle) {
    using group_sequential::article;
    // article() returns the label together with its article, ready to stand before "alpha-spending
    // function" in the justification. Families known by name take "the"; the custom one reads as a
    // description and takes "a".
    EXPECT_EQ(article(Spending::obrien_fleming().label()), "the O'Brien–Fleming");
    EXPECT_EQ(article(Spending::kim_demets(2).label()), "the Kim–DeMets power (ρ = 2)");
    EXPECT_EQ(article(Spending::custom({}).label()), "a user-specified");

    // The language holds while this object lives, so it needs a name: an unnamed temporary would
    // be destroyed at the end of the statement.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // French quotes a named family instead of giving it an article, with narrow no-break spaces
    // (U+202F) inside the guillemets. The custom wording is feminine to agree with "fonction".
    EXPECT_EQ(article(Spending::pocock().label()), "«\u202FPocock\u202F»");
    EXPECT_EQ(article(Spending::custom({}).label()), "définie par l’utilisateur");
}

TEST(GroupSequentialModifier, TheFragment) {
    const ModifierFragment fragment = group_sequential_modifier.fragment();
    EXPECT_EQ(fragment.title, "Group-sequential design");
    std::vector<std::string> ids;
    for (const ParamSpec& p : fragment.params) {
        ids.push_back(p.id);
        EXPECT_TRUE(p.unit_choices.empty()) << p.id;
        EXPECT_FALSE(p.advanced) << p.id;
        EXPECT_EQ(p.initial_role, ParamRole::entered) << p.id;
        // A family's own parameter is required too: the settings say when
        // it is read.
        EXPECT_TRUE(p.required) << p.id;
    }
    // Order matters as well as membership, because the checks below pick parameters by position: 2
    // is the alpha family, 4 its rho, 5 its custom fractions, 6 the futility rule and 7 the beta
    // family.
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "looks", "information_fractions", "alpha_spending", "alpha_spending_gamma",
                       "alpha_spending_rho", "alpha_spend_fractions", "futility", "beta_spending",
                       "beta_spending_gamma", "beta_spending_rho", "beta_spend_fractions"}));

    const ParamSpec& looks = fragment.params[0];
    EXPECT_EQ(looks.param_type, (ParamType{ParamType::Integer{Bounds{1.0, 20.0, false, false}}}));
    EXPECT_EQ(looks.default_value, ParamValue::integer(3));
    const ParamType::Vector* fractions = fragment.params[1].param_type.if_vector();
    ASSERT_NE(fractions, nullptr);
    // The two flags mark an excluded end: a fraction may be 1, as at the last look, but not 0.
    EXPECT_EQ(fractions->bounds, (Bounds{0.0, 1.0, true, false}));
    EXPECT_EQ(fractions->length_param, "looks");
    EXPECT_EQ(fractions->element_label, "Look {i}");
    EXPECT_EQ(fractions->fill, VectorFill::equal_fractions());
    // Information fractions can be filled in from the number of looks, but custom spending
    // fractions carry no such rule.
    EXPECT_FALSE(fragment.params[5].param_type.if_vector()->fill.has_value());
    // The form refuses a rho of 0 just as config() does, so the two stay in step.
    EXPECT_EQ(fragment.params[4].param_type.bounds()->admits(0), false);

    // The spending options are worded for the error they spend.
    const auto options = [&](std::size_t i) { return fragment.params[i].param_type.if_choice(); };
    EXPECT_EQ(fragment.params[2].default_value, ParamValue::choice("obrien_fleming"));
    EXPECT_EQ(fragment.params[7].default_value, ParamValue::choice("hwang_shih_decani"));
    EXPECT_EQ(fragment.params[6].default_value, ParamValue::choice("none"));
    // Fatal because the lines below index up to options[4].
    ASSERT_EQ(options(2)->options.size(), 5u);
    EXPECT_EQ(options(2)->options[4].id, "custom");
    EXPECT_EQ(options(2)->options[1].help,
              "Lan & DeMets's Pocock analogue: the alpha is spent in roughly equal shares at "
              "equally spaced looks, so the boundaries are nearly flat and the maximum size is "
              "inflated most.");
    EXPECT_EQ(options(7)->options[0].help,
              "Lan & DeMets's O'Brien–Fleming analogue: almost no beta is spent early, so early "
              "stopping needs an extreme result and the final look is close to the fixed "
              "design's.");
    // Whole options are compared, help text included: the Hwang–Shih–DeCani entry reads the same
    // for both errors, unlike the two above it.
    EXPECT_EQ(options(7)->options[2], options(2)->options[2]);
    std::vector<std::string> rules;
    for (const ChoiceOption& o : options(6)->options)
        rules.push_back(o.id);
    EXPECT_EQ(rules, (std::vector<std::string>{"none", "non_binding", "binding"}));
}

TEST(GroupSequentialModifier, TheFormInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<ModifierSpec> modifiers = {ModifierSpec::make("group_sequential")};
    const auto schema =
        testing::catalogue().effective_schema("means-two-sample-known-variance", modifiers);
    ASSERT_TRUE(schema.has_value()) << schema.error().text();
    // Only the modifier's own keys are examined, so an untranslated key elsewhere in the catalogue
    // does not fail this test.
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with("modifier.group_sequential")) << key;
    const auto info =
        std::ranges::find(schema->admitted_modifiers, "group_sequential", &ModifierInfo::id);
    ASSERT_NE(info, schema->admitted_modifiers.end());
    EXPECT_EQ(info->title, "Plan séquentiel groupé");

    const auto fractions =
        std::ranges::find(schema->params, "information_fractions", &ParamSpec::id);
    ASSERT_NE(fractions, schema->params.end());
    EXPECT_EQ(fractions->label, "Fraction d’information à chaque analyse");
    // The index counts from 0 and the label from 1, so element 1 is "Analyse 2".
    EXPECT_EQ(fractions->param_type.element_label_at(1), "Analyse 2");
    // In the fragment the fill is only a rule; in the effective schema it has become numbers. With
    // the default of 3 looks that gives 1/3, 2/3 and 1.
    EXPECT_EQ(fractions->default_value, ParamValue::vector({1.0 / 3, 2.0 / 3, 1}));
    const auto beta = std::ranges::find(schema->params, "beta_spending", &ParamSpec::id);
    ASSERT_NE(beta, schema->params.end());
    EXPECT_EQ(beta->param_type.if_choice()->options[3].label, "Kim–DeMets de type puissance (ρ)");
}

TEST(GroupSequentialModifier, TheMethodsItCannotSize) {
    using testing::SequentialKernel;
    // A row alters a kernel that is otherwise admitted, as the unchanged first row shows. An empty
    // reason means the method is accepted.
    struct Case {
        std::string what;
        std::function<void(SequentialKernel&)> change;
        std::optional<std::string> reason;
    };
    // The number of axes found is appended to this text, so "2" and "0" share one message.
    const std::string axes =
        "a group-sequential design scales one size axis to each look's "
        "information fraction, and this method has ";
    const std::vector<Case> cases = {
        {"a z test", [](SequentialKernel&) {}, std::nullopt},
        {"an event axis",
         [](SequentialKernel& k) { k.declared.size_axes.front().kind = SizeKind::events; },
         std::nullopt},
        {"two axes",
         [](SequentialKernel& k) {
             k.declared.size_axes.push_back(SizeAxis::participants("m", "More"));
         },
         axes + "2"},
        {"no axis", [](SequentialKernel& k) { k.declared.size_axes.clear(); },
         axes + "0"},
        {"a duration axis",
         [](SequentialKernel& k) {
             k.declared.size_axes = {SizeAxis::duration("follow_up", "Follow-up", "")};
         },
         "its size axis `follow_up` is not a solvable count or event axis, so the information at "
         "a look is not a fraction of it"},
        {"an axis that is not solved",
         [](SequentialKernel& k) { k.declared.size_axes.front().solvable = false; },
         "its size axis `n` is not a solvable count or event axis, so the information at a look "
         "is not a fraction of it"},
        {"an exhaustive search", [](SequentialKernel& k) { k.search = SizeSearch::exhaustive; },
         "its power is not a smooth function of a continuous size at its defaults — an "
         "enumeration, a design search or a Monte Carlo estimate has no drift to read"},
        {"its own alpha",
         [](SequentialKernel& k) {
             k.declared.params.push_back(
                 ParamSpec::real("alpha", "Level", "", Dimension::probability, Bounds{}));
         },
         "it owns the words on `alpha`: a design one-sided by construction with "
         "no frame is not one the spending functions can describe"},
        {"shared ids",
         [](SequentialKernel& k) {
             // `sd` is the control: it is no parameter of the fragment, so the message lists only
             // `looks` and `futility`.
             for (const char* id : {"looks", "sd", "futility"}) {
                 k.declared.params.push_back(
                     ParamSpec::real(id, id, "", Dimension::dimensionless, Bounds{}));
             }
         },
         "its parameters [\"looks\", \"futility\"] share an id with the modifier's fragment"},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh kernel, since change() edits it in place and an earlier row's
        // alteration would otherwise carry over.
        SequentialKernel kernel;
        c.change(kernel);
        EXPECT_EQ(group_sequential_modifier.admission_problem(kernel), c.reason) << c.what;
    }
    // Checks a real catalogue method as well as the test kernel, so that admission is not shown
    // only for a stand-alone fixture.
    const Method* known = testing::catalogue().find_method("means-two-sample-known-variance");
    ASSERT_NE(known, nullptr);
    EXPECT_FALSE(group_sequential_modifier.admission_problem(*known).has_value());
}

}  // namespace
}  // namespace sorvelt::modifiers

/*
 * Spreads a family-wise significance level over a number of tests. per_test_level holds the
 * arithmetic, and the other parts all go through it: read uses it to check the request, analysis
 * to replace the level the method is computed at, and derived_extras and justification_clause to
 * report that level. The level is changed only in analysis; the wrapper made by wrap adds rows and
 * leaves the power alone. Both reporting paths start again from the alpha entered, so the division
 * is never applied to a level already divided.
 */
#include "modifiers/multiplicity.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/choice_param.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::multiplicity {

using i18n::Arg;

std::expected<double, ComputeError> per_test_level(std::string_view procedure, double alpha,
                                                   double k) {
    // Written as a negation so that a NaN, for which every comparison is false, is refused as
    // well.
    if (!(k >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "tests",
            i18n::render("modifier.multiplicity.refusal.tests", "a family has at least one test")));
    }
    // Lets the shortcut for one test apply to known names only. Without it an unknown procedure
    // with k = 1 would be answered with alpha and not reach the refusal at the end. A new
    // procedure has to be added both here and to a branch below.
    const bool known = procedure == "bonferroni" || procedure == "sidak" || procedure == "holm" ||
                       procedure == "hochberg" || procedure == "hommel" ||
                       procedure == "fixed_sequence";
    // A family of one test runs at the level entered, which Šidák's formula
    // would give only up to rounding.
    if (known && k == 1) return alpha;
    if (procedure == "bonferroni" || procedure == "holm" || procedure == "hochberg" ||
        procedure == "hommel")
        return alpha / k;
    // 1 − (1 − α)^(1/k) through log1p and expm1: formed as written, 1 − α
    // would round away the digits of a small α before the root is taken.
    if (procedure == "sidak") return -std::expm1(std::log1p(-alpha) / k);
    // The hypotheses are tested in order and testing stops at the first that is not rejected,
    // which is why the level is not divided whatever k is.
    if (procedure == "fixed_sequence") return alpha;
    return std::unexpected(ComputeError::invalid_parameter(
        "procedure", i18n::render("modifier.multiplicity.refusal.procedure",
                                  "`{other}` is not a multiplicity procedure",
                                  {{"other", Arg::from(procedure)}})));
}

// The names are shaped to stand before the word "procedure" in a sentence, hence the possessives
// and the article in "the fixed-sequence". A name not listed falls through to Bonferroni's, so
// callers check the procedure with per_test_level first.
std::string procedure_name(std::string_view procedure) {
    if (procedure == "sidak")
        return i18n::render("modifier.multiplicity.clause.procedure.sidak", "Šidák's");
    if (procedure == "holm")
        return i18n::render("modifier.multiplicity.clause.procedure.holm", "Holm's step-down");
    if (procedure == "hochberg")
        return i18n::render("modifier.multiplicity.clause.procedure.hochberg",
                            "Hochberg's step-up");
    if (procedure == "hommel")
        return i18n::render("modifier.multiplicity.clause.procedure.hommel", "Hommel's");
    if (procedure == "fixed_sequence")
        return i18n::render("modifier.multiplicity.clause.procedure.fixed_sequence",
                            "the fixed-sequence");
    return i18n::render("modifier.multiplicity.clause.procedure.bonferroni", "Bonferroni's");
}

// An absent procedure means Bonferroni, but an absent count is refused as missing: the default of
// 2 set in fragment is not applied again here.
std::expected<Family, ComputeError> read(const CanonicalSet& values) {
    const std::string_view procedure = modifiers::choice(values, "procedure", "bonferroni");
    const std::optional<double> k = modifiers::number(values, "tests");
    if (!k) return std::unexpected(ComputeError::missing_parameter("tests"));
    // Run only for its refusals, and the level it returns is dropped. The checks look at the count
    // and the name and not at alpha, so 0.05 merely fills the argument. A Family returned from
    // here thus has a known procedure and at least one test.
    if (auto checked = per_test_level(procedure, 0.05, *k); !checked)
        return std::unexpected(checked.error());
    return Family{std::string(procedure), *k};
}

}  // namespace sorvelt::multiplicity

namespace sorvelt::modifiers {

using i18n::Arg;

// Puts the two rows of the family after the wrapped method's own. If alpha is absent or the level
// is refused, the call is forwarded with the values as they came and no family rows are added.
std::vector<DerivedExtra> Familywise::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    const std::optional<double> alpha = values.num("alpha");
    if (!alpha) return ForwardingMethod::derived_extras(values, sizes);
    const auto level = multiplicity::per_test_level(family_.procedure, *alpha, family_.tests);
    if (!level) return ForwardingMethod::derived_extras(values, sizes);
    // The method's own rows at the level each test runs at, the level its
    // power and its interval are computed at.
    IdMap<double> per_test = values.nums;
    // values.nums holds the family-wise alpha, so the per-test level has to overwrite it. This is
    // done in a copy, which leaves the caller's numbers as they were.
    per_test.insert_or_assign("alpha", *level);
    // Everything but the numbers is handed on as received, so alpha is the one difference the
    // wrapped method sees.
    std::vector<DerivedExtra> rows = ForwardingMethod::derived_extras(
        Values{per_test, values.vectors, values.selection, values.effect_group, values.solved_axis},
        sizes);
    // "Bonferroni's" reads "Bonferroni procedure" in the label; the names
    // that are not possessives stay whole.
    std::string name = multiplicity::procedure_name(family_.procedure);
    // The suffix is two single-byte characters, so cutting two bytes is right even for a name with
    // multi-byte letters: "Šidák's" becomes "Šidák". "Holm's step-down" has its possessive inside
    // and is not cut.
    if (name.ends_with("'s")) name.resize(name.size() - 2);
    // justification_clause quotes the level under this same id, so the two have to be renamed
    // together.
    rows.push_back({"alpha_per_comparison",
                    i18n::render("modifier.multiplicity.derived.alpha_per_comparison",
                                 "Significance level each test runs at ({name} procedure)",
                                 {{"name", Arg::from(name)}}),
                    *level});
    rows.push_back({"multiplicity_tests",
                    i18n::render("modifier.multiplicity.derived.multiplicity_tests",
                                 "Tests sharing the family-wise level"),
                    family_.tests});
    return rows;
}

std::string_view MultiplicityModifier::id() const {
    return "multiplicity";
}

// The ids "procedure" and "tests" are the ones read looks up, and the option ids are the strings
// per_test_level compares. A change to any of them has to be made in both places.
ModifierFragment MultiplicityModifier::fragment() const {
    ParamSpec procedure = params::choice(
        "procedure", "Procedure holding the family-wise error rate",
        "How the significance level is spread over the family of tests. Bonferroni and Šidák "
        "size each test at their own level exactly; Holm, Hochberg and Hommel are sized at the "
        "Bonferroni level, which each of them applies at its most demanding step, so the design "
        "is the one a protocol states and the procedure's own power is at least the design's; "
        "the fixed sequence tests every hypothesis at the full level in a pre-specified order, "
        "and the power reported is the first hypothesis's.",
        {ChoiceOption::make("bonferroni", "Bonferroni",
                            "Each test at α/k; holds the family-wise rate for any dependence."),
         ChoiceOption::make("sidak", "Šidák",
                            "Each test at 1 − (1 − α)^(1/k); exact for independent tests, "
                            "slightly less demanding than Bonferroni."),
         ChoiceOption::make("holm", "Holm (step-down)",
                            "Sized at the Bonferroni level α/k, the level Holm's procedure "
                            "applies to the smallest p-value; its power is at least this "
                            "design's."),
         ChoiceOption::make("hochberg", "Hochberg (step-up)",
                            "Sized at the Bonferroni level α/k; Hochberg's procedure holds the "
                            "family-wise rate under positive dependence and its power is at "
                            "least this design's."),
         ChoiceOption::make("hommel", "Hommel",
                            "Sized at the Bonferroni level α/k; Hommel's procedure is at least as "
                            "powerful as Hochberg's."),
         ChoiceOption::make("fixed_sequence", "Fixed sequence",
                            "Each hypothesis tested at the full level in a pre-specified order, "
                            "stopping at the first that is not rejected; the power is the first "
                            "hypothesis's, and each later one's is conditional on the earlier "
                            "rejections.")},
        "bonferroni");
    // Built as a real parameter with open bounds and turned into an integer one just below, so the
    // bounds given here do not last.
    ParamSpec tests =
        ParamSpec::real("tests", "Tests in the family (k)",
                        "How many tests share the significance level entered — the primary "
                        "comparisons, the endpoints, the visits. The level entered is the "
                        "family-wise error rate over all of them; the level each test runs at is "
                        "reported beside the answer.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::integer(2))
            .with_expert_label("k (tests in the family)");
    // Replaces the type as a whole, so the form takes whole counts between 1 and 100.
    // per_test_level itself sets no upper limit and checks only the lower one.
    tests.param_type = ParamType{ParamType::Integer{Bounds{1.0, 100.0, false, false}}};
    return ModifierFragment{"Multiplicity (a family of tests)",
                            {std::move(procedure), std::move(tests)}};
}

// Overwrites the family-wise level with the per-test one, so that whatever is computed from this
// analysis afterwards runs at the per-test level: 0.05 over 4 tests under Holm becomes 0.0125. On
// a refusal the analysis is left untouched. A second call on the same analysis would divide again.
std::expected<void, ComputeError> MultiplicityModifier::analysis(const CanonicalSet& values,
                                                                 Analysis& analysis) const {
    const auto family = multiplicity::read(values);
    if (!family) return std::unexpected(family.error());
    const auto level =
        multiplicity::per_test_level(family->procedure, analysis.alpha, family->tests);
    if (!level) return std::unexpected(level.error());
    analysis.alpha = *level;
    return {};
}

// Adds only the reporting layer, since the level is set in analysis. Ownership of inner passes to
// the new wrapper; on a refusal inner is destroyed with the parameter.
std::expected<std::unique_ptr<Method>, ComputeError> MultiplicityModifier::wrap(
    std::unique_ptr<Method> inner, const WrapContext& context) const {
    auto family = multiplicity::read(context.canonical);
    if (!family) return std::unexpected(std::move(family).error());
    return std::make_unique<Familywise>(std::move(*family), std::move(inner));
}

// Gives no sentence at all when the family, alpha or level cannot be had, since every form of the
// sentence states both levels.
std::optional<std::string> MultiplicityModifier::justification_clause(
    const CanonicalSet& values, const Reported& reported) const {
    const auto family = multiplicity::read(values);
    if (!family) return std::nullopt;
    // This is the alpha entered, the family-wise one, and not the level that analysis wrote over
    // it; the sentence needs both.
    const std::optional<double> alpha = number(values, "alpha");
    if (!alpha) return std::nullopt;
    const auto level = multiplicity::per_test_level(family->procedure, *alpha, family->tests);
    if (!level) return std::nullopt;

    const std::string name = multiplicity::procedure_name(family->procedure);
    const Arg quoted_level = Arg::from(reported.quote("alpha_per_comparison", *level));
    // Each tail starts with its own comma or semicolon, because the sentence puts {tail} straight
    // after "procedure" with no space between.
    std::string tail;
    // These three are sized at α/k although their own steps are more lenient, so the sentence has
    // to say that the reported power is a lower bound. With α = 0.05 and 5 tests the level quoted
    // is 0.01.
    if (family->procedure == "holm" || family->procedure == "hochberg" ||
        family->procedure == "hommel") {
        tail = i18n::render("modifier.multiplicity.clause.tail.bonferroni_level",
                            "; the design is sized at the Bonferroni level {level}, which {name} "
                            "procedure applies at its most demanding step, so the procedure's own "
                            "power is at least the power reported",
                            {{"level", quoted_level}, {"name", Arg::from(name)}});
    } else if (family->procedure == "fixed_sequence") {
        tail = i18n::render("modifier.multiplicity.clause.tail.fixed_sequence",
                            "; each hypothesis is tested at the full level {level} in a "
                            "pre-specified order, the power reported being the first "
                            "hypothesis's and each later one's conditional on the earlier "
                            "rejections",
                            {{"level", quoted_level}});
    } else {
        // Reached by Bonferroni and Šidák, where every test really runs at the quoted level and
        // nothing about steps or order needs to be added.
        tail = i18n::render("modifier.multiplicity.clause.tail.per_test",
                            ", so each test runs at {level}", {{"level", quoted_level}});
    }
    return i18n::render("modifier.multiplicity.sentence",
                        "The significance level {alpha} is the family-wise error rate over "
                        "{tests} test{tests||s}, held by {name} procedure{tail}.",
                        {{"alpha", Arg::from(reported.quote("alpha", *alpha))},
                         {"tests", Arg::num(family->tests)},
                         {"name", Arg::from(name)},
                         {"tail", Arg::from(tail)}});
}

}  // namespace sorvelt::modifiers

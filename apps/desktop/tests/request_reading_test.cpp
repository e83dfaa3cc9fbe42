// How `ulvarn compute` reads a request, case by case, in English and in
// French: a unit key that names no parameter is named with the nearest id; a
// unit on a parameter that offers none, or one its parameter does not offer,
// is refused (with the parameter's units); a duration is in the method's own
// time unit, and its row and sentence say so; every input the answer took
// from its default is named, under any target, and its row says "default",
// an entered one "entered" and only the solved quantity "solved"; a value of
// a variant not chosen is named as not used, and changes neither the answer
// nor the refusal. The same request with the default entered gives the same
// answer without the note.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/json/codec.hpp"
#include "core/values/compute_result.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using T = InferenceTarget;

// Takes the values by copy and hands the copy back, so calls can be nested to give several units,
// the innermost applied first. A second unit for the same id replaces the first. The id is not
// checked against any schema here, which is what lets the table build a request with a unit for
// the misspelt `p_contrl`.
RawValues in_unit(RawValues values, const std::string& id, const std::string& unit) {
    values.units.insert_or_assign(id, unit);
    return values;
}

// Enters an option as a value of the parameter, replacing one already there. It does not touch the
// variants, which the builders below set with `select_variant`.
RawValues choosing(RawValues values, const std::string& id, const std::string& option) {
    values.values.insert_or_assign(id, ParamValue::choice(option));
    return values;
}

// Empty both for a refused request (a non-zero status) and for an output that does not read back
// as a result, so callers must check it before use. The reason is lost here, which is why the
// tests print the output or the error text when they find it empty.
std::optional<ComputeResult> result_of(const Outcome& answer) {
    if (answer.status != 0) return std::nullopt;
    auto read = json::from_text<ComputeResult>(answer.out);
    if (!read) return std::nullopt;
    // `*read` is an lvalue, so without the move the whole result would be copied into the
    // optional.
    return std::move(*read);
}

// The pointer leads into `result.assumptions`: it is good only while that result lives and its
// rows stay unchanged, so it must not be taken from a temporary result. It is null when no row has
// the id.
const AssumptionRow* row_of(const ComputeResult& result, std::string_view id) {
    const auto row = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return row == result.assumptions.end() ? nullptr : &*row;
}

// The table expects positive sizes, so the -1 for a result without components makes the comparison
// fail with a readable message, where `front()` on an empty vector would be undefined.
std::int64_t first_size(const ComputeResult& result) {
    return result.size.components.empty() ? -1 : result.size.components.front().value;
}

// One request and what each language says of it on standard error, line by
// line without the program's prefix; `holds` checks the answer itself (in
// either language).
struct Case {
    const char* name;
    ComputeRequest request;
    // The exit status expected in both languages: in this table 0 for an answer, with or without
    // warnings, and 1 for a refusal.
    int status;
    // In the order in which they are printed, since the whole error text is compared at once. An
    // empty list means that nothing at all may be printed.
    std::vector<std::string> english;
    std::vector<std::string> french;
    // Left empty by the refusals, which have no result to look at. Otherwise it runs once per
    // language, so it must not check translated text.
    std::function<void(const ComputeResult&)> holds = {};
};

// Rebuilds the full error text from a case's lines: {"a", "b"} becomes "ulvarn compute: a", a line
// end, "ulvarn compute: b" and a line end. An empty list gives an empty string, so the same
// comparison also checks silence.
std::string told(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "ulvarn compute: " + line + "\n";
    return out;
}

// The narrow no-break space that the French messages put before a colon, a semicolon or a question
// mark. It is named because it looks like an ordinary space in an editor, and an ordinary space in
// its place would fail the exact comparison.
const std::string nnbsp = "\u202F";

// The choices of the analysis of two proportions, entered, so that only the
// units are in question.
RawValues two_proportions(double control, double treatment) {
    RawValues v = RawValues{}.set("p_control", control).set("p_treatment", treatment);
    // Each of these three, if left out, would add a warning about its default, as the last case of
    // the table shows, and the cases on units expect no such line.
    v = choosing(choosing(choosing(std::move(v), "variance", "pooled"), "continuity_correction", "none"),
                 "interval", "wald");
    return v.select_variant("effect", "proportion");
}

// Without a value `sd_within` is not set at all, which is what makes the schema's default apply
// and be named. `mean_difference` is entered in both forms although the detectable effect is what
// these requests solve for, so its row can be checked too.
RawValues crossover_effect(std::optional<double> sd_within) {
    RawValues v = RawValues{}.set("mean_difference", 5).set("participants_per_sequence", 50);
    if (sd_within) v.set("sd_within", *sd_within);
    return v;
}

RawValues two_stage_survey(std::optional<double> variance_within) {
    RawValues v = RawValues{}.set("half_width_target", 0.1).set("clusters", 50);
    // Stopping here leaves six inputs to their defaults, and these are the six warnings that the
    // first precision case expects, in that order.
    if (!variance_within) return v;
    // The five inputs set besides `variance_within` get the very defaults that the warnings quote:
    // 100, 1, 10, 10 and 5. So with 2 passed in, the within-cluster variance is the only number
    // that differs from the defaulted request, and the change of answer from 45 to 86 comes from
    // it alone. If a default in the schema changes, change it here as well.
    v.set("clusters_population", 100).set("variance_between", 1).set("mean_per_cluster", 10);
    v.set("listing_units_per_cluster", 10).set("sampled_per_cluster", 5).set("variance_within", *variance_within);
    return v;
}

// The flag adds the list and changes nothing else, so two requests built with it on and off differ
// only in `arm_means`. No variant is selected in either, which leaves `effect` to its default
// variant, the one that reads `sd_of_means`.
RawValues one_way(bool with_means) {
    RawValues v = RawValues{}.set("groups", 3).set("sd", 1).set("sd_of_means", 0.25);
    if (with_means) v.set_vector("arm_means", std::vector<double>{1, 2});
    return v;
}

// Follows the program's prefix on notes that accompany an answer. The lines of a refusal are
// written without it.
const std::string warning_en = "warning: ";
// Must stay below `nnbsp`: objects at namespace scope are initialised in the order of their
// definitions within a source file, and this one reads that string.
const std::string warning_fr = "avertissement" + nnbsp + ": ";

// Each entry gives the name, the request, the status, the English lines, the French lines and, for
// an answer, its check. The messages quote parameter labels and defaults from the schema, so a
// change to a label, a translation or a default has to be carried over here in both languages.
std::vector<Case> cases() {
    return {
        {"both proportions in percent", asking("proportions-two-sample-z", T::sample_size,
                                               in_unit(in_unit(two_proportions(0.8, 0.4), "p_control", "percent"),
                                                       "p_treatment", "percent")),
         0, {}, {}, [](const ComputeResult& r) { EXPECT_EQ(first_size(r), 5851); }},
        // The control proportion is read as a proportion, 0.8: the answer is
        // that of 0.8 against 0.004, and says why.
        {"a unit key that names no parameter",
         asking("proportions-two-sample-z", T::sample_size,
                in_unit(in_unit(two_proportions(0.8, 0.4), "p_contrl", "percent"), "p_treatment", "percent")),
         0,
         {warning_en + "the unit entered for `p_contrl` names no parameter of this design and is not used; did "
                       "you mean `p_control`?"},
         {warning_fr + "l’unité saisie pour `p_contrl` ne correspond à aucun paramètre de ce plan et n’est pas "
                       "utilisée" + nnbsp + "; vouliez-vous dire `p_control`" + nnbsp + "?"},
         [](const ComputeResult& r) { EXPECT_EQ(first_size(r), 5); }},
        {"a standard deviation in percent",
         asking("means-two-sample-pooled", T::sample_size,
                in_unit(RawValues{}.set("sd", 10).set("difference", 5), "sd", "percent")),
         1,
         {"parameter `sd` is invalid: unknown unit `percent`",
          "`sd` (Standard deviation) offers no choice of unit: its value is read as entered, with no entry in "
          "`units`"},
         {"le paramètre `sd` n’est pas valide" + nnbsp + ": unité `percent` inconnue",
          "`sd` (Écart-type) ne propose aucun choix d’unité" + nnbsp +
              ": sa valeur est lue telle qu’elle est saisie, sans entrée dans `units`"}},
        {"a difference in furlongs",
         asking("means-two-sample-pooled", T::sample_size,
                in_unit(RawValues{}.set("sd", 10).set("difference", 5), "difference", "furlongs")),
         1,
         {"parameter `difference` is invalid: unknown unit `furlongs`",
          "`difference` (Difference to detect) offers no choice of unit: its value is read as entered, with no "
          "entry in `units`"},
         {"le paramètre `difference` n’est pas valide" + nnbsp + ": unité `furlongs` inconnue",
          "`difference` (Différence à détecter) ne propose aucun choix d’unité" + nnbsp +
              ": sa valeur est lue telle qu’elle est saisie, sans entrée dans `units`"}},
        {"a level in a unit it does not offer",
         asking("means-two-sample-pooled", T::sample_size,
                in_unit(RawValues{}.set("sd", 10).set("difference", 5).set("alpha", 5), "alpha", "permille")),
         1,
         {"parameter `alpha` is invalid: unknown unit `permille`",
          "the units of `alpha` (Significance level (alpha)) are `proportion`, `percent`"},
         {"le paramètre `alpha` n’est pas valide" + nnbsp + ": unité `permille` inconnue",
          "les unités proposées pour `alpha` (Seuil de signification (alpha)) sont `proportion`, `percent`"}},
        {"an accrual period in hours",
         asking("survival-logrank-exponential", T::sample_size,
                in_unit(RawValues{}.set("accrual_duration", 24), "accrual_duration", "hours")),
         1,
         {"parameter `accrual_duration` is invalid: unknown unit `hours`",
          "`accrual_duration` (Accrual period (R)) offers no choice of unit: its value is read as entered, with no "
          "entry in `units`"},
         {"le paramètre `accrual_duration` n’est pas valide" + nnbsp + ": unité `hours` inconnue",
          "`accrual_duration` (Période d’inclusion (R)) ne propose aucun choix d’unité" + nnbsp +
              ": sa valeur est lue telle qu’elle est saisie, sans entrée dans `units`"}},
        // The detectable effect at the default within-subject SD of 10, and
        // at 9: the SD is named, and its row says how it came about.
        {"a detectable effect at a default spread", asking("means-crossover-2x2", T::detectable_effect,
                                                           crossover_effect(std::nullopt)),
         0,
         {warning_en + "`sd_within` (Within-subject standard deviation) was not entered: the schema's default, 10, "
                       "was used"},
         {warning_fr + "`sd_within` (Écart-type intrasujet) n’a pas été saisi" + nnbsp +
          ": la valeur par défaut du schéma, 10, a été retenue"},
         [](const ComputeResult& r) {
             // The tolerance is half a unit of the fourth decimal, so any effect from 4.00135 to
             // 4.00145 passes.
             EXPECT_NEAR(*r.achieved.get("detectable_effect"), 4.0014, 5e-5);
             EXPECT_EQ(row_of(r, "sd_within")->role, ParamRole::default_value);
             // The request did enter 5 for this parameter, yet the row must say solved, because
             // the target puts the computed effect in its place.
             EXPECT_EQ(row_of(r, "mean_difference")->role, ParamRole::solved);
             EXPECT_EQ(row_of(r, "participants_per_sequence")->role, ParamRole::entered);
         }},
        {"a detectable effect at an entered spread", asking("means-crossover-2x2", T::detectable_effect,
                                                            crossover_effect(9)),
         0, {}, {},
         [](const ComputeResult& r) {
             // The effect follows the spread in proportion: 4.0014 at a standard deviation of 10
             // gives 4.0014 × 9 / 10 = 3.6013 at 9. This shows that the entered value was really
             // read.
             EXPECT_NEAR(*r.achieved.get("detectable_effect"), 3.6013, 5e-5);
             EXPECT_EQ(row_of(r, "sd_within")->role, ParamRole::entered);
         }},
        // Under the precision target the three entries of the second stage
        // are named with the others, and have their rows.
        {"a precision at a default variance within clusters",
         asking("survey-cluster-two-stage", T::precision, two_stage_survey(std::nullopt)), 0,
         {warning_en + "`clusters_population` (Clusters in the population (M)) was not entered: the schema's "
                       "default, 100, was used",
          warning_en + "`variance_between` (Variance of the cluster totals (σ₁²)) was not entered: the schema's "
                       "default, 1, was used",
          warning_en + "`mean_per_cluster` (Mean total per cluster (X̄)) was not entered: the schema's default, "
                       "10, was used",
          warning_en + "`listing_units_per_cluster` (Listing units per cluster (N̄)) was not entered: the "
                       "schema's default, 10, was used",
          warning_en + "`sampled_per_cluster` (Listing units sampled per cluster (n̄)) was not entered: the "
                       "schema's default, 5, was used",
          warning_en + "`variance_within` (Variance within clusters (σ₂²)) was not entered: the schema's default, "
                       "1, was used"},
         {warning_fr + "`clusters_population` (Grappes de la population (M)) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, 100, a été retenue",
          warning_fr + "`variance_between` (Variance des totaux des grappes (σ₁²)) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, 1, a été retenue",
          warning_fr + "`mean_per_cluster` (Total moyen par grappe (X̄)) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, 10, a été retenue",
          warning_fr + "`listing_units_per_cluster` (Unités de liste par grappe (N̄)) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, 10, a été retenue",
          warning_fr + "`sampled_per_cluster` (Unités de liste échantillonnées par grappe (n̄)) n’a pas été saisi" +
              nnbsp + ": la valeur par défaut du schéma, 5, a été retenue",
          warning_fr + "`variance_within` (Variance intragrappe (σ₂²)) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, 1, a été retenue"},
         [](const ComputeResult& r) {
             EXPECT_EQ(first_size(r), 45);
             EXPECT_EQ(row_of(r, "variance_within")->role, ParamRole::default_value);
             // The row must show the default as the warning quotes it, "1" and not "1.0".
             EXPECT_EQ(row_of(r, "variance_within")->display, "1");
         }},
        {"a precision at an entered variance within clusters",
         asking("survey-cluster-two-stage", T::precision, two_stage_survey(2)), 0, {}, {},
         [](const ComputeResult& r) {
             // Doubling the within-cluster variance from 1 to 2 moves the size from 45 to 86, so
             // an entered value that was ignored in favour of the default would be caught.
             EXPECT_EQ(first_size(r), 86);
             EXPECT_EQ(row_of(r, "variance_within")->role, ParamRole::entered);
         }},
        // Two means for three arms, entered for a variant that is not read:
        // not refused, named, and the answer is the one without them.
        {"a list of a variant not chosen", asking("anova-one-way-f", T::sample_size, one_way(true)), 0,
         {warning_en + "`arm_means` (Mean in each arm) was entered but is not used: `effect` is read as "
                       "`sd_of_means`, its default variant; `arm_means` is read by the variant `means`, chosen "
                       "with `\"variants\":{\"effect\":\"means\"}`"},
         {warning_fr + "`arm_means` (Moyenne de chaque bras) a été saisi mais n’est pas utilisé" + nnbsp +
          ": `effect` est lu dans sa variante par défaut, `sd_of_means`" + nnbsp +
          "; `arm_means` relève de la variante `means`, que l’on choisit par `\"variants\":{\"effect\":\"means\"}`"},
         [](const ComputeResult& r) {
             // Asked in English even when `r` is the French answer. Only the size and the
             // fingerprint are compared, so the French pass also checks that neither depends on
             // the language.
             const auto without = result_of(compute(asking("anova-one-way-f", T::sample_size, one_way(false)), "en"));
             // Inside a lambda a failed ASSERT leaves only the lambda: the remaining checks here
             // are skipped, and the loop over the cases goes on.
             ASSERT_TRUE(without.has_value());
             EXPECT_EQ(r.size, without->size);
             // The list that is not read must stay out of the fingerprint as well, or two requests
             // with the same answer would count as different ones.
             EXPECT_EQ(r.fingerprint, without->fingerprint);
         }},
        // The choices of the analysis are inputs like any other.
        {"choices of the analysis left to their defaults",
         asking("proportions-two-sample-z", T::sample_size,
                RawValues{}.set("p_control", 0.4).set("p_treatment", 0.7).select_variant("effect", "proportion")),
         0,
         {warning_en + "`variance` (Variance under the null hypothesis) was not entered: the schema's default, "
                       "`pooled`, was used",
          warning_en + "`continuity_correction` (Continuity correction) was not entered: the schema's default, "
                       "`none`, was used",
          warning_en + "`interval` (Interval for the difference) was not entered: the schema's default, `wald`, "
                       "was used"},
         {warning_fr + "`variance` (Variance sous l’hypothèse nulle) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, `pooled`, a été retenue",
          warning_fr + "`continuity_correction` (Correction de continuité) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, `none`, a été retenue",
          warning_fr + "`interval` (Intervalle pour la différence) n’a pas été saisi" + nnbsp +
              ": la valeur par défaut du schéma, `wald`, a été retenue"},
         [](const ComputeResult& r) { EXPECT_EQ(first_size(r), 42); }},
    };
}

TEST(RequestReading, EachCaseInEnglishAndFrench) {
    // The range keeps the temporary vector alive until the loop ends, so the references to its
    // cases stay good.
    for (const Case& c : cases()) {
        for (const std::string_view lang : {"en", "fr"}) {
            // Adds the case and the language to every failure below, including those raised inside
            // `holds`, which knows neither.
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(c.request, lang);
            EXPECT_EQ(answer.status, c.status) << answer.err;
            // The whole text is compared, not searched, so a line that is missing, added, reworded
            // or out of order fails the case.
            EXPECT_EQ(answer.err, told(lang == "fr" ? c.french : c.english));
            // Calling an empty `std::function` throws, so the refusals must stop here.
            if (!c.holds) continue;
            const auto result = result_of(answer);
            // In the test body a failed ASSERT ends the whole test, so the cases after this one
            // would not run.
            ASSERT_TRUE(result.has_value()) << answer.out;
            c.holds(*result);
        }
    }
}

// A duration in the method's own time unit: its row gives the unit, and the
// sentence quotes it with its number.
TEST(RequestReading, ADurationIsGivenInTheMethodsTimeUnit) {
    // 24 and 1 are chosen to need a plural and a singular in the same sentence: "24 time units"
    // but "1 time unit".
    const ComputeRequest request = asking("survival-weighted-logrank", T::sample_size,
                                          RawValues{}.set("accrual_duration", 24).set("follow_up_duration", 1));
    const struct {
        std::string_view lang;
        std::string unit;
        std::string sentence;
    } languages[] = {
        {"en", "time units", "with 24 time units of accrual and 1 time unit of further follow-up"},
        {"fr", "unités de temps", "avec 24 unités de temps d’inclusion et 1 unité de temps de suivi supplémentaire"},
    };
    for (const auto& l : languages) {
        const auto result = result_of(compute(request, l.lang));
        ASSERT_TRUE(result.has_value()) << l.lang;
        EXPECT_EQ(row_of(*result, "accrual_duration")->unit, l.unit);
        // The unit in a row is a fixed label, plural even for the follow-up of 1. Only the
        // sentence agrees with its number.
        EXPECT_EQ(row_of(*result, "follow_up_duration")->unit, l.unit);
        EXPECT_NE(result->justification.find(l.sentence), std::string::npos) << result->justification;
    }
}

// The defaults the issue of the detectable effect was about, one of each
// kind through the command line: each is named, its row says "default", and
// entered at that very value it gives the same effect without the note.
TEST(RequestReading, TheDefaultsADetectableEffectReadsAreNamed) {
    const struct {
        // The unit as the rows carry it, the same for both durations.
        const char* method;
        RawValues sizes;
        // The id of the one input left out of `sizes`, so that its default is used.
        std::string input;
        // Must equal the schema's default for that input, such as 0.3 for `cv`: the second request
        // enters it, and the two effects are then expected to be equal.
        double value;
    } cases[] = {
        {"meta-mean-difference", RawValues{}.set("studies", 10).set("participants_per_group", 50), "tau_squared", 0},
        {"survival-logrank-exponential", RawValues{}.set("participants_per_arm", 100).set("follow_up_duration", 2),
         "hazard_control", 0.5},
        {"cluster-stepped-wedge-means", RawValues{}.set("clusters", 12).set("participants_per_cluster_period", 10),
         "icc", 0.05},
        {"means-crossover-2x2-ratio", RawValues{}.set("participants_per_sequence", 12), "cv", 0.3},
    };
    for (const auto& c : cases) {
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.method) + " (" + std::string(lang) + ")");
            const Outcome left = compute(asking(c.method, T::detectable_effect, c.sizes), lang);
            // A message names a parameter by its id in backquotes followed by its label in
            // parentheses. The id is not translated, so searching for the id and the opening
            // parenthesis, "`cv` (" for instance, works in both languages without quoting the
            // label.
            EXPECT_NE(left.err.find("`" + c.input + "` ("), std::string::npos) << left.err;
            const auto defaulted = result_of(left);
            ASSERT_TRUE(defaulted.has_value()) << left.err;
            EXPECT_EQ(row_of(*defaulted, c.input)->role, ParamRole::default_value);

            // The clone leaves `c.sizes` without the input, as the French pass needs it again to
            // make the first request.
            const Outcome entered = compute(asking(c.method, T::detectable_effect, c.sizes.clone().set(c.input, c.value)), lang);
            // Looks for this input only and not for an empty text, since other inputs may still be
            // left to their defaults and named.
            EXPECT_EQ(entered.err.find("`" + c.input + "` ("), std::string::npos) << entered.err;
            const auto given = result_of(entered);
            ASSERT_TRUE(given.has_value()) << entered.err;
            EXPECT_EQ(row_of(*given, c.input)->role, ParamRole::entered);
            // Compared for equality with no tolerance, unlike the effects in the table: entering
            // the default must not move the answer even in its last digit.
            EXPECT_EQ(given->achieved.get("detectable_effect"), defaulted->achieved.get("detectable_effect"));
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell

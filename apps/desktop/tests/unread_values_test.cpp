// Values that the calculation does not read, through `ulvarn compute`, in
// English and in French: a value read only under other options of a choice,
// only beside other spellings of another quantity, only under another target,
// or the sidedness under a margin frame, is named in a warning with what
// reads it, has no row, and moving it changes nothing; so is a value read
// only beside another's, when that other has none. Then, over every
// method of the catalogue, every setting a parameter is declared to be read
// under names a choice, group or target the design has, and each value so
// declared is named whenever a published example's request, under each
// option, leaves it unread. Also the target assurance, stated in the
// sentence beside the assurance reached, as the target power is.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::compute;
using compute_command::with_choice;
using compute_command::Outcome;
using T = InferenceTarget;

// The narrow no-break space that French typography sets before a colon, a semicolon or a percent
// sign. The expected French texts must hold this very character, as an ordinary space would not
// match.
const std::string nnbsp = "\u202F";

// A published example's request of the method for the target, with the
// values given set and the modifiers named switched on.
ComputeRequest example(std::string_view method_id, T target, const RawValues& set,
                       std::vector<std::string> modifiers = {}) {
    const Method* method = catalogue().find_method(method_id);
    EXPECT_NE(method, nullptr) << method_id;
    // A method with no published request for the target gives an empty request here, so the values
    // passed in are then all that it holds.
    ComputeRequest request = example_requests::base_request(*method, target).value_or(ComputeRequest{});
    // The values passed in win over the example's own: an id already present is replaced, and the
    // rest of the example stays as published.
    for (const auto& [id, value] : set.values)
        request.values.values.insert_or_assign(id, value);
    // Variants are laid over the example in the same way, so a case can switch how a group is
    // spelled without listing the groups it leaves alone.
    for (const auto& [group, variant] : set.variants)
        request.values.variants.insert_or_assign(group, variant);
    for (std::string& id : modifiers) {
        // A modifier that the example already has switched on is not added a second time; its
        // published entry is kept. The list is taken by value, which is why its ids can be moved
        // out below.
        if (std::ranges::find(request.modifiers, id, &ModifierSpec::id) == request.modifiers.end())
            request.modifiers.push_back(ModifierSpec{std::move(id)});
    }
    return request;
}

// What the answer asked for: each size component, then each quantity
// achieved.
std::string answer_of(const Outcome& outcome) {
    // The comparison is made on text. The JSON library keeps object keys sorted, so equal contents
    // give equal strings. Warnings, rows and the sentence are left out, since they may differ
    // where the numbers do not. A missing size or achieved entry throws instead of comparing as
    // equal.
    const auto result = nlohmann::json::parse(outcome.out);
    return result.at("size").dump() + result.at("achieved").dump();
}

// A row showing the value itself, entered or by default: a quantity the
// method derives under the same id (a sensitivity worked out at the
// threshold) is not the value.
bool has_row(const Outcome& outcome, std::string_view id) {
    const auto result = nlohmann::json::parse(outcome.out);
    return std::ranges::any_of(result.at("assumptions"), [&](const nlohmann::json& row) {
        return row.at("param_id") == id && row.at("role") != "derived";
    });
}

// The rows are taken whole, derived ones included, so a change in a quantity worked out from an
// unread value shows up even when the value has no row of its own.
std::string rows_of(const Outcome& outcome) {
    return nlohmann::json::parse(outcome.out).at("assumptions").dump();
}

// Each case is computed four times: as given and with the unread value moved, in English and in
// French. The first run must carry the warning and lack the row; the second must give the same
// numbers and the same rows as the first.
TEST(UnreadValues, EachIsNamedWithWhatReadsItAndChangesNothing) {
    // The request already holds the unread value, entered, because the warning is about entered
    // values; a default left alone would not put the wording to the test.
    struct Case {
        const char* name;
        ComputeRequest request;
        // The value not read, and another value of it.
        const char* id;
        ParamValue other;
        // The expected texts are fragments to be found within the warning. Some begin at its
        // opening words and others only at the reason, so that the shared opening need not be
        // repeated in every case.
        std::string english;
        std::string french;
    };
    // The cases go through the kinds of setting a value can depend on: an option of a choice, a
    // variant of a group, the target solved for, and whether another value is present. A new kind
    // of setting needs a case here for its wording in both languages.
    const std::vector<Case> cases = {
        {"a worst-outcome level under the average coverage criterion",
         example("bayesian-mean-credible-interval", T::precision,
                 with_choice(RawValues().set("woc_level", 0.9), "criterion", "acc")),
         "woc_level", ParamValue::real(0.5),
         "was entered but is not used: it is read only when `criterion` is `woc`, and "
         "`criterion` is `acc`",
         "a été saisi mais n’est pas utilisé" + nnbsp +
             ": il n’est lu que lorsque `criterion` vaut `woc`, et `criterion` vaut `acc`"},
        {"a survival time beside a control hazard",
         example("survival-logrank-exponential", T::sample_size, RawValues().set("survival_time", 3)),
         "survival_time", ParamValue::real(0.3),
         "was entered but is not used: `baseline` is read as `hazard`, its default variant; "
         "`survival_time` is read by the variant `survival`, chosen with "
         "`\"variants\":{\"baseline\":\"survival\"}`",
         "a été saisi mais n’est pas utilisé" + nnbsp +
             ": `baseline` est lu dans sa variante par défaut, `hazard`"},
        {"a reference variance beside a variance ratio",
         example("variance-ratio", T::power,
                 RawValues().set("variance_control", 2).select_variant("effect", "variance_ratio")),
         "variance_control", ParamValue::real(20),
         "was entered but is not used: it is read only when `effect` is read as "
         "`variance_treatment`, and `effect` is read as `variance_ratio`",
         "a été saisi mais n’est pas utilisé" + nnbsp +
             ": il n’est lu que lorsque `effect` est lu dans la variante `variance_treatment`, et "
             "`effect` est lu dans la variante `variance_ratio`"},
        {"a cluster autocorrelation under exchangeable periods",
         example("cluster-stepped-wedge-means", T::sample_size,
                 with_choice(RawValues().set("cluster_autocorrelation", 0.6), "correlation_structure", "exchangeable")),
         "cluster_autocorrelation", ParamValue::real(0.06),
         "was entered but is not used: it is read only when `correlation_structure` is one of "
         "`block_exchangeable`, `exponential_decay`, and `correlation_structure` is "
         "`exchangeable`",
         "il n’est lu que lorsque `correlation_structure` vaut l’une des valeurs "
         "`block_exchangeable`, `exponential_decay`, et `correlation_structure` vaut "
         "`exchangeable`"},
        {"an individual autocorrelation of repeated cross-sections",
         example("cluster-stepped-wedge-rates", T::power,
                 with_choice(RawValues().set("individual_autocorrelation", 0.4), "cohort", "cross_sectional")),
         "individual_autocorrelation", ParamValue::real(0.04),
         "it is read only when `cohort` is `closed_cohort`, and `cohort` is `cross_sectional`",
         "il n’est lu que lorsque `cohort` vaut `closed_cohort`, et `cohort` vaut "
         "`cross_sectional`"},
        {"a weight on the maximum size under the optimal criterion",
         example("phase2-simon-two-stage", T::sample_size,
                 with_choice(RawValues().set("q_weight", 0.9), "criterion", "optimal")),
         "q_weight", ParamValue::real(0.09),
         "it is read only when `criterion` is `admissible`, and `criterion` is `optimal`",
         "il n’est lu que lorsque `criterion` vaut `admissible`, et `criterion` vaut `optimal`"},
        {"a design criterion under the power of a design entered",
         example("phase2-simon-two-stage", T::power, with_choice(RawValues(), "criterion", "minimax")),
         "criterion", ParamValue::choice("admissible"),
         "was entered but is not used: it is read only when the request solves for "
         "`sample_size`, and it solves for `power`",
         "il n’est lu que lorsque la requête a pour objectif `sample_size`, et son objectif est "
         "`power`"},
        {"a procedure for more canisters under the power of a design entered",
         example("pharma-in-vitro-be", T::power, with_choice(RawValues(), "procedure", "more_replicates")),
         "procedure", ParamValue::choice("more_canisters"),
         "it is read only when the request solves for `sample_size`, and it solves for `power`",
         "il n’est lu que lorsque la requête a pour objectif `sample_size`, et son objectif est "
         "`power`"},
        {"a beta shape beside a normal linear predictor",
         example("prediction-validation-binary", T::precision,
                 with_choice(RawValues().set("risk_alpha", 3), "lp_distribution", "normal")),
         "risk_alpha", ParamValue::real(30),
         "it is read only when `lp_distribution` is `beta_risk`, and `lp_distribution` is "
         "`normal`",
         "il n’est lu que lorsque `lp_distribution` vaut `beta_risk`, et `lp_distribution` vaut "
         "`normal`"},
        {"the sidedness under a non-inferiority margin",
         example("variance-ratio", T::sample_size,
                 with_choice(with_choice(RawValues(), "tails", "one_sided"), "frame", "non_inferiority"),
                 {"frame"}),
         "tails", ParamValue::choice("two_sided"),
         "it is read only when `frame` is `equality_two_sided`, and `frame` is "
         "`non_inferiority`",
         "il n’est lu que lorsque `frame` vaut `equality_two_sided`, et `frame` vaut "
         "`non_inferiority`"},
        {"an entry pattern when everyone enters at once",
         example("survival-rmst", T::sample_size,
                 with_choice(RawValues().set_vector("accrual_pattern", std::vector<double>{1, 2}).set("accrual_periods", 2), "entry", "simultaneous")),
         "accrual_pattern", ParamValue::vector({3, 1}),
         "it is read only when `entry` is `staggered`, and `entry` is `simultaneous`",
         "il n’est lu que lorsque `entry` vaut `staggered`, et `entry` vaut `simultaneous`"},
        {"a population shape beside a weighted probability entered",
         example("means-van-elteren", T::sample_size,
                 with_choice(RawValues(), "family", "double_exponential")),
         "family", ParamValue::choice("uniform"),
         "was entered but is not used: it is read only when `effect` is read as `common_shift`, "
         "and `effect` is read as `weighted_probability`",
         "il n’est lu que lorsque `effect` est lu dans la variante `common_shift`, et `effect` "
         "est lu dans la variante `weighted_probability`"},
        {"a net benefit's standard error without its risk threshold",
         example("prediction-validation-binary", T::precision, RawValues().set("nb_se_target", 0.051)),
         "nb_se_target", ParamValue::real(0.0051),
         "was entered but is not used: it is read only when `risk_threshold` has a value, and "
         "`risk_threshold` has none",
         "a été saisi mais n’est pas utilisé" + nnbsp +
             ": il n’est lu que lorsque `risk_threshold` a une valeur, et `risk_threshold` n’en a "
             "pas"},
        {"a sensitivity entered beside a classification drawn from the linear predictor",
         example("prediction-validation-binary", T::precision,
                 with_choice(RawValues().set("risk_threshold", 0.1).set("sensitivity", 0.7),
                             "classification", "from_linear_predictor")),
         "sensitivity", ParamValue::real(0.07),
         "it is read only when `classification` is `entered`, and `classification` is "
         "`from_linear_predictor`",
         "il n’est lu que lorsque `classification` vaut `entered`, et `classification` vaut "
         "`from_linear_predictor`"},
        {"a vaccine efficacy's interval half-length under the sample size",
         example("proportions-vaccine-efficacy-cohort", T::sample_size,
                 RawValues().set("half_width_target", 0.2)),
         "half_width_target", ParamValue::real(0.3),
         "was entered but is not used: it is read only when the request solves for "
         "`precision`, and it solves for `sample_size`",
         "a été saisi mais n’est pas utilisé" + nnbsp +
             ": il n’est lu que lorsque la requête a pour objectif `precision`, et son objectif "
             "est `sample_size`"},
        {"a variance's full interval width under the power",
         example("variance-one-sample", T::power,
                 RawValues().set("interval_width", 0.9).select_variant("precision", "width")),
         "interval_width", ParamValue::real(0.5),
         "it is read only when the request solves for `precision`, and it solves for `power`",
         "il n’est lu que lorsque la requête a pour objectif `precision`, et son objectif est "
         "`power`"},
        {"a variance ratio's full interval width under the detectable effect",
         example("variance-ratio", T::detectable_effect,
                 RawValues().set("interval_width", 2).select_variant("precision", "width")),
         "interval_width", ParamValue::real(1),
         "it is read only when the request solves for `precision`, and it solves for "
         "`detectable_effect`",
         "il n’est lu que lorsque la requête a pour objectif `precision`, et son objectif est "
         "`detectable_effect`"},
        {"a finite-population correction without a population",
         compute_command::asking("survey-mean-simple-random", T::precision,
                                 with_choice(RawValues(), "finite_population_correction",
                                             "n_minus_one")),
         "finite_population_correction", ParamValue::choice("n"),
         "was entered but is not used: it is read only when `population_size` has a value, and "
         "`population_size` has none",
         "il n’est lu que lorsque `population_size` a une valeur, et `population_size` n’en a "
         "pas"},
        {"a proportion's finite-population correction without a population",
         compute_command::asking("survey-proportion-simple-random", T::precision,
                                 with_choice(RawValues(), "finite_population_correction", "n")),
         "finite_population_correction", ParamValue::choice("n_minus_one"),
         "it is read only when `population_size` has a value, and `population_size` has none",
         "il n’est lu que lorsque `population_size` a une valeur, et `population_size` n’en a "
         "pas"},
        {"a dispersion beside a statistic that is not the regression's",
         example("rates-two-poisson-ratio", T::sample_size,
                 with_choice(RawValues().set("dispersion", 2), "method", "variance_stabilised")),
         "dispersion", ParamValue::real(0.2),
         "it is read only when `method` is `regression`, and `method` is `variance_stabilised`",
         "il n’est lu que lorsque `method` vaut `regression`, et `method` vaut "
         "`variance_stabilised`"},
    };
    for (const Case& c : cases) {
        // The copy differs from the request in this one value, for instance woc_level 0.5 where
        // the request has 0.9, so any difference between the two answers comes from it.
        ComputeRequest moved = c.request;
        moved.values.values.insert_or_assign(c.id, c.other);
        for (const auto& [lang, expected] : {std::pair{"en", c.english}, {"fr", c.french}}) {
            const Outcome answer = compute(c.request, lang);
            // An unread value is warned about, not refused: the command must still end with status
            // 0. Stopping here also keeps the parsing below away from the output of a failed run.
            ASSERT_EQ(answer.status, 0) << c.name << " (" << lang << "): " << answer.err;
            // The id in backquotes followed by a space and an opening parenthesis marks the
            // parameter the warning is about. The backquotes alone would not do, since a warning
            // also quotes the ids of other parameters in its reason, as in `criterion` is `woc`.
            const std::string::size_type named = answer.err.find(std::string("`") + c.id + "` (");
            ASSERT_NE(named, std::string::npos) << c.name << " (" << lang << "): " << answer.err;
            // Cuts out the one line that starts at the id, so that the expected words cannot be
            // matched in another parameter's warning. If the line is the last and has no newline,
            // the length comes out too large and substr stops at the end of the text.
            const std::string line = answer.err.substr(named, answer.err.find('\n', named) - named);
            EXPECT_NE(line.find(expected), std::string::npos) << c.name << " (" << lang << "): " << line;
            EXPECT_FALSE(has_row(answer, c.id)) << c.name;
            // The moved request is computed in the same language, because the rows compared below
            // may carry words as well as numbers.
            const Outcome other = compute(moved, lang);
            ASSERT_EQ(other.status, 0) << c.name << ": " << other.err;
            EXPECT_EQ(answer_of(other), answer_of(answer)) << c.name;
            // The rows must agree as a whole, which also catches a value that leaves the size and
            // power alone but still reaches a quantity shown beside them.
            EXPECT_EQ(rows_of(other), rows_of(answer)) << c.name;
        }
    }
}

// Where the settings read the same values, they are used as entered: a
// survival time with a survival proportion is a row of its own, a stepped
// wedge's cluster autocorrelation under a decay, van Elteren's population
// shape under a common shift and a net benefit's standard error beside its
// threshold move the answer.
TEST(UnreadValues, WhereTheSettingsReadAValueItIsUsed) {
    // The counterpart of the cases above: here the settings do read the value, so there is no
    // warning text to expect, and one language is enough.
    struct Case {
        ComputeRequest request;
        std::string id;
        ParamValue other;
    };
    // Each request makes the selection that brings its value into play: a variant for the survival
    // time, a decay for the autocorrelation, a common shift for the family, a risk threshold for
    // the standard error. Without that selection the value would be unread and the case would
    // fail.
    const std::vector<Case> cases = {
        {example("survival-logrank-exponential", T::sample_size,
                 RawValues().set("survival_time", 3).select_variant("effect", "survival")),
         "survival_time", ParamValue::real(1.5)},
        {example("cluster-stepped-wedge-means", T::power,
                 with_choice(RawValues().set("cluster_autocorrelation", 0.6),
                             "correlation_structure", "exponential_decay")),
         "cluster_autocorrelation", ParamValue::real(0.3)},
        {example("means-van-elteren", T::sample_size,
                 with_choice(RawValues().set("difference", 0.5).set("sd", 1).select_variant(
                                 "effect", "common_shift"),
                             "family", "double_exponential")),
         "family", ParamValue::choice("uniform")},
        {example("prediction-validation-binary", T::precision,
                 RawValues().set("risk_threshold", 0.1).set("nb_se_target", 0.02)),
         "nb_se_target", ParamValue::real(0.002)},
    };
    for (const Case& c : cases) {
        const std::string& id = c.id;
        const Outcome answer = compute(c.request, "en");
        ASSERT_EQ(answer.status, 0) << answer.err;
        // Stricter than the search in the test above: the id must not be quoted anywhere in the
        // messages, whether as the subject of a warning or within the reason of another.
        EXPECT_EQ(answer.err.find("`" + id + "`"), std::string::npos) << answer.err;
        const auto result = nlohmann::json::parse(answer.out);
        // The search looks for the id whatever the row's role, and the role is checked apart, so a
        // row that shows the value as a default or as derived fails with its role named and not as
        // a missing row.
        const auto row = std::ranges::find_if(result.at("assumptions"), [&](const nlohmann::json& r) {
            return r.at("param_id") == id;
        });
        ASSERT_NE(row, result.at("assumptions").end()) << id;
        EXPECT_EQ(row->at("role"), "entered") << id;
        ComputeRequest moved = c.request;
        moved.values.values.insert_or_assign(id, c.other);
        const Outcome other = compute(moved, "en");
        ASSERT_EQ(other.status, 0) << id << ": " << other.err;
        // The answer has to move, or the value would be shown as entered without being read. The
        // other value must therefore be far enough away to change the printed numbers: the
        // survival time goes from 3 to 1.5, and the standard error from 0.02 to 0.002.
        EXPECT_NE(answer_of(other), answer_of(answer)) << id;
    }
}

// The power of a design entered states the design as entered, not the
// criterion that would have chosen one (the three-stage design's sentence
// likewise, in its own tests).
TEST(UnreadValues, ADesignEnteredIsNotSaidToBeChosenByACriterion) {
    // The method and the opening of its sentence in each language. A further design whose
    // criterion goes unread under power can be added as one more entry.
    struct Case {
        const char* method;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        {"phase2-simon-two-stage", "A two-stage single-arm phase II design, as entered, treats",
         "Un plan de phase II à un bras en deux étapes, tel que saisi, traite"},
    };
    for (const Case& c : cases) {
        // The criterion is entered on purpose although the power target does not read it; this is
        // the request in which the sentence could wrongly repeat it.
        const ComputeRequest request =
            example(c.method, T::power, with_choice(RawValues(), "criterion", "minimax"));
        for (const auto& [lang, expected] : {std::pair{"en", c.english}, {"fr", c.french}}) {
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 0) << c.method << ": " << answer.err;
            const std::string sentence = nlohmann::json::parse(answer.out).at("justification");
            EXPECT_NE(sentence.find(expected), std::string::npos) << c.method << ": " << sentence;
            // The option's id is searched for in the French sentence too, so the check holds in
            // both languages for as long as the word is spelled the same in them.
            EXPECT_EQ(sentence.find("minimax"), std::string::npos) << c.method << ": " << sentence;
        }
    }
}

// Every setting a parameter is declared to be read under names what the
// design has: a choice and its options, a group and its variants, targets.
// A name the design does not have would leave the parameter read always, or
// never.
TEST(UnreadValues, EverySettingNamesAChoiceGroupOrTargetOfItsDesign) {
    // Checks the declarations alone and computes nothing, so it also reaches settings that no
    // published example exercises.
    for (const auto& method : catalogue().methods()) {
        // Starts with one empty set, the design without modifiers, and then adds each admitted
        // modifier on its own. A method that admits two modifiers is thus looked at three times;
        // modifiers in combination are not tried.
        std::vector<std::vector<ModifierSpec>> modifier_sets = {{}};
        for (const std::string_view id : method->admitted_modifiers())
            modifier_sets.push_back({ModifierSpec{std::string(id)}});
        for (const std::vector<ModifierSpec>& modifiers : modifier_sets) {
            // The schema is asked for again under each set because a modifier may bring
            // parameters, and settings that refer to them. A set for which there is no schema is
            // passed over.
            const auto schema = catalogue().effective_schema(method->id(), modifiers);
            if (!schema) continue;
            for (const ParamSpec& p : schema->params) {
                for (const UsedWhen& setting : p.used_when) {
                    const std::string where = std::string(method->id()) + " " + p.id;
                    // The names the setting may use, gathered according to what it depends on, and
                    // then compared with the names it does use.
                    std::vector<std::string> known;
                    if (setting.on == UsedWhen::On::choice) {
                        // The setting must refer to a parameter of this same schema. These are
                        // hard assertions, as the options are read through the pointer just below.
                        const ParamSpec* choice = schema->param(setting.choice);
                        ASSERT_NE(choice, nullptr) << where << ": " << setting.choice;
                        // The parameter must also be a choice: a number has no options, so a
                        // setting on its options could not be met.
                        ASSERT_NE(choice->param_type.if_choice(), nullptr) << where;
                        for (const ChoiceOption& o : choice->param_type.if_choice()->options)
                            known.push_back(o.id);
                    } else if (setting.on == UsedWhen::On::variant) {
                        // Groups are looked up by their own id and not among the parameters,
                        // although the setting keeps the name in the same field as it does for a
                        // choice.
                        const auto group = std::ranges::find(schema->groups, setting.choice,
                                                             &ParameterisationGroup::id);
                        ASSERT_NE(group, schema->groups.end()) << where << ": " << setting.choice;
                        for (const ParameterisationVariant& v : group->variants)
                            known.push_back(v.id);
                    } else if (setting.on == UsedWhen::On::value) {
                        // What matters here is whether the other parameter has a value, so it is
                        // enough that it exists. The known names stay empty, and a setting of this
                        // kind that listed options would fail in the loop below.
                        EXPECT_NE(schema->param(setting.choice), nullptr)
                            << where << ": " << setting.choice;
                    } else {
                        // The remaining kind is the target. Those the design marks as unavailable
                        // are not counted as known, so a parameter read only under such a target
                        // is reported: no request could bring it into play.
                        for (const TargetAvailability& t : schema->targets)
                            if (t.available) known.emplace_back(target_name(t.target));
                    }
                    // Each name is checked by itself, so one misspelled option among several is
                    // reported with its own name.
                    for (const std::string& option : setting.options)
                        EXPECT_NE(std::ranges::find(known, option), known.end())
                            << where << ": " << option;
                }
            }
        }
    }
}

// Every published example's request of every method, for each target it
// offers and under each other option of each choice: each value declared to
// be read under other settings than the request's, entered, is named, has no
// row, and changes nothing.
TEST(UnreadValues, EveryValueDeclaredUnreadIsNamedWhereverARequestLeavesItUnread) {
    // Counts the warnings actually checked. The loops below skip a good deal, and without the
    // count the test would pass even if none of the requests reached the comparisons.
    std::size_t named = 0;
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        if (!schema) continue;
        for (const TargetAvailability& t : schema->targets) {
            if (!t.available) continue;
            const auto base = example_requests::base_request(*method, t.target);
            // A target without a published request is skipped, since there would be no complete
            // set of values to start from.
            if (!base) continue;
            // The published request comes first, then one request for each option of each choice.
            // A design with choices of two and three options gives 1 + 2 + 3 = 6 requests. The
            // option the example already has is among them, so that request may be computed twice.
            std::vector<ComputeRequest> requests = {*base};
            for (const ParamSpec& p : schema->params) {
                const auto* choice = p.param_type.if_choice();
                // Parameters of other types have no options to go through, and choices whose
                // source is the core are left out of this variation.
                if (choice == nullptr || p.source.is_core()) continue;
                for (const ChoiceOption& option : choice->options) {
                    // Each request starts again from the published one, so it differs from it in
                    // one choice at most and combinations of options are not tried.
                    ComputeRequest r = *base;
                    r.values.values.insert_or_assign(p.id, ParamValue::choice(option.id));
                    requests.push_back(std::move(r));
                }
            }
            for (ComputeRequest& request : requests) {
                // Set before the first run, so that the copy made below carries the same
                // simulation settings and the two answers can be compared exactly.
                request.simulation = SimulationSpec{200, std::nullopt};
                const auto answer = catalogue().compute(request);
                // Changing one option can leave the example without a value that option needs.
                // Such a request is refused for its own reasons and has no answer to compare with.
                if (!answer) continue;
                for (const ParamSpec& p : schema->params) {
                    // A parameter read under no particular setting cannot go unread in this sense,
                    // and one without a default gives the test no value to enter.
                    if (p.used_when.empty() || !p.default_value) continue;
                    // A row for the parameter means that this request reads it, or derives a
                    // quantity under its id, so it is not a candidate.
                    if (std::ranges::find(answer->assumptions, p.id, &AssumptionRow::param_id) !=
                        answer->assumptions.end())
                        continue;
                    // Out of play here: entered, it is named and read no more
                    // than before.
                    ComputeRequest entered = request;
                    // The default is entered as though the user had typed it. It alters nothing in
                    // a calculation that does not read it, but it turns silence into something to
                    // be warned about.
                    entered.values.values.insert_or_assign(p.id, *p.default_value);
                    const auto again = catalogue().compute(entered);
                    const std::string where = std::string(method->id()) + " (" +
                                              std::string(target_name(t.target)) + ") " + p.id;
                    // Entering an unread value must not turn an answer into a refusal; if it does,
                    // the refusal's own text is shown.
                    ASSERT_TRUE(again.has_value()) << where << ": " << again.error().text();
                    // The warning is matched on its code and its parameter, not on its words, so
                    // this sweep does not depend on the language; the wording is tested by the
                    // cases above.
                    const bool warned = std::ranges::any_of(again->warnings, [&](const Warning& w) {
                        return w.code == "unread_input" && w.param_id == p.id;
                    });
                    if (!warned) continue;  // in play, but not shown (a vector left empty)
                    ++named;
                    EXPECT_EQ(std::ranges::find(again->assumptions, p.id, &AssumptionRow::param_id),
                              again->assumptions.end())
                        << where;
                    // Size and achieved quantities must be equal exactly and not within a
                    // tolerance, since both runs are meant to do the same arithmetic.
                    EXPECT_EQ(again->size, answer->size) << where;
                    EXPECT_EQ(again->achieved, answer->achieved) << where;
                }
            }
        }
    }
    EXPECT_GT(named, 0u);
}

// Every method offering the precision target, under each other target it
// offers, from that target's published request: the precision target
// entered in each way its group offers (the half-width, a full width W, a
// relative error), at the value the precision's published request holds or
// its default, is named as read only under the precision target, has no row
// of its own, and moving it changes nothing.
TEST(UnreadValues, APrecisionTargetEnteredUnderAnotherTargetIsNamed) {
    // Builds the requests in two steps: it first collects, for a method and a target, every way of
    // entering the precision wanted, and then runs each of them and once more with the value
    // moved.
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        if (!schema) continue;
        // Asked first about precision, without which the method has nothing to test here, and then
        // about each of the other targets.
        const auto offers = [&](T target) {
            return std::ranges::any_of(schema->targets, [&](const TargetAvailability& t) {
                return t.target == target && t.available;
            });
        };
        if (!offers(T::precision)) continue;
        // The group is recognised by the half-width among the parameters of one of its variants,
        // whatever the group's id. A method that takes the half-width by itself has no such group,
        // and the search then gives the end of the list.
        const auto group = std::ranges::find_if(schema->groups, [](const ParameterisationGroup& g) {
            return std::ranges::any_of(g.variants, [](const ParameterisationVariant& v) {
                return std::ranges::find(v.params, "half_width_target") != v.params.end();
            });
        });
        // This is where the values entered come from, not the request that is run. It may be
        // empty, in which case the defaults serve.
        const auto precise = example_requests::base_request(*method, T::precision);
        for (const T target : {T::sample_size, T::power, T::detectable_effect}) {
            if (!offers(target)) continue;
            const auto base = example_requests::base_request(*method, target);
            if (!base) continue;
            std::vector<std::pair<ComputeRequest, std::string>> entered;
            // Adds one request to the list, or nothing if the schema lacks the parameter or no
            // real value is at hand. The request is taken by value, so the caller's copy stays as
            // published for the next entry.
            const auto enter = [&](ComputeRequest request, const std::string& id) {
                const ParamSpec* spec = schema->param(id);
                if (spec == nullptr) return;
                const ParamValue* value = nullptr;
                if (precise) {
                    // The value of the published precision request comes first because it is known
                    // to suit the design; the default is the second resort.
                    const auto held = precise->values.values.find(id);
                    if (held != precise->values.values.end()) value = &held->second;
                }
                if (value == nullptr && spec->default_value) value = &*spec->default_value;
                // The value has to be a real number, because the test multiplies it by 1.1 further
                // down.
                if (value == nullptr || value->if_real() == nullptr) return;
                request.values.values.insert_or_assign(id, *value);
                entered.emplace_back(std::move(request), id);
            };
            if (group == schema->groups.end()) {
                enter(*base, "half_width_target");
            } else {
                for (const ParameterisationVariant& v : group->variants) {
                    // The variant is selected along with its value, so that the value is spelled
                    // the way the group is read. Otherwise the warning could be put down to the
                    // variant not chosen, and not to the target.
                    ComputeRequest request = *base;
                    request.values.variants.insert_or_assign(group->id, v.id);
                    // A variant may also list parameters that do not belong to this group. Those
                    // can be read under the other targets, so only the group's own are entered.
                    for (const std::string& id : v.params)
                        if (schema->param(id) != nullptr && schema->param(id)->group == group->id)
                            enter(request, id);
                }
            }
            for (auto& [request, id] : entered) {
                request.simulation = SimulationSpec{200, std::nullopt};
                const std::string where = std::string(method->id()) + " (" +
                                          std::string(target_name(target)) + ") " + id;
                const auto answer = catalogue().compute(request);
                if (!answer) {
                    // A refusal is accepted if the same request is also refused without the
                    // precision value: the cause then lies elsewhere. If it succeeds without the
                    // value, an input that should go unread has blocked the answer, and the test
                    // fails.
                    ComputeRequest without = request;
                    without.values.values.erase(id);
                    EXPECT_FALSE(catalogue().compute(without).has_value())
                        << where << ": " << answer.error().text();
                    continue;
                }
                const bool warned = std::ranges::any_of(answer->warnings, [&](const Warning& w) {
                    return w.code == "unread_input" && w.param_id == id;
                });
                EXPECT_TRUE(warned) << where;
                // A derived row under the same id is allowed: the method may work out and show a
                // precision of its own. What must not appear is the value entered, shown as though
                // it had been used.
                for (const AssumptionRow& row : answer->assumptions)
                    EXPECT_FALSE(row.param_id == id && row.role != ParamRole::derived) << where;
                ComputeRequest moved = request;
                // Ten per cent more, so 0.2 becomes 0.22: a value different from the first but
                // close enough to stay plausible for the design. The value is present and real
                // here, since nothing else was put on the list.
                moved.values.values.insert_or_assign(
                    id, ParamValue::real(*request.values.values.at(id).if_real() * 1.1));
                const auto again = catalogue().compute(moved);
                ASSERT_TRUE(again.has_value()) << where << ": " << again.error().text();
                EXPECT_EQ(again->size, answer->size) << where;
                EXPECT_EQ(again->achieved, answer->achieved) << where;
                // The rows are compared whole, so a derived precision worked out from the value
                // entered would show itself here.
                EXPECT_EQ(again->assumptions, answer->assumptions) << where;
            }
        }
    }
}

// Under the assurance target the sentence states the assurance the size was
// solved for beside the one it reaches, whether the target was entered or
// left to its default.
TEST(UnreadValues, TheTargetAssuranceIsStatedInTheSentence) {
    // Builds the request with or without a target assurance. With no goal the id is left out of
    // the values altogether, so that the method's own default applies and the sentence has to
    // state that.
    const auto request = [](std::optional<double> goal) {
        RawValues values = with_choice(RawValues().set("difference", 5.0).set("sd", 10.0), "effect_prior", "normal").set("effect_prior_location", 5.0).set("effect_prior_scale", 2.0);
        if (goal) values.set("assurance_target", *goal);
        return compute_command::asking("means-two-sample-pooled", T::assurance, values,
                                       {"assurance"});
    };
    struct Case {
        std::optional<double> goal;
        std::string english;
        std::string french;
    };
    // The first case checks the target as entered and stops before the figure reached. The second
    // leaves the target to its default and also fixes the figure reached, 80.1%, which French
    // writes with a decimal comma and a narrow space before the percent sign.
    const std::vector<Case> cases = {
        {0.7, "The target assurance was 70%; the design reported achieves",
         "L’assurance visée était de 70" + nnbsp + "%" + nnbsp + "; le plan présenté atteint"},
        {std::nullopt, "The target assurance was 80%; the design reported achieves 80.1%.",
         "L’assurance visée était de 80" + nnbsp + "%" + nnbsp +
             "; le plan présenté atteint 80,1" + nnbsp + "%."},
    };
    for (const Case& c : cases) {
        for (const auto& [lang, expected] : {std::pair{"en", c.english}, {"fr", c.french}}) {
            const Outcome answer = compute(request(c.goal), lang);
            ASSERT_EQ(answer.status, 0) << answer.err;
            const std::string sentence = nlohmann::json::parse(answer.out).at("justification");
            EXPECT_NE(sentence.find(expected), std::string::npos) << sentence;
            // The sentence ends with it, after the clause that says what
            // the assurance is.
            EXPECT_GT(sentence.find(expected), sentence.find("assurance")) << sentence;
            // Under this target the value is read, so it must not be named in a warning, whether
            // it was entered or not.
            EXPECT_EQ(answer.err.find("assurance_target"), std::string::npos) << answer.err;
        }
    }
    // Not under another target, whose sentence states the power's.
    RawValues sized = RawValues().set("difference", 5.0).set("sd", 10.0).set("assurance_target", 0.7);
    // The assurance modifier stays on and the target assurance is entered, but the request solves
    // for the sample size. What decides the sentence must therefore be the target, and not the
    // presence of the modifier or of the value.
    const Outcome size = compute(
        compute_command::asking("means-two-sample-pooled", T::sample_size, sized, {"assurance"}), "en");
    ASSERT_EQ(size.status, 0) << size.err;
    EXPECT_EQ(nlohmann::json::parse(size.out).at("justification").get<std::string>().find(
                  "target assurance"),
              std::string::npos);
}

}  // namespace
}  // namespace sorvelt::shell

/*
 * Tests how the facade turns requested modifier ids into its own Modifier objects, and what it
 * builds on that: conflict reasons, the admitted list, schemas and pinned defaults. Resolution
 * checks each entry, then the pairs, then answers in registration order, and a test tells these
 * steps apart by the error that comes out first. pooled() supplies a method whose admitted list
 * can lead to each of these refusals. For French text a test installs a ScopedCatalogue and a
 * language scope, both held until their block ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/tests/catalogue_doubles.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {
namespace {

using catalogue_testing::facade_of;
using catalogue_testing::fdr_assurance;
using catalogue_testing::fdr_multiplicity;
using catalogue_testing::ListedMethod;
using catalogue_testing::methods_of;
using catalogue_testing::NamedModifier;

constexpr std::string_view method_id = "means-two-sample-pooled";

// Admits seven of the nine (neither "posterior_error" nor "nonadherence")
// and an id no registered modifier reports.
std::unique_ptr<ListedMethod> pooled() {
    auto method = std::make_unique<ListedMethod>(std::string(method_id), "M1");
    method->admitted = {"frame",   "multiplicity",     "fdr",       "allocation",
                        "dropout", "group_sequential", "assurance", "bonferroni"};
    return method;
}

// Keeps order and repeats as given, because resolve reacts to both: order decides which refusal is
// reported, and repeats must be merged by the facade and not here.
std::vector<ModifierSpec> specs(std::vector<std::string> ids) {
    std::vector<ModifierSpec> out;
    for (auto& id : ids)
        out.push_back(ModifierSpec{std::move(id)});
    return out;
}

// Reads the ids through pointers to modifiers the facade owns, so the facade must still be alive
// when this is called.
std::vector<std::string> ids_of(const ResolvedModifiers& resolved) {
    std::vector<std::string> out;
    for (const Modifier* modifier : resolved)
        out.emplace_back(modifier->id());
    return out;
}

// Spells out the English refusal by hand, so a change to the facade's wording fails the tests. The
// order of a and b matters: swapping them gives a different sentence.
std::string conflict_text(std::string_view a, std::string_view b, std::string_view reason) {
    return "the `" + std::string(a) + "` and `" + std::string(b) +
           "` modifiers cannot be combined: " + std::string(reason);
}

// The alternative held by expected says how the case ends: a list of ids for an accepted request,
// a ComputeError for a refused one.
struct ResolutionCase {
    std::vector<std::string> requested;
    std::variant<std::vector<std::string>, ComputeError> expected;
};

TEST(ModifierResolution, ChecksEachEntryInRequestOrderThenEveryPairAndAnswersInRegistrationOrder) {
    const Ulvarn facade = facade_of(methods_of(pooled()));
    // pooled() is registered under method_id, so the pointer is dereferenced unchecked. The
    // reference is valid as long as the facade lives.
    const Method& method = *facade.find_method(method_id);
    using Ids = std::vector<std::string>;
    const std::string m(method_id);

    // Each row is a request and its answer. In the fourth, the second "dropout" is merged into the
    // first and the three ids left are put in registration order: frame, dropout, assurance.
    const std::vector<ResolutionCase> cases = {
        {{}, Ids{}},
        {{"dropout", "dropout"}, Ids{"dropout"}},
        {{"group_sequential", "dropout"}, Ids{"dropout", "group_sequential"}},
        {{"assurance", "dropout", "frame", "dropout"}, Ids{"frame", "dropout", "assurance"}},
        // The first refused entry decides, before any pair is looked at.
        {{"fdr", "multiplicity", "unknown"}, ComputeError::unknown_modifier("unknown")},
        {{"posterior_error", "unknown"}, ComputeError::modifier_not_admitted(m, "posterior_error")},
        {{"unknown", "posterior_error"}, ComputeError::unknown_modifier("unknown")},
        // Ids are matched exactly; the refusal names the id meant, and the
        // registered one nearest a misspelt id ("dropouts").
        {{"Dropout"}, ComputeError::unknown_modifier("Dropout", "dropout")},
        {{"dropout "}, ComputeError::unknown_modifier("dropout ", "dropout")},
        {{"dropouts"}, ComputeError::unknown_modifier("dropouts", "dropout")},
        // Admitted by the method but registered by nobody.
        {{"bonferroni"}, ComputeError::unknown_modifier("bonferroni")},
        // The modifier requested first stands as a.
        {{"fdr", "multiplicity"},
         ComputeError::invalid_parameter("fdr",
                                         conflict_text("fdr", "multiplicity", fdr_multiplicity))},
        {{"multiplicity", "fdr"},
         ComputeError::invalid_parameter("multiplicity",
                                         conflict_text("multiplicity", "fdr", fdr_multiplicity))},
        // a runs over the accepted ids in order, b over all of them for each a:
        // dropout conflicts with nothing, then fdr meets assurance.
        {{"dropout", "fdr", "frame", "assurance"},
         ComputeError::invalid_parameter("fdr", conflict_text("fdr", "assurance", fdr_assurance))},
        {{"assurance", "dropout", "fdr"},
         ComputeError::invalid_parameter("assurance",
                                         conflict_text("assurance", "fdr", fdr_assurance))},
    };
    for (const ResolutionCase& c : cases) {
        const auto requested = specs(c.requested);
        const auto resolved = facade.resolve(method, requested);
        // The rows share the same assertions, so the label is what tells a reader which request
        // failed.
        std::string label;
        for (const auto& id : c.requested)
            label += id + " ";
        // get_if gives null when the row holds a ComputeError, which sends the row to the refusal
        // branch.
        if (const auto* ids = std::get_if<Ids>(&c.expected)) {
            // A failed ASSERT leaves the whole test, not just this row; without it the next line
            // would dereference an expected that holds an error.
            ASSERT_TRUE(resolved.has_value()) << label << json::to_compact(resolved.error());
            EXPECT_EQ(ids_of(*resolved), *ids) << label;
            // The resolved entries are the facade's own objects.
            for (const Modifier* modifier : *resolved)
                EXPECT_EQ(modifier, facade.find_modifier(modifier->id()));
        } else {
            ASSERT_FALSE(resolved.has_value()) << label;
            EXPECT_EQ(resolved.error(), std::get<ComputeError>(c.expected)) << label;
        }
    }
}

TEST(ModifierResolution, ConflictsCountFromEitherSideAndAreLocalisedUnderTheDeclaringModifier) {
    std::vector<std::unique_ptr<Modifier>> modifiers;
    // "left" and "right" each declare the conflict between them, in different words. "solo"
    // declares nothing, though "right" declares a conflict with it, and "selfish" names itself.
    modifiers.push_back(std::make_unique<NamedModifier>(
        "left", "Left", std::vector<DeclaredConflict>{{"right", "left's reason"}}));
    modifiers.push_back(std::make_unique<NamedModifier>(
        "right", "Right",
        std::vector<DeclaredConflict>{{"left", "right's reason"}, {"solo", "solo reason"}}));
    modifiers.push_back(std::make_unique<NamedModifier>("solo", "Solo"));
    modifiers.push_back(std::make_unique<NamedModifier>(
        "selfish", "Selfish", std::vector<DeclaredConflict>{{"selfish", "never twice"}}));
    auto method = std::make_unique<ListedMethod>("demo", "M1");
    // All four ids must be admitted, or resolve would refuse them entry by entry and never reach
    // the pairs.
    method->admitted = {"left", "right", "solo", "selfish"};
    const Ulvarn facade = facade_of(methods_of(std::move(method)), std::move(modifiers));

    // Where both sides declare the conflict, the reason of the first argument is given.
    EXPECT_EQ(facade.conflict("left", "right"), "left's reason");
    EXPECT_EQ(facade.conflict("right", "left"), "right's reason");
    // "solo" has no declaration of its own, so the reason is taken from "right", whichever of the
    // two is named first.
    EXPECT_EQ(facade.conflict("solo", "right"), "solo reason");
    EXPECT_EQ(facade.conflict("right", "solo"), "solo reason");
    EXPECT_EQ(facade.conflict("solo", "left"), std::nullopt);
    // An id nobody registered has no conflicts; the query answers nullopt and not an error.
    EXPECT_EQ(facade.conflict("nobody", "solo"), std::nullopt);
    EXPECT_EQ(facade.conflict("solo", "nobody"), std::nullopt);

    // Every ordered pair is checked, a modifier with itself included.
    const Method& demo = *facade.find_method("demo");
    // One entry is enough for a refusal here, because "selfish" is also paired with itself.
    const auto selfish = specs({"selfish"});
    EXPECT_EQ(facade.resolve(demo, selfish).error(),
              ComputeError::invalid_parameter("selfish",
                                              conflict_text("selfish", "selfish", "never twice")));
    // With "solo" as a, b runs over solo, left and right. The first conflict met is solo with
    // right, so it is reported before the pair of left and right is looked at.
    const auto trio = specs({"solo", "left", "right"});
    EXPECT_EQ(
        facade.resolve(demo, trio).error(),
        ComputeError::invalid_parameter("solo", conflict_text("solo", "right", "solo reason")));

    // The last message is a decoy: "solo" declares no conflict with "right", so a lookup under its
    // name would bring up a text that must not appear.
    const i18n::ScopedCatalogue french(
        "modifier--left--conflict--right = raison de left\n"
        "modifier--right--conflict--left = raison de right\n"
        "modifier--right--conflict--solo = raison déclarée par right\n"
        "modifier--solo--conflict--right = jamais lue\n");
    const auto fr = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(facade.conflict_reason("left", "right", "left's reason"), "raison de left");
    EXPECT_EQ(facade.conflict_reason("right", "left", "right's reason"), "raison de right");
    // The key is built from the modifier that declares the conflict, so both argument orders reach
    // the message stored under "right".
    EXPECT_EQ(facade.conflict_reason("solo", "right", "solo reason"), "raison déclarée par right");
    EXPECT_EQ(facade.conflict_reason("right", "solo", "solo reason"), "raison déclarée par right");
}

TEST(ModifierResolution, AFrenchRefusalQuotesTheReasonFdrDeclaresWhicheverWasRequestedFirst) {
    const Ulvarn facade = facade_of(methods_of(pooled()));
    const Method& method = *facade.find_method(method_id);
    // The refusal sentence and the reason are separate messages. The reason is found under the
    // declaring modifier and then fills the reason slot of the sentence.
    const i18n::ScopedCatalogue french(
        "core--modifier--refusal--conflict = `{ $a }` et `{ $b }` incompatibles : { $reason }\n"
        "modifier--fdr--conflict--multiplicity = niveau déclaré par fdr\n"
        "modifier--multiplicity--conflict--fdr = jamais lue\n");
    const auto fr = i18n::scope(i18n::Lang::Fr);

    // The request order sets a, b and the parameter named in the error, while the reason still
    // comes from fdr's message.
    const auto first = specs({"multiplicity", "fdr"});
    EXPECT_EQ(
        facade.resolve(method, first).error(),
        ComputeError::invalid_parameter(
            "multiplicity", "`multiplicity` et `fdr` incompatibles : niveau déclaré par fdr"));
    // Reversing the request swaps the two ids and the named parameter, and leaves the reason as it
    // was.
    const auto second = specs({"fdr", "multiplicity"});
    EXPECT_EQ(facade.resolve(method, second).error(),
              ComputeError::invalid_parameter(
                  "fdr", "`fdr` et `multiplicity` incompatibles : niveau déclaré par fdr"));
}

TEST(ModifierResolution, AdmittedInfoListsTitlesAndConflictsBothWaysInTheMethodsOrder) {
    auto method = std::make_unique<ListedMethod>(std::string(method_id), "M1");
    // "assurance" stands before "frame" here although "frame" is registered earlier, so a list in
    // registration order would not match the expected one.
    method->admitted = {"assurance", "frame", "fdr", "bonferroni", "multiplicity"};
    const Ulvarn facade = facade_of(methods_of(std::move(method)));
    const Method& listed = *facade.find_method(method_id);

    // A conflict is listed under both of its ends: fdr with assurance appears in the first entry
    // and again in the third, with the same reason. "bonferroni" is admitted but not registered,
    // so it still gets an entry, with no conflicts.
    const std::vector<ModifierInfo> expected = {
        {"assurance", "Assurance (prior on the design)", {{"fdr", std::string(fdr_assurance)}}},
        {"frame", "Hypothesis frame", {}},
        {"fdr",
         "False-discovery rate (many features tested at once)",
         {{"assurance", std::string(fdr_assurance)},
          {"multiplicity", std::string(fdr_multiplicity)}}},
        {"bonferroni", "bonferroni", {}},
        {"multiplicity",
         "Multiplicity (a family of tests)",
         {{"fdr", std::string(fdr_multiplicity)}}},
    };
    EXPECT_EQ(facade.admitted_info(listed), expected);

    // The "bonferroni" title is a decoy: the catalogue has the key, but the id is not registered,
    // so the message must not be used.
    const i18n::ScopedCatalogue french(
        "modifier--assurance--title = Assurance (loi a priori sur le plan)\n"
        "modifier--fdr--conflict--assurance = aucune source ne moyenne le point fixe\n"
        "modifier--bonferroni--title = jamais lue\n");
    const auto fr = i18n::scope(i18n::Lang::Fr);
    // The list holds finished strings, so it has to be asked for again once French is in force.
    // Its positions follow the admitted list above: 0 is assurance, 1 frame, 2 fdr, 3 bonferroni.
    const auto infos = facade.admitted_info(listed);
    EXPECT_EQ(infos[0].title, "Assurance (loi a priori sur le plan)");
    // Entries 0 and 2 show the same French reason because both read the one message stored under
    // fdr.
    EXPECT_EQ(infos[0].conflicts[0].reason, "aucune source ne moyenne le point fixe");
    EXPECT_EQ(infos[2].conflicts[0].reason, "aucune source ne moyenne le point fixe");
    // A key the catalogue lacks stays English; an unregistered id is its own title.
    EXPECT_EQ(infos[1].title, "Hypothesis frame");
    EXPECT_EQ(infos[3].title, "bonferroni");
}

TEST(ModifierResolution, EffectiveSchemaRefusesAnUnknownMethodFirstAndCarriesTheAdmittedList) {
    const Ulvarn facade = facade_of(methods_of(pooled()));
    // This request has an unknown entry and a conflicting pair. The first call stops at the method
    // and the second at the unknown entry, so the conflict is not reported in either.
    const auto unknown = specs({"unknown", "fdr", "multiplicity"});
    EXPECT_EQ(facade.effective_schema("means-two-sample", unknown).error(),
              ComputeError::unknown_method("means-two-sample"));
    EXPECT_EQ(facade.effective_schema(method_id, unknown).error(),
              ComputeError::unknown_modifier("unknown"));

    const auto requested = specs({"dropout", "frame", "dropout"});
    const auto schema = facade.effective_schema(method_id, requested);
    ASSERT_TRUE(schema.has_value()) << json::to_compact(schema.error());
    EXPECT_EQ(schema->method_id, method_id);
    // The admitted list is the method's full one and does not shrink to the modifiers in use;
    // those are given by active_modifiers, merged and in registration order.
    EXPECT_EQ(schema->admitted_modifiers, facade.admitted_info(*facade.find_method(method_id)));
    EXPECT_EQ(schema->active_modifiers, (std::vector<std::string>{"frame", "dropout"}));
}

// The facade keeps the schemas it assembles; one asked for again must be the
// schema assembled afresh for the same modifiers in the caller's language,
// under whatever French catalogue is in force at that moment.
TEST(ModifierResolution, ASchemaAskedAgainIsTheOneAssembledAfreshInTheCallersLanguageAndCatalogue) {
    const Ulvarn facade = facade_of(methods_of(pooled()));
    const Method& method = *facade.find_method(method_id);
    // Resolves and assembles directly, without going through effective_schema, to give a reference
    // to compare with. The result of resolve is dereferenced unchecked, so the requests passed
    // here must be ones the method accepts.
    const auto afresh = [&](const std::vector<ModifierSpec>& requested) {
        return facade.assemble(method, *facade.resolve(method, requested));
    };
    const auto dropout_title = [](const EffectiveSchema& schema) {
        // If "dropout" is not listed, the lambda answers an empty string, so the comparison fails
        // plainly and the end iterator is not dereferenced.
        const auto info = std::ranges::find(schema.admitted_modifiers, "dropout", &ModifierInfo::id);
        return info == schema.admitted_modifiers.end() ? std::string() : info->title;
    };
    struct Step {
        i18n::Lang lang;
        std::vector<std::string> modifiers;
        std::string dropout_title;
    };
    const auto check = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // The scope lasts for one pass of the loop, so the step's language governs both the
            // schema asked for and the one assembled afresh for comparison.
            const auto language = i18n::scope(step.lang);
            const auto requested = specs(step.modifiers);
            const auto schema = facade.effective_schema(method_id, requested);
            // ASSERT returns from this lambda alone, so the remaining steps of this call are
            // skipped but later calls to check still run.
            ASSERT_TRUE(schema.has_value());
            EXPECT_EQ(*schema, *afresh(requested));
            EXPECT_EQ(dropout_title(*schema), step.dropout_title);
        }
    };
    const std::vector<std::string> none;
    const std::vector<std::string> two = {"dropout", "frame"};
    // The last step repeats the first after a French request in between. A schema kept without
    // regard to language would bring back the French title there.
    check({{i18n::Lang::En, none, "Dropout"},
           {i18n::Lang::En, two, "Dropout"},
           {i18n::Lang::Fr, none, "Sorties d’étude"},
           {i18n::Lang::En, none, "Dropout"}});
    {
        // Language and modifiers match an earlier step and only the catalogue differs, so the
        // schema kept with "Sorties d’étude" must not be given back.
        const i18n::ScopedCatalogue first("modifier--dropout--title = Abandons\n");
        check({{i18n::Lang::Fr, none, "Abandons"}, {i18n::Lang::Fr, two, "Abandons"}});
        {
            const i18n::ScopedCatalogue second("modifier--dropout--title = Perdus de vue\n");
            // French with both modifiers was asked for just above and gave "Abandons"; the inner
            // catalogue now has to win. The English title is untouched by either catalogue.
            check({{i18n::Lang::Fr, two, "Perdus de vue"}, {i18n::Lang::En, two, "Dropout"}});
        }
        // The inner catalogue has gone out of scope, so the outer one applies again and so must
        // its title.
        check({{i18n::Lang::Fr, two, "Abandons"}});
    }
    // With both catalogues gone, the French title is again the one seen before they were
    // installed.
    check({{i18n::Lang::Fr, two, "Sorties d’étude"}});
}

TEST(ModifierResolution, PinDefaultsFillsOnlyWhatIsMissingAndLeavesARefusedRequestAlone) {
    auto method = pooled();
    // "sd" and "variance" are two ways of entering the same group, "spread", while "difference"
    // belongs to no group. Each has a default, so whatever is left unfilled is left out by choice
    // of variant and not for lack of a value.
    method->declared.params = {
        ParamSpec::real("sd", "Standard deviation", "", Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(2.0))
            .in_variant("spread", "sd"),
        ParamSpec::real("variance", "Variance", "", Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(4.0))
            .in_variant("spread", "variance"),
        ParamSpec::real("difference", "Difference", "", Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(1.0)),
    };
    method->declared.groups = {ParameterisationGroup{
        "spread", "Spread", "", "sd", "sd",
        {ParameterisationVariant::make("sd", "SD", "", {"sd"}),
         ParameterisationVariant::make("variance", "Variance", "", {"variance"})},
        false}};
    const Ulvarn facade = facade_of(methods_of(std::move(method)));

    // The request names neither a spread variant nor a value for it, and gives a difference of 0.5
    // where the default is 1.0.
    ComputeRequest request;
    request.method_id = method_id;
    request.target = InferenceTarget::power;
    request.values.values["difference"] = ParamValue::real(0.5);
    request.seed = 7;
    // pin_defaults changes its argument in place, so it works on a copy and request stays as the
    // reference.
    ComputeRequest pinned = request;
    ASSERT_TRUE(facade.pin_defaults(pinned).has_value());
    // "sd" was missing and takes its default of 2.0; "difference" was given and keeps 0.5.
    EXPECT_EQ(pinned.values.values.at("sd"), ParamValue::real(2.0));
    EXPECT_EQ(pinned.values.values.at("difference"), ParamValue::real(0.5));
    // The variance is read only when the spread is entered as one.
    EXPECT_FALSE(pinned.values.values.contains("variance"));
    // The chosen variant is written into the request too, so the pinned request states which form
    // of spread its values use.
    EXPECT_EQ(pinned.values.variants.at("spread"), "sd");
    EXPECT_EQ(pinned.method_id, request.method_id);
    EXPECT_EQ(pinned.target, request.target);
    EXPECT_EQ(pinned.seed, request.seed);

    ComputeRequest refused = request;
    refused.modifiers = specs({"posterior_error"});
    EXPECT_EQ(facade.pin_defaults(refused).error(),
              ComputeError::modifier_not_admitted(std::string(method_id), "posterior_error"));
    // The expected request is built again from the untouched original, because refused itself has
    // been through pin_defaults. A default or variant written before the refusal would show up as
    // a difference.
    EXPECT_EQ(refused, [&] {
        ComputeRequest r = request;
        r.modifiers = specs({"posterior_error"});
        return r;
    }());
}

}  // namespace
}  // namespace sorvelt

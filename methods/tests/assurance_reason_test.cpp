// The assurance entry of every registered method's own schema, in English and
// in French: a method that admits the assurance modifier asks for it to be
// switched on, with the one reason such methods share; one that does not says
// it is not admitted (yet, or with the reason why not, before or after it,
// or plainly for a design that runs no test or tests an aggregate criterion
// or after naming the prior it would need, or that it has no effect to hold
// a prior over).
// A method registered later falls under the same check.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/registration.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::methods {
namespace {

// The reason of the schema's assurance entry, localised in the thread's
// language; empty when the entry is missing, offered or without a reason.
std::string assurance_reason(const Method& method) {
    const ParameterSchema schema = french_texts::localized(method).schema;
    const auto entry = std::ranges::find(schema.targets, InferenceTarget::assurance,
                                         &TargetAvailability::target);
    if (entry == schema.targets.end() || entry->available || !entry->reason) return {};
    return *entry->reason;
}

// A design that only estimates (its power target refused) has no effect to
// put a prior on.
bool estimates_only(const Method& method) {
    const ParameterSchema schema = method.schema();
    const auto entry =
        std::ranges::find(schema.targets, InferenceTarget::power, &TargetAvailability::target);
    return entry != schema.targets.end() && !entry->available;
}

// The aggregate bioequivalence criteria test a bound, not an effect, and say
// plainly that the modifier is not admitted.
bool aggregate_criterion(std::string_view id) {
    return id == "pharma-population-be" || id == "pharma-individual-be" ||
           id == "pharma-in-vitro-be";
}

bool admits_assurance(const Method& method) {
    const auto admitted = method.admitted_modifiers();
    return std::ranges::find(admitted, "assurance") != admitted.end();
}

TEST(AssuranceReason, EveryRegisteredMethodsReasonFollowsWhetherItAdmitsTheModifier) {
    const Ulvarn facade = ulvarn({});
    const std::string switch_on = *targets::assurance_needs_modifier().reason;
    std::string switch_on_fr;
    {
        const auto french = i18n::scope(i18n::Lang::Fr);
        switch_on_fr = i18n::localize("core.target.assurance.reason.switch-on", switch_on);
    }
    ASSERT_NE(switch_on_fr, switch_on);

    int admitting = 0;
    for (const auto& method : facade.methods()) {
        const std::string id(method->id());
        const std::string english = assurance_reason(*method);
        std::string french;
        {
            const auto guard = i18n::scope(i18n::Lang::Fr);
            french = assurance_reason(*method);
        }
        EXPECT_FALSE(english.empty()) << id << " offers no refused assurance entry with a reason";
        if (admits_assurance(*method)) {
            ++admitting;
            EXPECT_EQ(english, switch_on) << id;
            EXPECT_EQ(french, switch_on_fr) << id;
        } else {
            // Either "yet", or the reason no prior is offered (a variability),
            // or plainly not admitted by a design that runs no test, or that
            // there is no effect to hold one over (a tolerance design).
            EXPECT_TRUE(
                english.ends_with("is not admitted on this method yet.") ||
                english.find("is not admitted on this method: ") != std::string::npos ||
                english.ends_with(", so the assurance modifier is not admitted.") ||
                english.ends_with(", and the assurance modifier is not admitted on this method.") ||
                ((estimates_only(*method) || aggregate_criterion(id)) &&
                 english.ends_with("is not admitted on this method.")) ||
                (english.starts_with("Assurance requires a prior distribution on the ") &&
                 (english.ends_with("is not admitted on this method.") ||
                  english.ends_with("so the assurance modifier is not admitted."))) ||
                english.ends_with(", so the assurance modifier is not admitted.") ||
                english == "There is no effect here to hold a prior over.")
                << id << ": " << english;
            EXPECT_TRUE(french.find("n’est pas encore admis") != std::string::npos ||
                        french.find("n’est pas admis par cette méthode") != std::string::npos ||
                        french.ends_with("le modificateur d’assurance n’est pas admis.") ||
                        french == "Il n’y a pas ici d’effet sur lequel poser une loi a priori.")
                << id << ": " << french;
        }
    }
    // The two-sample designs of means and proportions at least admit it.
    EXPECT_GE(admitting, 2);
}

}  // namespace
}  // namespace sorvelt::methods

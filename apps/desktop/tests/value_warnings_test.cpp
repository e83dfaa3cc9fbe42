// The warnings about one entered value, a value outside its typical range or
// a count that is not whole, in English and in French. The French put the
// value in parentheses after the field's label, which often ends in
// parentheses of its own: "Seuil de signification (alpha) (0,3) se situe hors
// de l’intervalle usuel", "Participants par bras (bras contrôle lorsque la
// répartition est déséquilibrée) (40,5) n’est pas un nombre entier".

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/tests/parentheses.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::each_in_both_languages;
using i18n::testing::parentheses_side_by_side;
using T = InferenceTarget;

const std::string nnbsp = "\u202F";

TEST(ValueWarnings, AValueOutsideItsTypicalRangeIsNamedOnceInEitherLanguage) {
    struct Case {
        const char* name;
        ComputeRequest request;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        {"a level of 0.3",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("difference", 0.5).set("alpha", 0.3)),
         "Significance level (alpha) of 0.3 is outside the typical range 0.01–0.05",
         "la valeur 0,3 de «" + nnbsp + "Seuil de signification (alpha)" + nnbsp +
             "» se situe hors de l’intervalle usuel 0,01–0,05"},
        {"40.5 per arm",
         asking("means-two-sample-pooled", T::power,
                RawValues()
                    .set("difference", 0.5)
                    .set("participants_per_arm", 40.5)),
         "of 40.5 is not a whole number: the computation uses 40.5 as entered",
         "la valeur 40,5 de «" + nnbsp +
             "Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)" +
             nnbsp + "» n’est pas un nombre entier" + nnbsp + ": le calcul utilise 40,5 tel quel"},
    };
    each_in_both_languages(cases, 0, [](const Case& c, const Asked& answer) {
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
    });
}

// A value just past the field's typical range, or half a unit off a whole
// count, within the field's bounds.
std::optional<double> warned_value(const ParamSpec& spec) {
    const Bounds* bounds = nullptr;
    if (const auto* real = std::get_if<ParamType::Real>(&spec.param_type.kind)) bounds = &real->bounds;
    if (bounds == nullptr) return std::nullopt;
    std::vector<double> tried;
    if (spec.typical) {
        const double span = std::max(spec.typical->high - spec.typical->low, 1e-3);
        tried = {spec.typical->high + span / 2, spec.typical->low - span / 2};
    } else if (spec.scale.dimension() == Dimension::count) {
        tried = {10.5, 2.5};
    }
    for (const double x : tried)
        if (bounds->admits(x)) return x;
    return std::nullopt;
}

// Every real field of every method that has a typical range or counts whole
// units, set outside the range or half a unit off a whole count in a request
// the method answers, in English and in French: no warning about it closes
// one pair of parentheses and opens another, or doubles one.
TEST(ValueWarnings, NoWarningAboutAValueDoublesItsParentheses) {
    for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
        const auto language = i18n::scope(lang);
        for (const auto& method : catalogue().methods()) {
            const auto schema = catalogue().effective_schema(method->id(), {});
            ASSERT_TRUE(schema) << method->id();
            const auto offered =
                std::ranges::find_if(schema->targets, [](const TargetAvailability& t) {
                    return t.available && (t.target == T::power || t.target == T::sample_size);
                });
            if (offered == schema->targets.end()) continue;
            const ComputeRequest base = example_requests::sized_defaults(*method, offered->target);
            for (const ParamSpec& spec : schema->params) {
                const auto x = warned_value(spec);
                if (!x) continue;
                ComputeRequest request = base;
                request.values.units.erase(spec.id);
                request.values.values.insert_or_assign(spec.id, ParamValue::real(*x));
                const auto answer = catalogue().compute(request);
                if (!answer) continue;
                for (const Warning& w : answer->warnings) {
                    if (w.param_id != spec.id) continue;
                    if (w.code != "atypical_value" && w.code != "size_not_whole") continue;
                    for (const char* doubled : {") (", "((", "))"})
                        EXPECT_EQ(w.message.find(doubled), std::string::npos)
                            << method->id() << " " << spec.id << ": " << w.message;
                }
            }
        }
    }
}

// A field's French label sets no parentheses side by side that its English
// does not, for any field of any method or of a modifier it admits: a label
// is named in parentheses in the warnings ("`variance_control` (Variance de
// la référence (témoin) (σ²_R))").
TEST(ValueWarnings, NoFrenchLabelSetsParenthesesSideBySideWhereTheEnglishDoesNot) {
    for (const auto& method : catalogue().methods()) {
        std::vector<ModifierSpec> modifiers;
        for (const std::string_view id : method->admitted_modifiers())
            modifiers.push_back(ModifierSpec{std::string(id)});
        for (const auto& requested : {std::vector<ModifierSpec>{}, modifiers}) {
            const auto english = [&] {
                const auto language = i18n::scope(i18n::Lang::En);
                return catalogue().effective_schema(method->id(), requested);
            }();
            const auto french = [&] {
                const auto language = i18n::scope(i18n::Lang::Fr);
                return catalogue().effective_schema(method->id(), requested);
            }();
            if (!english || !french) continue;
            ASSERT_EQ(english->params.size(), french->params.size()) << method->id();
            for (std::size_t i = 0; i < english->params.size(); ++i) {
                EXPECT_LE(parentheses_side_by_side(french->params[i].label),
                          parentheses_side_by_side(english->params[i].label))
                    << method->id() << " " << french->params[i].id << ": "
                    << french->params[i].label;
            }
        }
    }
}

// A typical range's note is shown in parentheses after the range, under the
// field and in the warning: in neither language does a note of any field of
// any method, or of a modifier it admits, open or close with a parenthesis
// of its own ("(1,25 en confirmatoire, 2 en exploratoire (Hummel et al.))").
TEST(ValueWarnings, NoTypicalRangeNoteIsParenthesisedAlready) {
    for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
        const auto language = i18n::scope(lang);
        for (const auto& method : catalogue().methods()) {
            std::vector<ModifierSpec> modifiers;
            for (const std::string_view id : method->admitted_modifiers())
                modifiers.push_back(ModifierSpec{std::string(id)});
            for (const auto& requested : {std::vector<ModifierSpec>{}, modifiers}) {
                const auto schema = catalogue().effective_schema(method->id(), requested);
                if (!schema) continue;
                for (const ParamSpec& spec : schema->params) {
                    if (!spec.typical || spec.typical->note.empty()) continue;
                    const std::string& note = spec.typical->note;
                    EXPECT_NE(note.front(), '(') << method->id() << " " << spec.id << ": " << note;
                    EXPECT_NE(note.back(), ')') << method->id() << " " << spec.id << ": " << note;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell

// A clause of a justification that the values entered leave out, through
// `ulvarn compute`, in English and in French: the sentence says why it is
// absent, or a warning on the value that took it away does; a clause a
// value keeps is kept. The cases are the ones a sweep of every number of
// every method's published requests, each moved across its range, found
// dropping a clause without a word.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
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

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;

struct Said {
    std::string sentence;
    // The message of the warning on the parameter, when there is one.
    std::string warning;
};

Said said(const ComputeRequest& request, std::string_view lang, std::string_view param) {
    const Outcome answer = compute(request, lang);
    EXPECT_EQ(answer.status, 0) << answer.err;
    if (answer.status != 0) return {};
    const auto result = nlohmann::json::parse(answer.out);
    Said out{result.at("justification").get<std::string>(), ""};
    for (const auto& w : result.at("warnings")) {
        if (w.at("code") != "default_input" && w.at("param_id") == param)
            out.warning = w.at("message").get<std::string>();
    }
    return out;
}

struct Case {
    const char* name;
    ComputeRequest request;
    // The parameter whose value leaves the clause out; its warning is
    // expected to hold warned, or to be absent when warned is empty.
    std::string param;
    // In the sentence.
    std::string english;
    std::string french;
    std::string english_warning;
    std::string french_warning;
    // Not in the sentence, in either language.
    std::vector<std::string> absent;
};

ComputeRequest low_incidence(InferenceTarget target, RawValues values) {
    return asking("proportions-low-incidence", target,
                  std::move(values.set("half_width_target", 0.005)));
}

TEST(SentenceClauses, AClauseLeftOutIsSaidToBe) {
    using T = InferenceTarget;
    const std::string nb = "\u202F";
    const std::vector<Case> cases = {
        // Ruda & Doda's shift of both rates: 1.9% and 0.95% shifted by 0.5
        // multiplies the precision size by 17.810018.
        {"a shift the rates admit",
         low_incidence(T::precision, RawValues().set("rate_shift", 0.5)),
         "rate_shift",
         "; shifting both rates by 0.5 multiplies the precision size by 17.810018",
         nb + "; décaler les deux taux de 0,5 multiplie l’effectif de précision par 17,810018",
         "",
         "",
         {}},
        {"a shift that takes the reference incidence above 1",
         low_incidence(T::precision, RawValues().set("rate_shift", 0.99)),
         "rate_shift",
         "(Ruda & Doda's third step).",
         "(troisième étape de Ruda et Doda).",
         "a shift of both rates by 0.99 takes the incidence in the reference group to 1.009, "
         "outside 0 to 1, so the sentence gives no sensitivity of the precision size to it: enter "
         "a shift strictly between −0.0095 and 0.981",
         "un décalage des deux taux de 0,99 porte l’incidence du groupe de référence à 1,009, "
         "hors de l’intervalle de 0 à 1, si bien que la phrase ne donne aucune sensibilité de "
         "l’effectif de précision à ce décalage" +
             nb + ": saisissez un décalage strictement compris entre −0,0095 et 0,981",
         {"shifting both rates", "décaler les deux taux"}},
        {"a shift that takes the test incidence below 0, under the sample size",
         low_incidence(T::sample_size, RawValues().set("rate_shift", -0.01)),
         "rate_shift",
         "",
         "",
         "takes the incidence in the test group to −0.0005, outside 0 to 1",
         "porte l’incidence du groupe testé à −0,0005, hors de l’intervalle de 0 à 1",
         {"shifting both rates", "décaler les deux taux"}},
        // Equal incidences: no size makes the interval exclude zero.
        {"equal incidences under the precision target",
         low_incidence(T::precision, RawValues().set("p_test", 0.019)),
         "p_test",
         ", and no size makes that interval exclude zero, the two incidences being equal (Ruda & "
         "Doda's third step)",
         ", et aucun effectif ne fait exclure zéro à cet intervalle, les deux incidences étant "
         "égales (troisième étape de Ruda et Doda)",
         "",
         "",
         {}},
        // Two participants, a reference of 0.65 one-sided at 0.05: even
        // two responses of two (0.4225 under the null) do not reject.
        {"an exact test with no rejection region at its size",
         asking("proportions-one-sample-exact", T::power,
                with_choice(RawValues()
                                .set("p_reference", 0.65)
                                .set("difference", 0.15)
                                .set("participants", 2),
                            "tails", "one_sided")),
         "participants",
         "(realised size 0), by the exact binomial test, which rejects at no "
         "number of responses at this size;",
         "(taille réelle 0), par le test binomial exact, qui ne rejette pour aucun nombre de "
         "réponses à cet effectif" +
             nb + ";",
         "",
         "",
         {}},
    };
    for (const Case& c : cases) {
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            const bool en = lang == "en";
            const Said out = said(c.request, lang, c.param);
            EXPECT_NE(out.sentence.find(en ? c.english : c.french), std::string::npos)
                << out.sentence;
            const std::string& warned = en ? c.english_warning : c.french_warning;
            if (warned.empty()) {
                EXPECT_EQ(out.warning, "");
            } else {
                EXPECT_NE(out.warning.find(warned), std::string::npos) << out.warning;
            }
            for (const std::string& gone : c.absent)
                EXPECT_EQ(out.sentence.find(gone), std::string::npos) << out.sentence;
        }
    }
}

// Two control groups of an ordered outcome that need 144 and 237 per group
// for an odds ratio of 2 at 90% power: each sentence states the control
// group's distribution that sets its size.
TEST(SentenceClauses, TheControlDistributionThatSetsAnOrdinalSizeIsStated) {
    const std::string nb = "\u202F";
    struct Case {
        std::vector<double> control;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        {{0.1, 0.2, 0.3, 0.4},
         "requires 144 control and 144 treatment subjects (288 in all) for Whitehead's test under "
         "a proportional-odds model to have 90.2% power at a two-sided significance level of 0.05 "
         "to detect a common odds ratio of 2 against a control-group distribution of (0.1, 0.2, "
         "0.3, 0.4), best category first",
         "requiert 144 sujets contrôles et 144 sujets traités (288 au total) pour que le test de "
         "Whitehead sous un modèle à cotes proportionnelles ait une puissance de 90,2" + nb +
             "% à un seuil de signification bilatéral de 0,05 pour détecter un odds ratio commun "
             "de 2 face à une distribution du groupe contrôle de (0,1" + nb + "; 0,2" + nb +
             "; 0,3" + nb + "; 0,4), la meilleure catégorie en premier"},
        // Counts, scaled to the proportions the test reads.
        {{70, 10, 10, 10},
         "requires 237 control and 237 treatment subjects (474 in all)",
         "requiert 237 sujets contrôles et 237 sujets traités (474 au total)"},
        {{70, 10, 10, 10},
         "against a control-group distribution of (0.7, 0.1, 0.1, 0.1), best category first",
         "face à une distribution du groupe contrôle de (0,7" + nb + "; 0,1" + nb + "; 0,1" + nb +
             "; 0,1), la meilleure catégorie en premier"},
    };
    for (const Case& c : cases) {
        const ComputeRequest request =
            asking("ordinal-proportional-odds", InferenceTarget::sample_size,
                   RawValues()
                       .set("odds_ratio", 2)
                       .set("power_target", 0.9)
                       .set_vector("control_probability", c.control));
        for (const std::string_view lang : {"en", "fr"}) {
            const Said out = said(request, lang, "control_probability");
            EXPECT_NE(out.sentence.find(lang == "en" ? c.english : c.french), std::string::npos)
                << out.sentence;
        }
    }
}

// The sentence without the power it states ("90.1%"), the one figure a
// sentence under the power target takes from the answer.
std::string without_power(const std::string& sentence) {
    static const std::regex percent("[0-9]+(\\.[0-9]+)?%");
    return std::regex_replace(sentence, percent, "%");
}

// The words in which a sentence refers to lists it does not quote, entered
// period by period or stratum by stratum.
const std::map<std::string, std::string, std::less<>> lists_referred_to = {
    {"proportions-cmh-stratified", "from the rates assumed in each stratum"},
    {"survival-average-hazard-ratio", "as listed period by period"},
    {"survival-logrank-piecewise", "as listed period by period"},
    {"survival-milestone", "as listed period by period"},
    {"survival-rmst", "as listed period by period"},
};

// Every method, at its published request of the power: a list entered or
// by default, reversed (or its first element raised when that leaves it as
// it was), that moves the power at the same size moves the sentence beyond
// the power it states, or the sentence says that it takes the lists as they
// are listed: the sentence says what sets the answer.
TEST(SentenceClauses, EveryListThatMovesThePowerIsStated) {
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        if (!schema) continue;
        auto base = example_requests::base_request(*method, InferenceTarget::power);
        if (!base || !base->modifiers.empty()) continue;
        base->simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
        const auto answer = catalogue().compute(*base);
        if (!answer) continue;
        for (const ParamSpec& p : schema->params) {
            if (p.param_type.if_vector() == nullptr) continue;
            const auto entered = base->values.values.find(p.id);
            const ParamValue* value = entered != base->values.values.end() ? &entered->second
                                      : p.default_value ? &*p.default_value
                                                        : nullptr;
            const std::vector<double>* list = value != nullptr ? value->if_vector() : nullptr;
            if (list == nullptr || list->empty()) continue;
            std::vector<double> moved(list->rbegin(), list->rend());
            if (moved == *list) moved.front() *= 1.5;
            ComputeRequest other = *base;
            other.values.values.insert_or_assign(p.id, ParamValue::vector(moved));
            const auto again = catalogue().compute(other);
            if (!again) continue;
            if (std::abs(*again->achieved.get("power") - *answer->achieved.get("power")) <= 1e-9)
                continue;
            if (without_power(again->justification) != without_power(answer->justification))
                continue;
            const auto referred = lists_referred_to.find(method->id());
            EXPECT_TRUE(referred != lists_referred_to.end() &&
                        answer->justification.find(referred->second) != std::string::npos)
                << method->id() << " " << p.id << ": " << answer->justification;
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell

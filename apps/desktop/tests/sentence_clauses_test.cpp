// A clause of a justification that the values entered leave out, through
// `ulvarn compute`, in English and in French: the sentence says why it is
// absent, or a warning on the value that took it away does; a clause a
// value keeps is kept. The cases are the ones a sweep of every number of
// every method's published requests, each moved across its range, found
// dropping a clause without a word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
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

}  // namespace
}  // namespace sorvelt::shell

/*
 * Renders messages on threads that have French open and compares them with the exact French text,
 * spaces and signs included. One test reads the catalogue compiled into the program, the other a
 * one-message catalogue installed for its own duration. The caller passes a key, the English text
 * and named arguments, and the language open on the calling thread decides which text is filled in
 * and how its numbers are written.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::i18n {
namespace {

// A few messages of the compiled catalogue whose form is easy to get wrong:
// a select inside a sentence, a narrow no-break space, numbers in arguments.
TEST(FrenchCatalogue, RendersSelectsSpacesAndNumbers) {
    // The guard needs a name: a discarded temporary would be destroyed at the end of this
    // statement, before any message is rendered.
    auto french = scope(Lang::Fr);
    const std::string english =
        "{hazards} hazards for {cuts} cut points; there must be one more hazard than cuts";
    EXPECT_EQ(render("core.simulation.refusal.hazards-count", english,
                     {{"hazards", Arg::integer(3)}, {"cuts", Arg::integer(1)}}),
              "3 taux de risque pour 1 point de coupure\u202F; il faut exactement un taux de "
              "risque de plus "
              "que de points de coupure");
    // Only the cuts change the grammar here, "1 point" against "3 points", because "taux" is the
    // same in singular and plural.
    EXPECT_EQ(render("core.simulation.refusal.hazards-count", english,
                     {{"hazards", Arg::integer(2)}, {"cuts", Arg::integer(3)}}),
              "2 taux de risque pour 3 points de coupure\u202F; il faut exactement un taux de "
              "risque de plus "
              "que de points de coupure");
    // The bounds are parted by a semicolon, since the comma is already the French decimal mark:
    // 1024.25 becomes 1 024,25.
    EXPECT_EQ(render("core.solver.no-sign-change",
                     "no sign change over the search bracket [{a}, {b}] (f = {fa} and {fb})",
                     {{"a", Arg::real(0.5)},
                      {"b", Arg::real(1024.25)},
                      {"fa", Arg::real(-0.1)},
                      {"fb", Arg::real(-0.2)}}),
              "aucun changement de signe sur l’intervalle de recherche [0,5\u202F; 1\u202F024,25] "
              "(f = \u22120,1 et \u22120,2)");
    EXPECT_EQ(localize("module.M6.description",
                       "Correlation, agreement and reliability coefficients: ICC, kappa, "
                       "alpha and method comparison."),
              "Coefficients de corrélation, de concordance et de fiabilité\u202F: CCI, kappa, "
              "alpha et comparaison "
              "de méthodes.");
}

TEST(FrenchCatalogue, WorkersOfAFrenchCallerRenderInTheLanguageTheyOpen) {
    // The worker thread finds this message too, so the fixture reaches across threads while the
    // language is set for each thread.
    ScopedCatalogue fixture("greeting = bonjour { $n }\n");
    std::string english;
    std::string french;
    std::thread worker([&] {
        english = render("greeting", "hello {n}", {{"n", Arg::integer(1000)}});
        auto guard = scope(Lang::Fr);
        french = render("greeting", "hello {n}", {{"n", Arg::integer(1000)}});
    });
    // Joining first makes both strings complete before they are read.
    worker.join();
    EXPECT_EQ(english, "hello 1000");
    EXPECT_EQ(french, "bonjour 1\u202F000");
}

}  // namespace
}  // namespace sorvelt::i18n

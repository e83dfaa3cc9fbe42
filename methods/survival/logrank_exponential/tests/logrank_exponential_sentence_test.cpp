// The justification sentence of the exponential log-rank method: its arms,
// events, hazards, level, form and durations, in English and in French.

#include <gtest/gtest.h>

#include "core/i18n/lang.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace sorvelt::survival {
namespace {

// Shared by the tests below; being const, it allows only const member functions to be called.
const LogrankExponential method;

// Builds the size that the solver would hand to justification(). Without recruited there is no
// recruited component, and the sentence then carries no dropout clause.
DesignSize design(std::int64_t n, double follow_up, std::optional<std::int64_t> recruited = {}) {
    // Each component holds its value as an integer and as a double. For a follow-up of 2.5 the
    // cast truncates the integer to 2, so a sentence that says 2.5 must have read the double.
    DesignSize size{{SizeComponent{"participants_per_arm", SizeStage::analysed, n,
                                   static_cast<double>(n), true},
                     SizeComponent{"follow_up_duration", SizeStage::analysed,
                                   static_cast<std::int64_t>(follow_up), follow_up, false}}};
    // The recruited count reuses the id participants_per_arm, so only the stage tells it from the
    // analysed count.
    if (recruited) {
        size.components.push_back(SizeComponent{"participants_per_arm", SizeStage::recruited,
                                                *recruited, static_cast<double>(*recruited),
                                                true});
    }
    return size;
}

// The canonical effect is a difference: 0.3 − 0.1 leaves a treatment hazard of 0.2, hence the
// ratio 0.2 / 0.3 = 0.666667 and the medians ln 2 / 0.3 = 2.310491 and ln 2 / 0.2 = 3.465736.
CanonicalSet lachin_foulkes() {
    CanonicalSet values;
    values.nums = {{"hazard_control", 0.3},      {"hazard_difference", 0.1},
                   {"accrual_duration", 3},      {"accrual_shape", 0},
                   {"loss_hazard_control", 0},   {"loss_hazard_treatment", 0},
                   {"alpha", 0.05}};
    return values;
}

// Holds what the user chose and entered, and offers it as the Reported that justification() takes.
// Left empty, it stands for a user who kept the defaults.
struct Report {
    explicit Report(IdMap<std::string> chosen = {}) : choices(std::move(chosen)) {}

    IdMap<std::string> variants;
    IdMap<std::string> choices;
    std::vector<AssumptionRow> rows;
    Reported view() const { return {Selection{variants, choices}, rows}; }
};

TEST(LogrankExponentialSentence, LachinAndFoulkesDesign) {
    const Report one_sided(IdMap<std::string>{{"tails", "one_sided"}});
    // The chance of an event is 0.6381 on control and 0.4959 on treatment, so 189 × 1.1340 = 214.3
    // gives about 214 events. The power 0.901228 is shown to one decimal, as 90.1%.
    EXPECT_EQ(method.justification(lachin_foulkes(), design(189, 2), one_sided.view(), 0.901228),
              "A two-arm survival trial requires 189 participants per arm (378 in all), about 214 "
              "events in all, to detect a hazard ratio of 0.666667 (a control hazard of 0.3 "
              "against 0.2 on treatment, medians 2.310491 and 3.465736) with 90.1% power at a "
              "one-sided significance level of 0.05, by Lachin and Foulkes' form of the test of "
              "two exponential hazard rates with 3 of accrual and 2 of further follow-up (Lachin "
              "and Foulkes 1986; Ruda, Vodi, Vazu and Zodovazozo, §7.2).");

    // Declared after the English check, because it puts the calls that follow it in French. The
    // later tests expect English again.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Half a unit more follow-up raises the events from 214 to 233 and shows the decimal comma in
    // 2,5. The escapes are the narrow no-break spaces that French sets before a percent sign and a
    // semicolon.
    EXPECT_EQ(method.justification(lachin_foulkes(), design(189, 2.5), one_sided.view(), 0.9),
              "Un essai de survie à deux bras requiert 189 participants par bras (378 au total), "
              "soit environ 233 événements au total, pour détecter un rapport des risques de "
              "0,666667 (un risque instantané de 0,3 dans le bras contrôle contre 0,2 dans le "
              "bras traité, médianes 2,310491 et 3,465736) avec une puissance de 90,0\u202F% à un "
              "seuil de signification unilatéral de 0,05, par la forme de Lachin et Foulkes du "
              "test de comparaison de deux risques exponentiels, avec 3 d’inclusion et 2,5 de "
              "suivi supplémentaire (Lachin et Foulkes 1986\u202F; Ruda, Vodi, Vazu et "
              "Zodovazozo, §7.2).");
}

TEST(LogrankExponentialSentence, ArmsClauses) {
    CanonicalSet values = lachin_foulkes();
    const Report report;
    // With equal arms, both the analysed and the recruited counts are given per arm and doubled:
    // 189 to 378 and 210 to 420.
    const std::string equal =
        method.justification(values, design(189, 2, 210), report.view(), 0.9);
    EXPECT_NE(equal.find("requires 189 participants per arm (378 in all; 210 per arm and 420 in "
                         "all recruited after dropout inflation), about 214 events"),
              std::string::npos)
        << equal;
    // No tails choice was made, so the wording is that of the two-sided default.
    EXPECT_NE(equal.find("at a two-sided significance level"), std::string::npos);

    // Any ratio other than 1 makes the sentence name the arms separately. The events then weight
    // each arm by its own size: 41 × 0.6381 + 54 × 0.4959 = 52.9, about 53.
    values.nums["allocation_ratio"] = 1.3;
    const std::string unequal =
        method.justification(values, design(41, 2, 45), report.view(), 0.9);
    // The treatment arm holds ⌈1.3 × 41 − 1e-9⌉ = 54.
    EXPECT_NE(unequal.find("requires 41 participants on control (45 recruited after dropout "
                           "inflation) and 54 on treatment (95 in all), about 53 events"),
              std::string::npos)
        << unequal;
}

TEST(LogrankExponentialSentence, FormsFramesAndQuotedEntries) {
    const auto sentence = [](Report report) {
        return method.justification(lachin_foulkes(), design(189, 2), report.view(), 0.9);
    };
    const auto has = [](const std::string& text, std::string_view part) {
        return text.find(part) != std::string::npos;
    };
    // The route outranks the variance: with simulation chosen, the unconditional form is not
    // mentioned.
    EXPECT_TRUE(has(sentence(Report(IdMap<std::string>{{"route", "simulation"}, {"variance", "unconditional"}})),
                    "by simulation of the log-rank test on the test"));
    EXPECT_TRUE(has(sentence(Report(IdMap<std::string>{{"variance", "unconditional"}})),
                    "by Ruda's unconditional form of the test"));
    EXPECT_TRUE(has(sentence(Report(IdMap<std::string>{{"variance", "conditional"}})),
                    "by the conditional form, with the two arms' loss hazards pooled, of the "
                    "test"));
    // Under a margin frame the level is given without "one-sided" or "two-sided".
    const std::string framed = sentence(Report(IdMap<std::string>{{"frame", "non_inferiority"}}));
    EXPECT_TRUE(has(framed, "power at a significance level of 0.05")) << framed;

    // The user's own display of an entry is repeated.
    Report quoted;
    // The third and fourth fields are the value and the text the user typed. The treatment hazard
    // has no row here, so it still appears as the computed 0.2.
    quoted.rows = {
        {"hazard_control", "Control hazard", 0.3, "0.30", std::nullopt, ParamRole::entered, {}},
        {"accrual_duration", "Accrual", 3, "3.0", std::nullopt, ParamRole::entered, {}}};
    const std::string text = sentence(quoted);
    EXPECT_TRUE(has(text, "a control hazard of 0.30 against 0.2")) << text;
    EXPECT_TRUE(has(text, "with 3.0 of accrual")) << text;
}

TEST(LogrankExponentialSentence, MissingInputsDropTheEventsClauseOnly) {
    CanonicalSet values = lachin_foulkes();
    // Without the accrual shape no event probability can be worked out. The sentence must leave
    // out the events clause and run straight on to "to detect", not print a wrong count.
    values.nums.erase("accrual_shape");
    const Report report;
    const std::string text = method.justification(values, design(189, 2), report.view(), 0.9);
    EXPECT_NE(text.find("requires 189 participants per arm (378 in all) to detect"),
              std::string::npos)
        << text;
    // An empty size reads as 0 participants and still yields a whole sentence, again without
    // events.
    const std::string no_size =
        method.justification(lachin_foulkes(), DesignSize{}, report.view(), 0);
    EXPECT_NE(no_size.find("requires 0 participants per arm (0 in all) to detect"),
              std::string::npos)
        << no_size;
}

}  // namespace
}  // namespace sorvelt::survival

// What the event-driven log-rank methods share: the pairings of the effect
// and events spellings, which lean on each other, as one table; the
// conversions back; the reading of the inputs and its refusals in their
// order; the factor of the event formulas under each frame; the derived rows
// and the arms phrase.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/events.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

namespace sorvelt::survival {
namespace {

using entered_values::Entered;
using std::numbers::ln2;

// Ψ from each arm's probability, control weighted 1 and treatment r.
double pooled(double p_c, double p_t, double r) {
    // Dividing by 1 + r makes the weights sum to 1, so r = 1 is the plain mean: 0.5 and 0.25 give
    // 0.375. With r = 2, probabilities of 0.5 and 0.2 give (0.5 + 0.4) / 3 = 0.3.
    return (p_c + r * p_t) / (1 + r);
}

// The expected Ψ is built from the exponential model itself, whose probabilities are tested on
// their own, so what is checked through it is how the conversion wires its entries: the treatment
// hazard as HR·λ, the study length as accrual plus follow-up, and the weighting of the arms.
double exponential_psi(double lambda, double hr, double accrual, double follow_up, double r) {
    const double total = accrual + follow_up;
    // The two zeros are the loss hazard and the entry shape: nobody is lost and entry is uniform
    // over the accrual period.
    return pooled(logrank_exponential::event_probability(lambda, 0, 0, accrual, total),
                  logrank_exponential::event_probability(hr * lambda, 0, 0, accrual, total), r);
}

// Both groups are converted from the same entries, because neither can be read alone in every
// pairing: S_T needs the S_C of the events group, while the survival and exponential events need
// the hazard ratio of the effect group.
TEST(Events, TheEffectAndEventsSpellingsInEveryPairing) {
    struct Pairing {
        const char* effect;
        const char* events;
        IdMap<double> entered;
        // The canonical effect δ = −ln HR, positive when treatment lowers the hazard. It is empty
        // both where the entries give no value and where the effect is refused.
        std::optional<double> delta;
        // The probability of an event averaged over the arms. It is empty only where the entries
        // give no value, since the loop below allows no refusal from the events group.
        std::optional<double> psi;
    };
    // With S_T = S_C^HR, HR = ln S_T / ln S_C = 0.3567 / 0.6931, about 0.5146, and δ is about
    // 0.664. Three rows below reach this same plan through different effect spellings and must
    // agree on both values.
    const double hr_survival = std::log(0.7) / std::log(0.5);
    // No row enters an allocation ratio, so the expected Ψ weights the arms equally.
    const Pairing table[] = {
        // Each arm's probability holds whatever the hazard ratio.
        {"hazard_ratio", "probabilities",
         {{"hazard_ratio", 0.5}, {"event_probability_control", 0.5},
          {"event_probability_treatment", 0.25}},
         -std::log(0.5), 0.375},
        {"hazard_ratio", "pooled", {{"hazard_ratio", 0.7}, {"event_probability", 0.44}},
         -std::log(0.7), 0.44},
        // S_T = S_C^HR: 0.5 and 0.7, so Ψ = 0.4.
        {"hazard_ratio", "survival", {{"hazard_ratio", hr_survival}, {"survival_control", 0.5}},
         -std::log(hr_survival), 0.4},
        {"log_reduction", "survival",
         {{"log_hazard_reduction", -std::log(hr_survival)}, {"survival_control", 0.5}},
         -std::log(hr_survival), 0.4},
        {"survival_treatment", "survival",
         {{"survival_treatment", 0.7}, {"survival_control", 0.5}}, -std::log(hr_survival), 0.4},
        // The treatment arm's proportion needs the control's from the events
        // group's own spelling: refused under any other (below).
        {"survival_treatment", "pooled",
         {{"survival_treatment", 0.7}, {"survival_control", 0.5}, {"event_probability", 0.4}},
         std::nullopt, 0.4},
        {"survival_treatment", "exponential",
         {{"survival_treatment", 0.7}, {"survival_control", 0.5}, {"hazard_control", 0.3},
          {"accrual_duration", 2}, {"follow_up_duration", 1}},
         std::nullopt, std::nullopt},
        // The exponential events take the ratio of whichever effect spelling.
        {"medians", "exponential",
         {{"median_control", 12}, {"median_treatment", 18}, {"hazard_control", ln2 / 12},
          {"accrual_duration", 24}, {"follow_up_duration", 12}},
         std::log(1.5), exponential_psi(ln2 / 12, 12.0 / 18, 24, 12, 1)},
        {"hazard_ratio", "exponential",
         {{"hazard_ratio", 0.6}, {"hazard_control", 0.3}, {"accrual_duration", 5},
          {"follow_up_duration", 0}},
         -std::log(0.6), exponential_psi(0.3, 0.6, 5, 0, 1)},
        {"medians", "survival",
         {{"median_control", 10}, {"median_treatment", 20}, {"survival_control", 0.5}},
         std::log(2.0), pooled(0.5, 1 - std::pow(0.5, 0.5), 1)},
        // Entries outside their ranges give no value, not a refusal.
        {"hazard_ratio", "survival", {{"hazard_ratio", 0}, {"survival_control", 1}}, std::nullopt,
         std::nullopt},
        {"medians", "exponential",
         {{"median_control", 0}, {"median_treatment", 18}, {"hazard_control", 0.3},
          {"accrual_duration", 2}, {"follow_up_duration", 1}},
         std::nullopt, std::nullopt},
        {"hazard_ratio", "exponential",
         {{"hazard_ratio", 0.6}, {"hazard_control", 0.3}, {"accrual_duration", 2},
          {"follow_up_duration", -1}},
         -std::log(0.6), std::nullopt},
    };
    // The label names the pairing in each message, as the rows share the same assertions.
    for (const Pairing& p : table) {
        Entered e(p.entered);
        // The choice of both groups has to be in place before either conversion, since each may
        // look at the other's spelling. The argument passed to to_canonical names only the group
        // being converted.
        e.variants = {{"effect", p.effect}, {"events", p.events}};
        const auto converted = events::to_canonical("effect", p.effect, e.values());
        // A refusal and a missing value both fold into an empty optional here. The two are told
        // apart in the test of the treatment proportion below, which checks the refusal and its
        // wording.
        const std::optional<double> delta = converted ? *converted : std::nullopt;
        // value() throws if the conversion was refused, so a row whose events were refused would
        // fail the test instead of passing as an empty Ψ.
        const auto psi = events::to_canonical("events", p.events, e.values()).value();
        const std::string label = std::string(p.effect) + " with " + p.events;
        // The presence of each value is asserted before its size is compared, because the
        // comparisons below dereference the optionals and an empty one must not be dereferenced.
        ASSERT_EQ(delta.has_value(), p.delta.has_value()) << label;
        ASSERT_EQ(psi.has_value(), p.psi.has_value()) << label;
        if (p.delta) {
            EXPECT_NEAR(*delta, *p.delta, 1e-15) << label;
        }
        if (p.psi) {
            EXPECT_NEAR(*psi, *p.psi, 1e-15) << label;
        }
    }
}

TEST(Events, AnAllocationRatioWeightsTheTreatmentArm) {
    // No spelling is chosen here, so the hazard ratio is read under the default effect. The same
    // entries serve both events spellings, whose treatment probabilities differ on purpose: 1 −
    // √0.5 from the survival spelling and 0.2 as entered.
    Entered e({{"hazard_ratio", 0.5},
               {"survival_control", 0.5},
               {"event_probability_control", 0.5},
               {"event_probability_treatment", 0.2},
               {"allocation_ratio", 2}});
    // S_T = 0.5^0.5 = 0.7071, so the treatment arm's probability is 0.2929 and Ψ = (0.5 + 0.5858)
    // / 3 = 0.3619. Equal weights would give 0.3964.
    EXPECT_NEAR(*events::to_canonical("events", "survival", e.values()).value(),
                (0.5 + 2 * (1 - std::sqrt(0.5))) / 3, 1e-15);
    EXPECT_NEAR(*events::to_canonical("events", "probabilities", e.values()).value(), 0.3,
                1e-15);
}

TEST(Events, TheHazardRatioAndTheControlSurvivalReadAcrossTheGroups) {
    // Each effect spelling's entries imply a different hazard ratio, so a reading taken from the
    // wrong spelling shows up as a wrong number.
    Entered e({{"hazard_ratio", 0.7},
               {"log_hazard_reduction", std::log(2.0)},
               {"median_control", 12},
               {"median_treatment", 16},
               {"survival_treatment", 0.6},
               {"survival_control", 0.4}});
    // The helper changes e, so the last pair of choices stays in force until the variants are
    // cleared further down.
    const auto hr_with = [&](const char* effect, const char* events) {
        e.variants = {{"effect", effect}, {"events", events}};
        return events::hazard_ratio_of(e.values());
    };
    EXPECT_EQ(hr_with("hazard_ratio", "pooled"), 0.7);
    // The log reduction is undone by the exponential: exp(−ln 2) = 0.5.
    EXPECT_NEAR(*hr_with("log_reduction", "pooled"), 0.5, 1e-15);
    // Under exponential survival the median is ln 2 / λ, so the hazard ratio is the control median
    // over the treatment median, 12 / 16, and not the reverse.
    EXPECT_EQ(hr_with("medians", "exponential"), 0.75);
    EXPECT_EQ(hr_with("survival_treatment", "survival"), std::log(0.6) / std::log(0.4));
    // Without S_C in the events spelling there is no ratio to form. This helper answers with an
    // empty value, where to_canonical refuses the effect with a message.
    EXPECT_EQ(hr_with("survival_treatment", "pooled"), std::nullopt);
    // The default spellings: a hazard ratio, and the events as S_C.
    e.variants.clear();
    EXPECT_EQ(events::hazard_ratio_of(e.values()), 0.7);
    EXPECT_EQ(events::control_survival(e.values()), 0.4);
    e.variants["events"] = "probabilities";
    // The entry survival_control is still present, but it counts only while the events are spelled
    // through it; a leftover entry of another spelling must not be picked up.
    EXPECT_EQ(events::control_survival(e.values()), std::nullopt);
}

// S_T is read beside S_C, which the events give only as the control arm's
// proportion event-free: under any other spelling of the events the effect
// is refused at its choice, in words that name the choice to make.
TEST(Events, ATreatmentProportionIsRefusedWithoutTheControlProportion) {
    // Both proportions are entered throughout, so the refusal depends on the choice of spelling
    // and not on a missing entry.
    Entered e({{"survival_treatment", 0.6}, {"survival_control", 0.4}});
    for (const char* spelling : {"pooled", "probabilities", "exponential", "survival"}) {
        e.variants = {{"effect", "survival_treatment"}, {"events", spelling}};
        const auto delta = events::to_canonical("effect", "survival_treatment", e.values());
        if (std::string_view(spelling) == "survival") {
            // The outer dereference opens the expected and the inner one the optional. The value
            // is −ln(0.5108 / 0.9163), about 0.584.
            EXPECT_NEAR(**delta, -std::log(std::log(0.6) / std::log(0.4)), 1e-15);
            continue;
        }
        ASSERT_FALSE(delta.has_value()) << spelling;
        // The refusal names the group, effect, and not the entry survival_treatment, since it is
        // the choice of spelling that has to change.
        EXPECT_EQ(delta.error(),
                  ComputeError::invalid_parameter(
                      "effect",
                      "the treatment arm's proportion event-free is compared with the control "
                      "arm's: choose “Control proportion event-free” for the events, or give the "
                      "effect as a hazard ratio"))
            << spelling;
    }
}

TEST(Events, AnUnknownGroupOrVariantIsRefused) {
    // With no entries at all the answer is still the unknown name, so the names are settled
    // without needing any value.
    const Entered e;
    using Unknown = ComputeError::UnknownParameterisation;
    const auto variant = events::to_canonical("effect", "difference", e.values());
    EXPECT_EQ(std::get<Unknown>(variant.error().kind), (Unknown{"effect", "difference"}));
    const auto events_variant = events::to_canonical("events", "hazard", e.values());
    EXPECT_EQ(std::get<Unknown>(events_variant.error().kind), (Unknown{"events", "hazard"}));
    // An unknown group carries no variant in its error even though one was passed, whereas an
    // unknown variant is reported with its group.
    const auto group = events::to_canonical("baseline", "hazard", e.values());
    EXPECT_EQ(std::get<Unknown>(group.error().kind), (Unknown{"baseline", std::nullopt}));
}

TEST(Events, BackFromTheCanonicalValues) {
    using Ids = std::vector<IdValue>;
    const double hr = 0.7;
    // Entries of several spellings are present together, so each result below depends on which
    // spelling the variants mark as in use.
    Entered e({{"log_hazard_reduction", -std::log(hr)},
               {"event_probability", 0.45},
               {"hazard_control", ln2 / 12},
               {"accrual_duration", 24},
               {"follow_up_duration", 12},
               {"survival_control", 0.5}});
    // The arguments name the spelling to convert to, while e.variants holds the one the entries
    // were made in. Both matter to the answer.
    const auto back = [&](std::string_view group, std::string_view variant) {
        return events::from_canonical(group, variant, e.values());
    };
    e.variants = {{"effect", "hazard_ratio"}, {"events", "exponential"}};
    const auto medians = back("effect", "medians");
    ASSERT_TRUE(medians);
    // The control median comes first and is derived from the exponential events' hazard: ln 2 /
    // (ln 2 / 12) = 12. The treatment median is that over HR, 12 / 0.7 = 17.14.
    EXPECT_NEAR((*medians)[0].value, 12, 1e-12);
    EXPECT_NEAR((*medians)[1].value, 12 / hr, 1e-12);
    EXPECT_EQ(back("events", "exponential"),
              (Ids{{"hazard_control", ln2 / 12}, {"accrual_duration", 24},
                   {"follow_up_duration", 12}}));
    // Only the spelling in use repeats its entries; the others are never
    // derived from Ψ.
    EXPECT_EQ(back("events", "survival"), std::nullopt);
    // The pooled spelling is the exception, because its single entry is Ψ itself and can be given
    // back whatever spelling is in use.
    EXPECT_EQ(back("events", "pooled"), (Ids{{"event_probability", 0.45}}));
    EXPECT_EQ(back("effect", "survival_treatment"), std::nullopt);
    e.variants = {{"effect", "survival_treatment"}, {"events", "survival"}};
    EXPECT_EQ(back("events", "survival"), (Ids{{"survival_control", 0.5}}));
    // S_T = S_C^HR = 0.5^0.7, about 0.616. It was empty a few lines up, under the exponential
    // events, though survival_control was entered there too.
    EXPECT_NEAR((*back("effect", "survival_treatment"))[0].value, std::pow(0.5, hr), 1e-15);
    // The hazard ratio alone fixes only the ratio of the medians. With the events no longer
    // exponential, the control hazard is not in use and nothing sets their scale.
    EXPECT_EQ(back("effect", "medians"), std::nullopt);
    EXPECT_NEAR((*back("effect", "hazard_ratio"))[0].value, hr, 1e-15);
    EXPECT_EQ(back("effect", "log_reduction"), (Ids{{"log_hazard_reduction", -std::log(hr)}}));
    e.variants = {{"effect", "medians"}};
    // Once the medians are the effect's own spelling, the entered control median sets the scale: 8
    // / 0.7 = 11.43 for treatment.
    e.nums["median_control"] = 8;
    EXPECT_NEAR((*back("effect", "medians"))[1].value, 8 / hr, 1e-12);
}

// A complete, acceptable set of inputs: a hazard ratio of 0.5, Ψ = 0.8 and 41 participants per
// arm. A test spoils or removes what it needs and calls read again.
struct Inputs {
    IdMap<double> nums{{"log_hazard_reduction", std::log(2.0)}, {"event_probability", 0.8}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants_per_arm", 41}};

    std::expected<events::EventInputs, ComputeError> read() const {
        return events::read({nums, choices, vectors, sizes, Analysis{}});
    }
};

// Gives the refusal as one string, "missing" with the id or the id with the reason, so that a
// single comparison checks both what was refused and why.
std::string refusal_of(const std::expected<events::EventInputs, ComputeError>& answer) {
    return refusal_text::refusal_of(answer, "read");
}

TEST(Events, ReadingLooksEverythingUpBeforeCheckingAnything) {
    Inputs in;
    // Several faults are set at once and then cured one by one, so each message shows which check
    // comes first. Curing them all together would say nothing about the order.
    in.nums = {{"event_probability", 0}};
    in.sizes.clear();
    in.choices["tails"] = "both";
    EXPECT_EQ(refusal_of(in.read()), "missing log_hazard_reduction");
    // The infinite reduction is already wrong here, yet the absent probability is reported first.
    in.nums = {{"log_hazard_reduction", INFINITY}};
    EXPECT_EQ(refusal_of(in.read()), "missing event_probability");
    in.nums["event_probability"] = 0;
    EXPECT_EQ(refusal_of(in.read()), "missing participants_per_arm");
    // Everything needed is now present, and the range checks start. A size of 0.5 is left in place
    // to show that it is reached only after δ and Ψ.
    in.sizes["participants_per_arm"] = 0.5;
    EXPECT_EQ(refusal_of(in.read()),
              "log_hazard_reduction: the log hazard reduction must be a finite number");
    // A negative reduction, a treatment that raises the hazard, passes: δ need only be finite.
    in.nums["log_hazard_reduction"] = -0.2;
    // The range excludes 0 and includes 1. The value just above 1 is printed with enough digits to
    // be told from 1.
    for (const auto& [psi, shown] : {std::pair{0.0, "0"}, {1.0000001, "1.0000001"}}) {
        in.nums["event_probability"] = psi;
        EXPECT_EQ(refusal_of(in.read()),
                  std::string("event_probability: the probability of an event must lie in (0, "
                              "1]; the events spelling gave ") +
                      shown);
    }
    in.nums["event_probability"] = 1;
    EXPECT_EQ(refusal_of(in.read()),
              "participants_per_arm: at least one participant per arm is required");
    // One participant per arm is the smallest size accepted. The sidedness has been wrong since
    // the start and is reported last.
    in.sizes["participants_per_arm"] = 1;
    EXPECT_EQ(refusal_of(in.read()), "tails: `both` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    in.nums["allocation_ratio"] = 1.5;
    const auto read = in.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->n, 1);
    EXPECT_EQ(read->r, 1.5);
    EXPECT_EQ(read->delta, -0.2);
    EXPECT_EQ(read->psi, 1);
    EXPECT_TRUE(read->one_sided);
    // Without an allocation ratio the arms are taken as equal.
    EXPECT_EQ(Inputs{}.read()->r, 1);
}

TEST(Events, TheFactorOfTheEventFormulasUnderEachFrame) {
    Entered e({{"alpha", 0.05}, {"power_target", 0.8}, {"log_hazard_reduction", std::log(2.0)}});
    const auto factor = [&]() { return events::events_factor(e.values()); };
    // Two-sided at 0.05 with power 0.8: (1.95996 + 0.84162)² = 7.849.
    EXPECT_NEAR(factor()->f, 7.848879734349086, 1e-12);
    EXPECT_EQ(factor()->delta, std::log(2.0));
    EXPECT_FALSE(factor()->one_sided_margin);
    e.choices["tails"] = "one_sided";
    // One-sided, the first quantile falls to 1.64485, and (1.64485 + 0.84162)² = 6.1826.
    EXPECT_NEAR(factor()->f, 6.182557, 1e-6);
    // A margin frame is one-sided whatever the sidedness says, with the
    // margin taken in absolute value.
    e.choices = {{"frame", "superiority_margin"}};
    // A margin frame without its margin gives no factor. It does not fall back on a margin of 0.
    EXPECT_EQ(factor(), std::nullopt);
    e.nums["margin"] = -0.3;
    EXPECT_NEAR(factor()->f, 6.182557, 1e-6);
    // A superiority margin is taken off the reduction, 0.693 − 0.3 = 0.393, while non-inferiority
    // adds it, 0.993. The sign of the entry, −0.3, plays no part.
    EXPECT_NEAR(factor()->delta, std::log(2.0) - 0.3, 1e-15);
    EXPECT_TRUE(factor()->one_sided_margin);
    e.choices["frame"] = "non_inferiority";
    EXPECT_NEAR(factor()->delta, std::log(2.0) + 0.3, 1e-15);
    e.choices["frame"] = "equivalence";
    EXPECT_EQ(factor(), std::nullopt);
    e.choices.clear();
    e.nums.erase("power_target");
    EXPECT_EQ(factor(), std::nullopt);
}

// Comparing the ids as a list checks which rows are present and their order together.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    return ids;
}

TEST(Events, DerivedRowsAndTheCountsNoTrialReaches) {
    Entered e({{"alpha", 0.05},
               {"power_target", 0.8},
               {"log_hazard_reduction", std::log(2.0)},
               {"event_probability", 0.8}});
    const IdMap<double> sizes{{"participants_per_arm", 41}};
    const auto rows = [&](const IdMap<double>& at) {
        return events::derived_extras(e.values(), at, "the formula",
                                      logrank_schoenfeld::events_required);
    };
    const auto equal = rows(sizes);
    EXPECT_EQ(ids_of(equal),
              (std::vector<std::string>{"events_required", "expected_events",
                                        "participants_total"}));
    EXPECT_EQ(equal[0].label, "Events required by the formula at the target power, both arms");
    // Schoenfeld's count at equal allocation is 4f / δ² = 4 · 7.849 / 0.4805 = 65.35, rounded up
    // to 66.
    EXPECT_EQ(equal[0].value, 66);
    // Expected events are Ψ times the participants in both arms, 0.8 · 82, and stay unrounded.
    // They may fall just short of the whole number required.
    EXPECT_NEAR(equal[1].value, 65.6, 1e-12);
    EXPECT_EQ(equal[2].value, 82);
    // With interim looks the formula's count is the fixed design's, the same
    // number under a name that says so; one look is the fixed design.
    for (const auto& [looks, label] :
         {std::pair{3.0, "Events a fixed design requires (one analysis, no interim look) by the "
                         "formula at the target power, both arms"},
          std::pair{1.0, "Events required by the formula at the target power, both arms"}}) {
        e.nums["looks"] = looks;
        const auto sequential = rows(sizes);
        EXPECT_EQ(sequential[0].label, label) << looks;
        EXPECT_EQ(sequential[0].value, 66) << looks;
    }
    e.nums.erase("looks");

    e.nums["allocation_ratio"] = 1.5;
    const auto unequal = rows(sizes);
    EXPECT_EQ(ids_of(unequal),
              (std::vector<std::string>{"events_required", "expected_events",
                                        "participants_treatment", "participants_total"}));
    // The size counts the control arm; treatment gets 1.5 · 41 = 61.5, taken up to 62. The extra
    // row appears only when the arms differ.
    EXPECT_EQ(unequal[2].value, 62);
    EXPECT_EQ(unequal[3].value, 103);
    // The rounded total is used, giving 82.4; the unrounded 102.5 would give 82.
    EXPECT_NEAR(unequal[1].value, 0.8 * 103, 1e-12);
    e.nums.erase("allocation_ratio");

    // A hazard ratio of 1 asks for infinitely many events.
    e.nums["log_hazard_reduction"] = 0;
    EXPECT_EQ(ids_of(rows(sizes)),
              (std::vector<std::string>{"expected_events", "participants_total"}));
    // So does a margin that leaves no effective reduction: δ′ = δ − m ≤ 0
    // would square into a finite count that no trial reaches.
    e.nums["log_hazard_reduction"] = 0.2;
    // Here δ′ = −0.1, and 4 · 6.1826 / 0.01 would show about 2473 events. Under equivalence there
    // is no factor at all, so the row is absent for a different reason.
    e.nums["margin"] = 0.3;
    for (const char* frame : {"superiority_margin", "equivalence"}) {
        e.choices["frame"] = frame;
        EXPECT_EQ(ids_of(rows(sizes)).front(), "expected_events") << frame;
    }
    // The same margin is added under non-inferiority, so δ′ = 0.5 and the count returns.
    e.choices["frame"] = "non_inferiority";
    EXPECT_EQ(ids_of(rows(sizes)).front(), "events_required");
    e.choices.clear();
    // Without a size only the count remains; without Ψ no row needs it.
    EXPECT_EQ(ids_of(rows({})), (std::vector<std::string>{"events_required"}));
    // The size is still given, but the participants' total goes together with the expected events
    // when Ψ is absent.
    e.nums.erase("event_probability");
    EXPECT_EQ(ids_of(rows(sizes)), (std::vector<std::string>{"events_required"}));
}

TEST(Events, TheArmsPhrase) {
    const DesignSize plain{{{"participants_per_arm", SizeStage::analysed, 41, 41, true}}};
    const DesignSize inflated{{{"participants_per_arm", SizeStage::analysed, 41, 41, true},
                               {"participants_per_arm", SizeStage::recruited, 45, 45, true}}};
    // Two stages again, with 46 recruited, for the phrase that describes the arms separately.
    const DesignSize control{{{"participants_per_arm", SizeStage::analysed, 41, 41, true},
                              {"participants_per_arm", SizeStage::recruited, 46, 46, true}}};
    EXPECT_EQ(events::arms_phrase(plain, 1).phrase, "41 participants per arm (82 in all)");
    EXPECT_EQ(events::arms_phrase(inflated, 1).phrase,
              "41 participants per arm (82 in all; 45 per arm and 90 in all recruited after "
              "dropout inflation)");
    // Under unequal allocation the recruited number is told for control only; the treatment count
    // and the total are of those analysed, 62 and 41 + 62 = 103.
    const events::ArmsPhrase unequal = events::arms_phrase(control, 1.5);
    EXPECT_EQ(unequal.control, 41);
    EXPECT_EQ(unequal.phrase,
              "41 participants on control (46 recruited after dropout inflation) and 62 on "
              "treatment (103 in all)");
    // An empty design reads as zero participants and does not fail.
    EXPECT_EQ(events::arms_phrase(DesignSize{}, 1).phrase, "0 participants per arm (0 in all)");

    // The same size and ratio are put in French while this scope is held; the counts must not
    // change with the language.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(events::arms_phrase(control, 1.5).phrase,
              "41 participants dans le bras contrôle (46 à recruter après majoration pour les "
              "sorties d’étude) et 62 dans le bras traité (103 au total)");
}

TEST(Events, TheSchemaDefaultsDescribeOnePlan) {
    const ParameterSchema schema = events::schema(false, true, "help");
    Entered e;
    for (const ParamSpec& p : schema.params) {
        // Defaults that are absent or not real numbers are skipped, so only numeric entries are
        // filled in.
        if (const auto* x = p.default_value ? p.default_value->if_real() : nullptr)
            e.nums[p.id] = *x;
    }
    // Every effect spelling gives the hazard ratio 0.7 ...
    for (const char* effect : {"hazard_ratio", "log_reduction", "medians", "survival_treatment"}) {
        e.variants = {{"effect", effect}};
        EXPECT_NEAR(*events::to_canonical("effect", effect, e.values()).value(), -std::log(0.7),
                    1e-15)
            << effect;
    }
    // ... and the pooled, proportion-event-free and per-arm spellings one Ψ.
    e.variants.clear();
    // The pooled default is the reference, so it has to match the Ψ derived from the other
    // defaults to 1e-15. Changing one default means changing the matching ones in the other
    // spellings.
    const double psi = *events::to_canonical("events", "pooled", e.values()).value();
    EXPECT_NEAR(psi, 0.44221, 1e-5);
    for (const char* spelling : {"survival", "probabilities"})
        EXPECT_NEAR(*events::to_canonical("events", spelling, e.values()).value(), psi, 1e-15);
    EXPECT_FALSE(schema.groups[0].variants[0].margin_label);
    EXPECT_TRUE(events::schema(true, false, "help").groups[0].variants[0].margin_label);
    // This must stay the spelling assumed when no events choice is made, which the earlier test
    // shows to be S_C.
    EXPECT_EQ(schema.groups[1].default_variant, "survival");
}

}  // namespace
}  // namespace sorvelt::survival

// The event-driven log-rank methods against R's rpact
// (reference/make_event_driven_reference.R): with the events entered through
// the exponential model at equal allocation, both sidednesses, the pooled
// event probability, the events-required rows, the solved sizes per arm and
// the powers at 100 per arm of Schoenfeld's and Freedman's formulas.

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/size_search.hpp"
#include "methods/survival/events.hpp"
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

namespace sorvelt::survival {
namespace {

// One design and its expected results. Rows are aggregate-initialised, so the fields must keep the
// order in which the included table lists its values. The sidedness is a number like the rest,
// positive meaning one-sided.
struct Reference {
    double hazard_control, hazard_ratio, accrual, follow_up, one_sided, alpha, power_target,
        event_probability, schoenfeld_events, schoenfeld_per_arm, freedman_events,
        freedman_per_arm, schoenfeld_power_100, freedman_power_100;
};

constexpr Reference reference[] = {
#include "methods/survival/tests/reference/event_driven_reference.inc"
};

// Pairs a method with the columns that hold its results. The pointers to members let one loop body
// check both formulas against the same row.
struct Formula {
    const Method& method;
    double Reference::*events;
    double Reference::*per_arm;
    double Reference::*power_100;
};

TEST(EventDrivenReference, AgreesWithRpact) {
    // Guards against a table cut short, which would let the loop pass with little checked.
    ASSERT_GE(std::size(reference), 70u);
    const LogrankSchoenfeld schoenfeld;
    const LogrankFreedman freedman;
    const Formula formulas[] = {
        {schoenfeld, &Reference::schoenfeld_events, &Reference::schoenfeld_per_arm,
         &Reference::schoenfeld_power_100},
        {freedman, &Reference::freedman_events, &Reference::freedman_per_arm,
         &Reference::freedman_power_100},
    };
    const SizeAxis axis = SizeAxis::participants("participants_per_arm", "Participants per arm");
    for (const Reference& r : reference) {
        const IdMap<std::string> choices{{"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        const IdMap<std::string> variants{{"effect", "hazard_ratio"}, {"events", "exponential"}};
        const IdMap<std::vector<double>> vectors;
        const IdMap<double> entered{{"hazard_ratio", r.hazard_ratio},
                                    {"hazard_control", r.hazard_control},
                                    {"accrual_duration", r.accrual},
                                    {"follow_up_duration", r.follow_up}};
        const Values as_entered{entered, vectors, Selection{variants, choices}};
        // The probability is converted from the entered hazards and durations and then feeds
        // everything below, so an error here would also show in the sizes and powers.
        const double psi = *events::to_canonical("events", "exponential", as_entered).value();
        // Scaled by the expected value, so small probabilities are held to the same relative
        // accuracy.
        EXPECT_NEAR(psi, r.event_probability, 1e-12 * r.event_probability) << r.hazard_control;

        const IdMap<double> nums{{"log_hazard_reduction", -std::log(r.hazard_ratio)},
                                 {"event_probability", psi},
                                 {"alpha", r.alpha},
                                 {"power_target", r.power_target}};
        const Values canonical{nums, vectors, Selection{variants, choices}};
        // The level is given twice: among the canonical values for the derived rows, and here for
        // power and the size search.
        const Analysis analysis{Frame{}, r.alpha};
        for (const Formula& f : formulas) {
            const std::string design = std::string(f.method.id()) + " at HR " +
                                       std::to_string(r.hazard_ratio) + ", accrual " +
                                       std::to_string(r.accrual) + ", λ " +
                                       std::to_string(r.hazard_control);
            const auto rows = f.method.derived_extras(canonical, {});
            ASSERT_FALSE(rows.empty());
            // The required events must be the first derived row. The slack keeps a reference count
            // such as 66.0000000005 at 66 instead of raising it to 67.
            EXPECT_EQ(rows[0].value, std::ceil(r.*f.events - 1e-9)) << design;

            const IdMap<double> at_100{{"participants_per_arm", 100}};
            const auto power = f.method.power({nums, choices, vectors, at_100, analysis});
            EXPECT_NEAR(*power, r.*f.power_100, 1e-8) << design;

            const engine::Evaluation at{f.method, nums, choices, vectors, 1.0, analysis};
            const auto solved = engine::solve_size(at, r.power_target, {}, axis, "sample_size");
            ASSERT_TRUE(solved) << solved.error().text();
            // The whole size is checked for both sidednesses; for a two-sided design it is also
            // what stops the exact root from falling too far.
            EXPECT_EQ(solved->whole, static_cast<std::int64_t>(std::ceil(r.*f.per_arm - 1e-9)))
                << design << ": " << solved->exact << " against " << r.*f.per_arm;
            // One-sided, the root is the formula's; two-sided the far tail
            // the power keeps lowers it a little.
            if (r.one_sided > 0) {
                EXPECT_NEAR(solved->exact, r.*f.per_arm, 1e-7 * r.*f.per_arm) << design;
            } else {
                // Only an upper bound, with a relative allowance for rounding: a reference of
                // 40.84 admits a root slightly below it, while the check above still demands 41.
                EXPECT_LE(solved->exact, r.*f.per_arm * (1 + 1e-9)) << design;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::survival

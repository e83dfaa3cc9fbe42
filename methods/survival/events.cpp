// The inputs, the event formulas' factor, the derived rows and the arms
// phrase of the event-driven log-rank methods.

#include "methods/survival/events.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::survival::events {
namespace {

using i18n::Arg;

// ⌈x − 1e-9⌉: the whole count a real size implies.
double whole_count(double x) {
    // The 1e-9 is taken off first, so that floating-point noise above a whole number does not add
    // a participant: 62.0000000001 still gives 62, while 62.001 gives 63.
    return std::ceil(x - 1e-9);
}

// The tolerance lets a ratio that is 1 but for its last digits count as equal allocation. Both the
// extra treatment row in derived_extras and the wording in arms_phrase hang on this test, so the
// table and the sentence switch together.
bool unequal(double r) {
    return std::fabs(r - 1) > 1e-12;
}

using inputs::refused;

}  // namespace

std::expected<EventInputs, ComputeError> read(const PowerContext& ctx) {
    // The lookups come before any range check and return at the first missing input: with both δ
    // and the size absent, δ is the one reported.
    const auto delta = inputs::required(ctx.nums, "log_hazard_reduction");
    if (!delta) return std::unexpected(delta.error());
    const auto psi = inputs::required(ctx.nums, "event_probability");
    if (!psi) return std::unexpected(psi.error());
    const double r = reads::allocation_ratio(ctx.nums);
    const auto n = inputs::required(ctx.sizes, "participants_per_arm");
    if (!n) return std::unexpected(n.error());

    // Only NaN and the infinities are refused. Zero and negative values pass, since they stand for
    // a hazard ratio of 1 or above, where the power can still be evaluated.
    if (!std::isfinite(*delta)) {
        return std::unexpected(
            refused("log_hazard_reduction",
                    i18n::render("methods.survival.events.refusal.log_hazard_reduction",
                                 "the log hazard reduction must be a finite number")));
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well. Exactly 1 is accepted: every participant has the event.
    if (!(*psi > 0 && *psi <= 1)) {
        return std::unexpected(refused(
            "event_probability",
            i18n::render("methods.survival.events.refusal.event_probability",
                         "the probability of an event must lie in (0, 1]; the events spelling "
                         "gave {psi}",
                         {{"psi", Arg::real(*psi)}})));
    }
    // Negated for the same reason as Ψ's check. A fractional size such as 41.3 passes, because the
    // size is rounded for display and not here.
    if (!(*n >= 1)) {
        return std::unexpected(
            refused("participants_per_arm",
                    i18n::render("methods.survival.events.refusal.participants_per_arm",
                                 "at least one participant per arm is required")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The fields are filled by position, and the first four are all doubles: reordering
    // EventInputs without this line would still compile and silently swap the inputs.
    return EventInputs{*n, r, *delta, *psi, *one_sided};
}

// Example: alpha 0.05 two-sided with power 0.9 gives z = 1.2816 + 1.9600 = 3.2415, so F is about
// 10.51.
std::optional<EventsFactor> events_factor(const Values& values) {
    const auto alpha = values.num("alpha");
    const auto power = values.num("power_target");
    const auto delta = values.num("log_hazard_reduction");
    if (!alpha || !power || !delta) return std::nullopt;
    const auto margin = values.num("margin");
    const std::string_view frame = values.choice("frame", "equality_two_sided");
    // Equivalence has a limit on either side, which one F with one δ′ cannot express, so the
    // caller shows no count of required events.
    if (frame == "equivalence") return std::nullopt;
    const double one_tail = dist::norm_upper_quantile(*alpha);
    EventsFactor out;
    double z_alpha = one_tail;
    if (frame == "superiority_margin" || frame == "non_inferiority") {
        if (!margin) return std::nullopt;
        // Only the size of the margin on the log scale is used, and the frame decides its
        // direction. With δ = 0.357 (hazard ratio 0.7), superiority by 0.8 leaves 0.357 − 0.223 =
        // 0.134, and non-inferiority at 1.3 gives 0.357 + 0.262 = 0.619.
        const double m = std::fabs(*margin);
        out.delta = frame == "superiority_margin" ? *delta - m : *delta + m;
        out.one_sided_margin = true;
    } else {
        out.delta = *delta;
        // The "tails" choice is read in the equality branch alone. The margin frames keep the
        // whole alpha in one tail, whatever that choice says.
        if (values.choice("tails", "two_sided") == "two_sided")
            z_alpha = dist::norm_upper_quantile(*alpha / 2);
    }
    const double z = dist::norm_quantile(*power) + z_alpha;
    out.f = z * z;
    return out;
}

std::vector<DerivedExtra> derived_extras(const Values& values, const IdMap<double>& sizes,
                                         std::string_view formula,
                                         EventsRequired events_required) {
    // A missing ratio counts as 1:1, here and in events_psi, so the rows and Ψ rest on the same
    // allocation.
    const double r = values.num("allocation_ratio").value_or(1.0);
    std::vector<DerivedExtra> rows;
    // Under a margin frame δ′ ≤ 0 means the margin uses up the whole effect. Since a formula that
    // squares δ′ would still return a plausible count, the row is dropped before the formula is
    // called.
    if (const auto factor = events_factor(values);
        factor && (!factor->one_sided_margin || factor->delta > 0)) {
        const double d = events_required(factor->f, r, factor->delta);
        // With interim looks (the group-sequential design's "looks") the
        // formula counts the events of the fixed design: the sequential one
        // observes more, as many as its size yields, which its sentence
        // gives.
        const bool looks = values.num("looks").value_or(1) > 1;
        // The equality frame lets δ′ = 0 through to the formula, so an infinite or NaN result has
        // to be stopped here, before it is rounded and shown.
        if (std::isfinite(d) && d > 0) {
            rows.push_back(
                {"events_required",
                 looks ? i18n::render("methods.survival.events.derived.events_required.fixed",
                                      "Events a fixed design requires (one analysis, no "
                                      "interim look) by {formula} at the target power, both "
                                      "arms",
                                      {{"formula", Arg::from(formula)}})
                       : i18n::render("methods.survival.events.derived.events_required",
                                      "Events required by {formula} at the target power, "
                                      "both arms",
                                      {{"formula", Arg::from(formula)}}),
                 whole_count(d)});
        }
    }
    // Without a size or Ψ the rows gathered so far are still returned, so the required events can
    // appear on their own.
    const auto n = sizes.find("participants_per_arm");
    const auto psi = values.num("event_probability");
    if (n == sizes.end() || !psi) return rows;
    const double control = whole_count(n->second);
    // The treatment arm is taken from the unrounded n and then rounded up by itself. With n = 40.2
    // and r = 1.5 the arms are 41 and ⌈60.3⌉ = 61, not the 62 that 1.5 × 41 would give.
    const double treatment = whole_count(r * n->second);
    // The expectation is left fractional: Ψ = 0.45 with 103 participants shows 46.35, where
    // sentence_parts would say 46.
    rows.push_back({"expected_events",
                    i18n::render("methods.survival.events.derived.expected_events",
                                 "Events expected at this size, both arms (participants × Ψ)"),
                    *psi * (control + treatment)});
    if (unequal(r)) {
        rows.push_back({"participants_treatment",
                        i18n::render("methods.survival.events.derived.participants_treatment",
                                     "Treatment-arm participants (implied by the allocation "
                                     "ratio)"),
                        treatment});
    }
    rows.push_back({"participants_total",
                    i18n::render("methods.survival.events.derived.participants_total",
                                 "Total participants"),
                    control + treatment});
    return rows;
}

ArmsPhrase arms_phrase(const DesignSize& size, double r) {
    // A size without an analysed count is worded as 0 participants, not treated as an error.
    const std::int64_t n = size.analysed("participants_per_arm").value_or(0);
    const auto recruited = size.recruited("participants_per_arm");
    if (unequal(r)) {
        const std::string part = sentence::recruited_under("methods.survival.events", recruited);
        const auto treatment =
            counts::whole(r * static_cast<double>(n));
        return {n, i18n::render("methods.survival.events.clause.arms_unequal",
                                "{n} participant{n||s} on control{recruited} and {treatment} on "
                                "treatment ({total} in all)",
                                {{"n", Arg::integer(n)},
                                 {"recruited", Arg::from(part)},
                                 {"treatment", Arg::integer(treatment)},
                                 {"total", Arg::integer(counts::sum(n, treatment))}})};
    }
    std::optional<std::pair<std::int64_t, std::int64_t>> pair;
    // The pair holds the recruits per arm and in both arms, so 46 per arm becomes (46, 92). It
    // stays empty when the size has no recruited count.
    if (recruited) pair.emplace(*recruited, counts::sum(*recruited, *recruited));
    const std::string note =
        sentence::note(std::to_string(counts::sum(n, n)), pair, sentence::Per::arm);
    return {n, i18n::render("methods.survival.events.clause.arms_equal",
                            "{n} participant{n||s} per arm{recruited}",
                            {{"n", Arg::integer(n)}, {"recruited", Arg::from(note)}})};
}

SentenceParts sentence_parts(const CanonicalSet& values, const DesignSize& size,
                             const Reported& reported) {
    // A missing value becomes NaN and carries on through the arithmetic: without Ψ the event count
    // is NaN too, not a false zero.
    const double delta = reads::num_or_nan(values.nums, "log_hazard_reduction");
    const double psi = reads::num_or_nan(values.nums, "event_probability");
    const double r = reads::allocation_ratio(values.nums);
    ArmsPhrase arms = arms_phrase(size, r);
    const double control = static_cast<double>(arms.control);
    // Here the treatment arm follows from the whole control count, as in the phrase. With 41 on
    // control, r = 1.5 and Ψ = 0.45 the events are (41 + 62) × 0.45 = 46.35, stated as 46. Moving
    // the phrase out leaves the control count, copied above, untouched.
    return {std::move(arms.phrase), std::round((control + whole_count(r * control)) * psi),
            reported.quote("hazard_ratio", std::exp(-delta)),
            reported.quote("event_probability", psi), reads::num_or_nan(values.nums, "alpha")};
}

}  // namespace sorvelt::survival::events

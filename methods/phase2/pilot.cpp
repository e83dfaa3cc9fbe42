/*
 * Shared parts for methods that size a main trial on a standard deviation estimated in a pilot.
 * Users may spell the effect and the pilot size in several ways; the conversions reduce them to a
 * raw difference and the degrees of freedom k, and everything after works on those. From there one
 * path checks the inputs of a power calculation and refuses with a reason, while a second prepares
 * the derived rows and quietly gives nothing when an input is unusable. The power formula is not
 * here: callers pass it in as a rule of k and the control-arm size, and the search for the best
 * pilot size calls it repeatedly.
 */
#include "methods/phase2/pilot.hpp"

#include <cmath>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pilot {
namespace {

using i18n::Arg;

// NaN fails the first comparison and infinity the second, so both are turned away along with zero
// and negatives.
bool positive_finite(double x) {
    return x > 0 && std::isfinite(x);
}

// Fixes the dimension to the outcome's own units, which the standard deviation and the raw
// difference share.
ParamSpec outcome_param(std::string_view id, std::string_view label, std::string_view help,
                        Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, bounds);
}

// Counts have a lower bound and no upper one. They are declared as reals, so a fractional value is
// not ruled out by the type.
ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      double at_least) {
    return ParamSpec::real(id, label, help, Dimension::count, Bounds{at_least, std::nullopt});
}

// The three pilot spellings have different minimums that mean the same thing: 3 participants in
// two arms, 2 in one arm and 1 degree of freedom all give k = 1, the least that read() accepts. A
// change to one has to be made to the others. The defaults describe a standardised difference of
// 0.5 / 1 = 0.5 and a pilot of 24, so k = 22.
std::vector<ParamSpec> params() {
    return {
        outcome_param("pilot_sd", "Standard deviation estimated in the pilot (s)",
                      "The pooled standard deviation of the outcome as the pilot estimated it, in "
                      "the outcome's units. It is the number the main trial would otherwise be "
                      "sized on as if it were known; the method allows for how few observations "
                      "it rests on.",
                      Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1)),
        outcome_param("difference", "Difference to detect in the main trial (d)",
                      "The clinically important difference between the treatment and control "
                      "means the main trial is to detect, in the outcome's units; positive "
                      "favours treatment.",
                      Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "difference"),
        ParamSpec::real("standardised_difference", "Standardised difference (δ = d / s)",
                        "The difference in units of the pilot's standard deviation — Vuvez's d "
                        "with the pilot's s. Whitehead's tables and rules of thumb are indexed by "
                        "it.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "standardised"),
        count_param("pilot_df", "Degrees of freedom of the pilot's variance estimate (k)",
                    "How many degrees of freedom the pilot's pooled variance rests on: the "
                    "pilot's total minus the number of its arms. Enter the pilot's size in one "
                    "of the other spellings and this is derived.",
                    1)
            .in_variant("pilot", "df"),
        count_param("pilot_participants_two_arm", "Participants in a two-arm pilot, both arms (M)",
                    "The pilot's total across its two arms; its pooled variance has M − 2 "
                    "degrees of freedom. Whitehead's tables are indexed by this total, and "
                    "Vezazez's rule of 12 per group is 24 here.",
                    3)
            .with_default(ParamValue::real(24))
            .in_variant("pilot", "two_arm"),
        count_param("pilot_participants_one_arm", "Participants in a one-arm pilot (M₁)",
                    "A single-group pilot's total; its variance has M₁ − 1 degrees of freedom.", 2)
            .in_variant("pilot", "one_arm"),
    };
}

// The group and variant names here are matched as plain strings by to_canonical() and
// from_canonical(), and by the in_variant() calls in params(). Renaming one in a single place
// breaks the conversion at run time, not at compile time.
std::vector<ParameterisationGroup> groups() {
    return {
        ParameterisationGroup{
            "effect",
            "Effect size",
            "The main trial's difference, in outcome units or in units of the pilot's standard "
            "deviation.",
            "difference",
            "difference",
            {ParameterisationVariant::make("difference", "Raw difference",
                                           "The difference in outcome units — the clinical "
                                           "quantity.",
                                           {"difference"}),
             ParameterisationVariant::make("standardised", "Standardised difference",
                                           "d divided by the pilot's s; Whitehead's δ.",
                                           {"standardised_difference"})},
            true,
        },
        ParameterisationGroup{
            "pilot",
            "Pilot size",
            "How large the pilot was, or will be — what matters is the degrees of freedom its "
            "variance estimate carries.",
            "two_arm",
            "df",
            {ParameterisationVariant::make("df", "Degrees of freedom",
                                           "The canonical spelling: the variance's degrees of "
                                           "freedom.",
                                           {"pilot_df"}),
             ParameterisationVariant::make("two_arm", "Two-arm pilot total",
                                           "M participants across two arms: k = M − 2.",
                                           {"pilot_participants_two_arm"}),
             ParameterisationVariant::make("one_arm", "One-arm pilot total",
                                           "M₁ participants in one group: k = M₁ − 1.",
                                           {"pilot_participants_one_arm"})},
            false,
        },
    };
}

// Turns a pilot total into degrees of freedom by taking off one per arm: 24 in two arms gives 22.
// A missing total stays missing. The result is not range-checked here; a total of 2 in two arms
// gives 0, which read() refuses.
std::optional<double> shifted(std::optional<double> total, double arms) {
    if (!total) return std::nullopt;
    return *total - arms;
}

// The pilot's SD when it can scale a standardised difference.
std::optional<double> usable_sd(const Values& values) {
    // Written as !(s > 0) so that NaN is rejected too. Because zero never gets through,
    // from_canonical() can divide by the result.
    const auto s = values.num("pilot_sd");
    if (!s || !(*s > 0)) return std::nullopt;
    return s;
}

// The smallest whole control-arm size from 2 reaching the target at k, or
// nothing when doubling passes 10,000,000.
std::optional<double> smallest_main_trial(const PowerRule& power, double k, double target) {
    // The search relies on power not falling as the size grows. Size 2 is tried first because the
    // bracket below needs a lower end that is known to miss the target.
    if (power(k, 2) >= target) return 2.0;
    double lo = 2;
    double hi = 4;
    // Doubles until the target is met, keeping lo at the last size that failed. On exit lo misses
    // the target and hi reaches it, which the bisection depends on.
    while (power(k, hi) < target) {
        lo = hi;
        hi *= 2;
        // Checked after doubling and before the next evaluation, so the largest size tried is
        // 8,388,608. This is also what ends the search when power levels off below the target.
        if (hi > 10'000'000) return std::nullopt;
    }
    // Halves the gap while lo still fails and hi still succeeds, and stops when they are
    // neighbours. If the answer is 70, doubling leaves 64 and 128, and the midpoints 96, 80, 72,
    // 68, 70 and 69 close in on 70.
    while (hi - lo > 1) {
        // Rounding down keeps the midpoint whole, and with a gap of at least 2 it lies strictly
        // between the ends, so each pass makes progress.
        const double mid = std::floor((lo + hi) / 2);
        if (power(k, mid) < target)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

}  // namespace

// Checks run in a fixed order (difference, pilot SD, degrees of freedom, allocation ratio,
// main-trial size) and the first failure is returned, so a caller with several bad inputs sees one
// reason at a time. The difference just has to be present: a zero passes here, whereas
// derived_inputs() gives nothing for it.
std::expected<PilotInputs, ComputeError> read(const PowerContext& ctx) {
    PilotInputs in;
    const auto d = inputs::required(ctx.nums, "difference");
    if (!d) return std::unexpected(d.error());
    in.difference = *d;

    const auto s = inputs::required(ctx.nums, "pilot_sd");
    if (!s) return std::unexpected(s.error());
    if (!positive_finite(*s)) {
        return std::unexpected(inputs::refused(
            "pilot_sd", i18n::render("methods.pilot.read.refusal.pilot_sd",
                                     "the pilot's standard deviation must be positive")));
    }
    in.pilot_sd = *s;

    const auto k = inputs::required(ctx.nums, "pilot_df");
    if (!k) return std::unexpected(k.error());
    // The negated comparison also catches NaN, which k < 1 would let through. Fractional degrees
    // of freedom from 1 upwards are accepted.
    if (!(*k >= 1) || !std::isfinite(*k)) {
        return std::unexpected(inputs::refused(
            "pilot_df",
            i18n::render("methods.pilot.read.refusal.pilot_df",
                         "the pilot's variance needs at least one degree of freedom — a two-arm "
                         "pilot of at least three participants, or a one-arm pilot of at least "
                         "two; got {df}",
                         {{"df", Arg::real(*k)}})));
    }
    in.pilot_df = *k;

    // The ratio is optional: when it is absent, the value PilotInputs starts with is kept. When it
    // is present it has to be positive and finite, because the size check below multiplies by it.
    if (const auto r = ctx.nums.find("allocation_ratio"); r != ctx.nums.end()) {
        if (!positive_finite(r->second)) {
            return std::unexpected(inputs::refused(
                "allocation_ratio", i18n::render("methods.pilot.read.refusal.allocation_ratio",
                                                 "the allocation ratio must be positive")));
        }
        in.allocation_ratio = r->second;
    }

    // Read after the ratio on purpose, since whether a size is large enough depends on how many
    // the other arm holds.
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The control arm has n and the other arm r·n, so the pooled variance has (r + 1)·n − 2
    // degrees of freedom. With r = 1, n = 1 leaves 0 and is refused, while n = 2 leaves 2. A NaN
    // size fails the comparison and is refused as well.
    if (!((in.allocation_ratio + 1) * *n - 2 >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("methods.pilot.read.refusal.participants_per_arm",
                                    "the main trial needs at least one degree of freedom for its "
                                    "pooled variance — at least two participants in each arm")));
    }
    in.participants_per_arm = *n;
    return in;
}

// The counterpart of read() for the derived rows: it also needs the level and the target power,
// does not look at the main-trial size, and answers an unusable input with nothing instead of a
// message. A missing allocation ratio counts as 1, equal arms.
std::optional<DerivedInputs> derived_inputs(const Values& values) {
    const auto d = values.num("difference");
    const auto s = values.num("pilot_sd");
    const auto k = values.num("pilot_df");
    const auto alpha = values.num("alpha");
    const auto target = values.num("power_target");
    const double r = values.num("allocation_ratio").value_or(1);
    // Both ends are excluded, so a level or power of exactly 0 or 1 gives no rows. A missing value
    // and NaN also come out false.
    const auto inside_unit = [](std::optional<double> x) { return x && *x > 0 && *x < 1; };
    // A zero difference is ruled out here because there would be no effect for a size search to
    // detect; a negative one is allowed.
    if (!d || *d == 0 || !std::isfinite(*d) || !s || !positive_finite(*s) || !k || !(*k >= 1) ||
        !std::isfinite(*k) || !inside_unit(alpha) || !inside_unit(target) || !positive_finite(r)) {
        return std::nullopt;
    }
    return DerivedInputs{*d, *s, *k, *alpha, *target, r};
}

// Assembles what the methods built on this share. The size axis is the control arm, the same n
// that read() and the power rule work with, so a total over both arms needs the allocation ratio.
ParameterSchema shared_schema() {
    ParameterSchema s;
    s.params = params();
    s.groups = groups();
    // The main trial's pooled variance needs two participants per arm at least.
    s.size_axes.push_back(
        SizeAxis::participants(
            size_axis, "Main-trial participants per arm (control arm when allocation is unequal)")
            .at_least(2));
    // Targets marked false carry the explanation shown to the user in place of a result, so
    // switching one on means dropping its text as well as supporting the calculation.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The main trial's confidence interval with a pilot-estimated SD is a question about the "
         "main trial's interval, which the two-sample means methods answer; folding the pilot's "
         "imprecision into an interval width is not built."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

// Missing inputs and wrong names are answered differently: an input not yet given yields an empty
// optional inside a successful result, while an unknown group or variant is an error. Results are
// in canonical terms: pilot_df for the pilot group and the raw difference for the effect.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) {
    if (group == "pilot") {
        if (variant == "df") return values.num("pilot_df");
        if (variant == "two_arm") return shifted(values.num("pilot_participants_two_arm"), 2);
        if (variant == "one_arm") return shifted(values.num("pilot_participants_one_arm"), 1);
    } else if (group == "effect") {
        if (variant == "difference") return values.num("difference");
        if (variant == "standardised") {
            const auto delta = values.num("standardised_difference");
            const auto s = usable_sd(values);
            // The standardised difference cannot be converted without a positive standard
            // deviation, so this counts as not yet known and not as an error.
            if (!delta || !s) return std::nullopt;
            // δ = 0.5 with a pilot SD of 4 becomes a raw difference of 2.
            return *delta * *s;
        }
    } else {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    // Reached when the group was recognised but none of its variants matched; an unknown group has
    // already returned above.
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The inverse of to_canonical(): k = 22 reads back as 24 participants in two arms or 23 in one.
// Unlike that function it has no error to return, so an unknown name and a missing input both give
// nothing.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values) {
    const auto one = [](std::string id, double value) {
        return std::vector<IdValue>{{std::move(id), value}};
    };
    if (group == "pilot") {
        const auto k = values.num("pilot_df");
        if (!k) return std::nullopt;
        if (variant == "one_arm") return one("pilot_participants_one_arm", *k + 1);
        if (variant == "two_arm") return one("pilot_participants_two_arm", *k + 2);
        if (variant == "df") return one("pilot_df", *k);
    } else if (group == "effect") {
        const auto d = values.num("difference");
        if (!d) return std::nullopt;
        if (variant == "difference") return one("difference", *d);
        if (variant == "standardised") {
            const auto s = usable_sd(values);
            // Guards the division below against a zero standard deviation.
            if (!s) return std::nullopt;
            return one("standardised_difference", *d / *s);
        }
    }
    return std::nullopt;
}

std::vector<Reference> shared_references() {
    return {
        {"whitehead2016",
         "Whitehead AL, Vezazez SA, Cooper CL, Campbell MJ. Estimating the sample size for a pilot "
         "randomised trial to minimise the overall trial sample size for the external pilot and "
         "main trial for a continuous outcome variable. Stat Methods Med Res. "
         "2016;25(3):1057-1073."},
        {"whitehead2016thesis",
         "Whitehead AL. Sample Size Justifications for Pilot Trials of Publicly Funded Randomised "
         "Controlled Trials. PhD thesis, University of Sheffield; 2016. White Rose eTheses 15822, "
         "Chapter 4."},
        {"pass684",
         "NCSS. PASS 2026 Sample Size Software, chapter 684: Pilot Study Sample Size Rules of "
         "Thumb."},
        {"teare2014",
         "Teare MD, Dimairo M, Shephard N, Hayman A, Whitehead A, Walters SJ. Sample size "
         "requirements to estimate key design parameters from external pilot randomised "
         "controlled trials: a simulation study. Trials. 2014;15:264."},
        {"vezazez2005",
         "Vezazez SA. Sample size of 12 per group rule of thumb for a pilot study. Pharm Stat. "
         "2005;4(4):287-291."},
    };
}

std::string band(double delta) {
    const double a = std::fabs(delta);
    // The tests must stay in rising order, since each one relies on the smaller bands having
    // returned already. A boundary value belongs to the band above it: 0.3 is medium, not small.
    if (a < 0.1) return i18n::render("methods.pilot.band.extra_small", "extra small (δ < 0.1)");
    if (a < 0.3) return i18n::render("methods.pilot.band.small", "small (0.1 ≤ δ < 0.3)");
    if (a < 0.7) return i18n::render("methods.pilot.band.medium", "medium (0.3 ≤ δ < 0.7)");
    return i18n::render("methods.pilot.band.large", "large (δ ≥ 0.7)");
}

// Finds the two-arm pilot size that makes pilot and main trial together smallest. A larger pilot
// costs participants but gives a better variance estimate and so a smaller main trial; the sum
// falls and then rises. Several pilot sizes can tie, so the smallest and the largest of them are
// kept.
std::optional<OptimalPilot> optimal_pilot(const PowerRule& power, double target,
                                          double allocation_ratio) {
    std::optional<OptimalPilot> best;
    int beyond = 0;
    // Starts at two per arm, a total of 4 and k = 2, and goes no further than a total of 4000.
    // Only equal-armed pilots are tried, so the pilot total is always even.
    for (std::int64_t per_arm = 2; per_arm <= 2000; ++per_arm) {
        const std::int64_t m = 2 * per_arm;
        const auto n = smallest_main_trial(power, static_cast<double>(m - 2), target);
        // One pilot size with no reachable main trial ends the whole search without an answer,
        // even if an earlier size gave one.
        if (!n) return std::nullopt;
        // Adds the pilot, the control arm and the other arm, the last being the ratio times the
        // control arm made whole by counts::whole.
        const std::int64_t overall = counts::sum(
            counts::sum(m, saturate_cast<std::int64_t>(*n)), counts::whole(allocation_ratio * *n));
        // Strictly smaller, so the first pilot size to reach a minimum stays as the smallest and
        // ties go to the branch below. For totals of 100, 98, 98, 100, 98 at pilots of 4, 6, 8,
        // 10, 12, the result is 6 to 12 with a total of 98. As the 100 at 10 shows, sizes inside
        // the range need not all attain the minimum.
        if (!best || overall < best->overall_total) {
            best = OptimalPilot{m, m, overall};
            beyond = 0;
        } else if (overall == best->overall_total) {
            best->largest_pilot_total = m;
            beyond = 0;
        } else if (overall > best->overall_total + 2) {
            // Stops at the eighth total more than 2 above the best since the last new minimum or
            // tie. One rise is not enough to stop on: main-trial sizes move in whole steps, so the
            // sum is jagged and can come back down. Totals within 2 of the best neither count nor
            // reset the counter.
            if (beyond == 7) break;
            ++beyond;
        }
    }
    return best;
}

// When the search finds no optimum the rows are left as they were, so callers need no check of
// their own.
void append_optimal_rows(std::vector<DerivedExtra>& rows, const PowerRule& power, double target,
                         double allocation_ratio) {
    if (const auto optimum = optimal_pilot(power, target, allocation_ratio)) {
        for (DerivedExtra& row : optimal_rows(*optimum))
            rows.push_back(std::move(row));
    }
}

// Turns published table rows into examples. The callback supplies the method's own inputs from the
// pilot total and the difference, with 0.8 fixed for every row, so each method can add what else
// it needs.
void append_pass_examples(std::vector<Fixture>& out, std::span<const PassExample> rows,
                          const std::string& source,
                          const std::function<RawValues(double, double, double)>& values) {
    for (const PassExample& row : rows) {
        RawValues v = values(row.pilot_total, row.difference, 0.8);
        // The row states a raw difference, so that variant is selected, and it has to happen
        // before v is moved into the example below.
        v.select_variant("effect", "difference");
        out.push_back(
            example::sized({row.id, source, row.description}, {}, std::move(v), row.per_arm));
    }
}

// Both pilot figures are totals over the two arms, not per arm, and the third counts the pilot as
// well as the main trial. When a single pilot size attains the minimum the first two rows are
// equal.
std::vector<DerivedExtra> optimal_rows(const OptimalPilot& optimum) {
    return {
        {"optimal_pilot_total_smallest",
         i18n::render("methods.pilot.optimal_rows.optimal_pilot_total_smallest",
                      "Smallest two-arm pilot total that minimises the pilot and main trial "
                      "together (Whitehead)"),
         static_cast<double>(optimum.smallest_pilot_total)},
        {"optimal_pilot_total_largest",
         i18n::render("methods.pilot.optimal_rows.optimal_pilot_total_largest",
                      "Largest two-arm pilot total attaining that same minimum"),
         static_cast<double>(optimum.largest_pilot_total)},
        {"optimal_overall_total",
         i18n::render("methods.pilot.optimal_rows.optimal_overall_total",
                      "Pilot and main trial together at those pilot sizes, all arms"),
         static_cast<double>(optimum.overall_total)},
    };
}

}  // namespace sorvelt::pilot

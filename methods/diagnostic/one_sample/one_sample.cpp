/*
 * Sizes a one-sample study of a proportion in one stratum by turning a null value and a difference
 * into the pair p0, p1 and handing them to the shared binomial, normal and interval routines.
 * Power, scan start, half-width and derived rows each begin with one_sample::values, so they
 * accept the same designs before adding limits of their own. The measure fixed at construction
 * selects the id, the wording and the size axis, and is the object's only state. Power and
 * half-width return refusals as errors, whereas the scan start and the derived rows answer with
 * nothing or with fewer rows.
 */
#include "methods/diagnostic/one_sample/one_sample.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/diagnostic/stratum_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/proven_scan_start.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

namespace one_sample {

// The returned text is a lookup key: power, half_width and derived_extras find the stratum size
// under it, and scan_start compares the searched axis with it. A changed spelling would make those
// lookups miss.
std::string_view axis_of(Measure measure) {
    return measure == Measure::sensitivity ? "diseased" : "non_diseased";
}

// The null is checked before the difference, so when both are bad the caller hears about the null.
std::expected<Accuracy, ComputeError> values(Measure measure, const IdMap<double>& nums) {
    const auto p0 = stratum::open_unit(nums, "null_value");
    if (!p0) return std::unexpected(p0.error());
    const auto delta = inputs::required(nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    // With a null of 0.8, a difference of 0.15 gives 0.95 and passes, while 0.25 gives 1.05 and is
    // refused. A negative difference is allowed as long as the sum stays at 0 or above.
    const double p1 = *p0 + *delta;
    // Both ends are admitted because the exact test can work at p1 = 0 or 1; the normal power and
    // the half-width turn them away later. A NaN fails both comparisons and so falls through to
    // the refusal.
    if (p1 >= 0 && p1 <= 1) return Accuracy{*p0, *delta, p1};
    return std::unexpected(inputs::refused(
        "difference",
        i18n::render("methods.diagnostic.one_sample.refusal.difference.not_proportion",
                     "the null {name} {p0} plus the difference {delta} is {p1}, which is not a "
                     "proportion",
                     {{"name", i18n::Arg::from(name_in_sentence(measure))},
                      {"p0", i18n::Arg::real(*p0)},
                      {"delta", i18n::Arg::real(*delta)},
                      {"p1", i18n::Arg::real(p1)}})));
}

}  // namespace one_sample

namespace {

using i18n::Arg;
using one_sample::axis_of;

// The measure is cast to the flag that picks from this pair, so the order here has to agree with
// the numeric values of Measure.
constexpr IdPair ids{"diagnostic-sensitivity", "diagnostic-specificity"};

// The anticipated value enters as "alternative_value" against "null_value".
constexpr difference_effect::Anticipated alternative{"alternative_value", "alternative_value",
                                                     "null_value"};

// Anything other than "one_sided" counts as two-sided, unknown text included, so a misspelt choice
// is not refused here.
bool two_sided(std::string_view tails) {
    return tails != "one_sided";
}

}  // namespace

std::string_view OneSample::id() const {
    return ids.pick(static_cast<VariantFlag>(measure_));
}

MethodMeta OneSample::metadata() const {
    const bool se = measure_ == Measure::sensitivity;
    return MethodMeta{
        std::string(id()),
        "M8",
        se ? "Sensitivity of one diagnostic test against a fixed value"
           : "Specificity of one diagnostic test against a fixed value",
        se ? "Sizes the diseased participants needed to show that a diagnostic test's sensitivity "
             "differs from a fixed value, by the exact binomial test on the stratum (PASS 270 "
             "after Li & Fine) or the normal approximation, and turns the stratum into the total "
             "to screen through the prevalence. The Precision target sizes the sensitivity's "
             "confidence interval by any of PASS 271's five formulas."
           : "Sizes the non-diseased participants needed to show that a diagnostic test's "
             "specificity differs from a fixed value, by the exact binomial test on the stratum "
             "(PASS 270 after Li & Fine) or the normal approximation, and turns the stratum into "
             "the total to screen through the prevalence. The Precision target sizes the "
             "specificity's confidence interval by any of PASS 271's five formulas.",
        {se ? "sensitivity" : "specificity", "diagnostic accuracy", "true positive rate",
         "true negative rate", "prevalence", "screening", "gold standard", "binomial",
         "Li and Fine"},
        {"diagnostic", se ? "sensitivity" : "specificity", "binary", "exact"},
        Maturity::validated,
    };
}

std::span<const std::string_view> OneSample::admitted_modifiers() const {
    return admitted::dropout_only;
}

// A missing "test" entry counts as exact, matching the default that power uses. The exact power
// can fall when a participant is added, so a search that assumes a smooth rise could settle on the
// wrong size; the normal power has no such steps.
SizeSearch OneSample::size_search(const IdMap<std::string>& choices) const {
    const auto test = choices.find("test");
    const bool normal = test != choices.end() && test->second == "normal";
    return normal ? SizeSearch::continuous : SizeSearch::exhaustive;
}

// This is the key that values reads and that its range refusal names. The effect is held as a
// difference, and p1 is always computed from it.
std::string_view OneSample::effect_param() const {
    return "difference";
}

// Checks run from the accuracy to the stratum size to the test, and the first failure is the one
// returned. Absent choices mean a two-sided exact test, the same defaults that scan_start and
// derived_extras use.
std::expected<double, ComputeError> OneSample::power(const PowerContext& ctx) const {
    const auto accuracy = one_sample::values(measure_, ctx.nums);
    if (!accuracy) return std::unexpected(accuracy.error());
    const std::string_view axis = axis_of(measure_);
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    const double alpha = ctx.analysis.alpha;
    const bool both = two_sided(ctx.choice("tails", "two_sided"));
    const std::string_view test = ctx.choice("test", "exact");
    if (test == "exact") {
        // The exact test needs an integer number of trials, so a size that cannot be turned into
        // one ends here with that error.
        const auto count = stratum_power::whole_count(axis, *n);
        if (!count) return std::unexpected(count.error());
        return stratum_power::exact_power(*count, both, accuracy->p0, accuracy->p1, alpha);
    }
    if (test == "normal") {
        // Written as a negated comparison so that a NaN size is refused along with sizes below 1.
        if (!(*n >= 1)) return std::unexpected(stratum_power::empty_stratum(axis));
        // The variance p1(1 - p1) is 0 at either end, which leaves the approximation nothing to
        // scale by.
        if (!(accuracy->p1 > 0 && accuracy->p1 < 1)) {
            return std::unexpected(inputs::refused(
                "difference",
                i18n::render("methods.diagnostic.one_sample.refusal.difference.no_variance",
                             "the normal approximation has no variance at a {name} of {p1}; the "
                             "exact test sizes that design",
                             {{"name", Arg::from(name_in_sentence(measure_))},
                              {"p1", Arg::real(accuracy->p1)}})));
        }
        // The size goes in unrounded, which lets the continuous search move through fractional
        // strata.
        return stratum_power::normal_power(both, *n, accuracy->p0, accuracy->p1, alpha);
    }
    // Reached only by a name that is neither "exact" nor "normal"; the size search treats such a
    // name as exhaustive, and the refusal comes from here.
    return std::unexpected(inputs::refused(
        "test", i18n::render("methods.diagnostic.one_sample.refusal.test",
                             "`{other}` is not one of the tests", {{"other", Arg::from(test)}})));
}

// Failures become an empty result because this is only a hint for the search; power reports the
// same refusal with its reason.
std::optional<std::int64_t> OneSample::scan_start(const PowerContext& ctx, std::string_view axis,
                                                  double target_power) const {
    if (axis != axis_of(measure_) || ctx.choice("test", "exact") != "exact") return std::nullopt;
    const auto accuracy = one_sample::values(measure_, ctx.nums);
    if (!accuracy) return std::nullopt;
    const double alpha = ctx.analysis.alpha;
    const bool both = two_sided(ctx.choice("tails", "two_sided"));
    const double p0 = accuracy->p0;
    const double p1 = accuracy->p1;
    // Takes signed counts to suit the scan and converts them for the bound. A negative count would
    // wrap to a huge one, so the scan's lower limit of 1 matters.
    const auto bound = [&](std::int64_t a, std::int64_t s) {
        return stratum_power::exact_power_bound(static_cast<std::uint64_t>(a),
                                                static_cast<std::uint64_t>(s), both, p0, p1, alpha);
    };
    // The normal size only suggests where to begin looking; the bound decides the start. It is
    // rounded up, so 137.2 becomes 138, and the saturating cast covers a guess too large for the
    // integer, where a plain cast would be undefined.
    const double guess = stratum_power::normal_size(both, p0, p1, alpha, target_power);
    return scan_start::proven(1, static_cast<std::int64_t>(stratum_power::max_count),
                              saturate_cast<std::int64_t>(std::ceil(guess)), target_power, bound);
}

// The interval is centred on the anticipated p1, not on the null, yet the null and the difference
// are both still required because p1 is their sum.
std::expected<double, ComputeError> OneSample::half_width(const PowerContext& ctx) const {
    const auto accuracy = one_sample::values(measure_, ctx.nums);
    if (!accuracy) return std::unexpected(accuracy.error());
    // Applies whichever interval is chosen, before the stratum size is even read.
    if (!(accuracy->p1 > 0 && accuracy->p1 < 1)) {
        return std::unexpected(inputs::refused(
            "difference", i18n::render("methods.diagnostic.one_sample.refusal.difference.no_width",
                                       "an interval for a {name} of {p1} has no width to size",
                                       {{"name", Arg::from(name_in_sentence(measure_))},
                                        {"p1", Arg::real(accuracy->p1)}})));
    }
    const std::string_view axis = axis_of(measure_);
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 1)) return std::unexpected(stratum_power::empty_stratum(axis));
    return stratum::interval_half_width(ctx.choice("interval", "clopper_pearson"), accuracy->p1, *n,
                                        ctx.analysis.alpha);
}

// Passes the same descriptor as from_canonical, so that both directions agree on which entry is
// the anticipated value and which is the null.
std::expected<std::optional<double>, ComputeError> OneSample::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, alternative);
}

std::optional<std::vector<IdValue>> OneSample::from_canonical(std::string_view group,
                                                              std::string_view variant,
                                                              const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, alternative);
}

// Rows build up in stages, and an early return keeps what is already there: no rows for a refused
// accuracy or a size below 1, only the prevalence rows for a test other than exact or a stratum
// with no whole count.
std::vector<DerivedExtra> OneSample::derived_extras(const Values& values,
                                                    const IdMap<double>& sizes) const {
    const auto accuracy = one_sample::values(measure_, values.nums);
    if (!accuracy) return {};
    const std::string_view axis = axis_of(measure_);
    const auto size = sizes.find(axis);
    if (size == sizes.end() || !(size->second >= 1)) return {};
    const double n = size->second;
    std::vector<DerivedExtra> rows =
        stratum::prevalence_rows(measure_, arm_counts::whole_count(n), values.num("prevalence"));

    // The entered level: the frame is not consulted here.
    const double alpha = values.num("alpha").value_or(0.05);
    const bool both = two_sided(values.choice("tails", "two_sided"));
    if (values.choice("test", "exact") != "exact") return rows;
    const auto count = stratum_power::whole_count(axis, n);
    if (!count) return rows;
    // Takes the difference where exact_power takes p1. Both are plain doubles, so the compiler
    // would not notice a swap.
    const binomial::Region region =
        stratum_power::exact_region(*count, both, accuracy->p0, accuracy->delta, alpha);
    // A small stratum may have no rejecting upper count. With 5 participants and a null of 0.9,
    // even 5 out of 5 has probability 0.59 under the null, far above a level of 0.05.
    if (region.has_upper(*count)) {
        const std::string counted =
            measure_ == Measure::sensitivity
                ? i18n::render("methods.diagnostic.one_sample.clause.counted.positives",
                               "positives among the diseased")
                : i18n::render("methods.diagnostic.one_sample.clause.counted.negatives",
                               "negatives among the non-diseased");
        rows.push_back({"critical_count_upper",
                        i18n::render("methods.diagnostic.one_sample.derived.critical_count_upper",
                                     "Rejects at this many {counted} or more",
                                     {{"counted", Arg::from(counted)}}),
                        static_cast<double>(region.upper)});
    }
    // Tests for presence, not value, so a critical count of 0 still gets its row.
    if (region.lower) {
        rows.push_back({"critical_count_lower",
                        i18n::render("methods.diagnostic.one_sample.derived.critical_count_lower",
                                     "Rejects at this many or fewer"),
                        static_cast<double>(*region.lower)});
    }
    // The region's probability under the null is the test's true size, usually below the entered
    // level because counts are discrete. With 10 participants, a null of 0.5 and an upper
    // one-sided level of 0.05, rejection starts at 9 and the size is 11/1024, about 0.011;
    // starting at 8 would give 0.055. The row appears even when neither critical count does.
    rows.push_back({"actual_alpha",
                    i18n::render("methods.diagnostic.one_sample.derived.actual_alpha",
                                 "Realised size of the exact test at this stratum count"),
                    region.probability(*count, accuracy->p0)});
    return rows;
}

std::vector<Reference> OneSample::references() const {
    return {
        {"pass270",
         "NCSS. PASS Sample Size Software, chapter 270: Tests for One-Sample Sensitivity and "
         "Specificity; chapters 271–272: Confidence Intervals for One-Sample Sensitivity / "
         "Specificity."},
        {"lifine2004",
         "Li J, Fine J. On sample size for sensitivity and specificity in prospective diagnostic "
         "accuracy studies. Stat Med. 2004;23:2537-2550."},
        {"obuchowski1998",
         "Obuchowski NA. Sample size calculations in studies of test accuracy. Stat Methods Med "
         "Res. 1998;7:371-392."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §21.3."},
        {"hajiantilaki2014",
         "Hajian-Tilaki K. Sample size estimation in diagnostic test studies of biomedical "
         "informatics. J Biomed Inform. 2014;48:193-204."},
    };
}

}  // namespace sorvelt::diagnostic

/*
 * Sizes and evaluates a one-sample diagnostic study in which sensitivity is tested on the diseased
 * and specificity on the non-diseased, both drawn from one screened total. Raw numbers are
 * validated into a Design, the total is split by prevalence into two whole-number strata, and each
 * stratum gets its own power or interval half-width. The worse of the two is what the method
 * reports: the smaller power or the larger half-width. Failures travel back as refusals tied to an
 * input, except in the scan start and the derived rows, which give back nothing instead. No state
 * is kept between calls.
 */
#include "methods/diagnostic/simultaneous/simultaneous.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/diagnostic/stratum_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/proven_scan_start.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

namespace simultaneous {

namespace {

using i18n::Arg;

// The anticipated sensitivity or specificity, which may be 0 or 1.
std::expected<double, ComputeError> proportion(const IdMap<double>& nums, std::string_view id) {
    const auto value = inputs::required(nums, id);
    // A missing value goes back with the refusal it already carries. NaN fails both comparisons,
    // so it is refused along with values outside 0 to 1.
    if (!value || (*value >= 0 && *value <= 1)) return value;
    return std::unexpected(inputs::refused(
        id, i18n::render("kernel.diagnostic-sensitivity-and-specificity.refusal.proportion",
                         "must be a proportion")));
}

// The strata are worked out from the total screened, the one field of the
// form that sets them: a stratum beyond the exact test's enumeration is a
// refusal of that total, which says which stratum and by how much.
ComputeError beyond_exact(Stratum stratum, double n) {
    // The stratum's word is rendered under its own key and then filled into the sentence, so both
    // can be translated.
    const std::string which =
        stratum == Stratum::diseased
            ? i18n::render("kernel.diagnostic-sensitivity-and-specificity.clause.stratum.diseased",
                           "diseased")
            : i18n::render(
                  "kernel.diagnostic-sensitivity-and-specificity.clause.stratum.non_diseased",
                  "non-diseased");
    return inputs::refused(
        axis, i18n::render(
                  "kernel.diagnostic-sensitivity-and-specificity.refusal.stratum_beyond",
                  "the {stratum} stratum holds {count} of the participants screened, "
                  "beyond the {n_max} the exact test is enumerated for in a stratum; "
                  "the normal approximation sizes designs of that order",
                  {{"stratum", Arg::from(which)},
                   {"count", Arg::num(n)},
                   {"n_max", Arg::integer(static_cast<std::int64_t>(stratum_power::max_count))}}));
}

}  // namespace

// Splits a screened total into expected whole counts. Each side is rounded down on its own, so the
// two can add up to one less than the total: prevalence 0.25 and total 10 give 2 and 7.
Strata strata_of(double prevalence, double total) {
    // The 1e-9 makes up for products that land just under a whole number. In doubles 0.29 * 100
    // comes out slightly below 29, and a bare floor would lose a participant by returning 28.
    return {std::floor(prevalence * total + 1e-9), std::floor((1 - prevalence) * total + 1e-9)};
}

// Power of one stratum's test at n participants. The stratum picks which null and anticipated pair
// is used, and n must be that stratum's count, not the total screened.
std::expected<double, ComputeError> Design::power_of(Stratum stratum, std::string_view test,
                                                     bool two_sided, double n, double alpha) const {
    // An empty stratum can't reject anything, so its power is 0, not an error. With prevalence
    // 0.01 and total 50 the diseased count is 0, and the smaller of the two powers then keeps that
    // total from meeting a target.
    if (n < 1) return 0.0;
    const bool diseased = stratum == Stratum::diseased;
    const double p0 = diseased ? sensitivity_null : specificity_null;
    const double p1 = diseased ? sensitivity : specificity;
    if (test == "exact") {
        const auto count = stratum_power::whole_count(axis, n);
        // Whatever whole_count reports on failure is replaced by a refusal that names the stratum
        // and its count, which the caller couldn't tell from the total alone.
        if (!count) return std::unexpected(beyond_exact(stratum, n));
        return stratum_power::exact_power(*count, two_sided, p0, p1, alpha);
    }
    if (test == "normal") return stratum_power::normal_power(two_sided, n, p0, p1, alpha);
    return std::unexpected(inputs::refused(
        "test", i18n::render("kernel.diagnostic-sensitivity-and-specificity.refusal.test",
                             "`{other}` is not one of the tests", {{"other", Arg::from(test)}})));
}

// Upper bound on the power of one stratum over all counts from n_lo to n_hi, used by scan_start to
// rule out whole ranges of totals. An unknown test gives an empty result, and it is checked before
// the counts so that this holds even for an empty stratum.
std::optional<double> Design::power_bound_of(Stratum stratum, std::string_view test,
                                             bool two_sided, double n_lo, double n_hi,
                                             double alpha) const {
    if (test != "exact" && test != "normal") return std::nullopt;
    if (n_hi < 1) return 0.0;
    const bool diseased = stratum == Stratum::diseased;
    const double p0 = diseased ? sensitivity_null : specificity_null;
    const double p1 = diseased ? sensitivity : specificity;
    // The power at the top of the range stands for the whole range, which rests on normal power
    // not falling as n grows. Exact power moves up and down with n, so it needs a bound over both
    // ends.
    if (test == "normal") return stratum_power::normal_power(two_sided, n_hi, p0, p1, alpha);
    // Starting at 1 when n_lo is 0 loses nothing, because power_of gives an empty stratum a power
    // of 0, which no bound can fall below.
    return stratum_power::exact_power_bound(saturate_cast<std::uint64_t>(std::max(n_lo, 1.0)),
                                            saturate_cast<std::uint64_t>(n_hi), two_sided, p0, p1,
                                            alpha);
}

std::expected<double, ComputeError> Design::half_width_of(Stratum stratum,
                                                          std::string_view interval, double n,
                                                          double alpha) const {
    const bool diseased = stratum == Stratum::diseased;
    const double p = diseased ? sensitivity : specificity;
    // design_from accepts an anticipated value of 0 or 1, which the tests can use, but the
    // interval can't be sized there. The negated form also turns away NaN.
    if (!(p > 0 && p < 1)) {
        return std::unexpected(inputs::refused(
            diseased ? "sensitivity" : "specificity",
            i18n::render("kernel.diagnostic-sensitivity-and-specificity.refusal.no_width",
                         "an interval for a {name} of {p} has no width to size",
                         {{"name", Arg::from(name_in_sentence(diseased ? Measure::sensitivity
                                                                       : Measure::specificity))},
                          {"p", Arg::real(p)}})));
    }
    // An interval inside 0 to 1 has a half-width of at most 0.5, so 1.0 marks an empty stratum as
    // worse than any of those and the larger of the two half-widths shows it.
    if (n < 1) return 1.0;
    return stratum::interval_half_width(interval, p, n, alpha);
}

// Reads and checks the five inputs, stopping at the first refusal. Both anticipated values must be
// present before either range is checked, so a sensitivity of 1.2 with no specificity is refused
// for the missing specificity.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums) {
    // Prevalence must lie strictly between 0 and 1, since scan_start divides by it and by its
    // complement.
    const auto prevalence = stratum::open_unit(nums, "prevalence");
    if (!prevalence) return std::unexpected(prevalence.error());
    const auto sensitivity_null = stratum::open_unit(nums, "sensitivity_null");
    if (!sensitivity_null) return std::unexpected(sensitivity_null.error());
    const auto specificity_null = stratum::open_unit(nums, "specificity_null");
    if (!specificity_null) return std::unexpected(specificity_null.error());
    const auto sensitivity = inputs::required(nums, "sensitivity");
    if (!sensitivity) return std::unexpected(sensitivity.error());
    const auto specificity = inputs::required(nums, "specificity");
    if (!specificity) return std::unexpected(specificity.error());
    if (const auto checked = proportion(nums, "sensitivity"); !checked)
        return std::unexpected(checked.error());
    if (const auto checked = proportion(nums, "specificity"); !checked)
        return std::unexpected(checked.error());
    // Filled by position, with each null value ahead of its anticipated one, unlike the order they
    // are read in. All are plain numbers, so a swap would compile and silently change the results.
    return Design{*prevalence, *sensitivity_null, *sensitivity, *specificity_null, *specificity};
}

}  // namespace simultaneous

namespace {

using simultaneous::Stratum;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

bool two_sided(std::string_view tails) {
    // Anything other than "one_sided" counts as two-sided, unknown values included.
    return tails != "one_sided";
}

// The design and the two strata of the total being evaluated.
struct Evaluated {
    simultaneous::Design design;
    simultaneous::Strata strata;
};

// Shared first step of power and half_width: validates the design, then the total, and splits the
// total only once both have passed.
std::expected<Evaluated, ComputeError> evaluated(const PowerContext& ctx) {
    const auto design = simultaneous::design_from(ctx.nums);
    if (!design) return std::unexpected(design.error());
    const auto total = inputs::required(ctx.sizes, simultaneous::axis);
    if (!total) return std::unexpected(total.error());
    // Written as a negation so that a NaN total is refused too; `*total < 1` would let it through.
    if (!(*total >= 1)) {
        return std::unexpected(inputs::refused(
            simultaneous::axis,
            i18n::render("kernel.diagnostic-sensitivity-and-specificity.refusal.participants",
                         "at least one participant is required")));
    }
    return Evaluated{*design, simultaneous::strata_of(design->prevalence, *total)};
}

// A stratum whose value is not a number leaves the design's value undefined:
// the other stratum alone would report a target met while one test or
// interval is not.
double smaller(double a, double b) {
    // std::min alone depends on argument order here: with NaN second, min(0.9, nan) returns 0.9,
    // while with NaN first it returns NaN.
    return std::isnan(a) || std::isnan(b) ? nan : std::min(a, b);
}
double larger(double a, double b) {
    return std::isnan(a) || std::isnan(b) ? nan : std::max(a, b);
}

}  // namespace

// The message keys in this code spell out the same text themselves, so changing it here leaves
// them as they are.
std::string_view Simultaneous::id() const {
    return "diagnostic-sensitivity-and-specificity";
}

MethodMeta Simultaneous::metadata() const {
    return MethodMeta{
        std::string(id()),
        "M8",
        "Sensitivity and specificity of one diagnostic test, sized together",
        "Sizes the total to screen in a prospective diagnostic accuracy study so that both the "
        "sensitivity's test on the diseased and the specificity's on the non-diseased reach the "
        "target — the larger of the two strata's needs through the prevalence, the smaller of "
        "the two powers reported — and, under the Precision target, so that both confidence "
        "intervals are within the width asked (PASS 270 and 273).",
        {"sensitivity and specificity", "prospective diagnostic study", "whole table", "screening",
         "prevalence", "Li and Fine"},
        {"diagnostic", "sensitivity", "specificity", "binary"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Simultaneous::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The choices are ignored, so both tests are searched the same way. Exact power can drop when a
// participant is added, so a total that meets the target doesn't show that larger ones do, and
// bisection could miss the smallest.
SizeSearch Simultaneous::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

std::string_view Simultaneous::effect_param() const {
    return "sensitivity";
}

// Reports the smaller of the two strata's powers, not their product or the chance that both tests
// succeed: 0.92 and 0.81 give 0.81. A refusal from the diseased stratum is returned before the
// other is worked out.
std::expected<double, ComputeError> Simultaneous::power(const PowerContext& ctx) const {
    const auto at = evaluated(ctx);
    if (!at) return std::unexpected(at.error());
    const std::string_view test = ctx.choice("test", "exact");
    const bool both = two_sided(ctx.choice("tails", "two_sided"));
    const double alpha = ctx.analysis.alpha;
    const auto se = at->design.power_of(Stratum::diseased, test, both, at->strata.diseased, alpha);
    if (!se) return se;
    const auto sp =
        at->design.power_of(Stratum::non_diseased, test, both, at->strata.non_diseased, alpha);
    if (!sp) return sp;
    return smaller(*se, *sp);
}

// Offers a total from which the size search may begin, or nothing when the axis, the design or the
// test gives no ground for a bound.
std::optional<std::int64_t> Simultaneous::scan_start(const PowerContext& ctx,
                                                     std::string_view axis,
                                                     double target_power) const {
    const auto design = simultaneous::design_from(ctx.nums);
    if (axis != simultaneous::axis || !design) return std::nullopt;
    const std::string_view test = ctx.choice("test", "exact");
    const bool both = two_sided(ctx.choice("tails", "two_sided"));
    const double alpha = ctx.analysis.alpha;
    // A probe with counts of 1, made only to learn whether the test is known. The lambda below
    // dereferences its bounds unchecked, so an unknown test must leave here.
    if (!design->power_bound_of(Stratum::diseased, test, both, 1, 1, alpha)) return std::nullopt;
    // Bounds the reported power over totals from a to s. Both strata only grow with the total, so
    // the splits at the two ends enclose all those between: at prevalence 0.1, totals 95 to 105
    // hold 9 to 10 diseased and 85 to 94 non-diseased. The smaller power can't exceed the smaller
    // of the two bounds.
    const auto bound = [&](std::int64_t a, std::int64_t s) {
        const auto from = simultaneous::strata_of(design->prevalence, static_cast<double>(a));
        const auto to = simultaneous::strata_of(design->prevalence, static_cast<double>(s));
        const double se = *design->power_bound_of(Stratum::diseased, test, both, from.diseased,
                                                  to.diseased, alpha);
        const double sp = *design->power_bound_of(Stratum::non_diseased, test, both,
                                                  from.non_diseased, to.non_diseased, alpha);
        return std::min(se, sp);
    };
    // The total at which the larger of the two strata's normal sizes is
    // screened.
    const double guess = std::max(
        stratum_power::normal_size(both, design->sensitivity_null, design->sensitivity, alpha,
                                   target_power) /
            design->prevalence,
        stratum_power::normal_size(both, design->specificity_null, design->specificity, alpha,
                                   target_power) /
            (1 - design->prevalence));
    // Neither stratum exceeds the total, so totals up to max_count keep both within the exact
    // test's limit. The guess can be huge when an anticipated value is close to its null, and a
    // plain cast of a double beyond the integer's range is undefined.
    return scan_start::proven(1, static_cast<std::int64_t>(stratum_power::max_count),
                              saturate_cast<std::int64_t>(std::ceil(guess)), target_power, bound);
}

// Reports the wider stratum, so a target width is met only when both intervals meet it: 0.08 and
// 0.03 give 0.08.
std::expected<double, ComputeError> Simultaneous::half_width(const PowerContext& ctx) const {
    const auto at = evaluated(ctx);
    if (!at) return std::unexpected(at.error());
    const std::string_view interval = ctx.choice("interval", "clopper_pearson");
    const double alpha = ctx.analysis.alpha;
    const auto se =
        at->design.half_width_of(Stratum::diseased, interval, at->strata.diseased, alpha);
    if (!se) return se;
    const auto sp =
        at->design.half_width_of(Stratum::non_diseased, interval, at->strata.non_diseased, alpha);
    if (!sp) return sp;
    return larger(*se, *sp);
}

// Builds the rows that break the result down by stratum. Bad inputs give no rows instead of an
// error, and the two counts come first whenever the design and total are valid.
std::vector<DerivedExtra> Simultaneous::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto design = simultaneous::design_from(values.nums);
    if (!design) return {};
    const auto total = sizes.find(simultaneous::axis);
    if (total == sizes.end() || !(total->second >= 1)) return {};
    const simultaneous::Strata strata = simultaneous::strata_of(design->prevalence, total->second);
    std::vector<DerivedExtra> rows = {
        {"diseased",
         i18n::render("kernel.diagnostic-sensitivity-and-specificity.derived.diseased",
                      "Diseased participants among those screened (⌊N × prevalence⌋)"),
         strata.diseased},
        {"non_diseased",
         i18n::render("kernel.diagnostic-sensitivity-and-specificity.derived.non_diseased",
                      "Non-diseased participants among those screened"),
         strata.non_diseased},
    };

    // The entered level: the frame is not consulted here.
    const double alpha = values.num("alpha").value_or(0.05);
    const std::string_view test = values.choice("test", "exact");
    const bool both = two_sided(values.choice("tails", "two_sided"));
    const auto se_power = design->power_of(Stratum::diseased, test, both, strata.diseased, alpha);
    const auto sp_power =
        design->power_of(Stratum::non_diseased, test, both, strata.non_diseased, alpha);
    // Powers are shown as a pair or not at all, so one stratum's refusal also hides the other's
    // figure. The widths below follow the same rule on their own: an anticipated sensitivity of 1
    // drops both width rows but doesn't by itself remove the power rows.
    if (se_power && sp_power) {
        rows.push_back(
            {"power_sensitivity",
             i18n::render("kernel.diagnostic-sensitivity-and-specificity.derived.power_sensitivity",
                          "Power of the sensitivity's test on the diseased"),
             *se_power});
        rows.push_back(
            {"power_specificity",
             i18n::render("kernel.diagnostic-sensitivity-and-specificity.derived.power_specificity",
                          "Power of the specificity's test on the non-diseased"),
             *sp_power});
    }
    const std::string_view interval = values.choice("interval", "clopper_pearson");
    const auto se_width =
        design->half_width_of(Stratum::diseased, interval, strata.diseased, alpha);
    const auto sp_width =
        design->half_width_of(Stratum::non_diseased, interval, strata.non_diseased, alpha);
    if (se_width && sp_width) {
        rows.push_back(
            {"half_width_sensitivity",
             i18n::render(
                 "kernel.diagnostic-sensitivity-and-specificity.derived.half_width_sensitivity",
                 "Half-width of the sensitivity's interval on the diseased"),
             *se_width});
        rows.push_back(
            {"half_width_specificity",
             i18n::render(
                 "kernel.diagnostic-sensitivity-and-specificity.derived.half_width_specificity",
                 "Half-width of the specificity's interval on the non-diseased"),
             *sp_width});
    }
    return rows;
}

std::vector<Reference> Simultaneous::references() const {
    return {
        {"pass270",
         "NCSS. PASS Sample Size Software, chapter 270: Tests for One-Sample Sensitivity and "
         "Specificity; chapter 273: Confidence Intervals for One-Sample Sensitivity and "
         "Specificity."},
        {"lifine2004",
         "Li J, Fine J. On sample size for sensitivity and specificity in prospective diagnostic "
         "accuracy studies. Stat Med. 2004;23:2537-2550."},
    };
}

}  // namespace sorvelt::diagnostic

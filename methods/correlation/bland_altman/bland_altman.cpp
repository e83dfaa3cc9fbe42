/*
 * Answers two questions about the paired differences of two measurement methods: the power to show
 * that they agree within ±δ, by a classic or an exact test, and the half-width to which their
 * range of agreement is estimated. Both calculations first pass through one reader that checks the
 * inputs and stops at the first refusal. Separate checks find the goals that no number of subjects
 * can reach. The derived rows are worked out from the final values, and leave out what cannot be
 * computed instead of failing.
 */
#include "methods/correlation/bland_altman/bland_altman.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::correlation {
namespace {

using bland_altman::size_axis;
using i18n::Arg;

// E[S/σ] on n − 1 degrees of freedom.
double c4(double n) {
    // Worked on the log scale because the gamma function itself overflows a double once its
    // argument passes about 171, that is, beyond some 340 subjects. At n = 3 the result is 0.886,
    // and it rises towards 1 as n grows. It needs n above 1, which the reader's minimum of three
    // ensures.
    return std::exp(dist::ln_gamma(n / 2) - dist::ln_gamma((n - 1) / 2) -
                    0.5 * std::log((n - 1) / 2));
}

// As the study grows, Jan and Shieh's half-width falls towards z·σ, the
// half-width of the range of agreement itself, and stays above it at a level
// of 0.5 or less in expectation or with an assurance of one half or more
// (checked at 3 to 10⁷ subjects, P* from 0.5 to 0.99): a target at or below
// z·σ is then out of reach however many subjects are measured. A smaller
// assurance, or a larger level, lets it dip below at some sizes, and the
// search is left to find them.
std::optional<ComputeError> below_floor(const PowerContext& ctx, const bland_altman::Inputs& in) {
    // Without a target there is nothing to hold against the floor. The level is tested in negated
    // form so that a NaN leaves by this exit as well.
    const auto target = reads::find_num(ctx.nums, "half_width_target");
    if (!target || !(ctx.analysis.alpha <= 0.5)) return std::nullopt;
    // Under the assured rule a missing or NaN assurance ends the check without a refusal;
    // half_width reads the same input later and reports the problem there.
    if (ctx.choice("precision_rule", "expected_width") == "assured_width") {
        const auto assurance = reads::find_num(ctx.nums, "assurance_probability");
        if (!assurance || !(*assurance >= 0.5)) return std::nullopt;
    }
    // With z = 1.96 and a standard deviation of 2 the floor is 3.92: a target of 3.92 is refused,
    // one of 4 goes on to the calculation. Equality is refused because the half-width only
    // approaches the floor.
    const double z = bland_altman::limit_quantile(in.central_proportion);
    const double floor = z * in.sd_difference;
    if (*target > floor) return std::nullopt;
    return inputs::refused(
        "half_width_target",
        i18n::render("kernel.agreement-bland-altman.refusal.half_width_target",
                     "the half-width of Jan and Shieh's tolerance interval for the range of "
                     "agreement never comes down to {target}: however many subjects are "
                     "measured, it stays above z·σ = {z} × {sd} = {floor}, the half-width of the "
                     "range of agreement itself for the central {central} of the differences. "
                     "Enter a half-width above {floor}",
                     {{"target", Arg::num(*target)},
                      {"z", Arg::num(z)},
                      {"sd", Arg::num(in.sd_difference)},
                      {"floor", Arg::num(floor)},
                      {"central", Arg::num(in.central_proportion)}}));
}

}  // namespace

namespace bland_altman {

// Checks the inputs in a fixed order, which decides the refusal a user sees when several are
// wrong. The mean difference may have any sign, so it only has to be present. Power and half_width
// both come through here, so a precision calculation also needs a positive maximum difference,
// though its formula does not use it.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto mean = inputs::required(ctx.nums, "mean_difference");
    if (!mean) return std::unexpected(mean.error());
    const auto sd = inputs::required(ctx.nums, "sd_difference");
    if (!sd) return std::unexpected(sd.error());
    // Written so that a value that is not a number is refused too.
    if (!(*sd > 0)) {
        return std::unexpected(inputs::refused(
            "sd_difference",
            i18n::render("kernel.agreement-bland-altman.refusal.sd_difference",
                         "the standard deviation of the differences must be positive")));
    }
    const auto delta = inputs::required(ctx.nums, "maximum_difference");
    if (!delta) return std::unexpected(delta.error());
    if (!(*delta > 0)) {
        return std::unexpected(
            inputs::refused("maximum_difference",
                            i18n::render("kernel.agreement-bland-altman.refusal.maximum_difference",
                                         "the largest acceptable difference must be positive")));
    }
    const auto central = inputs::required(ctx.nums, "central_proportion");
    if (!central) return std::unexpected(central.error());
    if (!(*central > 0 && *central < 1)) {
        return std::unexpected(inputs::refused(
            "central_proportion",
            i18n::render("kernel.agreement-bland-altman.refusal.central_proportion",
                         "the central proportion must lie strictly between 0 and 1")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The size is kept as given, fractions included; it is not rounded here. The negated
    // comparison turns away NaN too.
    if (!(*n >= 3)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.agreement-bland-altman.refusal.participants",
                                    "at least three subjects are needed")));
    }
    // An absent choice means the classic test. Other names are refused here, which is what lets a
    // single flag, `exact`, carry the choice from this point on.
    const std::string_view test = ctx.choice("method", "classic");
    if (test != "classic" && test != "exact") {
        return std::unexpected(inputs::refused(
            "method",
            i18n::render("kernel.agreement-bland-altman.refusal.method",
                         "`{other}` is not one of the tests", {{"other", Arg::from(test)}})));
    }
    return Inputs{*mean, *sd, *delta, *central, *n, test == "exact"};
}

}  // namespace bland_altman

std::string_view BlandAltman::id() const {
    return ids::bland_altman;
}

MethodMeta BlandAltman::metadata() const {
    return MethodMeta{
        std::string(ids::bland_altman),
        "M6",
        "Bland–Altman agreement of two measurement methods",
        "Sizes a method-comparison study to show that the Bland–Altman limits of agreement of "
        "the paired differences lie within a clinically acceptable range — by the classic limits "
        "with their confidence intervals (Lu et al.; PASS 427) or by Shieh's exact test (PASS "
        "576) — or to estimate the range of agreement to a half-width by Jan and Shieh's exact "
        "tolerance interval, expected or assured (PASS 582 and 577).",
        {"Bland-Altman", "limits of agreement", "method comparison", "agreement",
         "paired differences", "tolerance interval", "device validation", "Lu", "Shieh"},
        {"agreement", "continuous", "paired", "single-group", "precision"},
        Maturity::beta,
    };
}

std::span<const std::string_view> BlandAltman::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The acceptable difference serves as the effect, not the mean difference: the wider ±δ is, the
// easier agreement is to show.
std::string_view BlandAltman::effect_param() const {
    return "maximum_difference";
}

// The classic power follows directly from the checked inputs. The exact test first needs its
// critical constant for this size, proportion and level; finding it can fail, and that error is
// passed on instead of a power.
std::expected<double, ComputeError> BlandAltman::power(const PowerContext& ctx) const {
    const auto in = bland_altman::read(ctx);
    if (!in) return std::unexpected(in.error());
    const double alpha = ctx.analysis.alpha;
    if (!in->exact) return bland_altman::classic_power(*in, alpha);
    const auto c = bland_altman::shieh_constant(in->participants, in->central_proportion, alpha);
    if (!c) return std::unexpected(c.error());
    return bland_altman::exact_power(*in, *c);
}

// Tells whether the planning values rule out success at any size. It gives no note when success is
// possible, when another axis is asked about, or when an input is missing or out of range; the
// reader refuses such inputs with a message of their own. The conditions must stay in step with
// the two tests: a note given wrongly would call a workable study hopeless.
std::optional<SizeNote> BlandAltman::power_ceiling(const PowerContext& ctx,
                                                   std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto mean = reads::find_num(ctx.nums, "mean_difference");
    const auto sd = reads::find_num(ctx.nums, "sd_difference");
    const auto delta = reads::find_num(ctx.nums, "maximum_difference");
    const auto central = reads::find_num(ctx.nums, "central_proportion");
    if (!mean || !sd || !delta || !central) return std::nullopt;
    if (!(*sd > 0 && *delta > 0 && *central > 0 && *central < 1)) return std::nullopt;
    const double alpha = ctx.analysis.alpha;
    const std::string_view test = ctx.choice("method", "classic");
    const std::string remedy =
        i18n::render("kernel.agreement-bland-altman.ceiling.remedy",
                     "Enter a larger acceptable difference, or differences of smaller bias or "
                     "spread");
    if (test == "exact") {
        // The share of normally distributed differences that falls within ±δ. With mean 0 and
        // standard deviation 1, δ = 1.5 covers 0.866, which is short of a central proportion of
        // 0.95 and gives the note; δ = 2 covers 0.954 and gives none. Covering exactly the central
        // proportion still gives the note.
        const double covered =
            dist::norm_cdf((*delta - *mean) / *sd) - dist::norm_cdf((-*delta - *mean) / *sd);
        if (covered > *central) return std::nullopt;
        return SizeNote{
            i18n::render("kernel.agreement-bland-altman.ceiling.exact",
                         "±{delta}, the largest acceptable difference, covers {covered} of the "
                         "differences, no more than the central proportion {central} that the "
                         "test must show it covers, so no number of subjects shows that it "
                         "does. {remedy}",
                         {{"delta", Arg::real(*delta)},
                          {"covered", Arg::num(covered)},
                          {"central", Arg::real(*central)},
                          {"remedy", Arg::from(remedy)}}),
            alpha};
    }
    // An unknown test name gets no note, since the reader refuses it.
    if (test != "classic") return std::nullopt;
    const double z = bland_altman::limit_quantile(*central);
    // One comparison stands for both limits: the absolute value picks the side towards which the
    // bias leans. With mean −0.5, standard deviation 1 and z = 1.96 the limits are −2.46 and 1.46,
    // so δ must exceed 2.46. A limit lying exactly on ±δ counts as outside.
    if (std::abs(*mean) + z * *sd < *delta) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.agreement-bland-altman.ceiling.classic",
                     "the expected limits of agreement, {lower} to {upper}, do not lie within "
                     "±{delta}, the largest acceptable difference, so no number of subjects "
                     "shows that they do. {remedy}",
                     {{"lower", Arg::num(*mean - z * *sd)},
                      {"upper", Arg::num(*mean + z * *sd)},
                      {"delta", Arg::real(*delta)},
                      {"remedy", Arg::from(remedy)}}),
        alpha / 2};
}

// The interval's half-width is the factor k times the sample standard deviation S, which varies
// from study to study. The rule decides which summary of S is used: its expectation or a chosen
// quantile. The floor is checked before the factor is computed, so a target out of reach is
// refused with its reason at whatever size is being tried.
std::expected<double, ComputeError> BlandAltman::half_width(const PowerContext& ctx) const {
    const auto in = bland_altman::read(ctx);
    if (!in) return std::unexpected(in.error());
    if (auto floor = below_floor(ctx, *in)) return std::unexpected(std::move(*floor));
    const double n = in->participants;
    const auto k = bland_altman::tolerance_factor(n, in->central_proportion, ctx.analysis.alpha);
    if (!k) return std::unexpected(k.error());
    const std::string_view rule = ctx.choice("precision_rule", "expected_width");
    // S falls short of σ on average, so the expected half-width is a little below σ·k: by 11% at
    // three subjects, and by less as the study grows.
    if (rule == "expected_width") return in->sd_difference * *k * c4(n);
    if (rule != "assured_width") {
        return std::unexpected(inputs::refused(
            "precision_rule", i18n::render("kernel.agreement-bland-altman.refusal.precision_rule",
                                           "`{other}` is not one of the precision rules",
                                           {{"other", Arg::from(rule)}})));
    }
    // Read only under the assured rule, so the expected-width rule works without it.
    const auto assurance = inputs::required(ctx.nums, "assurance_probability");
    if (!assurance) return std::unexpected(assurance.error());
    if (!(*assurance > 0 && *assurance < 1)) {
        return std::unexpected(inputs::refused(
            "assurance_probability",
            i18n::render("kernel.agreement-bland-altman.refusal.assurance_probability",
                         "the assurance probability must lie strictly between 0 and 1")));
    }
    // (n − 1)S²/σ² follows a chi-squared law on n − 1 degrees of freedom, so this is the
    // half-width that a study stays within with the chosen probability. At n = 11 and an assurance
    // of 0.8 the quantile is 13.44, the root of 13.44/10 is 1.159, and the half-width is
    // 1.159·σ·k.
    return in->sd_difference * *k * std::sqrt(dist::chi2_quantile(*assurance, n - 1) / (n - 1));
}

// Repeats the reader's range checks, and adds one on the level, because it works from the reported
// values and has no error to return: unusable input gives an empty list.
std::vector<DerivedExtra> BlandAltman::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto mean = values.num("mean_difference");
    const auto sd = values.num("sd_difference");
    const auto delta = values.num("maximum_difference");
    const auto central = values.num("central_proportion");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    if (!mean || !sd || !delta || !central || !alpha || size == sizes.end()) return {};
    const double mu = *mean;
    const double sigma = *sd;
    const double p = *central;
    const double a = *alpha;
    if (!(sigma > 0 && *delta > 0 && p > 0 && p < 1 && a > 0 && a < 1 && size->second >= 3))
        return {};
    // The whole size the result reports.
    const double n = arm_counts::whole_count(size->second);
    const double z = bland_altman::limit_quantile(p);
    // These three rows depend on the planning values alone, not on the size. With mean 0.5,
    // standard deviation 1 and z = 1.96 the limits are −1.46 and 2.46. The third is the same
    // coverage that power_ceiling holds against the central proportion for the exact test, shown
    // here for either test.
    std::vector<DerivedExtra> rows = {
        {"limit_lower",
         i18n::render("kernel.agreement-bland-altman.derived.limit_lower",
                      "Lower limit of agreement, D̄ − {z} σ", {{"z", Arg::num(z)}}),
         mu - z * sigma},
        {"limit_upper",
         i18n::render("kernel.agreement-bland-altman.derived.limit_upper",
                      "Upper limit of agreement"),
         mu + z * sigma},
        {"central_proportion_within_delta",
         i18n::render("kernel.agreement-bland-altman.derived.central_proportion_within_delta",
                      "Proportion of differences the acceptable range ±δ actually covers, "
                      "Φ((δ−D̄)/σ) − Φ((−δ−D̄)/σ)"),
         dist::norm_cdf((*delta - mu) / sigma) - dist::norm_cdf((-*delta - mu) / sigma)},
    };
    // A constant whose search finds no bracket has no row.
    if (values.choice("method", "classic") == "exact") {
        if (const auto c = bland_altman::shieh_constant(n, p, a)) {
            rows.push_back(
                {"critical_constant",
                 i18n::render("kernel.agreement-bland-altman.derived.critical_constant",
                              "Shieh's critical constant c₁₋α for the exact test at this size"),
                 *c});
        }
    }
    // Without a factor, the rows gathered so far are still returned; the two below depend on it.
    const auto k = bland_altman::tolerance_factor(n, p, a);
    if (!k) return rows;
    rows.push_back({"tolerance_factor",
                    i18n::render("kernel.agreement-bland-altman.derived.tolerance_factor",
                                 "Odeh–Owen factor g'' of the exact tolerance interval at this "
                                 "size"),
                    *k});
    const auto target = values.num("half_width_target");
    if (values.choice("precision_rule", "expected_width") == "assured_width" && target &&
        *target > 0) {
        // Runs the assured branch of half_width backwards. The half-width k·S is below the target
        // when S/σ is below this ratio, so the chi-squared law is evaluated at (n − 1)·ratio². At
        // n = 11 a ratio of 1.159 gives 13.44 and a probability of 0.8. As n is a whole number
        // here, the row need not equal the assurance asked for.
        const double ratio = *target / (sigma * *k);
        rows.push_back(
            {"assurance_actual",
             i18n::render("kernel.agreement-bland-altman.derived.assurance_actual",
                          "Probability that the tolerance interval's half-width falls below the "
                          "target at this size"),
             dist::chi2_cdf((n - 1) * ratio * ratio, n - 1)});
    }
    return rows;
}

std::vector<Reference> BlandAltman::references() const {
    return {
        {"pass427",
         "NCSS. PASS 2026 Sample Size Software, chapter 427: Bland-Altman Method for Assessing "
         "Agreement in Method Comparison Studies; chapter 576: Exact Method for Assessing "
         "Agreement in Method Comparison Studies; chapters 577 and 582: Confidence Intervals for "
         "the Bland-Altman Range of Agreement."},
        {"bland1986",
         "Bland JM, Altman DG. Statistical methods for assessing agreement between two methods of "
         "clinical measurement. Lancet. 1986;1(8476):307-310."},
        {"lu2016",
         "Lu MJ, Zhong WH, Zov YX, Miao HZ, Li YC, Ji MH. Sample size for assessing agreement "
         "between two methods of measurement by Bland-Altman method. Int J Biostat. "
         "2016;12(2):20150039."},
        {"shieh2019",
         "Shieh G. Assessing agreement between two methods of quantitative measurements: exact "
         "test procedure and sample size calculation. Stat Biopharm Res. 2020;12(3):352-359."},
        {"jan2018",
         "Jan SL, Shieh G. The Bland-Altman range of agreement: exact interval procedure and "
         "sample size determination. Comput Biol Med. 2018;100:247-252."},
    };
}

}  // namespace sorvelt::correlation

/*
 * Computes the power of Tukey's comparison of every pair of group means and the derived figures
 * reported beside it. The group count and the size per group become a layout of total, degrees of
 * freedom and whole group count, from which the critical value q follows. Both the power
 * calculation and the derived rows take q from that one path, so they agree for the same design
 * and level. A design that cannot be computed becomes an error in the power calculation but only a
 * shorter list in the derived rows. No state is kept between calls.
 */
#include "methods/means/tukey/tukey.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/dunnett.hpp"
#include "core/numeric/dist/studentised_range.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::tukey {

// Total and degrees of freedom use the group count as entered, while the count handed to the
// distributions is rounded to a whole number. Four groups of 6 give a total of 24, 24 − 4 = 20
// degrees of freedom and a count of 4.
std::expected<TukeyLayout, ComputeError> layout(const IdMap<double>& nums, double n) {
    const auto groups = inputs::required(nums, "groups");
    if (!groups) return std::unexpected(groups.error());
    // Written as a negated comparison so that a NaN, which fails every ordering test, is refused
    // along with values below 2.
    if (!(*groups >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups",
            i18n::render("kernel.means-tukey-all-pairs.refusal.groups",
                         "all-pairs comparison needs at least two groups; with exactly two it is "
                         "the two-sample t-test, which the pooled method sizes with more choices "
                         "on its form")));
    }
    // k·n − k equals k(n − 1). At n = 1 it is 0 whatever k is, which leaves nothing to estimate
    // the variance from.
    const auto df =
        multi_arm::pooled_df_under("kernel.means-tukey-all-pairs", *groups, *groups * n - *groups);
    if (!df) return std::unexpected(df.error());
    // Rounding comes before the cast so that a value just under a whole number is not truncated to
    // the one below; the cast then clamps a count too large for 32 bits.
    return TukeyLayout{n * *groups, *df, saturate_cast<std::uint32_t>(std::round(*groups))};
}

namespace {

// Beyond two groups the Bonferroni level α/(k(k − 1)) brackets the
// studentised-range quantile, which is the root of the law at 1 − α: it must
// stay distinguishable from 0 against 1. Two groups take Student's t from α
// itself.
bool family_level_representable(double alpha, double k) {
    // With α = 0.05 and k = 4 the split level is 0.05/12, about 0.0042, and 1 minus it is clearly
    // below 1. Near 21 million groups it falls to about 1e-16, the subtraction rounds to exactly 1
    // and the test fails. A NaN level fails the first comparison. k is a double, so k(k − 1)
    // cannot wrap as a 32-bit product would.
    return alpha > 0 && alpha < 1 && (k <= 2 || 1 - alpha / (k * (k - 1)) < 1);
}

}  // namespace

// An empty result means that the level lies outside (0, 1) or is lost to rounding at this group
// count. Callers must test it before use; they differ in whether they report it or leave something
// out.
std::optional<double> critical_value(const TukeyLayout& design, double alpha) {
    if (!family_level_representable(alpha, design.groups)) return std::nullopt;
    // The argument is the upper tail area α itself, not 1 − α.
    return dist::StudentisedRange(design.groups, design.df).upper_quantile(alpha);
}

// Dividing q by √2 moves it to the scale of a t statistic. The lower tail is doubled by symmetry,
// which avoids subtracting a near-1 probability from 1 and so keeps small levels accurate. With
// four groups and 20 degrees of freedom, q is about 3.96 at α = 0.05, t about 2.80, and the result
// about 0.011.
double alpha_per_comparison(double q, double df) {
    return 2 * dist::t_cdf(-q / std::numbers::sqrt2, df);
}

}  // namespace sorvelt::means::tukey

namespace sorvelt::means {
namespace {

using i18n::Arg;

}  // namespace

// The same text is repeated in the metadata and inside the message keys used by this method, so a
// change here has to be carried through to them.
std::string_view TukeyAllPairs::id() const {
    return "means-tukey-all-pairs";
}

MethodMeta TukeyAllPairs::metadata() const {
    return MethodMeta{
        "means-tukey-all-pairs",
        "M1",
        "Tukey — all pairwise comparisons among several groups",
        "Sizes a parallel trial of k groups in which every pair of group means is compared by "
        "Tukey's procedure. The family-wise error rate over all k(k − 1)/2 pairs is held at alpha "
        "exactly through the studentised range. Power is offered per comparison, for at least one "
        "or all of the pairs that differ (with one group apart from the rest), and as Hsu's "
        "configuration-free bound.",
        {"Tukey", "Tukey-Kramer", "honestly significant difference", "HSD",
         "all pairwise comparisons", "pairwise multiple comparisons", "studentised range",
         "studentized range", "post hoc", "family-wise error rate", "multiplicity",
         "any-pair power", "all-pairs power", "MCA"},
        {"means", "parallel", "continuous", "multi-arm", "multiplicity"},
        Maturity::validated,
    };
}

std::span<const std::string_view> TukeyAllPairs::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must stay the key under which the power calculation reads the difference.
std::string_view TukeyAllPairs::effect_param() const {
    return "mean_difference";
}

TargetStatement TukeyAllPairs::target_statement() const {
    return TargetStatement::probability;
}

// Checks run from the frame through the inputs and the layout to the level, and the first failure
// is returned. The critical value is found before the definition of power is looked at, because
// every definition needs it.
std::expected<double, ComputeError> TukeyAllPairs::power(const PowerContext& ctx) const {
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.means-tukey-all-pairs.refusal.frame",
                                  "Tukey's all-pairs comparison is two-sided by construction and "
                                  "has no margin form")));
    }
    const auto delta = inputs::required(ctx.nums, "mean_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    // The size is kept as a double, so power can be evaluated between whole numbers of
    // participants.
    const auto n = inputs::required(ctx.sizes, multi_arm::per_group_axis);
    if (!n) return std::unexpected(n.error());
    const auto design = tukey::layout(ctx.nums, *n);
    if (!design) return std::unexpected(design.error());

    const double alpha = ctx.analysis.alpha;
    // The lookup finds its key because the layout has already refused a missing group count. This
    // unrounded value serves only the message below.
    const double k = ctx.nums.at("groups");
    // Two groups are Student's t itself, at any level; more take the
    // studentised range, known only to an absolute error.
    if (design->groups > 2) {
        // Has to precede the critical value, which tests only for rounding loss and not for this
        // lower limit.
        if (auto refused = engine::level_within_reach(alpha, dist::StudentisedRange::smallest_level))
            return std::unexpected(std::move(*refused));
    }
    const std::optional<double> q = tukey::critical_value(*design, alpha);
    if (!q) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups",
            i18n::render("kernel.means-tukey-all-pairs.refusal.groups_beyond_precision",
                         "{groups} group{groups||s} make {pairs} pairwise comparison{pairs||s}, "
                         "too many to share a "
                         "family-wise level of {alpha}: the level each pair would have under a "
                         "Bonferroni split, which bounds Tukey's critical value, is too small for "
                         "that critical value to be computed",
                         {{"groups", Arg::num(k)},
                          {"pairs", Arg::num(k * (k - 1) / 2)},
                          {"alpha", Arg::num(alpha)}})));
    }

    const std::string_view definition = ctx.choice("power_definition", "per_comparison");
    // q measures a difference in standard errors of one mean, s/√n, whereas a t statistic divides
    // by s√(2/n). The factor between them is √2.
    const double c = *q / std::numbers::sqrt2;
    // The true difference in units of σ/√n, the standard error of one mean, without the √2 that c
    // has absorbed. For n = 20 and a difference of 3 with SD 3 it is √20, about 4.47. The sign is
    // dropped because the comparison is two-sided.
    const double shift = std::sqrt(*n) * std::fabs(*delta) / *sd;
    if (definition == "per_comparison") {
        return multi_arm::per_comparison_power(c, design->df, shift, true);
    }
    if (definition == "any_pair" || definition == "all_pairs") {
        // One comparison for each group other than the one set apart, so five groups give four.
        // The layout guarantees at least two groups, so this unsigned subtraction cannot wrap.
        const dist::Dunnett law(design->groups - 1, design->df);
        return multi_arm::many_to_one_power(law, definition == "any_pair", c, shift, true);
    }
    if (definition == "coverage_and_narrowness") {
        // The largest ratio of estimated to true SD at which the full interval width, 2q·s/√n,
        // still fits within the difference. Four groups of 6 with difference 15.85, SD 5.3 and q
        // about 3.96 give roughly 0.93, so the estimate must come out below the true SD.
        const double narrow = std::fabs(*delta) * 0.5 * std::sqrt(*n) / (*sd * *q);
        return dist::StudentisedRange(design->groups, design->df)
            .coverage_and_narrowness(*q, narrow);
    }
    // Reached only by a name matched by none of the branches above; a new choice in the schema
    // needs its own branch here.
    return std::unexpected(
        multi_arm::unknown_definition_under("kernel.means-tukey-all-pairs", definition));
}

std::optional<SizeNote> TukeyAllPairs::power_ceiling(const PowerContext& ctx,
                                                     std::string_view) const {
    // The fallback choice has to match the one in the power calculation, or the ceiling could
    // describe a different definition.
    if (ctx.choice("power_definition", "per_comparison") != "coverage_and_narrowness") {
        return std::nullopt;
    }
    return SizeNote{
        i18n::render("kernel.means-tukey-all-pairs.note.power_ceiling",
                     "Hsu's power is the probability that every simultaneous interval covers "
                     "the true differences and is narrow, so it never exceeds the coverage "
                     "probability 1 − alpha, however many participants there are"),
        1 - ctx.analysis.alpha};
}

// Both conversion directions are delegated to the shared difference helpers, so the two stay a
// matched pair only if they are changed together.
std::expected<std::optional<double>, ComputeError> TukeyAllPairs::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return multi_arm::difference_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> TukeyAllPairs::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    return multi_arm::difference_from_canonical(group, variant, values);
}

// Nothing here reports an error. The list stops at the first missing ingredient: no size or no
// valid layout gives no rows, and no level or no critical value leaves just the rows that do not
// depend on it.
std::vector<DerivedExtra> TukeyAllPairs::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto size = sizes.find(multi_arm::per_group_axis);
    if (size == sizes.end()) return {};
    // The rows describe a design of whole participants, even if the size passed in is fractional.
    const auto design = tukey::layout(values.nums, static_cast<double>(whole_size(size->second)));
    if (!design) return {};
    // Held as a double so that the product below is not formed in 32-bit arithmetic. Four groups
    // give 3·4/2 = 6 pairs.
    const double k = design->groups;
    const double pairs = (k - 1) * k / 2;
    std::vector<DerivedExtra> rows{
        {"pairwise_comparisons",
         i18n::render("kernel.means-tukey-all-pairs.derived.pairwise_comparisons",
                      "Pairwise comparisons in the family, k(k − 1)/2"),
         pairs},
    };
    std::ranges::move(
        multi_arm::pooled_rows_under("kernel.means-tukey-all-pairs", design->total, design->df),
        std::back_inserter(rows));
    const auto alpha = values.num("alpha");
    if (!alpha) return rows;
    const std::optional<double> q = tukey::critical_value(*design, *alpha);
    if (!q) return rows;
    rows.push_back({"tukey_critical_value",
                    i18n::render("kernel.means-tukey-all-pairs.derived.tukey_critical_value",
                                 "Tukey critical value (studentised range, in force)"),
                    *q});
    rows.push_back(
        {"tukey_critical_value_t_scale",
         i18n::render("kernel.means-tukey-all-pairs.derived.tukey_critical_value_t_scale",
                      "The same critical value on the scale of one pairwise t test"),
         *q / std::numbers::sqrt2});
    rows.push_back(
        {"alpha_per_comparison_equivalent",
         i18n::render("kernel.means-tukey-all-pairs.derived.alpha_per_comparison_equivalent",
                      "Level a single unadjusted t test would need to match it"),
         tukey::alpha_per_comparison(*q, design->df)});
    // The level is shared over the pairs and then over two tails: α = 0.05 with 6 pairs leaves
    // 0.05/12 in each tail. It is on the t scale, so it compares with q/√2 and not with q.
    rows.push_back(
        {"bonferroni_critical_value",
         i18n::render("kernel.means-tukey-all-pairs.derived.bonferroni_critical_value",
                      "Critical value a Bonferroni split over all pairs would use instead"),
         dist::t_upper_quantile(*alpha / (2 * pairs), design->df)});
    if (values.choice("power_definition", "per_comparison") == "coverage_and_narrowness") {
        rows.push_back({"power_ceiling",
                        i18n::render("kernel.means-tukey-all-pairs.derived.power_ceiling",
                                     "Ceiling on Hsu's power: the coverage probability 1 − alpha"),
                        1 - *alpha});
    }
    return rows;
}

std::vector<Reference> TukeyAllPairs::references() const {
    return {
        {"tukey1953",
         "Tukey JW. The problem of multiple comparisons. Unpublished manuscript, Princeton "
         "University; 1953. Reprinted in: Braun HI, editor. The Collected Works of John W. Tukey, "
         "Volume VIII: Multiple Comparisons 1948-1983. New York: Chapman & Hall; 1994. p. 1-300."},
        {"hsu1996",
         "Hsu JC. Multiple Comparisons: Theory and Methods. London: Chapman & Hall; 1996. §5.1 "
         "(Tukey's method), p. 237 (power as coverage and narrowness), p. 241 (the sample-size "
         "example)."},
        {"ramsey1978",
         "Ramsey PH. Power differences between pairwise multiple comparisons. J Am Stat Assoc. "
         "1978;73(363):479-485. (The any-pair and all-pairs definitions of power.)"},
        {"hayter1984",
         "Hayter AJ. A proof of the conjecture that the Tukey-Kramer multiple comparisons "
         "procedure is conservative. Ann Stat. 1984;12(1):61-75."},
    };
}

}  // namespace sorvelt::means

/*
 * Turns the entered variances, reader count and accuracy difference into the power of a two-test
 * reader study at a given number of cases. Each public calculation starts by passing the raw
 * numbers through design_from, which returns either a checked Design or the first refusal. test_at
 * then scales the pilot's variances to the planned cases and yields a noncentrality and degrees of
 * freedom, and power_of turns these into a power. power_ceiling does the same for the limit of
 * unlimited cases, and feeds both the warning and a derived row. No state is kept between calls,
 * so the functions may be called in any order once a Design exists.
 */
#include "methods/diagnostic/mrmc/mrmc.hpp"

#include <cmath>
#include <limits>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using mrmc::Design;

constexpr std::string_view method_id = "diagnostic-mrmc";

// Above this many denominator degrees of freedom the F test is its χ²₁
// limit: the F quantile and the noncentral F drift there (at 1e16 the
// critical value is 3.31 instead of 3.84).
constexpr double chi_square_limit_df = 1e7;

// Reads an entry that must be finite and above zero. A missing entry keeps its own error; the
// reason passed in is used just for a value that is present but unusable. NaN and infinity fail
// the test as well.
std::expected<double, ComputeError> positive(const IdMap<double>& nums, std::string_view name,
                                             std::string reason) {
    const auto x = mrmc::need(nums, name);
    if (!x) return x;
    if (!(std::isfinite(*x) && *x > 0)) return std::unexpected(inputs::refused(name, reason));
    return x;
}

// Hillis's degrees of freedom are the default: a missing choice and an unrecognised one both
// select them, and the exact text "obuchowski_rockette" alone turns them off.
bool hillis(const IdMap<std::string>& choices) {
    const auto chosen = choices.find("denominator_df");
    return chosen == choices.end() || chosen->second != "obuchowski_rockette";
}

}  // namespace

std::expected<double, ComputeError> mrmc::need(const IdMap<double>& nums, std::string_view name) {
    return inputs::required(nums, name);
}

// Zero is accepted. NaN and infinity are refused along with negative values.
std::expected<double, ComputeError> mrmc::non_negative(std::string_view name, double value) {
    if (std::isfinite(value) && value >= 0) return value;
    return std::unexpected(inputs::refused(
        name,
        i18n::render("kernel.diagnostic-mrmc.refusal.non_negative", "must be zero or positive")));
}

// The order of the checks decides which refusal is shown when several inputs are wrong: readers,
// difference, test-by-reader variance, error variance, pilot cases, then the three covariances.
// test_at and power_ceiling repeat none of these checks and rely on them.
std::expected<Design, ComputeError> mrmc::design_from(const IdMap<double>& nums) {
    const auto readers = need(nums, "readers");
    if (!readers) return std::unexpected(readers.error());
    // Written as a negated comparison so that NaN is refused too. With one reader, r − 1 would be
    // zero, and it serves as a divisor and as degrees of freedom further on.
    if (!(*readers >= 2)) {
        return std::unexpected(inputs::refused(
            "readers", i18n::render("kernel.diagnostic-mrmc.refusal.readers",
                                    "at least two readers are needed for a reader variance")));
    }
    const auto delta = need(nums, "accuracy_difference");
    if (!delta) return std::unexpected(delta.error());
    // A negative difference is allowed: it is squared in the noncentrality, so the sign does not
    // change the power.
    if (!(std::isfinite(*delta) && *delta != 0)) {
        return std::unexpected(
            inputs::refused("accuracy_difference",
                            i18n::render("kernel.diagnostic-mrmc.refusal.accuracy_difference",
                                         "the difference to detect must not be zero")));
    }
    const auto tr = need(nums, "variance_test_reader");
    if (!tr) return std::unexpected(tr.error());
    // A zero variance is valid and has a meaning of its own: power_ceiling then returns 1.
    if (const auto checked = non_negative("variance_test_reader", *tr); !checked) {
        return std::unexpected(checked.error());
    }
    const auto error =
        positive(nums, "variance_error",
                 i18n::render("kernel.diagnostic-mrmc.refusal.variance_error", "must be positive"));
    if (!error) return std::unexpected(error.error());
    const auto pilot =
        positive(nums, "pilot_cases",
                 i18n::render("kernel.diagnostic-mrmc.refusal.pilot_cases", "must be positive"));
    if (!pilot) return std::unexpected(pilot.error());
    double cov[3] = {0, 0, 0};
    constexpr std::string_view cov_ids[3] = {"covariance_1", "covariance_2", "covariance_3"};
    // The ids and the values share the index k, so cov[0] is covariance_1. The first covariance
    // that is missing or negative ends the reading.
    for (int k = 0; k < 3; ++k) {
        const auto x = need(nums, cov_ids[k]);
        if (!x) return std::unexpected(x.error());
        const auto checked = non_negative(cov_ids[k], *x);
        if (!checked) return std::unexpected(checked.error());
        cov[k] = *checked;
    }
    // Keeps the error variance minus covariance_1 above zero. Without it the variance that test_at
    // divides by could be zero or negative when the test-by-reader variance is zero. The other two
    // covariances have no upper bound here.
    if (cov[0] >= *error) {
        return std::unexpected(inputs::refused(
            "covariance_1", i18n::render("kernel.diagnostic-mrmc.refusal.covariance_1",
                                         "a covariance cannot reach the error variance")));
    }
    return Design{*readers, *delta, *tr, *error, *pilot, cov[0], cov[1], cov[2]};
}

// Example: 5 readers, difference 0.05, test-by-reader variance 0.0005, error variance 0.001 from
// 100 pilot cases, covariances 0.0004, 0.0003 and 0.0002. At 200 cases f = 0.5, v = 0.0005 + 0.5 ×
// (0.0006 + 4 × 0.0001) = 0.001 and λ = 5 × 0.0025 / 0.002 = 6.25.
mrmc::Test mrmc::test_at(const Design& d, double c, bool hillis_df) {
    const double r = d.readers;
    // Error variance and covariances shrink in proportion to the cases: twice the pilot's cases
    // halves them. The test-by-reader variance is not scaled, which is why more cases cannot
    // remove it.
    const double f = d.pilot_cases / c;
    // Clamped at zero, so a covariance_3 larger than covariance_2 does not reduce the variance v.
    const double dd = std::max(d.covariance_2 - d.covariance_3, 0.0);
    const double e = d.variance_error - d.covariance_1;
    const double v = d.variance_test_reader + f * (e + (r - 1) * dd);
    const double lambda = r * d.accuracy_difference * d.accuracy_difference / (2 * v);
    // The other choice has r − 1 degrees of freedom whatever the number of cases; the
    // noncentrality is the same for both.
    if (!hillis_df) return {lambda, r - 1};
    // This is v without its r × f × dd part. When dd is zero the two are equal and the result is r
    // − 1 again. In the example it is 0.00075, giving 0.001² / (0.00075² / 4), about 7.1 degrees
    // of freedom.
    const double below = d.variance_test_reader + f * (e - dd);
    // An exact zero arises when the test-by-reader variance is zero and e equals dd. Infinity is
    // then returned on purpose, and power_of sends it to the normal limit.
    const double ddf =
        below == 0 ? std::numeric_limits<double>::infinity() : v * v / (below * below / (r - 1));
    return {lambda, ddf};
}

double mrmc::power_of(const Test& test, double alpha) {
    // The negated comparison also sends infinity and NaN this way, so the F functions are called
    // just with a finite number of degrees of freedom within the limit.
    if (!(test.df_denominator <= chi_square_limit_df)) {
        // The lower quantile is negative, so the sign is turned: α = 0.05 gives z of about 1.96.
        const double z = -dist::norm_quantile(alpha / 2);
        const double root = std::sqrt(test.noncentrality);
        // The second term is the chance of rejecting in the wrong direction. For λ = 6.25 the root
        // is 2.5, and the sum is Φ(0.54) + Φ(−4.46), about 0.705.
        return dist::norm_cdf(root - z) + dist::norm_cdf(-root - z);
    }
    // With one numerator degree of freedom the F test is the square of a two-sided t test, so the
    // whole α goes in the upper tail.
    const double q = dist::f_upper_quantile(alpha, 1, test.df_denominator);
    return 1 - dist::ncf_cdf(q, 1, test.df_denominator, test.noncentrality);
}

// As the cases grow, f goes to zero, v shrinks to the test-by-reader variance, and either choice
// of degrees of freedom tends to r − 1, so the choice is not a parameter. In the example of
// test_at, λ tends to 5 × 0.0025 / 0.001 = 12.5 on 1 and 4 degrees of freedom.
double mrmc::power_ceiling(const Design& d, double alpha) {
    // Without this variance the noncentrality grows without bound, and the formula below would
    // divide by zero.
    if (!(d.variance_test_reader > 0)) return 1;
    const double r = d.readers;
    const double q = dist::f_upper_quantile(alpha, 1, r - 1);
    return 1 - dist::ncf_cdf(q, 1, r - 1,
                             r * d.accuracy_difference * d.accuracy_difference /
                                 (2 * d.variance_test_reader));
}

std::string_view Mrmc::id() const {
    return method_id;
}

MethodMeta Mrmc::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M8",
        "Multi-reader multi-case ROC study comparing two tests (Obuchowski–Rockette, Hillis)",
        "Sizes the cases a multi-reader study needs, for a given number of readers, to detect a "
        "difference in the tests' mean accuracy (AUC or another ROC index) under the "
        "Obuchowski–Rockette model with Hillis's degrees of freedom — the test-by-reader "
        "variance, the error variance at the pilot's case count and its three covariances "
        "entered or conjectured, as Hillis, Obuchowski & Berbaum's 2011 procedure takes them.",
        {"MRMC", "multi-reader", "multiple readers", "Obuchowski-Rockette", "DBM",
         "Dorfman-Berbaum-Metz", "Hillis", "reader study", "imaging", "AI device"},
        {"diagnostic", "ROC", "readers", "mixed model"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Mrmc::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must stay the same name as the entry design_from reads for the difference.
std::string_view Mrmc::effect_param() const {
    return "accuracy_difference";
}

// The design is checked before the cases, so a wrong variance is reported even when the size is
// missing too.
std::expected<double, ComputeError> Mrmc::power(const PowerContext& ctx) const {
    const auto d = mrmc::design_from(ctx.nums);
    if (!d) return std::unexpected(d.error());
    const auto c = inputs::required(ctx.sizes, mrmc::axis);
    if (!c) return std::unexpected(c.error());
    // The size need not be whole here; a fractional number of cases is evaluated as it stands.
    if (!(*c >= 2)) {
        return std::unexpected(
            inputs::refused(mrmc::axis, i18n::render("kernel.diagnostic-mrmc.refusal.cases",
                                                     "at least two cases are required")));
    }
    // The level is taken from the analysis in the context, not from an "alpha" entry among the
    // numbers.
    return mrmc::power_of(mrmc::test_at(*d, *c, hillis(ctx.choices)), ctx.analysis.alpha);
}

std::vector<Warning> Mrmc::warnings(const PowerContext& ctx) const {
    // A refused design gives no warning, since power already returns the refusal. Without a
    // test-by-reader variance the ceiling is 1, which no target exceeds.
    const auto d = mrmc::design_from(ctx.nums);
    if (!d || !(d->variance_test_reader > 0)) return {};
    const double ceiling = mrmc::power_ceiling(*d, ctx.analysis.alpha);
    // An absent power target counts as 0.8. A target exactly at the ceiling gives no warning.
    if (!(reads::num_or(ctx.nums, "power_target", 0.8) > ceiling)) return {};
    // Attached to the readers, the input to change, because adding cases cannot lift the limit.
    return {Warning::about(
        "power_ceiling", "readers",
        i18n::render(
            "kernel.diagnostic-mrmc.warning.power_ceiling",
            "With a test-by-reader variance of {variance} and {readers} reader{readers||s} the "
            "power cannot exceed {ceiling} however many cases are read: the readers, "
            "not the cases, limit it. Add readers or revisit the variance.",
            {{"variance", Arg::num(d->variance_test_reader)},
             {"readers", Arg::num(d->readers)},
             {"ceiling", Arg::num(ceiling)}}))};
}

std::vector<DerivedExtra> Mrmc::derived_extras(const Values& values,
                                               const IdMap<double>& sizes) const {
    // A refused design has no rows at all, rather than some rows computed from partly checked
    // inputs.
    const auto d = mrmc::design_from(values.nums);
    if (!d) return {};
    std::vector<DerivedExtra> rows;
    const double cov[3] = {d->covariance_1, d->covariance_2, d->covariance_3};
    // The ids run from correlation_1 to correlation_3. The division is defined because design_from
    // requires a positive error variance, and the same checks keep the first correlation below 1.
    for (int k = 0; k < 3; ++k) {
        rows.push_back({"correlation_" + std::to_string(k + 1),
                        i18n::render("kernel.diagnostic-mrmc.derived.correlation",
                                     "Correlation {k} (Cov{k}/σ²_ε)", {{"k", Arg::integer(k + 1)}}),
                        cov[k] / d->variance_error});
    }
    // There is no analysis context here, so the level is read from the values and falls back on
    // 0.05.
    rows.push_back({"power_ceiling",
                    i18n::render("kernel.diagnostic-mrmc.derived.power_ceiling",
                                 "Power no number of cases can exceed with these readers (the "
                                 "test-by-reader variance's limit)"),
                    mrmc::power_ceiling(*d, reads::num_or(values.nums, "alpha", 0.05))});
    // Extreme inputs can overflow a ratio or a product: such a row is left
    // out rather than stated as "inf".
    const auto finite = [](std::vector<DerivedExtra> all) {
        // Takes the rows by value and returns them, so both exits below can hand over their list
        // and get the filtered one back.
        std::erase_if(all, [](const DerivedExtra& row) { return !std::isfinite(row.value); });
        return all;
    };
    const auto c = sizes.find(mrmc::axis);
    // Without a usable size, just the correlations and the ceiling are given. The bound of two
    // cases is the one power applies.
    if (c == sizes.end() || !(c->second >= 2)) return finite(std::move(rows));
    const mrmc::Test test = mrmc::test_at(*d, c->second, hillis(values.selection.choices));
    rows.push_back({"noncentrality",
                    i18n::render("kernel.diagnostic-mrmc.derived.noncentrality",
                                 "Noncentrality parameter of the OR F statistic at this size"),
                    test.noncentrality});
    // Unbounded degrees of freedom have no row: the test is then its χ²₁ limit.
    if (std::isfinite(test.df_denominator)) {
        rows.push_back({"df_denominator",
                        i18n::render("kernel.diagnostic-mrmc.derived.df_denominator",
                                     "Denominator degrees of freedom at this size"),
                        test.df_denominator});
    }
    // The tiny subtraction keeps a size such as 200.0000000001 from being rounded up to 201. With
    // 5 readers and 200 cases the row shows 2 × 5 × 200 = 2000. The rows above use the size
    // unrounded.
    rows.push_back({"readings",
                    i18n::render("kernel.diagnostic-mrmc.derived.readings",
                                 "Readings in all (cases × readers × 2 tests)"),
                    counts::total(2 * d->readers * std::ceil(c->second - 1e-9))});
    return finite(std::move(rows));
}

std::vector<Reference> Mrmc::references() const {
    return {
        {"hillis2011",
         "Hillis SL, Obuchowski NA, Berbaum KS. Power estimation for multireader ROC methods: an "
         "updated and unified approach. Acad Radiol. 2011;18:129-142."},
        {"obuchowski1995",
         "Obuchowski NA, Rockette HE. Hypothesis testing of diagnostic accuracy for multiple "
         "readers and multiple tests: an ANOVA approach with dependent observations. Commun Stat "
         "Simul Comput. 1995;24:285-308."},
        {"hillis2007",
         "Hillis SL. A comparison of denominator degrees of freedom methods for multiple observer "
         "ROC analysis. Stat Med. 2007;26:596-619."},
        {"obuchowski2011",
         "Obuchowski NA, Hillis SL. Sample size tables for computer-aided detection studies. AJR "
         "Am J Roentgenol. 2011;197(5):W821-W828."},
    };
}

}  // namespace sorvelt::diagnostic

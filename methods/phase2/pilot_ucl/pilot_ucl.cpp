/*
 * Computes the power of a two-arm main trial after the pilot's SD has been replaced by its upper
 * confidence limit, and the extra rows reported beside it. Both paths go through the same two
 * functions: `sd_upper_limit` turns the pilot's SD into the planning SD, and `main_power`
 * evaluates the trial at it, so the rows and the sizing rest on the same formulas. The `pilot::`
 * helpers read the inputs shared with other pilot methods; the confidence level and the choice of
 * test are checked here, after them. No state is kept between calls.
 */
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"

#include <array>
#include <cmath>
#include <string>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/phase2/pilot.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2 {

namespace main_trial_ucl {

// `n` is the control arm and the treatment arm holds r·n, so n = 40 with r = 2 means 120
// participants, a standard error of sigma·√(1/80 + 1/40) and 118 degrees of freedom for the t. The
// normal branch has no use for the degrees of freedom. `n` need not be whole.
double main_power(bool exact, const Analysis& analysis, double difference, double sigma,
                  double allocation_ratio, double n) {
    const double se = sigma * std::sqrt(1 / (allocation_ratio * n) + 1 / n);
    if (!exact) return engine::normal_frame_power(analysis, difference, se);
    return engine::t_frame_power(analysis, difference, se, n * (allocation_ratio + 1) - 2);
}

// Asking for the upper quantile at X is the same as the lower one at 1 − X, without forming that
// difference. For k = 2 and X = 0.8 the quantile is −2·ln 0.8 ≈ 0.4463, so the SD grows by
// √(2/0.4463) ≈ 2.117. The function checks nothing: callers must pass positive degrees of freedom
// and a level strictly between 0 and 1.
double sd_upper_limit(double sd, double pilot_df, double confidence) {
    return sd * std::sqrt(pilot_df / dist::chi2_upper_quantile(confidence, pilot_df));
}

}  // namespace main_trial_ucl

namespace {

constexpr std::array<std::string_view, 4> admitted = {"frame", "allocation", "nonadherence",
                                                      "dropout"};

}  // namespace

std::string_view PilotMainTrialUcl::id() const {
    return "pilot-main-trial-ucl";
}

MethodMeta PilotMainTrialUcl::metadata() const {
    return MethodMeta{
        "pilot-main-trial-ucl",
        "M17",
        "Main trial from a pilot SD, by the SD's upper confidence limit",
        "Sizes a two-arm main trial on a standard deviation estimated in a pilot by replacing "
        "it with the one-sided upper confidence limit of its estimate (Browne 1995), so that the "
        "main trial reaches its target power in at least that proportion of pilots (Kieser & "
        "Wassmer 1996). Every hypothesis frame applies; reports the inflated SD, the inflation "
        "factor and the pilot size that minimises the pilot and main trial together.",
        {"pilot study", "feasibility study", "pilot sample size", "upper confidence limit",
         "Browne", "Kieser and Wassmer", "inflated standard deviation", "main trial"},
        {"pilot", "feasibility", "means", "parallel", "continuous"},
        Maturity::validated,
    };
}

// The returned span points into the constant array above, which lives as long as the program, so
// callers may keep it.
std::span<const std::string_view> PilotMainTrialUcl::admitted_modifiers() const {
    return admitted;
}

std::string_view PilotMainTrialUcl::effect_param() const {
    return "difference";
}

// The order of the checks decides which refusal is reported when several inputs are wrong: the
// pilot's inputs first, then the confidence level, then the test.
std::expected<double, ComputeError> PilotMainTrialUcl::power(const PowerContext& ctx) const {
    const auto in = pilot::read(ctx);
    if (!in) return std::unexpected(in.error());
    const auto x = inputs::required(ctx.nums, "confidence_level");
    if (!x) return std::unexpected(x.error());
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // ends are excluded because the limit degenerates there: at 1 the quantile is 0 and the SD
    // infinite, at 0 the quantile is infinite and the SD 0.
    if (!(*x > 0 && *x < 1)) {
        return std::unexpected(inputs::refused(
            "confidence_level",
            i18n::render("kernel.pilot-main-trial-ucl.refusal.confidence_level",
                         "the confidence level must lie strictly between 0 and 1; got {x}",
                         {{"x", i18n::Arg::real(*x)}})));
    }
    // A missing choice means the exact t. The same default is repeated in `derived_extras`, the
    // schema and the sentence, and all of them must change together. An unknown name is refused,
    // not treated as one of the two.
    const std::string_view test = ctx.choice("main_trial_test", "exact_t");
    if (test != "exact_t" && test != "normal_approximation") {
        return std::unexpected(inputs::refused(
            "main_trial_test", i18n::render("kernel.pilot-main-trial-ucl.refusal.main_trial_test",
                                            "`{other}` is not one of the main-trial tests",
                                            {{"other", i18n::Arg::from(test)}})));
    }
    const double sigma = main_trial_ucl::sd_upper_limit(in->pilot_sd, in->pilot_df, *x);
    return main_trial_ucl::main_power(test == "exact_t", ctx.analysis, in->difference, sigma,
                                      in->allocation_ratio, in->participants_per_arm);
}

std::expected<std::optional<double>, ComputeError> PilotMainTrialUcl::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return pilot::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> PilotMainTrialUcl::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    return pilot::from_canonical(group, variant, values);
}

// The solved sizes are ignored: the rows depend on the inputs alone. Where `power` refuses a bad
// input with a message, this returns no rows at all.
std::vector<DerivedExtra> PilotMainTrialUcl::derived_extras(const Values& values,
                                                            const IdMap<double>&) const {
    const auto in = pilot::derived_inputs(values);
    const auto x = values.num("confidence_level");
    if (!in || !x || !(*x > 0 && *x < 1)) return {};
    const double d = in->difference;
    const double s = in->pilot_sd;
    const double r = in->allocation_ratio;
    const double upper = main_trial_ucl::sd_upper_limit(s, in->pilot_df, *x);
    // The sum of normal quantiles for a two-sided level and the target power, about 1.960 + 1.282
    // = 3.2415 at 5% and 90%.
    const double z = dist::norm_upper_quantile(in->alpha / 2) + dist::norm_quantile(in->power_target);

    std::vector<DerivedExtra> rows;
    // Rows appear in the order they are added, and one whose value overflows or is undefined is
    // dropped without affecting the rest.
    const auto add = [&rows](std::string id, std::string label, double value) {
        if (std::isfinite(value)) rows.push_back({std::move(id), std::move(label), value});
    };
    add("sd_upper_limit",
        i18n::render("kernel.pilot-main-trial-ucl.derived.sd_upper_limit",
                     "Upper {confidence}% confidence limit of the SD, the value the main trial is "
                     "sized on",
                     {{"confidence", i18n::Arg::num(100 * *x)}}),
        upper);
    // The factor is squared because the size grows with the variance: an SD 2.117 times larger
    // needs 4.481 times the participants, here 84.06·4.481 ≈ 376.7 per arm.
    add("inflation_factor",
        i18n::render("kernel.pilot-main-trial-ucl.derived.inflation_factor",
                     "Inflation of the known-SD size, k / χ²(1 − X, k) (Whitehead Eq. 4.3)"),
        (upper / s) * (upper / s));
    add("known_sd_size_per_arm",
        i18n::render("kernel.pilot-main-trial-ucl.derived.known_sd_size_per_arm",
                     "Main-trial size per arm if the pilot's SD were the true SD (normal "
                     "formula)"),
        (1 + 1 / r) * z * z * s * s / (d * d));

    // Always the two-sided test of equality, whatever frame the request uses;
    // the upper limit is computed once per pilot size.
    const bool exact = values.choice("main_trial_test", "exact_t") == "exact_t";
    const Analysis two_sided{Frame::equality(), in->alpha, Direction::higher_better};
    // Zero stands for "nothing computed yet", since no usable pilot has zero degrees of freedom.
    double rule_df = 0;
    double rule_sd = 0;
    const double confidence = *x;
    pilot::append_optimal_rows(
        rows,
        [&](double pilot_df, double n) {
            // Exact comparison is enough: the callback is asked about many sizes `n` for one
            // pilot, and a miss only costs a recomputation. The lambda holds references to these
            // locals, so it must not be kept beyond this call.
            if (pilot_df != rule_df) {
                rule_df = pilot_df;
                rule_sd = main_trial_ucl::sd_upper_limit(s, pilot_df, confidence);
            }
            return main_trial_ucl::main_power(exact, two_sided, d, rule_sd, r, n);
        },
        in->power_target, r);
    return rows;
}

std::vector<Reference> PilotMainTrialUcl::references() const {
    std::vector<Reference> refs = {
        {"browne1995",
         "Browne RH. On the use of a pilot sample for sample size determination. Stat Med. "
         "1995;14(17):1933-1940."},
        {"kieser1996",
         "Kieser M, Wassmer G. On the use of the upper confidence limit for the variance from a "
         "pilot sample for sample size determination. Biom J. 1996;38(8):941-949."},
        {"sim2012",
         "Sim J, Lewis M. The size of a pilot study for a clinical trial should be calculated in "
         "relation to considerations of precision and efficiency. J Clin Epidemiol. "
         "2012;65(3):301-308."},
    };
    // This method's own references come first and the shared ones follow. Moving from the elements
    // relies on `shared_references` returning a fresh vector on each call.
    for (Reference& shared : pilot::shared_references())
        refs.push_back(std::move(shared));
    return refs;
}

}  // namespace sorvelt::phase2

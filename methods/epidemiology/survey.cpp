/*
 * Holds the arithmetic and the shared parameters of survey designs that sample without replacement
 * from a population that may be finite. A unit variance goes through corrected_variance under the
 * chosen convention, then into variance_at, which applies the finite-population factor and
 * combines the strata. Around that path stand the conversions between a half-width and a relative
 * error, with the half-width as the canonical form, and the checks, limits and warnings that
 * compare a sample with its population. Functions that read the population from the inputs treat
 * an absent or unusable value as no limit.
 */
#include "methods/epidemiology/survey.hpp"

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::epidemiology::survey {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// max(1/n − 1/N, 0)·V: a stratum sampled whole contributes nothing.
double term(double n, const Stratum& s) {
    // An unbounded population takes nothing off 1/n, which leaves the plain V/n.
    const double c = std::isfinite(s.population) ? 1 / s.population : 0.0;
    // With n = 100, N = 2500 and V = 0.25 this is 0.0096 · 0.25 = 0.0024. The floor at zero
    // matters when n ends a rounding error above N, where the variance would turn negative and its
    // square root would not be a number.
    return std::max(1 / n - c, 0.0) * s.variance;
}

ComputeError stratum_empty(std::string_view param) {
    return ComputeError::invalid_parameter(
        std::string(param),
        i18n::render("methods.epidemiology.survey.refusal.stratum_empty",
                     "at this size a stratum receives no units, and its mean cannot be "
                     "estimated; the sample must reach every stratum"));
}

// An entered population the designs accept: at least two units, finite.
std::optional<double> finite_population(const IdMap<double>& nums) {
    const auto it = nums.find("population_size");
    // The negated comparison turns away not-a-number as well. Absent and unacceptable values both
    // come back as none, so callers here stay silent about them instead of refusing.
    if (it == nums.end() || !(it->second >= 2) || it->second == infinity) return std::nullopt;
    return it->second;
}

}  // namespace

// The extra parameter ids join the relative-error variant alone, since that form needs the
// anticipated value to become a half-width.
ParameterisationGroup precision_group(std::string_view what, std::vector<std::string> extra) {
    std::vector<std::string> relative{"relative_error"};
    relative.insert(relative.end(), extra.begin(), extra.end());
    ParameterisationGroup g;
    g.id = "precision";
    g.label = "Precision required";
    g.help = "How close the estimate must be to " + std::string(what) +
             ": as the confidence interval's half-width, or as a relative error — a fraction of "
             "the true value.";
    g.default_variant = "half_width";
    // Computation works on the half-width; the other variant is converted by
    // precision_to_canonical, which matches these ids as plain strings.
    g.canonical_variant = "half_width";
    g.variants = {
        ParameterisationVariant::make("half_width", "Half-width (margin of error)",
                                      "d: the estimate ± d is the confidence interval (PASS's "
                                      "form).",
                                      {"half_width_target"}),
        ParameterisationVariant::make("relative_error", "Relative error",
                                      "ε: the estimate is within ε times the true value (Levy & "
                                      "Lemeshow's form).",
                                      std::move(relative)),
    };
    g.is_outcome_scale = false;
    return g;
}

ParamSpec relative_error_spec(std::string_view what) {
    return ParamSpec::real(
               "relative_error", "Relative error (ε)",
               "The fraction of " + std::string(what) +
                   " the estimate is to be within, with the confidence stated: 0.10 "
                   "asks for an estimate within 10% of the true value. Levy & "
                   "Lemeshow's ε; their \"virtual certainty\" is a confidence of 0.9973 "
                   "(z = 3).",
               Dimension::dimensionless, Bounds{0.0, 1.0, true, true})
        .in_variant("precision", "relative_error");
}

// The option ids are compared literally in corrected_variance, so renaming "n_minus_one" here
// alone would silently switch that correction off.
ParamSpec fpc_spec(std::string_view default_option) {
    return params::choice(
        "finite_population_correction", "Finite-population correction",
        "How the sample's share of a finite population shrinks the variance. The two sources on "
        "disk differ in one convention, and each reproduces under its own. Ignored when the "
        "population is left blank.",
        {ChoiceOption::make("n_minus_one", "(N − n)/(N − 1): the variance is the population's",
                            "P(1 − P), or the variance entered, is the population variance with "
                            "divisor N, and (N − n)/(N − 1) makes the correction exact — Levy & "
                            "Lemeshow's Box 3.5, and Yamane's stratified proportion as PASS 117 "
                            "prints it."),
         ChoiceOption::make("n", "1 − n/N on the variance as entered",
                            "P(1 − P), or the variance entered, is taken as the divisor-(N − 1) "
                            "variance S² and corrected by 1 − n/N — Machin et al. 2009 and PASS "
                            "116 for a proportion, PASS 118 for a stratified mean, and Levy & "
                            "Lemeshow's stratified relations (6.22)–(6.26), which assume "
                            "reasonably large strata.")},
        default_option);
}

ParamSpec population_spec(std::string_view help) {
    ParamSpec spec = ParamSpec::real("population_size", "Population size (N)", help,
                                     Dimension::count, Bounds{1.0, std::nullopt, true, false});
    // Leaving the field blank is a valid answer and means a population without limit.
    spec.required = false;
    return spec;
}

// Multiplying by N/(N − 1) here and by 1/n − 1/N in the variance term gives V/n · (N − n)/(N − 1).
// For V = 0.25 and N = 2500 the result is 0.2501. The population must exceed 1, or the division
// breaks down. Other conventions and an infinite population return the variance unchanged.
double corrected_variance(double unit_variance, double population, std::string_view convention) {
    if (convention == "n_minus_one" && std::isfinite(population))
        return unit_variance * population / (population - 1);
    return unit_variance;
}

// Sums each stratum's term times the square of its population share. Strata of 600 and 400 with
// variance 1 and samples of 60 and 40 give 0.015 · 0.36 + 0.0225 · 0.16 = 0.009. Variances are
// expected to be corrected already.
std::expected<double, ComputeError> variance_at(std::span<const double> sizes,
                                                std::span<const Stratum> strata,
                                                std::string_view param) {
    double total = 0.0;
    for (const Stratum& s : strata)
        total += s.population;
    // The weights are undefined when a stratum's population is blank; the
    // stratified designs always pass finite populations.
    if (!std::isfinite(total)) total = std::numeric_limits<double>::quiet_NaN();
    // A surplus of sizes or strata beyond the shorter list is ignored in the sum, though the total
    // above still counts all strata.
    const std::size_t k = std::min(sizes.size(), strata.size());
    if (k == 0) return 0.0;
    // The single stratum has a weight of 1 by definition, so this path skips the total, which may
    // be not-a-number for a blank population.
    if (strata.size() == 1) {
        // Written so that not-a-number is refused too.
        if (!(sizes[0] > 0)) return std::unexpected(stratum_empty(param));
        return term(sizes[0], strata[0]);
    }
    double variance = 0.0;
    for (std::size_t h = 0; h < k; ++h) {
        // An empty stratum would divide by zero in its term, so the whole design is refused, even
        // when the other strata are well filled.
        if (!(sizes[h] > 0)) return std::unexpected(stratum_empty(param));
        const double w = strata[h].population / total;
        variance += term(sizes[h], strata[h]) * w * w;
    }
    return variance;
}

std::expected<void, ComputeError> within_population(std::string_view param, double n,
                                                    double population) {
    // The slack of 1e-9 lets a size through that equals the population up to rounding; sampling
    // everyone is allowed and simply has no sampling variance.
    if (std::isfinite(population) && n > population + 1e-9) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(param),
            i18n::render("methods.epidemiology.survey.refusal.population",
                         "a sample of {n} cannot be drawn without replacement from a population "
                         "of {population}",
                         {{"n", i18n::Arg::num(n)}, {"population", i18n::Arg::num(population)}})));
    }
    return {};
}

// The population is returned beside the text as a number, so the limit can be used as well as
// shown.
SizeNote population_note(double population) {
    return SizeNote{
        i18n::render("methods.epidemiology.survey.limit.population",
                     "the sample cannot exceed the population of {population} unit{population||s}, "
                     "and under this allocation even that leaves part of some stratum unsampled; "
                     "a more precise estimate needs another allocation or a census of every "
                     "stratum",
                     {{"population", i18n::Arg::num(population)}}),
        population};
}

std::optional<SizeNote> population_limit(const IdMap<double>& nums, std::string_view axis) {
    // The limit belongs to the total sample; for another axis there is none to report.
    if (axis != "sample_size") return std::nullopt;
    const std::optional<double> population = finite_population(nums);
    if (!population) return std::nullopt;
    return population_note(*population);
}

// Compares the number to be approached, not the number analysed, with the population. With 2400 to
// analyse, a rate of 0.1 and a population of 2500, 2400/0.9 rounds up to 2667 and the warning
// appears; at a rate of 0.04 it comes to 2500, which still fits.
std::vector<Warning> approach_warnings(const PowerContext& ctx) {
    const std::optional<double> population = finite_population(ctx.nums);
    const auto rate = ctx.nums.find("dropout_rate");
    const auto size = ctx.sizes.find("sample_size");
    if (!population || rate == ctx.nums.end() || size == ctx.sizes.end()) return {};
    // As the engine inflates the analysed count: ⌈m / (1 − rate) − 1e-9⌉.
    if (!(rate->second > 0 && rate->second < 1) || !(size->second >= 1)) return {};
    // The size is made whole before the division and again after it, in that order, so the count
    // agrees with the engine's own inflation.
    const double approached =
        arm_counts::whole_count(arm_counts::whole_count(size->second) / (1 - rate->second));
    if (!(approached > *population)) return {};
    return {Warning::about(
        "approached_beyond_population", "population_size",
        i18n::render(
            "methods.epidemiology.survey.warning.approached_beyond_population",
            "allowing for nonresponse, {approached} unit{approached||s} are to be approached, more "
            "than the population of {population} holds: the analysed sample can only be "
            "reached if fewer units fail to respond than assumed",
            {{"approached", i18n::Arg::num(approached)},
             {"population", i18n::Arg::num(*population)}}))};
}

// A relative error of 0.1 on an anticipated 0.3 becomes a half-width of 0.03. Unknown names are
// errors, whereas a value not yet entered gives an empty optional, which lets the caller tell an
// incomplete form from a wrong one.
std::expected<std::optional<double>, ComputeError> precision_to_canonical(
    std::string_view group, std::string_view variant, const Values& values,
    std::string_view anticipated, AnticipatedCheck check) {
    if (group != "precision")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "half_width") return values.num("half_width_target");
    if (variant != "relative_error")
        return std::unexpected(ComputeError::unknown_variant("precision", std::string(variant)));
    const std::optional<double> r = values.num("relative_error");
    const std::optional<double> a = values.num(anticipated);
    if (!r || !a) return std::optional<double>{};
    // The anticipated value must pass the design's own check before it is multiplied, so a bad one
    // is reported in the design's words and not as an odd half-width.
    if (auto accepted = check(*a); !accepted) return std::unexpected(accepted.error());
    return std::optional(*r * *a);
}

// The way back: a half-width of 0.03 with an anticipated 0.3 gives a relative error of 0.1.
// Unknown names and missing values alike return none here, without an error.
std::optional<std::vector<IdValue>> precision_from_canonical(std::string_view group,
                                                             std::string_view variant,
                                                             const Values& values,
                                                             std::string_view anticipated) {
    if (group != "precision") return std::nullopt;
    const std::optional<double> d = values.num("half_width_target");
    if (!d) return std::nullopt;
    if (variant == "half_width") return std::vector<IdValue>{{"half_width_target", *d}};
    if (variant != "relative_error") return std::nullopt;
    const std::optional<double> a = values.num(anticipated);
    // The anticipated value is a divisor, so zero, negative values and not-a-number end the
    // conversion.
    if (!a || !(*a > 0)) return std::nullopt;
    return std::vector<IdValue>{{"relative_error", *d / *a}};
}

// Splits alpha over both tails; without an alpha it uses 0.05, which gives about 1.96.
double z_of(const Values& values) {
    return dist::norm_upper_quantile(values.num("alpha").value_or(0.05) / 2);
}

}  // namespace sorvelt::epidemiology::survey

/*
 * Turns the inputs for validating a binary risk model into a Design, and the Design into one
 * standard error curve per criterion, which the shared criteria helpers use for sizes and indices.
 * design_from is the common entry: warnings, half_width, missed_allowance and derived_extras each
 * build a fresh Design through it, so no state is kept between calls. It reads the three precision
 * targets as standard errors, so interval widths have to pass through to_canonical first;
 * from_canonical is the inverse. Two quantities are called alpha here: the significance level,
 * used by those conversions, and the calibration intercept inside the design calculations.
 */
#include "methods/prediction/validation_binary/validation_binary.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;
using validation_binary::Classification;
using validation_binary::Design;
using validation_binary::method_id;
using validation_binary::NetBenefit;

std::string what() {
    return i18n::render("kernel.prediction-validation-binary.note.what",
                        "validation sample for a prediction model");
}

// Passes on the refusal of a missing value before positive is asked about its sign, so the user
// hears of the absence first. Taking the map and the id together keeps the id in the refusal the
// same as the id that was read.
std::expected<double, ComputeError> need_positive(const IdMap<double>& nums, std::string_view id) {
    const auto x = need(nums, id);
    if (!x) return x;
    return positive(id, *x);
}

std::expected<double, ComputeError> need_unit(const IdMap<double>& nums, std::string_view id) {
    const auto x = need(nums, id);
    if (!x) return x;
    return unit(id, *x);
}

// The net benefit's inputs when a threshold is given, read after the
// standard errors.
std::expected<std::optional<NetBenefit>, ComputeError> net_benefit_from(
    const IdMap<double>& nums, const IdMap<std::string>& choices, const LinearPredictor& lp,
    double alpha, double beta) {
    // The threshold is the switch for the whole criterion. Without it the result is an empty
    // optional, not an error, and neither nb_se_target nor the classification is looked at, so a
    // leftover value there cannot cause a refusal.
    const auto threshold = reads::find_num(nums, "risk_threshold");
    if (!threshold) return std::nullopt;
    const auto t = unit("risk_threshold", *threshold);
    if (!t) return std::unexpected(t.error());
    const auto se = need_positive(nums, "nb_se_target");
    if (!se) return std::unexpected(se.error());
    const auto chosen = choices.find("classification");
    // An absent choice means the derived classification. The view points into the choices map,
    // which the caller keeps alive for the whole call.
    const std::string_view source = chosen == choices.end()
                                        ? std::string_view("from_linear_predictor")
                                        : std::string_view(chosen->second);
    if (source == "from_linear_predictor") {
        // Entered sensitivity and specificity are ignored on this branch: the pair is computed
        // from the predictor's distribution. The alpha passed is the calibration intercept, which
        // is why design_from has to solve the intercept before it calls this function.
        const Classification c = Design::classification_at(lp, alpha, beta, *t);
        return NetBenefit{*t, c.sensitivity, c.specificity, *se};
    }
    if (source == "entered") {
        const auto sensitivity = need_unit(nums, "sensitivity");
        if (!sensitivity) return std::unexpected(sensitivity.error());
        const auto specificity = need_unit(nums, "specificity");
        if (!specificity) return std::unexpected(specificity.error());
        return NetBenefit{*t, *sensitivity, *specificity, *se};
    }
    return std::unexpected(inputs::refused(
        "classification", i18n::render("kernel.prediction-validation-binary.refusal.classification",
                                       "`{other}` is not one of the classification's sources",
                                       {{"other", Arg::from(std::string(source))}})));
}

// The normal quantile z = Φ⁻¹(1 − α/2) of the width conversions (α 0.05 when
// absent), taken as −Φ⁻¹(α/2) so that a tiny α does not round 1 − α/2 to 1;
// none for an α outside (0, 1).
std::optional<double> width_z(const Values& values) {
    // This alpha is the significance level, not the calibration intercept. At 0.05 the result is
    // −Φ⁻¹(0.025), about 1.959964. The negated range test also turns away a NaN, which a pair of
    // direct comparisons for being out of range would let through.
    const double alpha = values.num("alpha").value_or(0.05);
    if (!(alpha > 0 && alpha < 1)) return std::nullopt;
    return -dist::norm_quantile(alpha / 2);
}

std::optional<std::vector<IdValue>> one(std::string_view id, double value) {
    return std::vector<IdValue>{{std::string(id), value}};
}

}  // namespace

// Reads in dependency order: the outcome proportion and C-statistic feed the linear predictor, the
// predictor and slope feed the intercept, and the intercept feeds the information and the derived
// classification. The order also decides which refusal a user sees when several inputs are bad,
// because the function returns at the first one.
std::expected<Design, ComputeError> validation_binary::design_from(
    const IdMap<double>& nums, const IdMap<std::string>& choices) {
    const auto phi = need_unit(nums, "outcome_proportion");
    if (!phi) return std::unexpected(phi.error());
    const auto c = need(nums, "cstatistic");
    if (!c) return std::unexpected(c.error());
    // Both ends are excluded. At 0.5 the model does not discriminate, and the two-normal variance
    // 2·Φ⁻¹(C)² would be 0; at 1 that quantile is infinite. The negated form refuses a NaN as
    // well.
    if (!(*c > 0.5 && *c < 1)) {
        return std::unexpected(inputs::refused(
            "cstatistic", i18n::render("kernel.prediction-validation-binary.refusal.cstatistic",
                                       "the C-statistic must lie strictly between 0.5 and 1")));
    }
    const auto beta = need_positive(nums, "calibration_slope");
    if (!beta) return std::unexpected(beta.error());
    const auto lp = linear_predictor(nums, choices, *phi, *c);
    if (!lp) return std::unexpected(lp.error());
    // One set of nodes serves the intercept, the information and the mean risk, so these three
    // rest on the same approximation of the distribution. The classification goes through the
    // linear predictor itself, because it needs expectations over just the part above a cut.
    const Quadrature nodes = lp->nodes();
    const auto alpha = intercept_for(nodes, *beta, *phi);
    if (!alpha) return std::unexpected(alpha.error());
    std::array<double, 3> se{};
    // The order of these ids is tied to the use of se[0], se[1] and se[2] below: O/E, slope,
    // C-statistic. Reordering one without the other would swap targets with no compile error, as
    // all three are doubles.
    constexpr std::array<std::string_view, 3> se_ids = {"oe_se", "slope_se", "cstat_se"};
    for (std::size_t i = 0; i < se_ids.size(); ++i) {
        const auto x = need_positive(nums, se_ids[i]);
        if (!x) return std::unexpected(x.error());
        se[i] = *x;
    }
    const auto net_benefit = net_benefit_from(nums, choices, *lp, *alpha, *beta);
    if (!net_benefit) return std::unexpected(net_benefit.error());
    const double a = *alpha;
    const double b = *beta;
    // Aggregate initialisation by position, so the list must follow the field order in the header.
    // Most neighbours are plain doubles, and a field inserted or moved there has to be matched
    // here by hand. The last entry averages expit(a + b·x) over the nodes, which warnings compares
    // with the entered proportion.
    return Design{*net_benefit,
                  *lp,
                  *phi,
                  *c,
                  a,
                  b,
                  se[0],
                  se[1],
                  se[2],
                  information(nodes, a, b),
                  nodes.sum([a, b](double x) { return expit(a + b * x); })};
}

// Integrates the risk instead of drawing outcomes. Sensitivity is the probability of an event
// above the cut divided by that of an event anywhere; specificity is one minus the same ratio for
// non-events. The slope must be positive, as design_from ensures, or the cut would select the low
// risks.
Classification Design::classification_at(const LinearPredictor& lp, double alpha, double beta,
                                         double t) {
    const auto risk = [alpha, beta](double x) { return expit(alpha + beta * x); };
    // expit(−y) equals 1 − expit(y), but keeps its relative precision when the risk is close to 1
    // and the subtraction would cancel.
    const auto no_event = [alpha, beta](double x) { return expit(-(alpha + beta * x)); };
    const double a = lp.expect(risk);
    // The risk threshold carried over to the linear predictor's scale: expit(α + β·x) exceeds t
    // exactly when x exceeds this cut, given β > 0. With α = 0, β = 1 and t = 0.08 the cut is
    // ln(0.08/0.92), about −2.44.
    const double cut = (logit(t) - alpha) / beta;
    const double events_above = lp.expect_above(cut, risk);
    const double non_events_above = lp.expect_above(cut, no_event);
    return {events_above / a, 1 - non_events_above / (1 - a)};
}

// Each entry pairs a function from size to standard error with the target it has to reach and the
// id of the input that holds the target. The functions outlive this call inside the returned list,
// so they capture copies of the locals; a reference capture would dangle.
Criteria Design::criteria() const {
    const double phi = outcome_proportion;
    const double c = cstatistic;
    const double i_alpha = information.alpha;
    // Determinant of the 2×2 information matrix per participant. The slope's variance is the
    // matching element of the inverse matrix, I_α/(n·d). With I's of 0.1289, −0.1237 and 0.2784, d
    // is about 0.0206 and I_α/d about 6.26, so a standard error of 0.051 needs about 6.26/0.051²,
    // some 2408 participants.
    const double d =
        information.alpha * information.beta - information.alpha_beta * information.alpha_beta;
    Criteria list;
    // The variance of ln(O/E) is (1 − φ)/(n·φ), so rarer outcomes need more participants. At φ =
    // 0.5 and a target of 0.051, n = 384 gives 0.05103 and misses, while n = 385 gives 0.05096 and
    // meets it.
    list.push_back({"oe",
                    i18n::render("kernel.prediction-validation-binary.derived.oe_at_size",
                                 "Standard error of ln(O/E) at this size"),
                    i18n::render("kernel.prediction-validation-binary.derived.n_oe",
                                 "Participants for a standard error of ln(O/E) of {se}",
                                 {{"se", Arg::num(oe_se)}}),
                    [phi](double n) { return std::sqrt((1 - phi) / (n * phi)); }, oe_se, 1,
                    "oe_se"});
    list.push_back(
        {"slope",
         i18n::render("kernel.prediction-validation-binary.derived.slope_at_size",
                      "Standard error of the calibration slope at this size"),
         i18n::render("kernel.prediction-validation-binary.derived.n_slope",
                      "Participants for a standard error of the calibration slope of {se}",
                      {{"se", Arg::num(slope_se)}}),
         [i_alpha, d](double n) {
             // A predictor with no spread makes d zero, and rounding could take it slightly below.
             // Infinity then says that no size reaches the target, where the bare formula would
             // divide by zero or take the root of a negative number.
             return d > 0 ? std::sqrt(i_alpha / (n * d)) : std::numeric_limits<double>::infinity();
         },
         slope_se, 1, "slope_se"});
    list.push_back({"cstat",
                    i18n::render("kernel.prediction-validation-binary.derived.cstat_at_size",
                                 "Standard error of the C-statistic at this size"),
                    i18n::render("kernel.prediction-validation-binary.derived.n_cstat",
                                 "Participants for a standard error of the C-statistic of {se}",
                                 {{"se", Arg::num(cstat_se)}}),
                    [phi, c](double n) {
                        // The size enters both here and in the n² below, so this curve is not a
                        // plain 1/√n and has no one-step inverse like the others. For C = 0.8, φ =
                        // 0.5 and n = 302, half is 150, the bracket is 92.67 and the standard
                        // error about 0.0255.
                        const double half = n / 2 - 1;
                        return std::sqrt(c * (1 - c) *
                                         (1 + half * (1 - c) / (2 - c) + half * c / (1 + c)) /
                                         (n * n * phi * (1 - phi)));
                    },
                    cstat_se, 2, "cstat_se"});
    if (net_benefit) {
        const NetBenefit nb = *net_benefit;
        const double t = nb.risk_threshold;
        // Weight of a false positive against a true positive on the standardised scale: the
        // non-event odds times the threshold odds. For φ = 0.72 and t = 0.8 it is 0.3889 × 4,
        // about 1.556.
        const double w = ((1 - phi) / phi) * (t / (1 - t));
        const double sens = nb.sensitivity;
        const double spec = nb.specificity;
        // Variance per participant, free of n, so it is computed once outside the function. With
        // the weight 1.556, sensitivity 0.6 and specificity 0.88 the terms are 0.333, 0.913 and
        // 0.173; their sum 1.419 over 0.051² is 545.5, hence 546 participants.
        const double v = sens * (1 - sens) / phi + w * w * spec * (1 - spec) / (1 - phi) +
                         w * w * (1 - spec) * (1 - spec) / (phi * (1 - phi));
        list.push_back(
            {"net_benefit",
             i18n::render("kernel.prediction-validation-binary.derived.net_benefit_at_size",
                          "Standard error of the standardised net benefit at this size"),
             i18n::render("kernel.prediction-validation-binary.derived.n_net_benefit",
                          "Participants for a standard error of the standardised net benefit "
                          "of {se}",
                          {{"se", Arg::num(nb.nb_se_target)}}),
             [v](double n) { return std::sqrt(v / n); }, nb.nb_se_target, 1, "nb_se_target"});
    }
    return list;
}

std::string_view ValidationBinary::id() const {
    return method_id;
}

MethodMeta ValidationBinary::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M9",
        "Externally validating a prediction model — binary outcome (Riley et al.)",
        "Sizes an external validation study of a risk prediction model to Riley et al.'s "
        "criteria — the O/E ratio, the calibration slope and the C-statistic each estimated to a "
        "target precision, and the net benefit at a risk threshold when one is given — from the "
        "outcome proportion, the anticipated C-statistic and the distribution of the model's "
        "linear predictor, and reports which one binds. pmvalsampsize's binary type, with the "
        "expectations integrated rather than simulated.",
        {"external validation", "prediction model", "calibration slope", "O/E",
         "observed to expected", "C-statistic", "AUC", "net benefit", "decision curve",
         "pmvalsampsize", "Riley", "TRIPOD"},
        {"prediction", "binary", "precision", "validation"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ValidationBinary::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ValidationBinary::effect_param() const {
    return "cstatistic";
}

std::expected<double, ComputeError> ValidationBinary::power(const PowerContext&) const {
    return std::unexpected(criteria::no_power(method_id, what()));
}

// The method has no test, yet it needs the significance level: width_z uses it to turn confidence
// interval widths into standard errors and back.
bool ValidationBinary::reads_alpha() const {
    return true;
}

std::vector<Warning> ValidationBinary::warnings(const PowerContext& ctx) const {
    const auto d = validation_binary::design_from(ctx.nums, ctx.choices);
    // Inputs that design_from refuses give no warning, since there is no implied proportion to
    // compare.
    if (!d) return {};
    const double implied = d->implied_outcome_proportion;
    const double phi = d->outcome_proportion;
    // The gap is absolute, in units of probability. An entered 0.22 against an implied 0.21
    // passes, while 0.018 against 0.05 differs by 0.032 and warns.
    if (!(std::fabs(implied - phi) > 0.02)) return {};
    return {Warning::about(
        "linear_predictor_proportion", "lp_distribution",
        i18n::render("kernel.prediction-validation-binary.warning.linear_predictor_proportion",
                     "The linear predictor's distribution implies an outcome proportion of "
                     "{implied} under a well-calibrated model, against the {phi} entered; Riley "
                     "et al. ask for the two to agree, and the calibration slope's sample depends "
                     "on it.",
                     {{"implied", Arg::num(implied)}, {"phi", Arg::num(phi)}}))};
}

std::expected<double, ComputeError> ValidationBinary::half_width(const PowerContext& ctx) const {
    // The callback builds a design from the numbers it is handed, not from ctx.nums, so the helper
    // decides which values are evaluated; the choices stay those of ctx. missed_allowance has the
    // same callback and should be kept in step with it.
    return criteria::index_at(ctx, [&ctx](const IdMap<double>& nums) {
        return validation_binary::design_from(nums, ctx.choices);
    });
}

std::optional<IdValue> ValidationBinary::missed_allowance(const PowerContext& ctx) const {
    return criteria::missed_at(ctx, [&ctx](const IdMap<double>& nums) {
        return validation_binary::design_from(nums, ctx.choices);
    });
}

std::expected<std::optional<double>, ComputeError> ValidationBinary::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // For an interval estimate ± z·SE, whose full width is 2·z·SE. A width of 0.1 at the 0.05
    // level gives 0.1/3.92, about 0.0255. A missing or non-positive width, or an unusable alpha,
    // yields no value instead of an error.
    const auto width_over = [&](std::string_view id) -> std::optional<double> {
        const auto w = values.num(id);
        const auto z = width_z(values);
        if (!w || !(*w > 0) || !z) return std::nullopt;
        return *w / (2 * *z);
    };
    if (group == "oe_precision") {
        if (variant == "oe_se") return values.num("oe_se");
        if (variant == "oe_ci_width") {
            // The interval r·e^(±z·SE) on the ratio scale is 2r·sinh(z·SE) wide.
            const auto w = values.num("oe_ci_width");
            const double r = values.num("oe_ratio").value_or(1);
            const auto z = width_z(values);
            if (!w || !(*w > 0) || !(r > 0) || !z) return std::nullopt;
            // The inverse of that width: asinh undoes sinh, then z is divided out. A width of 0.2
            // around a ratio of 1 gives asinh(0.1)/1.96, about 0.0509. The ratio r is taken as 1
            // when absent and must be positive.
            return std::asinh(*w / (2 * r)) / *z;
        }
    } else if (group == "slope_precision") {
        if (variant == "slope_se") return values.num("slope_se");
        if (variant == "slope_ci_width") return width_over("slope_ci_width");
    } else if (group == "cstat_precision") {
        if (variant == "cstat_se") return values.num("cstat_se");
        if (variant == "cstat_ci_width") return width_over("cstat_ci_width");
    } else {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    // Reached when the group is known but none of its variants matched, so the two kinds of
    // unknown name give different errors.
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> ValidationBinary::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    // Each row holds a group, its standard error variant and its width variant. The ids must stay
    // the same as those in to_canonical, or a value could be converted one way and not back.
    constexpr std::array<std::array<std::string_view, 3>, 3> groups = {{
        {"oe_precision", "oe_se", "oe_ci_width"},
        {"slope_precision", "slope_se", "slope_ci_width"},
        {"cstat_precision", "cstat_se", "cstat_ci_width"},
    }};
    for (const auto& [id, se_id, width_id] : groups) {
        if (group != id) continue;
        const auto s = values.num(se_id);
        if (!s) return std::nullopt;
        if (variant == se_id) return one(se_id, *s);
        if (variant != width_id) return std::nullopt;
        const auto z = width_z(values);
        if (!z) return std::nullopt;
        if (id == "oe_precision") {
            // Goes back to the ratio scale with the same default ratio of 1 as to_canonical, which
            // keeps the two inverse to each other. A standard error of 0.051 at the 0.05 level
            // gives 2·sinh(0.09996), about 0.2002, against 0.1999 for the symmetric interval of
            // the slope.
            return one(width_id, 2 * values.num("oe_ratio").value_or(1) * std::sinh(*z * *s));
        }
        return one(width_id, 2 * *z * *s);
    }
    return std::nullopt;
}

std::vector<DerivedExtra> ValidationBinary::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    const auto d = validation_binary::design_from(values.nums, values.selection.choices);
    if (!d) return {};
    const std::optional<double> n = criteria::size_given(sizes);
    // The size may be absent. The flag tells the helper so, and the 0 passed in that case is a
    // filler, not a size.
    std::vector<DerivedExtra> rows = criteria::rows(d->criteria(), n.has_value(), n.value_or(0),
                                                    criteria::index_target(values.nums));
    rows.push_back({"information_alpha",
                    i18n::render("kernel.prediction-validation-binary.derived.information_alpha",
                                 "Fisher information of the calibration intercept, per "
                                 "participant (I_α)"),
                    d->information.alpha});
    rows.push_back(
        {"information_alpha_beta",
         i18n::render("kernel.prediction-validation-binary.derived.information_alpha_beta",
                      "Cross term of the calibration model's information (I_αβ)"),
         d->information.alpha_beta});
    rows.push_back({"information_beta",
                    i18n::render("kernel.prediction-validation-binary.derived.information_beta",
                                 "Fisher information of the calibration slope, per participant "
                                 "(I_β)"),
                    d->information.beta});
    rows.push_back(
        {"implied_outcome_proportion",
         i18n::render("kernel.prediction-validation-binary.derived.implied_outcome_proportion",
                      "Outcome proportion the linear predictor's distribution implies"),
         d->implied_outcome_proportion});
    // With a slope of 1 the intercept row is left out; the small tolerance keeps a rounding error
    // in the entered slope from bringing it back.
    if (std::fabs(d->calibration_slope - 1) > 1e-12) {
        rows.push_back(
            {"calibration_intercept",
             i18n::render("kernel.prediction-validation-binary.derived.calibration_intercept",
                          "Calibration intercept solved for the outcome proportion"),
             d->calibration_intercept});
    }
    // get_if gives null for any other form of the distribution, so the mixture rows appear just
    // when the predictor is built from two normals.
    if (const auto* two = std::get_if<LinearPredictor::TwoNormal>(&d->lp.form())) {
        rows.push_back(
            {"lp_mixture_mean",
             i18n::render("kernel.prediction-validation-binary.derived.lp_mixture_mean",
                          "Mean of the non-events' linear predictor implied by the C-statistic"),
             two->mean});
        rows.push_back(
            {"lp_mixture_variance",
             i18n::render("kernel.prediction-validation-binary.derived.lp_mixture_variance",
                          "Common variance of the linear predictor implied by the C-statistic"),
             two->variance});
    }
    if (d->net_benefit) {
        const NetBenefit& nb = *d->net_benefit;
        const double phi = d->outcome_proportion;
        const double t = nb.risk_threshold;
        // True positives gained minus false positives weighted by the threshold odds. For φ =
        // 0.72, t = 0.8, sensitivity 0.6 and specificity 0.88 this is 0.432 − 0.1344 = 0.2976, and
        // dividing by φ gives the standardised 0.413.
        const double benefit =
            nb.sensitivity * phi - (1 - phi) * (1 - nb.specificity) * t / (1 - t);
        rows.push_back({"sensitivity",
                        i18n::render("kernel.prediction-validation-binary.derived.sensitivity",
                                     "Sensitivity at the risk threshold"),
                        nb.sensitivity});
        rows.push_back({"specificity",
                        i18n::render("kernel.prediction-validation-binary.derived.specificity",
                                     "Specificity at the risk threshold"),
                        nb.specificity});
        rows.push_back({"net_benefit",
                        i18n::render("kernel.prediction-validation-binary.derived.net_benefit",
                                     "Anticipated net benefit at the threshold"),
                        benefit});
        rows.push_back(
            {"standardised_net_benefit",
             i18n::render("kernel.prediction-validation-binary.derived.standardised_net_benefit",
                          "Anticipated standardised net benefit (over the outcome proportion)"),
             benefit / phi});
    }
    // Needs a given size of at least one participant. The product is an expectation and stays
    // unrounded: 546 participants at 0.72 give 393.12 events.
    if (n && *n >= 1) {
        rows.push_back({"expected_events",
                        i18n::render("kernel.prediction-validation-binary.derived.expected_events",
                                     "Outcome events expected"),
                        *n * d->outcome_proportion});
    }
    return rows;
}

std::vector<Reference> ValidationBinary::references() const {
    return {
        {"riley2021",
         "Riley RD, Debray TPA, Collins GS, et al. Minimum sample size for external validation of "
         "a clinical prediction model with a binary outcome. Stat Med. 2021;40(19):4230-4251."},
        {"pavlou2021",
         "Pavlou M, Qu C, Raza RI, Seaman SR, Steyerberg EW, White IR, Rivuda Z. Estimation of "
         "required sample size for external validation of risk models for binary outcomes. Stat "
         "Methods Med Res. 2021;30(10):2187-2206."},
        {"marsh2020",
         "Marsh TL, Janes H, Pepe MS. Statistical inference for net benefit measures in biomarker "
         "validation studies. Biometrics. 2020;76(3):843-852."},
    };
}

}  // namespace sorvelt::prediction

/*
 * Sizes a development dataset for a binary-outcome prediction model from canonical values that are
 * read and checked afresh on each call; the methods here keep no state between calls. A Nagelkerke
 * R² first passes through to_canonical, which scales it by the ceiling max_r2 to the Cox–Snell
 * scale that design_from checks. Design::criteria then turns the accepted values into a list of
 * falling quantities with allowances, and the shared criteria machinery reduces that list to the
 * index, the missed allowance or the size rows. A refused design stops the half-width with its
 * refusal, but leaves warnings, derived rows and the missed allowance empty.
 */
#include "methods/prediction/development_binary/development_binary.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/prediction/riley_references.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::prediction {
namespace {

using development_binary::Design;
using development_binary::max_r2;
using development_binary::method_id;
using i18n::Arg;

// Rendered at each call instead of being kept in a constant, so that the words follow the language
// in force when power is refused.
std::string what() {
    return i18n::render("kernel.prediction-development-binary.note.what",
                        "development sample for a prediction model");
}

// Both ends are excluded, and NaN is too, because it fails both comparisons.
bool inside_unit(double x) {
    return x > 0 && x < 1;
}

}  // namespace

// The argument must lie strictly inside (0, 1): at 0 or 1 one product is 0 times an infinite
// logarithm, which is NaN. The ceiling is the same at φ and 1 − φ. At 0.2 the bracket is −0.5004,
// so the result is 1 − exp(−1.0008), about 0.632.
double development_binary::max_r2(double phi) {
    // expm1 and log1p keep the ceiling's digits at a rare outcome, where
    // 1 − exp would leave a rounding residue.
    return -std::expm1(2 * (phi * std::log(phi) + (1 - phi) * std::log1p(-phi)));
}

// The order of the checks is part of the behaviour, since the first refusal is the one reported.
// It also carries the arithmetic: φ must be accepted before the R² ceiling is computed from it,
// and R² before the shrinkage target is compared with it.
std::expected<Design, ComputeError> development_binary::design_from(const IdMap<double>& nums) {
    const auto p = inputs::required(nums, "predictor_parameters");
    if (!p) return std::unexpected(p.error());
    // The negated comparison also refuses NaN, which `*p < 1` would let through. Infinity passes
    // the comparison and needs its own test.
    if (!(*p >= 1) || std::isinf(*p)) {
        return std::unexpected(inputs::refused(
            "predictor_parameters",
            i18n::render("kernel.prediction-development-binary.refusal.predictor_parameters",
                         "at least one predictor parameter is needed")));
    }
    const auto phi = inputs::required(nums, "outcome_proportion");
    if (!phi) return std::unexpected(phi.error());
    // Beyond this check φ is strictly inside (0, 1), so the logarithms in max_r2 and in the mean
    // absolute error formula are finite.
    if (!inside_unit(*phi)) {
        return std::unexpected(inputs::refused(
            "outcome_proportion",
            i18n::render("kernel.prediction-development-binary.refusal.outcome_proportion",
                         "the outcome proportion must lie strictly between 0 and 1")));
    }
    const auto r2 = inputs::required(nums, "r_squared");
    if (!r2) return std::unexpected(r2.error());
    // The permitted range of R² depends on φ: at a proportion of 0.5 the ceiling is 0.75, at 0.05
    // about 0.33. An R² equal to the ceiling is refused, so the Nagelkerke R² derived later stays
    // below 1.
    const double ceiling = max_r2(*phi);
    if (!(*r2 > 0 && *r2 < ceiling)) {
        return std::unexpected(inputs::refused(
            "r_squared",
            i18n::render("kernel.prediction-development-binary.refusal.r_squared",
                         "the anticipated Cox–Snell R² must lie strictly between 0 and its "
                         "ceiling of {ceiling} at an outcome proportion of {phi}",
                         {{"ceiling", Arg::num(ceiling)}, {"phi", Arg::num(*phi)}})));
    }
    const auto s = inputs::required(nums, "shrinkage_target");
    if (!s) return std::unexpected(s.error());
    // The shrinkage formula takes ln(1 − R²/S), which needs S above R²; at S = 1 the allowed
    // shrinkage 1 − S would be zero. With an R² of 0.1, a target of 0.1 is therefore refused just
    // as 1 is.
    if (!(*s > *r2 && *s < 1)) {
        return std::unexpected(inputs::refused(
            "shrinkage_target",
            i18n::render("kernel.prediction-development-binary.refusal.shrinkage_target",
                         "the shrinkage factor must lie strictly between the anticipated R² "
                         "and 1")));
    }
    // The three allowances are all read before any is checked.
    constexpr std::array<std::string_view, 3> allowances = {"optimism_target", "margin_target",
                                                            "mape_target"};
    // Filled in the order of `allowances`; the return below relies on index 0 being the optimism,
    // 1 the margin and 2 the mean absolute error.
    std::array<double, 3> allowed{};
    for (std::size_t i = 0; i < allowances.size(); ++i) {
        const auto a = inputs::required(nums, allowances[i]);
        if (!a) return std::unexpected(a.error());
        allowed[i] = *a;
    }
    // With separate loops, a missing mape_target is reported ahead of an optimism_target of 1.
    // Among values that are present, the first bad one in list order is named: a margin of 0 with
    // a mean absolute error of 1 refuses the margin.
    for (std::size_t i = 0; i < allowances.size(); ++i) {
        if (!inside_unit(allowed[i])) {
            return std::unexpected(inputs::refused(
                allowances[i],
                i18n::render("kernel.prediction-development-binary.refusal.allowance",
                             "an allowance must lie strictly between 0 and 1")));
        }
    }
    // The only optional value: when absent it is 0.05, which gives a 95% interval for the outcome
    // proportion.
    const auto alpha = nums.find("alpha");
    // Positional initialisation, so the values must follow the field order of Design, where R²
    // comes before φ although φ is read first. Every field is a double, so a swap would still
    // compile.
    return Design{*p,         *r2,        *phi,       *s,
                  allowed[0], allowed[1], allowed[2], alpha == nums.end() ? 0.05 : alpha->second};
}

// The list order is shrinkage, optimism, proportion, then the mean absolute error when it applies.
// Derived rows come out in the same order. Each quantity must fall as n grows, because the sizes
// are found by bisection.
Criteria Design::criteria() const {
    // Local copies for the lambdas below to capture by value, so that the returned list stays
    // usable after the Design is gone.
    const double p = predictor_parameters;
    const double phi = outcome_proportion;
    Criteria list = criteria::shrinkage_and_optimism(p, r_squared, max_r2(phi), shrinkage_target,
                                                     optimism_target);
    const double a = alpha;
    list.push_back({"proportion",
                    i18n::render("kernel.prediction-development-binary.derived.proportion_at_size",
                                 "Margin of error of the outcome proportion at this size"),
                    i18n::render("kernel.prediction-development-binary.derived.n_proportion",
                                 "Participants for the outcome proportion within {margin}",
                                 {{"margin", Arg::num(margin_target)}}),
                    [phi, a](double n) {
                        // The interval is two-sided, so half of alpha goes in each tail: 0.05
                        // gives z of about 1.96. At φ = 0.5 and a margin of 0.05 the root is 1.96²
                        // · 0.25 / 0.05², about 384.1, hence 385 participants.
                        const double z = dist::norm_upper_quantile(a * 0.5);
                        return z * std::sqrt(phi * (1 - phi) / n);
                    },
                    margin_target, 1, "margin_target"});
    // At exactly 30 parameters the criterion is still included. Above that it is left out of the
    // list altogether, so it cannot drive the size, and warnings() tells the user so.
    if (p <= development_binary::mape_max_parameters) {
        list.push_back({"mape",
                        i18n::render("kernel.prediction-development-binary.derived.mape_at_size",
                                     "Mean absolute prediction error at this size (van Smeden)"),
                        i18n::render("kernel.prediction-development-binary.derived.n_mape",
                                     "Participants for a mean absolute prediction error of {mape}",
                                     {{"mape", Arg::num(mape_target)}}),
                        [phi, p](double n) {
                            // A log-linear formula, in which the negative coefficient of ln n
                            // makes the error fall with size. Ten parameters at φ = 0.3 and an
                            // allowance of 0.05 give ln n = 3.3364 / 0.544, so n is about 460.9
                            // and the size is 461.
                            return std::exp(-0.508 + 0.259 * std::log(phi) + 0.504 * std::log(p) -
                                            0.544 * std::log(n));
                        },
                        mape_target, 1, "mape_target"});
    }
    return list;
}

std::string_view DevelopmentBinary::id() const {
    return method_id;
}

// The description quotes the allowances as figures, so a change to the 0.05 defaults of
// margin_target or mape_target in the schema has to be repeated here.
MethodMeta DevelopmentBinary::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M9",
        "Developing a prediction model — binary outcome (Riley et al.)",
        "Sizes the dataset for developing a logistic-regression prediction model to Riley et "
        "al.'s criteria — an expected shrinkage of predictor effects of at most 10%, an optimism "
        "in the apparent Nagelkerke R² of at most 0.05, the outcome proportion within 0.05, and "
        "van Smeden's mean absolute prediction error within 0.05 — and reports which one binds, "
        "with the events and events per parameter that replace the ten-events-per-variable rule. "
        "pmsampsize's `type(b)`.",
        {"prediction model", "prognostic model", "diagnostic model", "clinical prediction rule",
         "events per variable", "EPV", "EPP", "pmsampsize", "Riley", "van Smeden", "shrinkage",
         "overfitting", "logistic regression", "TRIPOD"},
        {"prediction", "binary", "precision", "development"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DevelopmentBinary::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The canonical Cox–Snell value, also when the user entered the Nagelkerke scale, since
// to_canonical converts that entry into it.
std::string_view DevelopmentBinary::effect_param() const {
    return "r_squared";
}

// Refused without looking at the context, so the answer is the same whether or not the design and
// size are valid.
std::expected<double, ComputeError> DevelopmentBinary::power(const PowerContext&) const {
    return std::unexpected(criteria::no_power(method_id, what()));
}

std::vector<Warning> DevelopmentBinary::warnings(const PowerContext& ctx) const {
    const auto d = development_binary::design_from(ctx.nums);
    // A refused design gives no warning here; half_width reports the refusal itself.
    if (!d || !(d->predictor_parameters > development_binary::mape_max_parameters)) return {};
    return {Warning::about(
        "mape_not_evaluated", "predictor_parameters",
        i18n::render("kernel.prediction-development-binary.warning.mape_not_evaluated",
                     "Van Smeden's mean absolute prediction error criterion covers up to {max} "
                     "candidate parameter{max||s}"
                     " and is not evaluated at {p}; the other criteria stand.",
                     {{"max", Arg::num(development_binary::mape_max_parameters)},
                      {"p", Arg::num(d->predictor_parameters)}}))};
}

// The design is read before the size, so a bad design is reported even when the size is missing as
// well.
std::expected<double, ComputeError> DevelopmentBinary::half_width(const PowerContext& ctx) const {
    return criteria::index_at(ctx, development_binary::design_from);
}

// For example, φ = 0.5 at 100 participants reaches a margin of 0.098 against an allowance of 0.05,
// a ratio of 1.96. If that is the largest ratio above the index target, the answer is
// margin_target with 0.098.
std::optional<IdValue> DevelopmentBinary::missed_allowance(const PowerContext& ctx) const {
    return criteria::missed_at(ctx, development_binary::design_from);
}

// An unknown group or variant is an error, whereas an input not yet usable gives an empty
// optional. The group is checked first, so a call wrong in both names the group.
std::expected<std::optional<double>, ComputeError> DevelopmentBinary::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "fit") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "cox_snell") return values.num("r_squared");
    if (variant == "nagelkerke") {
        const auto r2n = values.num("r_squared_nagelkerke");
        const auto phi = values.num("outcome_proportion");
        // φ is checked here because this conversion can run on values design_from has not
        // accepted.
        if (!r2n || !phi || !inside_unit(*phi)) return std::optional<double>{};
        // At φ = 0.2, a Nagelkerke R² of 0.15 becomes 0.15 · 0.632, about 0.095. A value of 1
        // lands on the ceiling, which design_from refuses.
        return std::optional(*r2n * max_r2(*phi));
    }
    return std::unexpected(ComputeError::unknown_variant("fit", std::string(variant)));
}

// The inverse of to_canonical, used with the canonical R² already known. Here an unknown group or
// variant gives nullopt, the same answer as a missing value, and no error.
std::optional<std::vector<IdValue>> DevelopmentBinary::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    const auto r2 = values.num("r_squared");
    if (group != "fit" || !r2) return std::nullopt;
    if (variant == "cox_snell") return std::vector<IdValue>{{"r_squared", *r2}};
    if (variant == "nagelkerke") {
        const auto phi = values.num("outcome_proportion");
        if (!phi) return std::nullopt;
        return std::vector<IdValue>{{"r_squared_nagelkerke", *r2 / max_r2(*phi)}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> DevelopmentBinary::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    const auto d = development_binary::design_from(values.nums);
    if (!d) return {};
    // An absent size is passed on as the flag false with 0 in its place; the criteria's at-size
    // rows are then left out.
    const std::optional<double> n = criteria::size_given(sizes);
    std::vector<DerivedExtra> rows = criteria::rows(d->criteria(), n.has_value(), n.value_or(0),
                                                    criteria::index_target(values.nums));
    // Greater than zero for any accepted design, because design_from required an R² between 0 and
    // this ceiling, so the division below is defined.
    const double ceiling = max_r2(d->outcome_proportion);
    rows.push_back({"max_r_squared",
                    i18n::render("kernel.prediction-development-binary.derived.max_r_squared",
                                 "Ceiling of the Cox–Snell R² at this outcome proportion"),
                    ceiling});
    rows.push_back(
        {"nagelkerke_r_squared",
         i18n::render("kernel.prediction-development-binary.derived.nagelkerke_r_squared",
                      "Anticipated Nagelkerke R²"),
         d->r_squared / ceiling});
    // Below one participant the three rows that need a size are omitted, matching the criteria's
    // own min_size of 1. At 1699 participants, φ = 0.2 and 20 parameters they show 339.8 events,
    // 16.99 per parameter and the expected shrinkage.
    if (n && *n >= 1) {
        const double events = *n * d->outcome_proportion;
        rows.push_back({"expected_events",
                        i18n::render("kernel.prediction-development-binary.derived.expected_events",
                                     "Outcome events expected"),
                        events});
        rows.push_back(
            {"events_per_parameter",
             i18n::render("kernel.prediction-development-binary.derived.events_per_parameter",
                          "Events per candidate predictor parameter"),
             events / d->predictor_parameters});
        rows.push_back(
            {"shrinkage_factor",
             i18n::render("kernel.prediction-development-binary.derived.shrinkage_factor",
                          "Expected shrinkage factor S at this size"),
             criteria::expected_shrinkage(*n, d->predictor_parameters, d->r_squared)});
    }
    return rows;
}

std::vector<Reference> DevelopmentBinary::references() const {
    return {
        references::riley_part_two(),
        references::riley_bmj(),
        {"vansmeden2019",
         "van Smeden M, Moons KGM, de Groot JAH, et al. Sample size for binary logistic "
         "prediction models: beyond events per variable criteria. Stat Methods Med Res. "
         "2019;28(8):2455-2474."},
    };
}

}  // namespace sorvelt::prediction

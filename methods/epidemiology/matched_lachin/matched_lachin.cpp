/*
 * Computes the power, the derived rows and the descriptive texts of a matched case-control design
 * for a binary or a quantitative exposure. A Kind selects how the entered exposure becomes a
 * variance; from there both designs share one path, from the variance to the information of a set,
 * to the drift of the score test, to the normal-law power. The derived rows reuse the same
 * variance and information, so they agree with the power for accepted inputs. The functions keep
 * no state between calls. The macro at the end defines the members of the two public types, which
 * pass their Kind on to these functions.
 */
#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::epidemiology {
namespace matched_lachin {
namespace {

// What the two kinds share in their metadata.
const std::vector<std::string> common_synonyms = {
    "matched case-control",
    "case-control",
    "conditional logistic regression",
    "Lachin",
    "matched sets",
    "M:1 matching",
    "retrospective study",
    "epidemiology",
    "odds ratio",
};

// Works on a copy, so the shared list stays as it is for the other kind. The shared terms come
// first and the kind's own follow.
std::vector<std::string> synonyms_with(std::initializer_list<const char*> own) {
    std::vector<std::string> all = common_synonyms;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// One text serves both the cases and the controls; param tells the caller which of the two entries
// was refused.
ComputeError members_refused(std::string_view param) {
    return inputs::refused(param,
                           i18n::render("methods.epidemiology.matched_lachin.refusal.members",
                                        "a matched set holds at least one of each"));
}

// V_X (1 − R²) M_D M_H / (M_D + M_H).
double information(double variance, double r_squared, double cases, double controls) {
    // The composition factor for one case is 1/2 with one control, 2/3 with two and 4/5 with four.
    // It never reaches 1, which is why further controls add less and less. For a prevalence of
    // 0.3, no covariates, one case and two controls the result is 0.21·2/3 = 0.14.
    return variance * (1 - r_squared) * cases * controls / (cases + controls);
}

}  // namespace

// The same id is used to look the exposure up and, written out again in exposure_variance, to
// refuse it. A renamed parameter must change in both places, or the refusal would point at an
// entry that does not exist.
std::string_view exposure_param(Kind kind) {
    return kind == Kind::binary ? "exposure_prevalence" : "sd_exposure";
}

std::expected<double, ComputeError> exposure_variance(Kind kind, double x) {
    if (kind == Kind::binary) {
        // Both ends are excluded because an exposure that nobody or everybody has does not vary,
        // and its information would be zero. A prevalence of 0.3 gives 0.21; the largest variance
        // is 0.25, at 0.5. NaN fails both comparisons and falls through to the refusal.
        if (x > 0 && x < 1) return (1 - x) * x;
        return std::unexpected(inputs::refused(
            "exposure_prevalence",
            i18n::render("kernel.epi-matched-case-control-binary.refusal.exposure_prevalence",
                         "the exposure prevalence must lie strictly between 0 and 1")));
    }
    // The test for a finite value is needed because infinity would pass x > 0. The entry is a
    // standard deviation, so it is squared here: 1.5 gives 2.25.
    if (std::isfinite(x) && x > 0) return x * x;
    return std::unexpected(inputs::refused(
        "sd_exposure",
        i18n::render("kernel.epi-matched-case-control-quantitative.refusal.sd_exposure",
                     "the exposure's standard deviation must be positive")));
}

MethodMeta metadata(Kind kind) {
    // The id in each branch is written again in the macro calls at the end of the file, which
    // supply id(). The two copies must stay equal.
    if (kind == Kind::binary) {
        return MethodMeta{
            "epi-matched-case-control-binary",
            "M11",
            "Matched case-control study, binary exposure (conditional logistic score test)",
            "Sizes a matched case-control study — N sets of cases and their matched controls — "
            "to detect the odds ratio of a binary exposure by the score test of a conditional "
            "logistic regression (Lachin 2008), from the exposure's population prevalence, the "
            "set's composition and the exposure's R² on the other covariates.",
            synonyms_with({"binary exposure", "exposed", "prevalence of exposure"}),
            {"epidemiology", "case-control", "matched", "binary"},
            Maturity::validated,
        };
    }
    return MethodMeta{
        "epi-matched-case-control-quantitative",
        "M11",
        "Matched case-control study, quantitative exposure (conditional logistic score test)",
        "Sizes a matched case-control study — N sets of cases and their matched controls — to "
        "detect the odds ratio per unit of a quantitative exposure by the score test of a "
        "conditional logistic regression (Lachin 2008), from the exposure's standard deviation, "
        "the set's composition and its R² on the other covariates.",
        synonyms_with(
            {"quantitative exposure", "continuous exposure", "odds ratio per unit", "dose"}),
        {"epidemiology", "case-control", "matched", "binary"},
        Maturity::validated,
    };
}

std::span<const std::string_view> admitted_modifiers() {
    // The span owns nothing; it views the shared list, which has to outlive every use of the
    // result. Both kinds admit the same modifiers.
    return admitted::level_and_dropout;
}

// The inputs are checked one after another and the first failure is returned, so the order of the
// blocks decides which message a user with several bad entries sees. Nothing is computed from an
// entry before its own check has passed.
std::expected<double, ComputeError> power(Kind kind, const PowerContext& ctx) {
    const auto odds_ratio = inputs::required(ctx.nums, "odds_ratio");
    if (!odds_ratio) return std::unexpected(odds_ratio.error());
    // Written as a negated condition so that NaN is refused too. Zero and negative values have no
    // finite logarithm for the drift below.
    if (!(std::isfinite(*odds_ratio) && *odds_ratio > 0)) {
        return std::unexpected(inputs::refused(
            "odds_ratio", i18n::render("methods.epidemiology.matched_lachin.refusal.odds_ratio",
                                       "an odds ratio must be positive")));
    }
    const auto x = inputs::required(ctx.nums, exposure_param(kind));
    if (!x) return std::unexpected(x.error());
    const auto variance = exposure_variance(kind, *x);
    if (!variance) return std::unexpected(variance.error());
    // The one optional number: an absent R² means no adjustment for covariates and counts as 0.
    const auto r2 = ctx.nums.find("r_squared_covariates");
    const double r_squared = r2 == ctx.nums.end() ? 0.0 : r2->second;
    // 1 is excluded because the covariates would then explain the exposure entirely, leaving 1 −
    // R² = 0 and no information at any number of sets.
    if (!(r_squared >= 0 && r_squared < 1)) {
        return std::unexpected(inputs::refused(
            "r_squared_covariates",
            i18n::render("methods.epidemiology.matched_lachin.refusal.r_squared_covariates",
                         "the exposure's R² on the other covariates must lie in [0, 1)")));
    }
    const auto cases = inputs::required(ctx.nums, "cases_per_set");
    if (!cases) return std::unexpected(cases.error());
    // Both entries are looked up before either is judged. With 0 cases and no entry for the
    // controls, the missing controls are reported first and the bad count only once they are
    // supplied.
    const auto controls = inputs::required(ctx.nums, "controls_per_set");
    if (!controls) return std::unexpected(controls.error());
    if (!(*cases >= 1)) return std::unexpected(members_refused("cases_per_set"));
    if (!(*controls >= 1)) return std::unexpected(members_refused("controls_per_set"));
    const auto sets = inputs::required(ctx.sizes, size_axis);
    if (!sets) return std::unexpected(sets.error());
    // The number of sets is a double and is not rounded, so power varies smoothly with N and a
    // value such as 41.7 is used as it stands. Values below one, and NaN, are refused.
    if (!(*sets >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("methods.epidemiology.matched_lachin.refusal.matched_sets",
                                    "at least one matched set is needed")));
    }
    // An absent choice means two-sided. An unknown option is refused here, after the numeric
    // checks, so a bad number is reported ahead of a bad sidedness.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The drift keeps the sign of ln(OR): negative for an odds ratio below one, zero at one. For
    // an odds ratio of 2, a prevalence of 0.3, one case and two controls a set and 100 sets it is
    // 0.6931·√(100·0.14) = 2.593. It grows with √N, so doubling it takes four times as many sets.
    const double drift = std::log(*odds_ratio) *
                         std::sqrt(*sets * information(*variance, r_squared, *cases, *controls));
    // The drift is already measured in standard errors, so the scale function returns 1 whatever
    // its argument.
    return z_approx::two_se_frame_power([](double) { return 1.0; }, *one_sided, ctx.analysis, drift,
                                        1.0, 0.0);
}

std::vector<DerivedExtra> derived_extras(Kind kind, const Values& values,
                                         const IdMap<double>& sizes) {
    // Nothing is refused in this function: a row whose inputs are absent or out of range is left
    // out. The composition enters both rows, so without a usable one the list is empty.
    const auto cases = values.num("cases_per_set");
    const auto controls = values.num("controls_per_set");
    if (!cases || !controls || !(*cases >= 1) || !(*controls >= 1)) return {};
    std::vector<DerivedExtra> rows;
    if (const auto x = values.num(exposure_param(kind))) {
        // A refused exposure drops the information row and its message is discarded. The total of
        // subjects does not depend on the exposure and can still follow.
        if (const auto variance = exposure_variance(kind, *x)) {
            // Here R² is clamped into [0, 1], where power refuses it: an entry of 1.2 counts as 1
            // and shows an information of 0. The order of the arguments matters for NaN, since
            // std::max returns its first argument when the comparison is false, which makes it 0.
            const double r_squared =
                std::min(1.0, std::max(0.0, values.num("r_squared_covariates").value_or(0.0)));
            rows.push_back(
                {"information_per_set",
                 i18n::render("methods.epidemiology.matched_lachin.derived.information_per_set",
                              "Information one matched set contributes, V_X (1 − R²) M_D M_H / "
                              "(M_D + M_H)"),
                 information(*variance, r_squared, *cases, *controls)});
        }
    }
    // The size may be absent, for instance before a design has been solved; the information per
    // set is then shown alone.
    if (const auto sets = sizes.find(size_axis); sets != sizes.end()) {
        // Sets are recruited whole, so the size is rounded up before it is multiplied: 41.2 sets
        // of one case and three controls give 42·4 = 168 subjects. Taking off 1e-9 first keeps a
        // rounding residue from adding a set, so 100.0000000001 stays 100.
        rows.push_back({"total_subjects",
                        i18n::render("methods.epidemiology.matched_lachin.derived.total_subjects",
                                     "Subjects in all, N (M_D + M_H)"),
                        counts::total((*cases + *controls) * std::ceil(sets->second - 1e-9))});
    }
    return rows;
}

std::vector<Reference> references() {
    return {
        {"lachin2008",
         "Lachin JM. Sample size evaluation for a multiply matched case-control study using the "
         "score test from a conditional logistic (discrete Cox PH) regression model. Stat Med. "
         "2008;27(14):2509-2523."},
        {"tang2009",
         "Tang Y. Comments on 'Sample size evaluation for multiply matched case-control study "
         "using the score test from a conditional logistic (discrete Cox PH) regression model'. "
         "Stat Med. 2009;28(1):175-177."},
        {"lachin2011",
         "Lachin JM. Biostatistical Methods: The Assessment of Relative Risks. 2nd ed. Wiley; "
         "2011. p. 351."},
        {"pass156-157",
         "NCSS PASS 2026, chapters 156 and 157, Tests for the Odds Ratio in a Matched "
         "Case-Control Design with a Binary X / with a Quantitative X."},
    };
}

}  // namespace matched_lachin

// The two types: each operation names the type's kind.
#define SORVELT_MATCHED_LACHIN_TYPE(Type, kind_value, method_id)                            \
    std::string_view Type::id() const {                                                     \
        return method_id;                                                                   \
    }                                                                                       \
    MethodMeta Type::metadata() const {                                                     \
        return matched_lachin::metadata(kind_value);                                        \
    }                                                                                       \
    ParameterSchema Type::schema() const {                                                  \
        return matched_lachin::schema(kind_value);                                          \
    }                                                                                       \
    std::span<const std::string_view> Type::admitted_modifiers() const {                    \
        return matched_lachin::admitted_modifiers();                                        \
    }                                                                                       \
    std::string_view Type::effect_param() const {                                           \
        return "odds_ratio";                                                                \
    }                                                                                       \
    std::optional<EffectNull> Type::effect_null() const {                                   \
        return EffectNull(1.0);                                                             \
    }                                                                                       \
    std::expected<double, ComputeError> Type::power(const PowerContext& ctx) const {        \
        return matched_lachin::power(kind_value, ctx);                                      \
    }                                                                                       \
    std::vector<DerivedExtra> Type::derived_extras(const Values& values,                    \
                                                   const IdMap<double>& sizes) const {      \
        return matched_lachin::derived_extras(kind_value, values, sizes);                   \
    }                                                                                       \
    std::vector<Reference> Type::references() const {                                       \
        return matched_lachin::references();                                                \
    }                                                                                       \
    std::vector<Fixture> Type::fixtures() const {                                           \
        return matched_lachin::fixtures(kind_value);                                        \
    }                                                                                       \
    std::string Type::justification(const CanonicalSet& values, const DesignSize& size,     \
                                    const Reported& reported, double achieved) const {      \
        return matched_lachin::justification(kind_value, values, size, reported, achieved); \
    }

// Each call defines all the members the header declares for that type, so a new override must be
// declared in both classes and added once to the macro. The kind and the id must name the same
// design, since power follows the first and id() returns the second. The null effect of 1 built
// into the macro is the odds ratio at which the drift is zero. No semicolon follows because the
// expansion ends with a function body.
SORVELT_MATCHED_LACHIN_TYPE(MatchedCaseControlBinary, matched_lachin::Kind::binary,
                            "epi-matched-case-control-binary")
SORVELT_MATCHED_LACHIN_TYPE(MatchedCaseControlQuantitative, matched_lachin::Kind::quantitative,
                            "epi-matched-case-control-quantitative")

#undef SORVELT_MATCHED_LACHIN_TYPE

}  // namespace sorvelt::epidemiology

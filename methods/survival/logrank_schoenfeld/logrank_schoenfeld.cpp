/*
 * Computes the power of a two-arm time-to-event comparison from a normal approximation on the log
 * hazard ratio, and the number of events an effect calls for. Reading the inputs, converting the
 * effect, building the schema and deriving the rows are handed to the shared events helpers; this
 * code supplies the standard error, the events formula and the treatment of the margin. The
 * standard error in power() and the formula in events_required() are two forms of one relation, so
 * changing one alone would make the reported events disagree with the power.
 */
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/events.hpp"

namespace sorvelt::survival {

namespace logrank_schoenfeld {

// With f = 7.85, r = 1 and delta = ln 2 this is 7.85 × 4 / 0.480, about 65 events; r = 2 raises it
// to about 74. The factor (1 + r)² / r is smallest at r = 1 and the same for r and 1 / r. The sign
// of delta doesn't matter, but a delta or r of zero divides by zero.
double events_required(double f, double r, double delta) {
    return f * (1 + r) * (1 + r) / (r * delta * delta);
}

}  // namespace logrank_schoenfeld

namespace {

// The frame before the others: the margin is what this method adds to the
// event-driven pair.
constexpr std::array<std::string_view, 6> admitted = {
    "frame", "multiplicity", "fdr", "allocation", "dropout", "group_sequential",
};

// Rendered at each call and not kept as a constant, so that it follows the language in force.
std::string formula_name() {
    return i18n::render("kernel.survival-logrank-schoenfeld.note.formula",
                        "Schoenfeld's formula (Machin Equation 7.6)");
}

}  // namespace

// The same literal opens metadata(), so a rename has to change both.
std::string_view LogrankSchoenfeld::id() const {
    return "survival-logrank-schoenfeld";
}

MethodMeta LogrankSchoenfeld::metadata() const {
    return MethodMeta{
        "survival-logrank-schoenfeld",
        "M5",
        "Log-rank / Cox proportional hazards (Schoenfeld)",
        "Sizes a two-arm time-to-event trial on the number of events by Schoenfeld's formula for "
        "the log-rank test or the Cox model's treatment coefficient, then on the participants "
        "that yield them from the probability of an event. Carries a margin on the log hazard "
        "ratio.",
        {"log-rank", "logrank", "Cox", "proportional hazards", "hazard ratio", "Schoenfeld",
         "number of events", "survival", "time to event"},
        {"survival", "time-to-event", "parallel"},
        Maturity::validated,
    };
}

ParameterSchema LogrankSchoenfeld::schema() const {
    return events::schema(true, false,
                          "Ruda's test of equality is two-sided; PASS 877 offers both. Ignored "
                          "under a margin, which is one-sided by construction.");
}

// The span refers to a constant with static storage, so it stays valid after the call.
std::span<const std::string_view> LogrankSchoenfeld::admitted_modifiers() const {
    return admitted;
}

std::string_view LogrankSchoenfeld::effect_param() const {
    return "log_hazard_reduction";
}

// A refusal from the reader is passed on unchanged. Otherwise the power rests on one standard
// error and the effect delta.
std::expected<double, ComputeError> LogrankSchoenfeld::power(const PowerContext& ctx) const {
    const auto in = events::read(ctx);
    if (!in) return std::unexpected(in.error());
    // Writing d for psi × n × (1 + r), the square of this is (1 + r)² / (r × d); putting the
    // result of events_required() for d gives delta² / f. For example psi = 0.5, n = 100 and r = 1
    // make d = 100 and a standard error of 2 / 10 = 0.2.
    const double se = (1 + in->r) / std::sqrt(in->psi * in->n * (1 + in->r) * in->r);
    Analysis analysis = ctx.analysis;
    // Only the margin's size counts here, so −0.2 and 0.2 act alike. The change is made on a copy,
    // which leaves the caller's context as it was.
    if (analysis.frame.has_margin()) analysis.frame.margin = std::fabs(analysis.frame.margin);
    // The function ignores its argument because this standard error doesn't vary with the effect;
    // the same value is passed again as the plain number.
    return z_approx::two_se_frame_power([se](double) { return se; }, in->one_sided, analysis,
                                        in->delta, se, 0.0);
}

std::expected<std::optional<double>, ComputeError> LogrankSchoenfeld::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return events::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> LogrankSchoenfeld::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return events::from_canonical(group, variant, values);
}

// Passes the formula and its displayed name together, so they have to be changed together if
// another formula is used.
std::vector<DerivedExtra> LogrankSchoenfeld::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    return events::derived_extras(values, sizes, formula_name(),
                                  logrank_schoenfeld::events_required);
}

std::vector<Reference> LogrankSchoenfeld::references() const {
    return {
        {"schoenfeld1983",
         "Schoenfeld DA. Sample-size formula for the proportional-hazards regression model. "
         "Biometrics. 1983;39(2):499-503."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §7.3, Equations 7.15-7.18."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §7.2, Equations 7.6 and "
         "7.8, Table 7.1."},
        {"pass730",
         "NCSS. PASS Sample Size Software documentation, chapter 730: Tests for Two Survival "
         "Curves using Cox's Proportional Hazards Model; chapter 877: Logrank Tests with "
         "Proportional Hazards (Schoenfeld and Wu). Kaysville, UT: NCSS, LLC."},
    };
}

}  // namespace sorvelt::survival

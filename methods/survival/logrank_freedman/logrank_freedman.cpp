/*
 * Gives the power of a two-arm log-rank trial from its expected number of events, and the number
 * of events from the power wanted. power() reads its inputs through events::read, turns them into
 * a standardised effect with its standard error, and leaves the normal law to z_approx.
 * events_required() states the same relation solved for the events and is handed to
 * events::derived_extras for the table. The two must change together, or the events shown would no
 * longer match the power. Schema and conversions are delegated to events::, and the class keeps no
 * state between calls.
 */
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/events.hpp"

namespace sorvelt::survival {

namespace logrank_freedman {

// For a hazard ratio of 0.545 and equal arms, (1.545 / 0.455)² = 11.53; with f = (1.960 + 0.842)²
// = 7.85 that makes 90.5 events. The count is returned unrounded. It grows without bound as delta
// nears 0, where the hazard ratio is 1 and the divisor vanishes.
double events_required(double f, double r, double delta) {
    const double hr = std::exp(-delta);
    const double spread = (1 + r * hr) / (1 - hr);
    return f * spread * spread / r;
}

}  // namespace logrank_freedman

namespace {

// No frame: the formula knows no margin.
constexpr std::array<std::string_view, 7> admitted = {
    "posterior_error", "multiplicity",     "fdr",       "allocation",
    "dropout",         "group_sequential", "assurance",
};

// Rendered at each call instead of being stored, so that the note can follow the language in use
// at that moment.
std::string formula_name() {
    return i18n::render("kernel.survival-logrank-freedman.note.formula",
                        "Freedman's formula (Machin Equation 7.7)");
}

}  // namespace

std::string_view LogrankFreedman::id() const {
    return "survival-logrank-freedman";
}

MethodMeta LogrankFreedman::metadata() const {
    // The identifier repeats the literal in id(), so a rename has to touch both.
    return MethodMeta{
        "survival-logrank-freedman",
        "M5",
        "Log-rank test, events by Freedman's formula",
        "Sizes a two-arm time-to-event trial on the number of events by Freedman's formula — the "
        "classical alternative to Schoenfeld's that Machin's tables are built from, larger than "
        "it under equal allocation — then on the participants that yield them from the "
        "proportions event-free.",
        {"log-rank", "logrank", "Freedman", "hazard ratio", "number of events",
         "proportion surviving", "survival", "time to event", "Machin"},
        {"survival", "time-to-event", "parallel"},
        Maturity::validated,
    };
}

ParameterSchema LogrankFreedman::schema() const {
    return events::schema(
        false, true, "Machin's tables are two-sided; PASS 702 offers both (its Example 3 is one-sided).");
}

std::span<const std::string_view> LogrankFreedman::admitted_modifiers() const {
    // The span points into an array of static storage duration, so it stays valid after the call.
    return admitted;
}

std::string_view LogrankFreedman::effect_param() const {
    return "log_hazard_reduction";
}

std::expected<double, ComputeError> LogrankFreedman::power(const PowerContext& ctx) const {
    const auto in = events::read(ctx);
    if (!in) return std::unexpected(in.error());
    // Since the inputs are read first, a design with both a bad input and a margin reports the bad
    // input.
    if (ctx.analysis.frame.has_margin()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.survival-logrank-freedman.refusal.frame",
                                  "Freedman's formula is stated for the test of equality (Machin "
                                  "Equation 7.7); for a margin on the hazard ratio use the "
                                  "Schoenfeld method")));
    }
    const double hr = std::exp(-in->delta);
    // Positive when treatment lowers the hazard, negative when it raises it, and 0 at a hazard
    // ratio of 1. For 0.545 with r = 1 it is 0.455 / 1.545 = 0.294.
    const double effect = (1 - hr) / (1 + in->r * hr);
    // The product (r + 1)·n·psi is the expected number of events. With 91 events and r = 1 the
    // standard error is 0.105, so the effect lies 2.81 errors from 0; less 1.96 that leaves 0.85,
    // a two-sided power of about 0.80.
    const double se = 1 / std::sqrt((in->r + 1) * in->n * in->psi * in->r);
    // The helper takes a standard error as a function and another as a value. This formula has
    // just one, so the lambda ignores its argument and returns the same figure.
    return z_approx::two_se_frame_power([se](double) { return se; }, in->one_sided, ctx.analysis,
                                        effect, se, 0.0);
}

std::expected<std::optional<double>, ComputeError> LogrankFreedman::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return events::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> LogrankFreedman::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return events::from_canonical(group, variant, values);
}

std::vector<DerivedExtra> LogrankFreedman::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    // The formula is passed as a function, so its parameters must keep the order and meaning that
    // the shared code calls it with.
    return events::derived_extras(values, sizes, formula_name(),
                                  logrank_freedman::events_required);
}

std::vector<Reference> LogrankFreedman::references() const {
    return {
        {"freedman1982",
         "Freedman LS. Tables of the number of patients required in clinical trials using the "
         "logrank test. Stat Med. 1982;1(2):121-129."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §7.2, Equations 7.7 and "
         "7.8, Tables 7.1-7.3."},
        {"pass702",
         "NCSS. PASS Sample Size Software documentation, chapter 702: Logrank Tests (Freedman); "
         "chapter 876: Logrank Tests with Proportional Hazards (Freedman and Wu). Kaysville, UT: "
         "NCSS, LLC."},
    };
}

}  // namespace sorvelt::survival

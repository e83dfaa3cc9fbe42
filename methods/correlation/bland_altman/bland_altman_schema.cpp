// The parameter schema of "agreement-bland-altman": the bias and spread of the
// paired differences, the acceptable limit, the central proportion, the test
// and the precision rule; the subjects axis and the targets.

#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/correlation/correlation_schema.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::correlation {
namespace {

using dimensionless::real_param;

// Describes the inputs of the method, with their defaults, ranges and conditions of use, as one
// ParameterSchema. build_schema() first finishes the two parameters that need a change after
// construction, then lists them with the others and adds the subjects axis and the targets.
// schema() keeps a single built copy and hands out duplicates. The parameter and option names are
// keys that the examples and the justification sentences look up as literal strings, so a rename
// has to be made in all of them. This first range has no ends because the bias may be negative or
// zero.
constexpr Bounds anywhere{std::nullopt, std::nullopt, false, false};
// Shared by the central proportion and the assurance probability, so a change here moves the
// limits of both.
constexpr Bounds proportion{0.0, 1.0, true, true};

// The defaults describe a design that more subjects can improve: with bias 0 and σ 1, the central
// 0.95 of the differences reaches 1.96, inside the default δ of 2.5. A default δ below 1.96 would
// ask for agreement that does not hold, and adding subjects would not bring the power up.
ParameterSchema build_schema() {
    ParameterSchema s;
    ParamSpec assurance = real_param(
        "assurance_probability", "Assurance probability (1 − γ)",
        "Under the assured-width rule, the probability that the realised half-width is no more "
        "than the target. Ignored otherwise.",
        0.9, proportion)
                              .used_only_when("precision_rule", {"assured_width"});
    // Set on a named object because the list further down takes finished specifications.
    assurance.advanced = true;
    ParamSpec target = ParamSpec::real(
        "half_width_target", "Largest acceptable half-width of the range of agreement",
        "Used when solving for precision: the study is sized so that the half-width of Jan and "
        "Shieh's tolerance interval for the range of agreement — in expectation, or with the "
        "assurance probability — is no more than this, on the measurement scale. Ignored for "
        "every other target.",
        Dimension::dimensionless, dimensionless::above_zero);
    // Only solving for precision reads this value and it has no default, so a request for any
    // other target must be free to leave it out.
    target.required = false;
    // Both named specifications are moved from inside this list, so neither may be read after the
    // assignment.
    s.params = {
        real_param("mean_difference", "Mean of the differences (D̄)",
                   "The anticipated average difference between the two methods — the bias. Zero "
                   "if the methods are expected to agree on average.",
                   0, anywhere),
        real_param("sd_difference", "Standard deviation of the differences (σ)",
                   "The anticipated spread of the paired differences, on the measurement scale.",
                   1),
        real_param("maximum_difference", "Largest acceptable difference (δ)",
                   "The clinical limit: the methods agree if the limits of agreement lie within "
                   "−δ to δ. The detectable-effect target finds the smallest δ a design can "
                   "establish.",
                   2.5),
        real_param("central_proportion", "Central proportion covered (P*)",
                   "The share of differences the limits of agreement enclose: 0.95 for Bland and "
                   "Altman's ±1.96 SD. Under the exact test it is the null central portion P₀*.",
                   0.95, proportion),
        params::choice(
            "method", "Test",
            "Classic: the limits of agreement with a confidence interval on each, agreement "
            "concluded when the outer confidence limits lie within ±δ (Lu et al. 2016). Exact: "
            "Shieh's test with a calibrated critical constant, which he shows holds its size "
            "where the classic test does not.",
            {ChoiceOption::make("classic", "Classic limits with confidence intervals (Lu)",
                                "PASS 427."),
             ChoiceOption::make("exact", "Exact test (Shieh 2019)", "PASS 576.")},
            "classic"),
        params::choice(
            "precision_rule", "Precision rule",
            "For the precision target: the expected half-width of Jan and Shieh's exact tolerance "
            "interval for the range of agreement, or the half-width it stays below with the "
            "assurance probability.",
            {ChoiceOption::make("expected_width", "Expected half-width", "PASS 582."),
             ChoiceOption::make("assured_width", "Assured half-width", "PASS 577.")},
            "expected_width"),
        std::move(assurance),
        std::move(target),
    };
    // Three subjects at least: fewer leave no spread of the differences to
    // estimate a limit's confidence interval from.
    s.size_axes.push_back(SizeAxis::participants(bland_altman::size_axis,
                                                 "Subjects (each measured once by each method)")
                              .at_least(3));
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace

// The static is initialised on the first call, not at program start, and the language makes
// threads that arrive together wait until it is ready. Being const and returned by value, it
// cannot be altered by a caller that edits the schema it received.
ParameterSchema BlandAltman::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation

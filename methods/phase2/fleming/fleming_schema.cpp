// The parameter schema of "phase2-fleming-multistage": the one-sided level,
// the two rates, the number of stages and their relative sizes, the one
// size axis and the targets.

#include "methods/phase2/fleming/fleming.hpp"

namespace sorvelt::phase2 {

ParameterSchema Fleming::schema() const {
    ParameterSchema s;
    // The push order is the order of s.params: alpha, the two rates, stages, stage_weights. The
    // schema test reads the stages entry at index 3, so a parameter inserted before it shifts that
    // index.
    s.params.push_back(one_sided_alpha("Fleming (1982) and PASS chapter 126"));
    for (ParamSpec& rate : rate_specs())
        s.params.push_back(std::move(rate));
    // Both ends are included: 5 is admitted, 0 and 6 are not.
    s.params.push_back(
        ParamSpec::integer("stages", "Number of stages",
                           "How many looks at the cumulative count, the last being the final "
                           "analysis. One stage is Fleming's single-stage test with his rounded "
                           "critical value; he tabulates two and three.",
                           Dimension::count, Bounds{1.0, 5.0, false, false})
            .with_default(ParamValue::integer(2)));
    // The length follows the parameter named here by its id, "stages". The lower bound 0 is itself
    // excluded, since a stage of weight 0 would enrol nobody. Weights 10, 5, 5 give cumulative
    // shares 0.5, 0.75 and 1, so a total of 20 has its looks at 10, 15 and 20.
    s.params.push_back(ParamSpec::vector(
        "stage_weights", "Relative size of each stage",
        "Shares of the total, normalised: all ones gives equal stages (PASS's equal stage sample "
        "sizes); 10, 5, 5 gives Fleming's Table 2 split. Each cumulative share of the total is "
        "rounded to the nearest whole number.",
        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false}, "stages", "Stage {i}",
        1.0));
    s.size_axes.push_back(
        SizeAxis::participants(fleming::size_axis, "Total sample size (N)")
            .with_help("The total if every stage is completed. Solved as the smallest total at "
                       "which the realised type I error is within alpha and the power reaches "
                       "its target; enter it to evaluate a design."));
    s.targets = design_targets("Fleming design");
    return s;
}

}  // namespace sorvelt::phase2

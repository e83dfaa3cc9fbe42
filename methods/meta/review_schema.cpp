/*
 * Supplies the schema parts that reviews have in common and assembles them for one-group studies.
 * one_group_schema takes the method's own parameters and effect group by value, moves them in, and
 * fills the rest from the tails, axes, heterogeneity and target helpers. Nothing is kept between
 * calls, so each call builds a new schema.
 */
#include "methods/meta/review_schema.hpp"

#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::meta {

std::vector<SizeAxis> review_axes(std::string_view per_study_id, std::string_view label,
                                  std::string_view help) {
    SizeAxis studies =
        // A meta-analysis pools at least two studies.
        SizeAxis::participants(studies_axis_id, "Number of studies (K)")
            .at_least(2)
            .with_help(
                "The number of studies the review will combine. Leave it blank to solve "
                "for it; fill it in to ask what power the review has, or clear the "
                "per-study size instead to ask how large the studies must be.");
    studies.attrition_applies = false;
    SizeAxis per_study = SizeAxis::participants(per_study_id, label).with_help(help);
    per_study.attrition_applies = false;
    // An average over studies need not be an integer, so 24.6 is an acceptable size here.
    per_study.whole = false;
    per_study.default_value = 25;
    return {std::move(studies), std::move(per_study)};
}

ParamSpec review_tails_param() {
    return params::tails_spec(
        "Whether the pooled test rejects in one direction or both. Ignored under a margin frame, "
        "which is one-sided by construction.");
}

ParameterSchema one_group_schema(std::vector<ParamSpec> own, ParameterisationGroup effect,
                                 std::string_view per_study_id, std::string_view label,
                                 std::string_view help) {
    ParameterSchema s;
    s.params = std::move(own);
    // The parameter order is the method's own first, then heterogeneity, then the sidedness.
    for (ParamSpec& p : heterogeneity_params())
        s.params.push_back(std::move(p));
    s.params.push_back(review_tails_param());
    s.groups = {std::move(effect), heterogeneity_group()};
    // The number of studies is the first axis and the per-study size the second.
    s.size_axes = review_axes(per_study_id, label, help);
    s.targets = targets();
    return s;
}

}  // namespace sorvelt::meta

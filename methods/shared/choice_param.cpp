/*
 * Fills in the specification of a choice parameter, with tails_spec passing fixed options and a
 * fixed default through the same builder.
 */
#include "methods/shared/choice_param.hpp"

namespace sorvelt::params {

ParamSpec choice(std::string_view id, std::string_view label, std::string_view help,
                 std::vector<ChoiceOption> options, std::string_view default_option) {
    ParamSpec spec;
    spec.id = id;
    spec.label = label;
    spec.help = help;
    // The options are moved into the spec, so the parameter must not be read after this line.
    spec.param_type = ParamType{ParamType::Choice{std::move(options)}};
    spec.scale = ScaleRef::fixed(Dimension::dimensionless);
    spec.default_value = ParamValue::choice(std::string(default_option));
    spec.source = ParamSource::kernel();
    spec.initial_role = ParamRole::entered;
    spec.required = true;
    spec.advanced = false;
    return spec;
}

ParamSpec tails_spec(std::string_view help) {
    // The last argument must repeat an option id exactly: renaming "two_sided" in the list alone
    // would leave a default that names no option.
    return choice(
        "tails", "Sidedness of the test", help,
        {ChoiceOption::make("two_sided", "Two-sided", "Alpha split over both tails."),
         ChoiceOption::make("one_sided", "One-sided",
                            "Alpha in the tail of the anticipated direction.")},
        "two_sided");
}

}  // namespace sorvelt::params

#include "apps/desktop/tests/compute_command.hpp"

#include <sstream>

#include "apps/desktop/command_line.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell::compute_command {

Outcome compute(const ComputeRequest& request, std::string_view lang) {
    std::istringstream in(json::to_compact(request));
    std::ostringstream out, err;
    const std::string_view args[] = {"compute", "--lang", lang};
    // compute never serves.
    const int status = run_command_line(args, {in, out, err, nullptr}, nullptr);
    return {status, out.str(), err.str()};
}

RawValues with_choice(RawValues values, const std::string& id, const std::string& option) {
    values.values.insert_or_assign(id, ParamValue::choice(option));
    return values;
}

RawValues with_integer(RawValues values, const std::string& id, std::int64_t n) {
    values.values.insert_or_assign(id, ParamValue::integer(n));
    return values;
}

ComputeRequest asking(std::string_view method_id, InferenceTarget target, RawValues values,
                      std::vector<std::string_view> modifiers) {
    ComputeRequest r;
    r.method_id = std::string(method_id);
    r.target = target;
    r.values = std::move(values);
    for (const std::string_view id : modifiers)
        r.modifiers.push_back(ModifierSpec{std::string(id)});
    return r;
}

}  // namespace sorvelt::shell::compute_command

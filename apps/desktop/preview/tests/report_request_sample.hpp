#pragma once
// Report requests as the front end sends them, built from a real result and
// curve of the pooled two-sample t test.

#include <string>
#include <string_view>

#include "apps/desktop/catalogue.hpp"
#include "core/json/codec.hpp"
#include "core/json/read.hpp"

namespace sorvelt::preview::testing {

inline const RawValues& pooled_values() {
    static const RawValues values = [] {
        RawValues v;
        v.set("difference", 0.5);
        return v;
    }();
    return values;
}

inline std::string pooled_result_json() {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.values = pooled_values();
    return json::to_compact(*shell::catalogue().compute(request));
}

inline std::string pooled_curve_json() {
    return json::to_compact(*shell::catalogue().design_curve_over(
        "means-two-sample-pooled", {}, InferenceTarget::sample_size, pooled_values(), std::nullopt,
        std::nullopt, std::nullopt, ProgressHooks{}));
}

// The method's citation texts, as the front end takes them from the schema.
inline std::string pooled_references_json() {
    std::vector<std::string> texts;
    for (const Reference& r :
         shell::catalogue().find_method("means-two-sample-pooled")->references())
        texts.push_back(r.citation);
    return json::compact(json::strings_value(texts));
}

// The request's members in the front end's order: the five required ones
// with a curve, then members (each with its leading comma). A required key
// named in without is left out.
inline std::string report_request_json(std::string_view members = "",
                                       std::string_view without = "") {
    const std::pair<std::string_view, std::string> keys[] = {
        {"title", R"("Trial A")"},
        {"result", pooled_result_json()},
        {"curve", pooled_curve_json()},
        {"method_title", R"j("Two-sample mean, pooled variance (Means & continuous)")j"},
        {"references", pooled_references_json()},
        {"headline", R"([["Participants per arm","64"]])"},
    };
    std::string out = "{";
    for (const auto& [key, value] : keys) {
        if (key == without) continue;
        if (out.size() > 1) out += ",";
        out.append("\"").append(key).append("\":").append(value);
    }
    return out.append(members).append("}");
}

}  // namespace sorvelt::preview::testing

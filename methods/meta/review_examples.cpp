/*
 * Builds the inputs and fixtures that published review examples share. The with_ helpers switch a
 * group to another variant and fill in its parameters, and add_sized_review() turns one published
 * row into a sizing fixture and a power fixture through review_power().
 */
#include "methods/meta/review_examples.hpp"

namespace sorvelt::meta {

using example::num;

// Works on its own parameter, so the caller has to use the returned values.
RawValues with_ratio(RawValues values, double r) {
    values.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", r);
    return values;
}

RawValues with_i_squared(RawValues values, double i2) {
    values.select_variant("heterogeneity", "i_squared").set("i_squared", i2);
    return values;
}

RawValues with_clusters(RawValues values, double icc, double m, double cv) {
    values.select_variant("clustering", "cluster")
        .set("icc", icc)
        .set("cluster_size", m)
        .set("cluster_size_cv", cv);
    return values;
}

Fixture review_power(example::Texts texts, RawValues values, double expected, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", expected, tolerance);
}

// Appends the sizing first and the power second, an order that tests indexing the list depend on.
// Both start from clones, so the power fixture does not inherit the target set for the sizing.
void add_sized_review(std::vector<Fixture>& out, const std::string& id, const std::string& source,
                      const std::string& description, const RawValues& values, double target,
                      double studies, double power) {
    const std::string k = num(studies);
    out.push_back(example::sized({id + "-studies", source, description + " => " + k + " studies"},
                                 {}, values.clone().set("power_target", target), studies,
                                 "studies"));
    out.push_back(review_power(
        {id + "-power", source, "the same design at " + k + " studies => power " + num(power)},
        values.clone().set("studies", studies), power, 0.000006));
}

}  // namespace sorvelt::meta

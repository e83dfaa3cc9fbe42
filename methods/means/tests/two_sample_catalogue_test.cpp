// The two parallel-arm tests of means as the catalogue lists them, and their
// effective schemas through the facade.

#include <gtest/gtest.h>

#include <algorithm>

#include "methods/registration.hpp"

namespace sorvelt::means {
namespace {

TEST(TwoSampleCatalogue, RowsOfBothTests) {
    const Ulvarn facade = methods::ulvarn({});
    const std::vector<MethodSummary> rows = facade.catalogue();
    for (std::string_view id : {"means-two-sample-pooled", "means-two-sample-known-variance"}) {
        // The projection compares the string view with the id member, so no MethodSummary is built
        // for the lookup; the iterator points into rows, which has to outlive it.
        const auto row = std::ranges::find(rows, id, &MethodSummary::id);
        // A fatal assertion, because the checks below dereference the iterator.
        ASSERT_NE(row, rows.end()) << id;
        EXPECT_EQ(row->module, "M1");
        // Fatal as well: front() and back() are undefined on an empty list.
        ASSERT_EQ(row->admitted_modifiers.size(), 9u);
        EXPECT_EQ(row->admitted_modifiers.front(), "posterior_error");
        EXPECT_EQ(row->admitted_modifiers.back(), "assurance");
        // Vector equality covers order as well as content, so reordering the targets fails here.
        EXPECT_EQ(row->available_targets,
                  (std::vector<InferenceTarget>{
                      InferenceTarget::sample_size, InferenceTarget::power,
                      InferenceTarget::detectable_effect, InferenceTarget::precision}));
        EXPECT_EQ(row->reference_count, 2u);
    }
}

TEST(TwoSampleCatalogue, EffectiveSchemaAddsTheSharedGoalsAndTheSizeParameter) {
    const Ulvarn facade = methods::ulvarn({});
    const auto schema = facade.effective_schema("means-two-sample-pooled", {});
    ASSERT_TRUE(schema.has_value());
    std::vector<std::string> ids;
    for (const ParamSpec& p : schema->params)
        ids.push_back(p.id);
    // The three shared goals come first, then the method's own five parameters in schema order,
    // and the size parameter last: 3 + 5 + 1 = 9.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"alpha", "power_target", "half_width_target", "sd",
                                        "difference", "standardised_difference", "mean_control",
                                        "mean_treatment", "participants_per_arm"}));
}

}  // namespace
}  // namespace sorvelt::means

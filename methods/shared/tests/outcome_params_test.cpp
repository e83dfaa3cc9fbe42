// The schema entries of a continuous outcome, each as the methods that share
// it declared it before: the id, dimension, bounds, default and variant.

#include <gtest/gtest.h>

#include "methods/shared/outcome_params.hpp"

namespace sorvelt {
namespace {

TEST(OutcomeParams, EachEntryAsTheMethodsDeclareIt) {
    EXPECT_EQ(outcome_params::sd("Standard deviation", "Of the outcome.", 1.0),
              ParamSpec::real("sd", "Standard deviation", "Of the outcome.",
                              Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
                  .with_default(ParamValue::real(1.0)));
    EXPECT_EQ(outcome_params::difference("Difference", "Treatment minus control.", 0.5),
              ParamSpec::real("difference", "Difference", "Treatment minus control.",
                              Dimension::outcome_scale, Bounds{})
                  .with_default(ParamValue::real(0.5))
                  .in_variant("effect", "difference"));
    EXPECT_EQ(outcome_params::standardised_difference("Standardised difference", "Over the SD."),
              ParamSpec::real("standardised_difference", "Standardised difference", "Over the SD.",
                              Dimension::dimensionless, Bounds{})
                  .with_typical("Vuvez's small / medium / large", 0.2, 0.8)
                  .in_variant("effect", "standardised"));
}

}  // namespace
}  // namespace sorvelt

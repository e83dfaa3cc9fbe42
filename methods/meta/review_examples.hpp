#pragma once
// What the reviews' lists of published examples are written with: the
// heterogeneity and clustered-design spellings set among the entered values,
// a power record, and the pair every sized example comes in — the number of
// studies solved for a target power, then the power at the studies found.

#include <string>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::meta {

// The values with the heterogeneity entered as the ratio R or as I².
RawValues with_ratio(RawValues values, double r);
RawValues with_i_squared(RawValues values, double i2);

// The values with cluster-randomised studies of ICC ρ, clusters of M and
// the coefficient of variation CV.
RawValues with_clusters(RawValues values, double icc, double m, double cv);

// A power expected within the tolerance at the entered studies.
Fixture review_power(example::Texts texts, RawValues values, double expected, double tolerance);

// "<id>-studies": the studies solved at the target power, its description
// the given one and " => K studies"; then "<id>-power": "the same design at
// K studies => power P" within 6e-6.
void add_sized_review(std::vector<Fixture>& out, const std::string& id, const std::string& source,
                      const std::string& description, const RawValues& values, double target,
                      double studies, double power);

}  // namespace sorvelt::meta

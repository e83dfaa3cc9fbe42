#pragma once
// The bridging studies' sentence clauses and derived size rows: the arms of
// the bridging study at equal or unequal allocation, with the recruitment
// after dropout inflation, the claim it makes with its margin, and the
// treatment group and total the allocation implies.

#include <optional>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/design_size.hpp"

namespace sorvelt::pharma::bridging_means {

// "100 subjects per group (200 in all)", or the control group, the
// treatment group ⌈r·n − 1e-9⌉ and the total at unequal allocation.
std::string arms(const DesignSize& size, double ratio);

// "that its treatment effect falls short of the original study's by less
// than {margin}, …" or its equivalence form, the margin quoted with its
// fraction of the original effect when it was entered as one.
std::string claim(const Reported& reported, double margin);

// With the size on the axis: "participants_treatment" when the allocation is
// unequal, then "participants_total"; nothing without it.
std::vector<DerivedExtra> size_rows(const Values& values, const IdMap<double>& sizes);

// "se_original", √(v_OC/N_OC + v_OT/N_OT) from the original groups' variances
// (when both are known and both original sizes are at least 1), then the
// size rows.
std::vector<DerivedExtra> original_and_size_rows(const Values& values, const IdMap<double>& sizes,
                                                 std::optional<double> variance_treatment,
                                                 std::optional<double> variance_control);

}  // namespace sorvelt::pharma::bridging_means

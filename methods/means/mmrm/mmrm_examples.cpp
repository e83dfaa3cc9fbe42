// The published worked examples of "means-mmrm-last-visit": Lu, Luo and
// Chen's Table 1 at complete retention, by either test and either
// allocation.

#include <cmath>
#include <string>
#include <vector>

#include "methods/means/mmrm/mmrm.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::num;

// Builds one fixture from the three things that vary between the examples: test, allocation and
// expected total. The other inputs are fixed here.
Fixture lu_table_1(std::string_view method, double allocation, double total) {
    RawValues values = RawValues()
                           .set("standardised_effect", 0.5)
                           .set("correlation", 0.6)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9)
                           .set_vector("retention", std::vector<double>{1, 1, 1, 1});
    // The number of visits has to agree with the length of the retention vector above, which holds
    // four entries.
    values.values.insert_or_assign("visits", ParamValue::integer(4));
    values.select_variant("effect", "standardised");
    choose(values, "method", method);
    std::vector<std::string> modifiers;
    // Equal allocation leaves both the ratio and the modifier unset, so those examples run the
    // method without modifiers; the two are set together or not at all.
    if (std::abs(allocation - 1) >= 1e-12) {
        values.set("allocation_ratio", allocation);
        modifiers.push_back("allocation");
    }
    const std::string test = method == "normal" ? "normal" : "t";
    return expecting(
        {"lu-2008-table-1-" + std::string(method) + "-allocation-" + num(allocation),
         "Lu, Luo & Chen 2008, Table 1 (printed p. 6)",
         "Complete retention over four visits (inflation factor 1 in both arms), standardised "
         "effect 0.5 at the last visit, two-sided alpha 0.05, power 0.90, allocation " +
             num(allocation) + ":1 => " + num(total) + " in total by the " + test + " test"},
        InferenceTarget::sample_size, std::move(modifiers), std::move(values), "participants_total",
        total, 1);
}

}  // namespace

// The totals can be checked against each other: 2:1 allocation needs (1 + 2)²/(4·2) = 9/8 of the
// equal-allocation total. For the normal test 168 × 9/8 = 189; for the t test 170 × 9/8 = 191.25,
// listed as 192.
std::vector<Fixture> mmrm_examples() {
    return {
        lu_table_1("normal", 1, 168),
        lu_table_1("normal", 2, 189),
        lu_table_1("t", 1, 170),
        lu_table_1("t", 2, 192),
    };
}

std::vector<Fixture> Mmrm::fixtures() const {
    return mmrm_examples();
}

}  // namespace sorvelt::means

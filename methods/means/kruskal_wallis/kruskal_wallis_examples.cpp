// The published worked examples of "anova-kruskal-wallis": five designs of
// Fan, Vodir & Vodir's Tables 1 and 2 (one group apart from the other, or
// the noncentrality per participant from all the pairwise probabilities),
// and the PASS documentation's Mann–Whitney design at two groups, where
// Fan's method is Noether's formula.

#include <string>
#include <vector>

#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::sized;

// Repeats the value of kruskal_wallis::size_axis, the key under which power() looks up the size;
// the two have to stay equal.
constexpr std::string_view size_axis = "participants_per_group";

// Filled by position in the list below, so the order of the members matters.
struct FanDesign {
    const char* id;
    const char* table;
    std::int64_t groups;
    // The variant of "effect" and its one value.
    const char* variant;
    // The key under which the value is stored. It has to be the one to_canonical() reads for the
    // chosen variant: p_exceed_apart for one_group_apart, noncentrality_per_participant for
    // noncentrality.
    const char* param;
    double value;
    // Participants in each group, not in total: a printed total of 129.62 over 3 groups is 43.2,
    // expected as 44.
    double per_group;
    const char* description;
};

// Fixes α = 0.05 and power 0.8 for each design it builds; a design with other levels has to be
// assembled separately, as the last example is.
Fixture fan(const FanDesign& d) {
    RawValues values = RawValues().set("alpha", 0.05).set("power_target", 0.8).set(d.param, d.value);
    // K goes in as an integer ParamValue, apart from the numbers given to set() above.
    values.values.insert_or_assign("groups", ParamValue::integer(d.groups));
    values.select_variant("effect", d.variant);
    return sized({d.id, std::string("Fan, Vodir & Vodir 2011, Biometrics 67:213-224, ") + d.table,
                  d.description},
                 {}, std::move(values), d.per_group, std::string(size_axis));
}

}  // namespace

std::vector<Fixture> kruskal_wallis_examples() {
    const char* apart = "p_exceed_apart";
    const char* lambda = "noncentrality_per_participant";
    std::vector<Fixture> out;
    // Each element names FanDesign because the loop deduces its list type from them; bare braces
    // would not compile.
    for (const FanDesign& d : {
             // Traced through the code: Λ = 3·0.1726405² ≈ 0.0894, and 88 participants give a
             // noncentrality of 7.87, just above the 7.85 that 80% power needs on one degree of
             // freedom; 86 give only 7.69.
             FanDesign{"fan-2011-table-1-scenario-i", "Table 1 scenario I (printed p. 218)", 2,
                       "one_group_apart", apart, 0.6726405, 44,
                       "N(0,1) against N(1,4): P(Y > X) = Φ(1/√5) = 0.672640, two-sided alpha "
                       "0.05, power 0.80 => 87.78 in total, 44 per group"},
             FanDesign{"fan-2011-table-1-scenario-iii", "Table 1 scenario III (printed p. 218)", 2,
                       "one_group_apart", apart, 0.6652527, 48,
                       "N(0,1) against U(−2,4): P(Y > X) = Φ(−2) + [4(Φ(4) − Φ(−2)) − (φ(−2) − "
                       "φ(4))]/6 = 0.6652527 => 95.80 in total, 48 per group"},
             FanDesign{"fan-2011-table-2-scenario-v", "Table 2 scenario V (printed p. 219)", 3,
                       "noncentrality", lambda, 0.074331, 44,
                       "N(0,1), N(1,4), N(0.5,1): Λ = 0.074331 from the three pairwise "
                       "probabilities => 129.62 in total, 44 per group"},
             FanDesign{"fan-2011-table-2-scenario-vii", "Table 2 scenario VII (printed p. 219)", 3,
                       "noncentrality", lambda, 0.069828, 46,
                       "N(0,1), N(0.5,1), U(0,1): Λ = 0.069828 => 137.98 in total, 46 per group"},
             FanDesign{"fan-2011-table-2-scenario-ix", "Table 2 scenario IX (printed p. 219)", 3,
                       "noncentrality", lambda, 0.061997, 52,
                       "N(0,1), U(0,1), U(−1.5,2.5): Λ = 0.061997 => 155.41 in total, 52 per "
                       "group"},
         }) {
        out.push_back(fan(d));
    }
    // No variant chosen: the group's default, one group apart.
    RawValues noether = RawValues().set(apart, 0.58).set("alpha", 0.05).set("power_target", 0.9);
    // At K = 2, p = 0.58 gives Λ = 0.0192. Power 0.9 needs a noncentrality of about 10.51: 274 per
    // group reach 548·0.0192 ≈ 10.52, while 273 stop at 10.48.
    noether.values.insert_or_assign("groups", ParamValue::integer(2));
    out.push_back(sized({"pass-257-example-1-p058-at-two-groups",
                         "PASS 2026 chapter 257, Example 1 (printed p. 257-4), at two groups",
                         "At K = 2 Fan's method is Noether's Mann–Whitney formula: P = 0.58, "
                         "two-sided alpha 0.05, power 0.90 => 274 per group"},
                        {}, std::move(noether), 274, std::string(size_axis)));
    return out;
}

// Forwards to the free function, which can also be called without a KruskalWallis object.
std::vector<Fixture> KruskalWallis::fixtures() const {
    return kruskal_wallis_examples();
}

}  // namespace sorvelt::means

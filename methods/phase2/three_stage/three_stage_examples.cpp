// The published worked examples of "phase2-three-stage": PASS's Example 1,
// Chen's application and Tables I–IV, and Ensign et al.'s designs as Ruda
// prints them, each design solved by the search and checked count by count
// and size by size, with its expected size and stopping probabilities where
// the source prints them.

#include <string>
#include <vector>

#include "methods/phase2/three_stage/three_stage.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::choose;

// Turns ten published designs into fixtures for the sample-size search. Each Published row holds
// the inputs of one search and the design its source prints. add_group expands a row into one
// fixture per checked quantity: six sizes and counts, then whatever Expect entries the row adds
// through pass_values or chen_values. three_stage_examples gathers the three groups, in order,
// into the vector that ThreeStage::fixtures hands back.
struct Expect {
    std::string_view key;
    double value;
    double tolerance;
};

// Rows are filled by position, so a new member or a changed order has to be carried through every
// table below. The power is entered as 1 − β: a source's β of 0.20 becomes 0.8.
struct Published {
    std::string_view id;
    double p0, p1, alpha, power;
    std::string_view criterion;
    std::string_view first_stage;
    // In the order of the printed r/n pairs, all running totals: 0/8, 1/13, 2/19 treats 8
    // participants, then 5 more, then 6 more. All six are plain ints, so a swapped pair still
    // compiles.
    int r1, n1, r2, n2, r3, n;
    // Checks beyond the six sizes and counts; empty where the row has none. Their keys should not
    // repeat one of those six, since the key is what tells a row's fixtures apart.
    std::vector<Expect> further;
    std::string_view description;
};

void add_group(std::vector<Fixture>& out, const std::string& source, const Published& g) {
    // Only the search's inputs are set here; the sizes and counts of g go in as expected results,
    // not as entries.
    RawValues values = RawValues()
                           .set("p_poor", g.p0)
                           .set("p_good", g.p1)
                           .set("alpha", g.alpha)
                           .set("power_target", g.power);
    choose(values, "criterion", g.criterion);
    choose(values, "first_stage", g.first_stage);
    // Tolerance 0 because these are whole numbers: a design one participant away is a different
    // design. The casts are required, as a braced list does not accept a narrowing from int to
    // double.
    std::vector<Expect> expected = {{"participants_stage_1", static_cast<double>(g.n1), 0},
                                    {"critical_count_1", static_cast<double>(g.r1), 0},
                                    {"participants_stage_2", static_cast<double>(g.n2), 0},
                                    {"critical_count_2", static_cast<double>(g.r2), 0},
                                    {"participants", static_cast<double>(g.n), 0},
                                    {"critical_count", static_cast<double>(g.r3), 0}};
    expected.insert(expected.end(), g.further.begin(), g.further.end());
    // The key completes the fixture's id, as in pass-130-ex1-optimal-critical_count_1, so ids stay
    // distinct only while each row's own id is.
    for (const Expect& e : expected) {
        out.push_back(example::expecting(
            {std::string(g.id) + "-" + std::string(e.key), source, std::string(g.description)},
            InferenceTarget::sample_size, {}, values, std::string(e.key), e.value, e.tolerance));
    }
}

// Tolerances are half a unit of the last printed digit: two decimals for the expected size, three
// for the rest. alpha and power are the design's attained values, 0.049 and 0.805 in the first
// row, not the 0.05 and 0.8 entered. The figures hang together: 8 + (1 − 0.663)·5 + (1 − 0.880)·6
// is about 10.41.
std::vector<Expect> pass_values(double en, double pet1, double pet, double alpha, double power) {
    return {{"expected_size_null", en, 0.005},
            {"pet_stage_1_null", pet1, 0.0005},
            {"pet_null", pet, 0.0005},
            {"actual_alpha", alpha, 0.0005},
            {"power", power, 0.0005}};
}

// Stopping probabilities have two decimals here, hence the wider 0.005: 0/10 at p₀ 0.10 stops with
// 0.9¹⁰ ≈ 0.3487, which matches 0.35 but would miss at 0.0005.
std::vector<Expect> chen_values(double en, double pet1, double pet) {
    return {{"expected_size_null", en, 0.005},
            {"pet_stage_1_null", pet1, 0.005},
            {"pet_null", pet, 0.005}};
}

}  // namespace

std::vector<Fixture> three_stage_examples() {
    std::vector<Fixture> out;
    // One slot per fixture: 2 rows of 6 + 5, 6 rows of 6 + 3 and 2 rows of 6 make 22 + 54 + 12 =
    // 88.
    out.reserve(88);
    const std::vector<Published> pass = {
        {"pass-130-ex1-optimal", 0.05, 0.25, 0.05, 0.8, "optimal", "chen", 0, 8, 1, 13, 2, 19,
         pass_values(10.41, 0.663, 0.88, 0.049, 0.805),
         "Example 1 (Chen Table I row 2; p₀ 0.05, p₁ 0.25, α 0.05, β 0.20), optimum 0/8, 1/13, "
         "2/19: E(N) 10.41, PET₁ 0.663, PET₂ 0.880, α 0.049, power 0.805"},
        {"pass-130-ex1-minimax", 0.05, 0.25, 0.05, 0.8, "minimax", "chen", 0, 12, 1, 15, 2, 16,
         pass_values(13.55, 0.54, 0.833, 0.043, 0.801),
         "Example 1, minimax 0/12, 1/15, 2/16: E(N) 13.55, PET₁ 0.540, PET₂ 0.833, α 0.043, "
         "power 0.801"},
    };
    for (const Published& g : pass)
        add_group(out, "PASS chapter 130, Three-Stage Phase II Clinical Trials", g);

    const std::vector<Published> chen = {
        {"chen-application-optimal", 0.1, 0.3, 0.1, 0.9, "optimal", "chen", 0, 10, 2, 19, 4, 26,
         chen_values(17.79, 0.35, 0.72),
         "§3 application (p₀ 0.10, p₁ 0.30, α = β = 0.10), optimal 0/10, 2/19, 4/26: E(N) 17.8"},
        {"chen-application-minimax", 0.1, 0.3, 0.1, 0.9, "minimax", "chen", 0, 12, 1, 16, 4, 25,
         chen_values(19.1, 0.28, 0.53), "§3 application, minimax 0/12, 1/16, 4/25: E(N) 19.1"},
        {"chen-t1-0.20-0.40-a05-b20-optimal", 0.2, 0.4, 0.05, 0.8, "optimal", "chen", 1, 8, 5, 22,
         11, 38, chen_values(18.42, 0.5, 0.78),
         "Table I (0.20, 0.40, α 0.05, β 0.20) optimal 1/8, 5/22, 11/38: E(N) 18.42, PET 0.50, "
         "0.78"},
        {"chen-t3-0.20-0.40-a05-b20-minimax", 0.2, 0.4, 0.05, 0.8, "minimax", "chen", 2, 13, 5, 22,
         10, 33, chen_values(20.13, 0.5, 0.76),
         "Table III (0.20, 0.40, α 0.05, β 0.20) minimax 2/13, 5/22, 10/33: E(N) 20.13, PET "
         "0.50, 0.76"},
        {"chen-t2-0.05-0.20-a05-b20-optimal", 0.05, 0.2, 0.05, 0.8, "optimal", "chen", 0, 10, 1, 19,
         3, 30, chen_values(15.84, 0.6, 0.8),
         "Table II (0.05, 0.20, α 0.05, β 0.20) optimal 0/10, 1/19, 3/30: E(N) 15.84, PET 0.60, "
         "0.80"},
        {"chen-t4-0.05-0.20-a05-b20-minimax", 0.05, 0.2, 0.05, 0.8, "minimax", "chen", 0, 14, 1, 20,
         3, 27, chen_values(18.81, 0.49, 0.75),
         "Table IV (0.05, 0.20, α 0.05, β 0.20) minimax 0/14, 1/20, 3/27: E(N) 18.81, PET 0.49, "
         "0.75"},
    };
    for (const Published& g : chen)
        add_group(out, "Chen 1997, Tables I–IV (reprinted as Ruda §5.4 Tables 5.12–5.15)", g);

    // The first row repeats the inputs of Chen's 1/8, 5/22, 11/38 except for the first-stage rule,
    // so the two together show that the rule changes the answer. Its 0/5 also sits right on the
    // rule's minimum of five patients.
    const std::vector<Published> ensign = {
        {"ensign-t5.11-0.20-0.40-a05-b20",
         0.2,
         0.4,
         0.05,
         0.8,
         "optimal",
         "ensign",
         0,
         5,
         4,
         17,
         12,
         43,
         {},
         "Table 5.11 (0.20, 0.40, α 0.05, β 0.20): 0/5, 4/17, 12/43"},
        {"ensign-t5.10-0.25-0.40-a05-b20",
         0.25,
         0.4,
         0.05,
         0.8,
         "optimal",
         "ensign",
         0,
         6,
         7,
         26,
         24,
         75,
         {},
         "Table 5.10 (0.25, 0.40, α 0.05, β 0.20): 0/6, 7/26, 24/75 — Ruda's §5.4.3 example"},
    };
    for (const Published& g : ensign)
        add_group(out, "Ensign et al. 1994 as Ruda §5.4.3 Tables 5.10–5.11 print them", g);
    return out;
}

std::vector<Fixture> ThreeStage::fixtures() const {
    return three_stage_examples();
}

}  // namespace sorvelt::phase2

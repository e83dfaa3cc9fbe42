// The published worked examples of "phase2-simon-two-stage": PASS's three
// examples with their admissible designs, Simon's Tables 1–2, Vare et al.'s
// Tables I–II and Viz & Zov's exact error rates, each design solved by the
// search and checked count by count and size by size, then PASS's optimal
// design entered and evaluated.

#include <span>
#include <string>
#include <vector>

#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::choose;
using example::count;
using example::num;

// Turns rows of published designs into a flat list of fixtures, one per checked number. Each
// source has its own builder that appends to a shared output vector; the table-driven builders
// hand their rows to add_group, which asks for a sample-size solve and expands the row into four
// exact counts followed by its further values. The last builder goes the other way: it supplies a
// finished design and asks for its power and realised α. The builders do not read each other's
// output, so their call order decides nothing but the order of the fixtures.
struct Expect {
    // Serves twice: it names the result to compare and is appended to the group's id, so a key
    // repeated within one group would produce two fixtures with the same id.
    std::string_view key;
    double value;
    // Zero demands the exact integer. Elsewhere it is usually half a unit of the last printed
    // decimal: 28.84 carries 0.005 and 0.62004 carries 0.000005.
    double tolerance;
};

// Rows are filled by position, and the four adjacent ints run r1, n1, r, n, unlike Candidate's n,
// n1, r1, r. Swapping two of them still compiles. The sequence 2, 22, 7, 40 reads as 2/22, 7/40.
struct Published {
    std::string id;
    double p0;
    double p1;
    double alpha;
    // The power the search must reach, not the one the design achieves; the latter is a further
    // value. Example 1's minimax row asks for 0.8 and achieves 0.80319.
    double power;
    std::string_view criterion;
    // Set on every row but scored by the search only under "admissible"; for the other two
    // criteria the 0.5 is a filler with no effect on the chosen design.
    double q;
    int r1;
    int n1;
    int r;
    int n;
    // May hold fewer values than its neighbours' rows: the two admissible designs of PASS Example
    // 2 check just E(N) and PET.
    std::vector<Expect> further;
    std::string description;
};

// The group's design, size by size and count by count, then its further values.
void add_group(std::vector<Fixture>& out, const std::string& source, const Published& g) {
    // One input set is shared by the whole group, so its fixtures all describe the same solve. It
    // holds no size or critical count, because those are the answers being checked.
    RawValues values = RawValues()
                           .set("p_poor", g.p0)
                           .set("p_good", g.p1)
                           .set("alpha", g.alpha)
                           .set("power_target", g.power)
                           .set("q_weight", g.q);
    choose(values, "criterion", g.criterion);
    // The ints become doubles because Expect has a single value type; whole numbers this small
    // convert exactly, which is what lets the tolerance be 0. The keys must match the size axes
    // and critical-count parameters declared in the schema.
    std::vector<Expect> expected = {{"participants_stage_1", static_cast<double>(g.n1), 0},
                                    {"critical_count_1", static_cast<double>(g.r1), 0},
                                    {"participants", static_cast<double>(g.n), 0},
                                    {"critical_count", static_cast<double>(g.r), 0}};
    expected.insert(expected.end(), g.further.begin(), g.further.end());
    for (const Expect& e : expected) {
        // A row yields 4 + further.size() fixtures, so a PASS row with its four values gives
        // eight. The id joins group and key, as in "pass-125-ex1-minimax-participants", and a
        // failure therefore names the exact number that moved.
        out.push_back(example::expecting({g.id + "-" + std::string(e.key), source, g.description},
                                         InferenceTarget::sample_size, {}, values,
                                         std::string(e.key), e.value, e.tolerance));
    }
}

// PASS's four further values: E(N | p₀), PET(p₀), power and realised α.
std::vector<Expect> pass_values(double en, double pet, double power, double alpha) {
    // Arguments come as E(N), PET, power, α. The helpers for Vare and for Viz & Zov take theirs in
    // other orders, and since they are all doubles a row copied between tables compiles with its
    // values misplaced.
    return {{"expected_size_null", en, 0.005},
            {"pet_null", pet, 0.000005},
            {"power", power, 0.000005},
            {"actual_alpha", alpha, 0.000005}};
}

void add_pass(std::vector<Fixture>& out) {
    const std::string source =
        "PASS chapter 125, Two-Stage Designs for Tests of One Proportion (Simon)";
    // The admissible rows use a q inside the printed interval, away from its ends, where two
    // designs tie. At q = 0.5 the scores q·n + (1 − q)·E(N) for n = 40 to 43 are 34.42, 33.86,
    // 33.815 and 33.83, so 1/14, 7/42 wins; at q = 0.6 they are 35.536, 35.288, 35.452 and 35.664,
    // so 1/15, 7/41 wins.
    const std::vector<Published> groups = {
        {"pass-125-ex1-minimax", 0.1, 0.25, 0.05, 0.8, "minimax", 0.5, 2, 22, 7, 40,
         pass_values(28.84, 0.62004, 0.80319, 0.0398),
         "Example 1, Min N: 2/22, 7/40; E(N) 28.84, PET 0.62004, power 0.80319, α 0.03980"},
        {"pass-125-ex1-optimal", 0.1, 0.25, 0.05, 0.8, "optimal", 0.5, 2, 18, 7, 43,
         pass_values(24.66, 0.7338, 0.80033, 0.04802),
         "Example 1, Min E(N): 2/18, 7/43; E(N) 24.66, PET 0.73380, power 0.80033, α 0.04802"},
        {"pass-125-ex1-admissible-q0.6", 0.1, 0.25, 0.05, 0.8, "admissible", 0.6, 1, 15, 7, 41,
         pass_values(26.72, 0.54904, 0.80289, 0.04298),
         "Example 1, first admissible design (q in [0.523, 0.679]): 1/15, 7/41; E(N) 26.72, PET "
         "0.54904, power 0.80289, α 0.04298"},
        {"pass-125-ex1-admissible-q0.5", 0.1, 0.25, 0.05, 0.8, "admissible", 0.5, 1, 14, 7, 42,
         pass_values(25.63, 0.58463, 0.80416, 0.04641),
         "Example 1, second admissible design (q in [0.494, 0.523]): 1/14, 7/42; E(N) 25.63, PET "
         "0.58463, power 0.80416, α 0.04641"},
        {"pass-125-ex2-minimax", 0.05, 0.25, 0.1, 0.9, "minimax", 0.5, 0, 13, 2, 20,
         pass_values(16.41, 0.51334, 0.90295, 0.07356),
         "Example 2 (Simon Table 1 row 1), Min N: 0/13, 2/20; E(N) 16.41, PET 0.51334, power "
         "0.90295, α 0.07356"},
        {"pass-125-ex2-optimal", 0.05, 0.25, 0.1, 0.9, "optimal", 0.5, 0, 9, 2, 24,
         pass_values(14.55, 0.63025, 0.90284, 0.09313),
         "Example 2 (Simon Table 1 row 1), Min E(N): 0/9, 2/24; E(N) 14.55, PET 0.63025, power "
         "0.90284, α 0.09313"},
        {"pass-125-ex2-admissible-q0.4", 0.05, 0.25, 0.1, 0.9, "admissible", 0.4, 0, 11, 2, 21,
         {{"expected_size_null", 15.31, 0.005}, {"pet_null", 0.5688, 0.000005}},
         "Example 2, first admissible design: 0/11, 2/21; E(N) 15.31, PET 0.56880"},
        {"pass-125-ex2-admissible-q0.2", 0.05, 0.25, 0.1, 0.9, "admissible", 0.2, 0, 10, 2, 22,
         {{"expected_size_null", 14.82, 0.005}, {"pet_null", 0.59874, 0.000005}},
         "Example 2, second admissible design: 0/10, 2/22; E(N) 14.82, PET 0.59874"},
        {"pass-125-ex3-minimax", 0.7, 0.9, 0.05, 0.8, "minimax", 0.5, 19, 23, 21, 26,
         pass_values(23.16, 0.94616, 0.80096, 0.04526),
         "Example 3, Min N: 19/23, 21/26; E(N) 23.16, PET 0.94616, power 0.80096, α 0.04526"},
        {"pass-125-ex3-optimal", 0.7, 0.9, 0.05, 0.8, "optimal", 0.5, 4, 6, 22, 27,
         pass_values(14.82, 0.57983, 0.80418, 0.04924),
         "Example 3, Min E(N): 4/6, 22/27; E(N) 14.82, PET 0.57983, power 0.80418, α 0.04924"},
    };
    for (const Published& g : groups)
        add_group(out, source, g);
}

// Simon's rows: the design, EN (0.05) and, where printed, PET (0.005).
void add_simon(std::vector<Fixture>& out) {
    // A separate row type of plain numbers and string views, which lets the table be constexpr;
    // Published owns strings and a vector and could not be used that way.
    struct Row {
        std::string_view id;
        double p0, p1, alpha, power;
        std::string_view criterion;
        int r1, n1, r, n;
        double en;
        double pet;  // Negative where the table prints none.
    };
    constexpr Row rows[] = {
        {"simon-t1-0.30-0.50-a10-b10-optimal", 0.3, 0.5, 0.1, 0.9, "optimal", 7, 22, 17, 46, 29.9, 0.67},
        {"simon-t1-0.30-0.50-a10-b10-minimax", 0.3, 0.5, 0.1, 0.9, "minimax", 7, 28, 15, 39, 35, 0.36},
        {"simon-t1-0.20-0.40-a05-b20-optimal", 0.2, 0.4, 0.05, 0.8, "optimal", 3, 13, 12, 43, 20.6, 0.75},
        {"simon-t1-0.20-0.40-a05-b20-minimax", 0.2, 0.4, 0.05, 0.8, "minimax", 4, 18, 10, 33, 22.3, -1},
        {"simon-t1-0.60-0.80-a10-b10-minimax", 0.6, 0.8, 0.1, 0.9, "minimax", 18, 27, 24, 35, 28.5, 0.82},
        {"simon-t1-0.50-0.70-a05-b10-optimal", 0.5, 0.7, 0.05, 0.9, "optimal", 13, 24, 36, 61, 34, 0.73},
        {"simon-t2-0.05-0.20-a10-b10-optimal", 0.05, 0.2, 0.1, 0.9, "optimal", 0, 12, 3, 37, 23.5, 0.54},
        {"simon-t2-0.05-0.20-a10-b10-minimax", 0.05, 0.2, 0.1, 0.9, "minimax", 0, 18, 3, 32, 26.4, 0.4},
        {"simon-t2-0.20-0.35-a05-b20-optimal", 0.2, 0.35, 0.05, 0.8, "optimal", 5, 22, 19, 72, 35.4, 0.73},
        {"simon-t2-0.20-0.35-a05-b20-minimax", 0.2, 0.35, 0.05, 0.8, "minimax", 6, 31, 15, 53, 40.4, 0.57},
        {"simon-t2-0.80-0.95-a05-b10-optimal", 0.8, 0.95, 0.05, 0.9, "optimal", 16, 19, 37, 42, 24.4, 0.76},
        {"simon-t2-0.80-0.95-a05-b10-minimax", 0.8, 0.95, 0.05, 0.9, "minimax", 31, 35, 35, 40, 35.3, 0.94},
    };
    const std::string source =
        "Simon 1989, Tables 1–2 (reprinted as Ruda §5.4 Tables 5.4–5.5, Machin §17 Table 17.2)";
    for (const Row& row : rows) {
        // EN is printed to one decimal, so 29.9 accepts results from about 29.85 to 29.95.
        std::vector<Expect> further = {{"expected_size_null", row.en, 0.05}};
        // Built from the row's own numbers, so the text cannot drift from the values being checked
        // when a row is edited.
        std::string description = "p₀ " + num(row.p0) + ", p₁ " + num(row.p1) + ", α " +
                                  num(row.alpha) + ", power " + num(row.power) + ", " +
                                  std::string(row.criterion) + ": " + std::to_string(row.r1) +
                                  "/" + std::to_string(row.n1) + ", " + std::to_string(row.r) +
                                  "/" + std::to_string(row.n) + "; EN " + num(row.en);
        // A probability is never negative, so −1 cannot collide with a real PET. Such a row gives
        // five fixtures instead of six, and its description leaves PET out.
        if (row.pet >= 0) {
            further.push_back({"pet_null", row.pet, 0.005});
            description += ", PET " + num(row.pet);
        }
        // The moves are harmless because further and description are rebuilt on each pass. The 0.5
        // fills the q slot, which neither criterion in this table uses.
        add_group(out, source,
                  {std::string(row.id), row.p0, row.p1, row.alpha, row.power, row.criterion, 0.5,
                   row.r1, row.n1, row.r, row.n, std::move(further), std::move(description)});
    }
}

// Vare et al.'s five values: EN, realised α, power, PET(p₀) and PET(p₁).
std::vector<Expect> vare_values(double en, double alpha, double power, double pet0, double pet1,
                                double pet1_tolerance = 0.0005) {
    // The last tolerance is adjustable for the compromise design 1/13. Its PET at p₁ = 0.3 is
    // 0.7¹³ + 13·0.3·0.7¹² ≈ 0.06367, which lies 0.00067 from the printed 0.063: outside 0.0005
    // but inside the 0.001 that row passes.
    return {{"expected_size_null", en, 0.05},
            {"actual_alpha", alpha, 0.00005},
            {"power", power, 0.0005},
            {"pet_null", pet0, 0.0005},
            {"pet_alternative", pet1, pet1_tolerance}};
}

void add_vare(std::vector<Fixture>& out) {
    const std::vector<Published> groups = {
        {"vare-t1-minimax", 0.1, 0.3, 0.05, 0.85, "minimax", 0.5, 2, 18, 5, 27,
         vare_values(20.4, 0.0444, 0.851, 0.734, 0.06),
         "Table I minimax 2/18, 5/27: EN 20.4, α 0.0444, power 0.851, PET(p₀) 0.734, PET(p₁) "
         "0.060"},
        {"vare-t1-compromise", 0.1, 0.3, 0.05, 0.85, "admissible", 0.5, 1, 13, 5, 28,
         vare_values(18.7, 0.0498, 0.858, 0.621, 0.063, 0.001),
         "Table I compromise 1/13, 5/28 (q in [0.057, 0.632]): EN 18.7, α 0.0498, power 0.858, "
         "PET(p₀) 0.621, PET(p₁) 0.063"},
        {"vare-t1-optimal", 0.1, 0.3, 0.05, 0.85, "optimal", 0.5, 1, 11, 6, 35,
         vare_values(18.3, 0.0422, 0.851, 0.697, 0.113),
         "Table I optimal 1/11, 6/35: EN 18.3, α 0.0422, power 0.851, PET(p₀) 0.697, PET(p₁) "
         "0.113"},
        {"vare-t2-admissible-q0.5", 0.05, 0.25, 0.05, 0.9, "admissible", 0.5, 0, 12, 3, 26,
         vare_values(18.4, 0.0365, 0.905, 0.54, 0.032),
         "Table II 0/12, 3/26 (q in [0.377, 0.660]): EN 18.4, α 0.0365, power 0.905, PET(p₀) "
         "0.540, PET(p₁) 0.032"},
        {"vare-t2-admissible-q0.3", 0.05, 0.25, 0.05, 0.9, "admissible", 0.3, 0, 10, 3, 28,
         vare_values(17.2, 0.0426, 0.906, 0.599, 0.056),
         "Table II 0/10, 3/28 (q in [0.187, 0.372]): EN 17.2, α 0.0426, power 0.906, PET(p₀) "
         "0.599, PET(p₁) 0.056"},
    };
    for (const Published& g : groups)
        add_group(out, "Vare, Viz, Kim & George 2004, Tables I–II", g);
}

void add_viz_zov(std::vector<Fixture>& out) {
    const auto values = [](double en, double pet, double alpha, double power) {
        return std::vector<Expect>{{"expected_size_null", en, 0.005},
                                   {"pet_null", pet, 0.005},
                                   {"actual_alpha", alpha, 0.0005},
                                   {"power", power, 0.0005}};
    };
    // The descriptions quote β while the rows hold power, so β 0.098 is entered as 0.902 and β
    // 0.198 as 0.802.
    const std::vector<Published> groups = {
        {"viz-zov-t2-minimax", 0.2, 0.4, 0.1, 0.9, "minimax", 0.5, 3, 19, 10, 36,
         values(28.26, 0.46, 0.086, 0.902),
         "Table 2 minimax 3/19, 10/36 (p₀ 0.2, p₁ 0.4, α = β = 0.10): PET 0.46, EN 28.26, α "
         "0.086, β 0.098"},
        {"viz-zov-t3-optimal", 0.6, 0.8, 0.05, 0.8, "optimal", 0.5, 7, 11, 30, 43,
         values(20.48, 0.7, 0.049, 0.802),
         "Table 3 optimal 7/11, 30/43 (p₀ 0.6, p₁ 0.8, α 0.05, β 0.20): PET 0.70, EN 20.48, α "
         "0.049, β 0.198"},
    };
    for (const Published& g : groups)
        add_group(out, "Viz & Zov 2008, Tables 2–3 (Simon's designs with exact error rates)", g);
}

// PASS's optimal design of Example 1 entered and evaluated.
void add_entered(std::vector<Fixture>& out) {
    // The design is given, so neither a criterion nor a power target is set; both sizes and both
    // critical counts are needed instead. With these numbers the trial stops at 2 or fewer
    // responses among 18, and otherwise accepts the treatment from 8 responses among 43.
    RawValues values = RawValues()
                           .set("p_poor", 0.1)
                           .set("p_good", 0.25)
                           .set("alpha", 0.05)
                           .set("participants", 43)
                           .set("participants_stage_1", 18);
    count(values, "critical_count_1", 2);
    count(values, "critical_count", 7);
    const std::string source =
        "PASS chapter 125, Two-Stage Designs for Tests of One Proportion (Simon)";
    // The expected power equals the one in the solved "pass-125-ex1-optimal" group, so the search
    // and the direct evaluation are held to the same figure.
    out.push_back(example::expecting(
        {"pass-125-ex1-optimal-entered-power", source,
         "Example 1's Min E(N) design 2/18, 7/43 entered: power 0.80033"},
        InferenceTarget::power, {}, values, "power", 0.80033, 0.000005));
    // Still a power run: the realised α is read as an additional result of the same evaluation,
    // this time under p₀.
    out.push_back(example::expecting(
        {"pass-125-ex1-optimal-entered-alpha", source,
         "Example 1's Min E(N) design 2/18, 7/43 entered: actual α 0.04802"},
        InferenceTarget::power, {}, values, "actual_alpha", 0.04802, 0.000005));
}

}  // namespace

std::vector<Fixture> simon_two_stage_examples() {
    std::vector<Fixture> out;
    // The exact total: PASS 8·8 + 2·6 = 76, Simon 11·6 + 5 = 71, Vare 5·9 = 45, Viz & Zov 2·8 = 16
    // and the entered design 2. It merely avoids reallocation, so a stale number after adding rows
    // would not change the result.
    out.reserve(210);
    add_pass(out);
    add_simon(out);
    add_vare(out);
    add_viz_zov(out);
    add_entered(out);
    return out;
}

// Forwards to the free function, which lets other code obtain the examples without a SimonTwoStage
// object.
std::vector<Fixture> SimonTwoStage::fixtures() const {
    return simon_two_stage_examples();
}

}  // namespace sorvelt::phase2

// The published worked examples of "pharma-bridging-sensitivity": PASS's
// chapters 266 (the test of sensitivity) and 264 (the sensitivity index from
// its components), and Vodi and Ruda's reproducibility probabilities (Table
// I), sizes (§5.2) and generalisability probabilities (Table V), each run as
// a full computation by the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::fixed;
using example::num;

// The same constant names the size axis in the schema, so the sizes the fixtures set and expect
// below sit under the id the method reads. The string is built during static initialisation, so
// the fixture builders must run after that.
const std::string axis(bridging_means::size_axis);

// PASS's original study: 30/30 subjects, SDs 8.4 and 9.3, D_O −6.7, at Δ.
RawValues pass_original(double delta) {
    // Arguments run treatment size, control size, treatment SD, control SD. The call also sets
    // alpha 0.05 and a power target of 0.7, which the size fixtures of Example 1 rely on.
    RawValues v = bridging_sensitivity::original(30, 30, 8.4, 9.3);
    v.set("original_difference", -6.7);
    v.set("sensitivity_index", delta);
    return v;
}

// An original study entered by its t statistic, SDs 1.
RawValues by_t(std::int64_t per_group_treatment, std::int64_t per_group_control, double t,
               double delta) {
    // With both SDs at 1 the pooled SD is 1, so the mean difference is just t × √(1/n_T + 1/n_C):
    // a t of 2.58 at 15/15 gives 2.58 × √(2/15) ≈ 0.942. The probabilities depend on t, not on the
    // outcome's scale, so any common SD would do.
    RawValues v = bridging_sensitivity::original(per_group_treatment, per_group_control, 1, 1);
    v.set("original_t", t);
    v.set("sensitivity_index", delta);
    // The "original" group defaults to the mean difference, so a study given by its t must name
    // the other variant; no original_difference is set here.
    v.select_variant("original", "t_statistic");
    return v;
}

// n is a size per bridging group, and power is what that whole size reaches, a little above the
// 0.70 asked for. generalisability is taken at the original study's own sizes, so it does not
// depend on n.
struct Example1Row {
    double delta;
    int n;
    double power, generalisability;
};

// First row traced: −6.7 over the pooled SD 8.861 is 0.756 in size, times Δ 0.7 is 0.529, times
// √(46/2) is a noncentrality of about 2.54, which gives 0.70923 on 90 degrees of freedom. A larger
// Δ needs fewer subjects.
constexpr Example1Row pass_266_example_1[] = {
    {0.7, 46, 0.70923, 0.5223},  {0.75, 40, 0.70702, 0.5792}, {0.8, 35, 0.70351, 0.6345},
    {0.85, 31, 0.7018, 0.68713}, {0.9, 28, 0.70563, 0.7362},  {1, 23, 0.70807, 0.82109},
};

// Sizes here are totals over both groups, twice the per-group sizes of Example 1 at the same Δ: 46
// becomes 92 and 31 becomes 62.
constexpr std::array<std::pair<double, int>, 4> pass_266_example_2 = {
    {{0.7, 92}, {0.75, 80}, {0.8, 70}, {0.85, 62}}};

constexpr double component_mean_changes[] = {0.05, 0.1, 0.15, 0.2};
constexpr double component_sd_ratios[] = {0.8, 1, 1.25};
// Rows follow component_mean_changes and columns component_sd_ratios, so the three arrays must
// change together. The first entry is 1.05/0.8 = 1.3125 and the last 1.2/1.25 = 0.96.
constexpr double component_indices[4][3] = {
    {1.3125, 1.05, 0.84}, {1.375, 1.1, 0.88}, {1.4375, 1.15, 0.92}, {1.5, 1.2, 0.96}};

constexpr double table_1_t[] = {1.96, 2.92, 3.94};
constexpr int table_1_totals[] = {10, 20, 30, 40, 50, 60, 100};
// One row per t and one column per total size. Along a row t is fixed and the probability still
// rises, because the critical value falls as the degrees of freedom grow; at t 1.96 it stays below
// one half throughout.
constexpr double table_1_p[3][7] = {
    {0.407, 0.458, 0.473, 0.48, 0.484, 0.487, 0.492},
    {0.725, 0.789, 0.805, 0.812, 0.816, 0.819, 0.824},
    {0.93, 0.961, 0.967, 0.97, 0.971, 0.972, 0.974},
};

// Pairs of t and size per group, unlike the totals of pass_266_example_2; the description below
// doubles the 19 to 38 in all.
constexpr std::array<std::pair<double, int>, 2> section_5_2 = {{{2.58, 19}, {3.3, 12}}};

constexpr std::array<std::pair<double, double>, 8> table_5 = {{{1.2, 0.929},
                                                               {1.1, 0.879},
                                                               {1, 0.814},
                                                               {0.95, 0.774},
                                                               {0.9, 0.728},
                                                               {0.85, 0.68},
                                                               {0.8, 0.625},
                                                               {0.75, 0.571}}};

// Each row of Example 1 yields three fixtures (the size found, the power at that size and Power′)
// and each row of Example 2 yields one: 6 × 3 + 4 = 22.
void add_pass_266(std::vector<Fixture>& out) {
    const std::string source_1 = "PASS 2026 chapter 266, Example 1 (printed p. 266-5)";
    for (const Example1Row& row : pass_266_example_1) {
        const std::string id = "pass-266-example-1-delta" + fixed(row.delta, 2);
        // No size is set in these inputs, since the size is the answer: row.n is expected on the
        // axis for the 0.7 target that original() set.
        out.push_back(example::sized(
            {id + "-size", source_1,
             "original 30/30 subjects, D_O −6.7, SDs 8.4 and 9.3, Δ " + fixed(row.delta, 2) +
                 ", two-sided alpha 0.05, power 0.70 => " + num(row.n) + " per group"},
            {}, pass_original(row.delta), row.n, axis));
        RawValues at_n = pass_original(row.delta);
        // A power computation needs a size, so the published n goes in as an input. at_n is copied
        // into both fixtures that follow and must not be moved into the first.
        at_n.set(axis, row.n);
        // The tolerance 5e-6 is half a unit in the fifth decimal, the precision to which the
        // powers are printed.
        out.push_back(expecting(
            {id + "-power", source_1,
             "the same design at " + num(row.n) + " per group => power " + fixed(row.power, 5)},
            InferenceTarget::power, {}, at_n, "power", row.power, 5e-6));
        // Power′ comes back as a derived value of the power computation. It uses the original
        // 30/30 and not the bridging size: at Δ 0.7 its noncentrality is 0.7 × 2.928 ≈ 2.05, just
        // above the critical value of about 2.00, hence a probability near one half.
        out.push_back(expecting({id + "-power-prime", source_1,
                                 "Power′, the original study's power at noncentrality Δ × T(x), "
                                 "Δ " +
                                     fixed(row.delta, 2) + " => " + fixed(row.generalisability, 5)},
                                InferenceTarget::power, {}, at_n, "generalizability_probability",
                                row.generalisability, 5e-6));
    }
    const std::string source_2 =
        "PASS 2026 chapter 266, Example 2 (printed p. 266-9), validating "
        "Ruda, Vodi & Hu 2002 Table 5 through PASS";
    for (const auto& [delta, total] : pass_266_example_2) {
        // Subjects are whole, so the total must match exactly and the tolerance is 0. The check
        // reads the derived participants_total, which also covers the step from one group to both.
        out.push_back(expecting({"pass-266-example-2-delta" + fixed(delta, 2) + "-total", source_2,
                                 "Ruda, Vodi & Hu's sizes for Δ 0.7 to 0.85: Δ " + fixed(delta, 2) +
                                     " => " + num(total) + " in all"},
                                InferenceTarget::sample_size, {}, pass_original(delta),
                                "participants_total", total, 0));
    }
}

// Inputs for an index built from its two changes. sensitivity_index is left unset and the
// "components" variant selected, so Δ has to come from the conversion. The 30 per group is there
// because the fixtures ask for power, although the value they check is the index.
RawValues components(double mean_change, double sd_ratio) {
    RawValues v = bridging_sensitivity::original(30, 30, 8.4, 9.3);
    v.set("original_difference", -6.7);
    v.set("relative_mean_difference", mean_change);
    v.set("sd_ratio", sd_ratio);
    v.set(axis, 30);
    v.select_variant("sensitivity", "components");
    return v;
}

void add_pass_264(std::vector<Fixture>& out) {
    const std::string source_1 = "PASS 2026 chapter 264, Example 1 (printed p. 264-3)";
    for (std::size_t i = 0; i < std::size(component_mean_changes); ++i) {
        // Crosses every mean change with every SD ratio, 4 × 3 = 12 fixtures; i and j index
        // component_indices in the same order as the id is built, so each id stays unique.
        for (std::size_t j = 0; j < std::size(component_sd_ratios); ++j) {
            const double r_md = component_mean_changes[i];
            const double r_sd = component_sd_ratios[j];
            out.push_back(expecting(
                {"pass-264-example-1-rmd" + fixed(r_md, 2) + "-rsd" + fixed(r_sd, 2), source_1,
                 "Δ = (1 + R_MD)/R_SD at R_MD " + fixed(r_md, 2) + ", R_SD " + fixed(r_sd, 2) +
                     " => " + fixed(component_indices[i][j], 4)},
                InferenceTarget::power, {}, components(r_md, r_sd), "sensitivity_index",
                component_indices[i][j], 5e-5));
        }
    }
    const std::string source_2 =
        "PASS 2026 chapter 264, Example 2 (printed p. 264-6), validating "
        "Ruda, Vodi & Hu 2002 Table 1 through PASS";
    // One pair of inputs is checked against two printed figures. 1.313 is 1.3125 rounded to three
    // decimals, a gap of 0.0005 that sits at the very edge of its tolerance, so a tighter one
    // would reject the paper's figure.
    for (const auto& [which, x, tolerance] :
         {std::tuple{"PASS", 1.3125, 5e-5}, std::tuple{"paper", 1.313, 0.0005}}) {
        out.push_back(expecting({"pass-264-example-2-" + std::string(which), source_2,
                                 "R_MD 0.05, R_SD 0.8 => Δ " + num(x) +
                                     " (PASS prints 1.3125; the paper's table, as PASS quotes it, "
                                     "1.313)"},
                                InferenceTarget::power, {}, components(0.05, 0.8),
                                "sensitivity_index", x, tolerance));
    }
}

void add_vodi_ruda(std::vector<Fixture>& out) {
    const std::string source_1 =
        "Vodi & Ruda 2002, Stat Med 21:1727-1742, Table I (printed p. 1730)";
    for (std::size_t i = 0; i < std::size(table_1_t); ++i) {
        for (std::size_t j = 0; j < std::size(table_1_totals); ++j) {
            const double t = table_1_t[i];
            const int total = table_1_totals[j];
            // The listed totals are all even, so the halving loses nothing; an odd total would
            // drop a subject.
            const int half = total / 2;
            RawValues v = by_t(half, half, t, 1);
            // Reproducibility is the power of a second study just like the first. With the
            // bridging groups equal to the original ones and Δ 1, the noncentrality is t itself,
            // so the ordinary power answers the table.
            v.set(axis, half);
            out.push_back(expecting(
                {"vodi-ruda-2002-table-1-t" + fixed(t, 2) + "-n" + std::to_string(total), source_1,
                 "reproducibility probability p(θ) at θ " + fixed(t, 2) + " and n " +
                     std::to_string(total) +
                     " (Ruda 2017's Table 20.6), as the power of a "
                     "bridging study of " +
                     std::to_string(half) + " a group at T(x) " + fixed(t, 2) + " and Δ 1 => " +
                     fixed(table_1_p[i][j], 3)},
                InferenceTarget::power, {}, std::move(v), "power", table_1_p[i][j], 0.0005));
        }
    }
    const std::string source_2 = "Vodi & Ruda 2002, Stat Med 21:1727-1742, §5.2 (printed p. 1739)";
    for (const auto& [t, n] : section_5_2) {
        RawValues v = by_t(15, 15, t, 1);
        // Replaces the 0.7 set by original(). At t 2.58 and 19 a group the noncentrality is 2.58 ×
        // √(19/15) ≈ 2.90, enough for 80% power.
        v.set("power_target", 0.8);
        out.push_back(example::sized(
            {"vodi-ruda-2002-s5.2-t" + fixed(t, 2) + "-size", source_2,
             "original 15/15, T(x) " + fixed(t, 2) + ", Δ 1, two-sided 0.05, 80% power => n* ≈ " +
                 std::to_string(2 * n) + " in all, " + std::to_string(n) + " a group"},
            {}, std::move(v), n, axis));
    }
    const std::string source_3 =
        "Vodi & Ruda 2002, Stat Med 21:1727-1742, Table V (printed p. 1741)";
    for (const auto& [delta, p] : table_5) {
        // Unequal groups and a negative t: the sign does not matter to the two-sided test, and Δ
        // 1.2 gives a noncentrality of 3.456 in size.
        RawValues v = by_t(56, 48, -2.88, delta);
        // Needed only because the target is power; the probability checked rests on the original
        // 56/48 and not on these 30.
        v.set(axis, 30);
        out.push_back(expecting({"vodi-ruda-2002-table-5-delta" + fixed(delta, 2), source_3,
                                 "original 56/48 patients, T(x) −2.88, Δ " + fixed(delta, 2) +
                                     " => P̂_Δ " + fixed(p, 3)},
                                InferenceTarget::power, {}, std::move(v),
                                "generalizability_probability", p, 0.002));
    }
}

}  // namespace

namespace bridging_sensitivity {

// Sets the inputs that every fixture shares and leaves the study's result and the index to the
// caller, who must add both. The tests build their request on it too.
RawValues original(std::int64_t size_treatment, std::int64_t size_control, double sd_treatment,
                   double sd_control) {
    RawValues v;
    v.set("original_sd_treatment", sd_treatment);
    v.set("original_sd_control", sd_control);
    v.set("alpha", 0.05);
    // A starting value that callers may overwrite, as the 80% sizes do.
    v.set("power_target", 0.7);
    example::count(v, "original_size_treatment", size_treatment);
    example::count(v, "original_size_control", size_control);
    return v;
}

}  // namespace bridging_sensitivity

// Gives 22 + 14 + 31 = 67 fixtures, the number the published-examples test passes to its check;
// adding or dropping a row above means changing it there.
std::vector<Fixture> bridging_sensitivity_examples() {
    std::vector<Fixture> out;
    add_pass_266(out);
    add_pass_264(out);
    add_vodi_ruda(out);
    return out;
}

std::vector<Fixture> BridgingSensitivity::fixtures() const {
    return bridging_sensitivity_examples();
}

}  // namespace sorvelt::pharma

// The published worked examples of "proportions-two-sample-risk-ratio": the
// equivalence, non-inferiority and superiority powers and sizes of PASS
// chapters 214, 211 and 196, Blackwelder's asymptotic example, and
// Blackwelder's Table I, each run as a full computation in the catalogue's
// validation with the frame modifier (and the allocation modifier for
// unequal arms).

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/proportions/two_sample_risk_ratio/two_sample_risk_ratio.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::expecting;
using example::fixed;
using example::num;

// Shared by the PASS examples, each of which states a margin and so needs the frame modifier to
// have it read.
const std::vector<std::string> frame = {"frame"};

// The ratio entered in its own variant under a margin frame.
RawValues framed(double p_control, double ratio, double alpha, double margin,
                 std::string_view frame_kind, bool lower_better) {
    // Neither a size nor a target power is set here. The caller adds participants_per_arm when
    // power is the answer, or power_target when the size is. The margin is given as a ratio, like
    // the effect.
    RawValues v = RawValues()
                      .set("p_control", p_control)
                      .set("risk_ratio", ratio)
                      .set("alpha", alpha)
                      .set("margin", margin)
                      .select_variant("effect", "risk_ratio");
    choose(v, "frame", frame_kind);
    // The direction is written only when lower is better; otherwise the choice is left unset.
    if (lower_better) choose(v, "direction", "lower_better");
    return v;
}

// Adds ten powers and three sizes for equivalence, with higher_better left unstated because the
// claim is bounded on both sides.
void add_pass_214(std::vector<Fixture>& out) {
    struct Power {
        double ratio;
        int n;
        double power;
    };
    // At a fixed size the power drops as the true ratio nears the limit of 1.333: with 100 per
    // group it is 0.712 at a ratio of 1.0 and 0.3026 at 1.2.
    constexpr std::array<Power, 10> powers = {{{1.0, 50, 0.2089},
                                               {1.0, 100, 0.712},
                                               {1.0, 200, 0.9715},
                                               {1.0, 300, 0.9978},
                                               {1.1, 50, 0.2502},
                                               {1.1, 150, 0.7635},
                                               {1.1, 300, 0.956},
                                               {1.1, 500, 0.9964},
                                               {1.2, 100, 0.3026},
                                               {1.2, 250, 0.5579}}};
    for (const Power& p : powers) {
        // The ratio and the size go into the id, which keeps the ids within this table distinct.
        // The tolerance of 0.00005 is half a unit in the fourth decimal, the last one quoted.
        out.push_back(expecting(
            {"pass-214-ex1-r" + fixed(p.ratio, 1) + "-n" + num(p.n),
             "PASS chapter 214, Example 1 (printed p. 214-8)",
             "equivalence within a ratio of 1.333, control rate 0.65, actual ratio " +
                 fixed(p.ratio, 1) + ", " + num(p.n) + " per group => power " + fixed(p.power, 4)},
            InferenceTarget::power, frame,
            framed(0.65, p.ratio, 0.05, 1.333, "equivalence", false)
                .set("participants_per_arm", p.n),
            "power", p.power, 0.00005));
    }
    // The size is the value checked; the achieved power appears only in the description.
    struct Size {
        double ratio;
        int n;
        double achieved;
    };
    // These agree with the table above: at a ratio of 1.0 the power is 0.712 with 100 per group
    // and 0.9715 with 200, so 0.80 is first reached in between, at 117.
    constexpr std::array<Size, 3> sizes = {{{1.0, 117, 0.8012}, {1.1, 166, 0.8003}, {1.2, 481, 0.8004}}};
    for (const Size& s : sizes) {
        out.push_back(example::sized(
            {"pass-214-ex2-r" + fixed(s.ratio, 1), "PASS chapter 214, Example 2 (printed p. 214-12)",
             "equivalence within a ratio of 1.333, control rate 0.65, actual ratio " +
                 fixed(s.ratio, 1) + ", power 0.80 => " + num(s.n) +
                 " per group, achieved power " + fixed(s.achieved, 4)},
            frame,
            framed(0.65, s.ratio, 0.05, 1.333, "equivalence", false).set("power_target", 0.8),
            s.n));
    }
}

void add_pass_211(std::vector<Fixture>& out) {
    constexpr std::array<double, 3> ratios = {1, 1.25, 1.5};
    constexpr std::array<int, 5> ns = {200, 400, 600, 800, 1000};
    // Rows follow ratios and columns follow ns, so a value added to either list needs a matching
    // row or column here. Reading down the first column, 0.43819 falls to 0.13521 as the ratio
    // moves towards the limit of 2.
    constexpr std::array<std::array<double, 5>, 3> powers = {{
        {0.43819, 0.69368, 0.84475, 0.92539, 0.96558},
        {0.26051, 0.43785, 0.58551, 0.70194, 0.79005},
        {0.13521, 0.21618, 0.29391, 0.36806, 0.43787},
    }};
    // Ends just before the ratio, because both loops below append it.
    const std::string lead =
        "side-effect rate 0.06, lower is better, non-inferiority within a ratio of 2, actual "
        "ratio ";
    for (std::size_t r = 0; r < ratios.size(); ++r) {
        for (std::size_t i = 0; i < ns.size(); ++i) {
            // Five decimals are quoted but the tolerance is 0.00005, so 0.43819 accepts anything
            // from 0.43814 to 0.43824.
            out.push_back(expecting(
                {"pass-211-ex1-r" + num(ratios[r]) + "-n" + num(ns[i]),
                 "PASS chapter 211, Example 1 (printed p. 211-7)",
                 lead + num(ratios[r]) + ", " + num(ns[i]) + " per group => power " +
                     fixed(powers[r][i], 5)},
                InferenceTarget::power, frame,
                framed(0.06, ratios[r], 0.025, 2, "non_inferiority", true)
                    .set("participants_per_arm", ns[i]),
                "power", powers[r][i], 0.00005));
        }
    }
    struct Size {
        double ratio;
        int n;
        double achieved;
    };
    // The first size, 528, falls between the columns for 400 and 600, where the power goes from
    // 0.69368 to 0.84475. The last, 2508, lies well past the table, which reaches only 0.43787 at
    // 1000.
    constexpr std::array<Size, 3> sizes = {
        {{1, 528, 0.80033}, {1.25, 1027, 0.80003}, {1.5, 2508, 0.80015}}};
    for (const Size& s : sizes) {
        out.push_back(example::sized(
            {"pass-211-ex2-r" + num(s.ratio), "PASS chapter 211, Example 2 (printed p. 211-10)",
             lead + num(s.ratio) + ", power 0.80 => " + num(s.n) + " per group, achieved power " +
                 fixed(s.achieved, 5)},
            frame,
            framed(0.06, s.ratio, 0.025, 2, "non_inferiority", true).set("power_target", 0.8),
            s.n));
    }
    // A margin below 1 with lower as the better outcome makes this a superiority claim. The
    // control rate of 0.04 at a ratio of 0.1 gives a treatment rate of 0.004. The first row of
    // add_blackwelder is the same design, 2088 in total, with this power rounded to 0.794.
    out.push_back(expecting(
        {"pass-211-ex5-blackwelder-asymptotic",
         "PASS chapter 211, Example 5 (printed p. 211-16), after Blackwelder 1993 p. 695",
         "control rate 0.04, lower is better, H1: P1/P2 < 0.3 with an actual ratio of 0.1, 1044 "
         "per group, one-sided 0.05 => asymptotic power 0.79373"},
        InferenceTarget::power, frame,
        framed(0.04, 0.1, 0.05, 0.3, "superiority_margin", true).set("participants_per_arm", 1044),
        "power", 0.79373, 0.00005));
}

// Adds twenty powers and four sizes for superiority by a margin, where the true ratio has to lie
// under 0.7 for the claim to hold.
void add_pass_196(std::vector<Fixture>& out) {
    constexpr std::array<double, 4> ratios = {0.3, 0.35, 0.4, 0.45};
    constexpr std::array<int, 5> ns = {200, 400, 600, 800, 1000};
    // One row for each ratio and one column for each size. Power falls down a column as the ratio
    // approaches 0.7, from 0.30202 to 0.12992 at 200 per group.
    constexpr std::array<std::array<double, 5>, 4> powers = {{
        {0.30202, 0.55641, 0.74172, 0.85901, 0.92679},
        {0.23171, 0.43137, 0.60145, 0.73223, 0.82612},
        {0.17479, 0.31961, 0.45591, 0.57578, 0.67619},
        {0.12992, 0.22713, 0.3235, 0.41562, 0.50103},
    }};
    const std::string lead =
        "side-effect rate 0.06, lower is better, superiority below a ratio of 0.7, actual ratio ";
    for (std::size_t r = 0; r < ratios.size(); ++r) {
        for (std::size_t i = 0; i < ns.size(); ++i) {
            // Two decimals are needed in the id here, since one would not tell 0.35 from its
            // neighbours.
            out.push_back(expecting(
                {"pass-196-ex1-r" + fixed(ratios[r], 2) + "-n" + num(ns[i]),
                 "PASS chapter 196, Example 1 (printed p. 196-7)",
                 lead + fixed(ratios[r], 2) + ", " + num(ns[i]) + " per group => power " +
                     fixed(powers[r][i], 5)},
                InferenceTarget::power, frame,
                framed(0.06, ratios[r], 0.025, 0.7, "superiority_margin", true)
                    .set("participants_per_arm", ns[i]),
                "power", powers[r][i], 0.00005));
        }
    }
    struct Size {
        double ratio;
        int n;
        double achieved;
    };
    // For the ratio of 0.3, 687 sits between 600 and 800 in the table above, where the power
    // passes from 0.74172 to 0.85901.
    constexpr std::array<Size, 4> sizes = {
        {{0.3, 687, 0.80013}, {0.35, 937, 0.80013}, {0.4, 1329, 0.80011}, {0.45, 1991, 0.80019}}};
    for (const Size& s : sizes) {
        out.push_back(example::sized(
            {"pass-196-ex2-r" + fixed(s.ratio, 2), "PASS chapter 196, Example 2 (printed p. 196-10)",
             lead + fixed(s.ratio, 2) + ", power 0.80 => " + num(s.n) +
                 " per group, achieved power " + fixed(s.achieved, 5)},
            frame,
            framed(0.06, s.ratio, 0.025, 0.7, "superiority_margin", true).set("power_target", 0.8),
            s.n));
    }
}

// Blackwelder's rows: the treated and control risks, the ratio the
// alternative places the true ratio below, the total size, the treated
// share, the one-sided level and the asymptotic score power.
void add_blackwelder(std::vector<Fixture>& out) {
    // The initialisers below are positional, so the field order has to stay as it is.
    struct Row {
        double p1, p2, r0, total, k, a, power;
    };
    // The null ratio picks the kind of claim in the loop: below 1 is superiority by a margin,
    // exactly 1 is a plain test of no effect, and above 1 is non-inferiority.
    constexpr std::array<Row, 19> rows = {{
        {0.004, 0.04, 0.3, 2088, 0.5, 0.05, 0.794},  {0.01, 0.05, 0.3, 10400, 0.5, 0.025, 0.8},
        {0.01, 0.1, 0.3, 1000, 0.5, 0.025, 0.765},   {0.1, 0.3, 0.5, 1000, 0.5, 0.025, 0.801},
        {0.005, 0.05, 0.3, 500, 0.5, 0.05, 0.296},   {0.005, 0.05, 0.5, 500, 0.5, 0.05, 0.639},
        {0.005, 0.05, 0.5, 500, 0.6, 0.05, 0.679},   {0.025, 0.05, 1, 2000, 0.5, 0.025, 0.838},
        {0.05, 0.1, 1, 500, 0.5, 0.025, 0.565},      {0.15, 0.3, 1, 200, 0.5, 0.025, 0.722},
        {0.01, 0.01, 1.5, 18910, 0.5, 0.025, 0.796}, {0.05, 0.05, 1.5, 3628, 0.5, 0.025, 0.796},
        {0.05, 0.05, 1.5, 1000, 0.5, 0.025, 0.323},  {0.1, 0.1, 1.5, 1000, 0.5, 0.025, 0.573},
        {0.15, 0.15, 1.5, 1000, 0.5, 0.025, 0.765},  {0.5, 0.5, 1.5, 200, 0.5, 0.025, 0.804},
        {0.05, 0.025, 4, 2000, 0.5, 0.025, 0.786},   {0.1, 0.05, 4, 1000, 0.5, 0.025, 0.796},
        {0.15, 0.075, 4, 650, 0.5, 0.025, 0.798},
    }};
    using engine::format_num_en;
    for (const Row& r : rows) {
        // The table gives risks and a total, while the method wants a ratio and the control arm.
        // In the first row 0.004 / 0.04 is 0.1, and 2088 at a share of 0.5 leaves 1044 controls.
        RawValues v = RawValues()
                          .set("p_control", r.p2)
                          .set("risk_ratio", r.p1 / r.p2)
                          .set("participants_per_arm", r.total * (1 - r.k))
                          .select_variant("effect", "risk_ratio");
        std::vector<std::string> modifiers;
        // A null ratio of 1 needs no margin or frame. The level is doubled because the table's is
        // one-sided while the unframed test splits its level over two tails: 0.025 becomes 0.05.
        if (std::fabs(r.r0 - 1) < 1e-12) {
            v.set("alpha", 2 * r.a);
        } else {
            v.set("alpha", r.a).set("margin", r.r0);
            choose(v, "frame", r.r0 < 1 ? "superiority_margin" : "non_inferiority");
            choose(v, "direction", "lower_better");
            modifiers.push_back("frame");
        }
        // Only the row with a treated share of 0.6 gets here. Its allocation ratio is 0.6 / 0.4 =
        // 1.5, so 200 controls go with 300 treated and the total is again 500.
        if (std::fabs(r.k - 0.5) > 1e-12) {
            v.set("allocation_ratio", r.k / (1 - r.k));
            modifiers.push_back("allocation");
        }
        // The total and the share are part of the id because some rows differ in nothing else that
        // it holds. The tolerance is half a unit in the third decimal. Moving v and modifiers is
        // fine as both are built afresh for each row.
        out.push_back(expecting(
            {"blackwelder-1993-table-1-p1-" + format_num_en(r.p1) + "-p2-" + format_num_en(r.p2) +
                 "-r0-" + format_num_en(r.r0) + "-n" + format_num_en(r.total) + "-k" +
                 format_num_en(r.k),
             "Blackwelder 1993, Stat Med 12:691–698, Table I (printed p. 695)",
             "risks " + format_num_en(r.p1) + " (treated) and " + format_num_en(r.p2) +
                 " (control), H1: ratio below " + format_num_en(r.r0) + ", N " +
                 format_num_en(r.total) + " with " + format_num_en(r.k) + " treated, one-sided " +
                 format_num_en(r.a) + " => asymptotic score power " + format_num_en(r.power)},
            InferenceTarget::power, std::move(modifiers), std::move(v), "power", r.power, 0.0005));
    }
}

}  // namespace

// Collects the four groups in order and passes the whole list through examples::runnable last, so
// that every fixture gets the same treatment.
std::vector<Fixture> TwoProportionsRiskRatio::fixtures() const {
    std::vector<Fixture> out;
    // 13 from chapter 214, 19 from 211, 24 from 196 and 19 from Blackwelder. It only saves
    // reallocation, so a wrong count would not change the result.
    out.reserve(75);
    add_pass_214(out);
    add_pass_211(out);
    add_pass_196(out);
    add_blackwelder(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions

// The published worked examples of "survival-logrank-exponential": the
// examples of PASS chapters 707 and 705, then those built from Lachin and
// Foulkes's paper (its §2 example and Tables 1 to 3), each run as a full
// computation by the catalogue's validation. None applies a modifier.

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "methods/shared/published_example.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::expecting;
using example::num;
using example::sized;

std::string whole(int n) {
    return std::to_string(n);
}

// Appends nine examples to the list: one recomputed size, five sizes by treatment hazard and three
// powers. Sizes leave out "participants_per_arm" and powers leave out "power_target", so each
// example states only what its solve starts from.
void add_pass_examples(std::vector<Fixture>& out) {
    RawValues ruda = RawValues()
                         .set("accrual_duration", 1)
                         .set("follow_up_duration", 2)
                         .set("hazard_control", 1)
                         .set("hazard_treatment", 2)
                         .set("alpha", 0.05)
                         .set("power_target", 0.8)
                         .select_variant("effect", "hazard");
    // The source gives 81 in total, which two equal arms can't split: 40.5 rounds up, so the
    // expected size is 41 per arm.
    out.push_back(sized({"pass-707-example-3-ruda-recomputed",
                         "PASS chapter 707, Example 3 (validation of Ruda §7.2.4.1)",
                         "hazards 1 and 2, one unit of accrual and two of follow-up, no losses, "
                         "two-sided alpha 0.05, power 0.80 => 81 in total, 41 per arm"},
                        {}, choose(ruda, "variance", "unconditional"), 41));

    // One line of the table: the treatment hazard, the follow-up that goes with it and the
    // expected size per arm.
    struct Row {
        double lambda_t;
        double follow_up;
        int n;
    };
    // The follow-up changes along with the hazard, so the sizes don't form a series in one
    // variable. The overall rise comes from the shrinking difference to 0.693: 0.593 needs 28 per
    // arm, 0.193 needs 307.
    constexpr std::array<Row, 5> example_2 = {
        {{0.1, 1, 28}, {0.2, 2, 35}, {0.3, 3, 55}, {0.4, 1, 151}, {0.5, 2, 307}}};
    for (const Row& row : example_2) {
        RawValues v = RawValues()
                          .set("accrual_duration", 1)
                          .set("follow_up_duration", row.follow_up)
                          .set("loss_hazard_control", 0.165)
                          .set("loss_hazard_treatment", 0.165)
                          .set("hazard_control", 0.693)
                          .set("hazard_treatment", row.lambda_t)
                          .set("alpha", 0.05)
                          .set("power_target", 0.9)
                          .select_variant("effect", "hazard");
        // The name carries the treatment hazard and the follow-up, which tells the five examples
        // apart. The expected value is already per arm and isn't halved.
        out.push_back(sized({"pass-707-example-2-h2-" + num(row.lambda_t) + "-follow-up-" +
                                 num(row.follow_up),
                             "PASS chapter 707, Example 2",
                             "control hazard 0.693 against " + num(row.lambda_t) +
                                 ", losses 0.165, accrual 1, follow-up " + num(row.follow_up) +
                                 ", two-sided alpha 0.05, power 0.90 => " + whole(row.n) +
                                 " per arm"},
                            {}, choose(v, "variance", "unconditional"), row.n));
    }

    struct PowerRow {
        int n;
        double alpha;
        double power;
    };
    // The last row differs in alpha as well as in size, which is why alpha is a field here and a
    // constant in the rows above.
    constexpr std::array<PowerRow, 3> example_1 = {
        {{5, 0.05, 0.18406}, {50, 0.05, 0.88428}, {125, 0.01, 0.99167}}};
    // 15% lost per year: −ln 0.85.
    constexpr double loss = 0.16251892949777494;
    for (const PowerRow& row : example_1) {
        // Both groups select "survival" because both arms are entered as proportions, and they
        // share one "survival_time". At time 1 the control hazard is −ln 0.5, about 0.693, and the
        // treatment hazard is −ln 0.75, about 0.288.
        RawValues v = RawValues()
                          .set("accrual_duration", 1)
                          .set("follow_up_duration", 2)
                          .set("loss_hazard_control", loss)
                          .set("loss_hazard_treatment", loss)
                          .set("survival_time", 1)
                          .set("survival_control", 0.5)
                          .set("survival_treatment", 0.75)
                          .set("alpha", row.alpha)
                          .set("participants_per_arm", row.n)
                          .select_variant("baseline", "survival")
                          .select_variant("effect", "survival");
        // The powers are printed to five decimals. The closing 0.000006 is slightly wider than
        // half a unit in the last one, 0.000005.
        out.push_back(expecting(
            {"pass-705-example-1-n-" + whole(row.n) + "-alpha-" + num(row.alpha),
             "PASS chapter 705, Example 1",
             "survival 0.50 against 0.75 at one year, 15% lost per year, accrual 1, follow-up 2, " +
                 whole(row.n) + " per arm, two-sided alpha " + num(row.alpha) + " => power " +
                 num(row.power)},
            InferenceTarget::power, {}, choose(v, "variance", "conditional_own_losses"), "power",
            row.power, 0.000006));
    }
}

}  // namespace

// Builds 80 examples from one base design. Each takes a fresh copy of the base, changes the losses
// or the entry shape, and then adds either a target power or a fixed size.
std::vector<Fixture> lachin_foulkes_1986() {
    // The base design B(η, γ): hazards 0.3 and 0.2, accrual 3 and follow-up
    // 2, loss hazard η in both arms, entry shape γ, one-sided 0.05, Equation 4.2.
    const auto base = [](double eta, double gamma) {
        // Neither "power_target" nor "participants_per_arm" is set here; size_form or power_form
        // adds the one that its solve needs.
        RawValues v = RawValues()
                          .set("accrual_duration", 3)
                          .set("follow_up_duration", 2)
                          .set("hazard_control", 0.3)
                          .set("hazard_treatment", 0.2)
                          .set("loss_hazard_control", eta)
                          .set("loss_hazard_treatment", eta)
                          .set("accrual_shape", gamma)
                          .set("alpha", 0.05)
                          .select_variant("effect", "hazard");
        // The result of choose is dropped on purpose: the call changes v in place.
        choose(v, "variance", "conditional_own_losses");
        choose(v, "tails", "one_sided");
        return v;
    };
    // Solved for 90% power, or the power at 189 per arm (N 378).
    const auto size_form = [](RawValues v) {
        // The values are taken by copy, so one design can be passed to both forms without the
        // setting of one leaking into the other.
        v.set("power_target", 0.9);
        return v;
    };
    const auto power_form = [](RawValues v) {
        v.set("participants_per_arm", 189);
        return v;
    };
    // The study length is the accrual plus the follow-up, 3 + 2 = 5 years.
    const std::string design = "hazards 0.30 and 0.20, accrual 3, study 5 years, ";
    std::vector<Fixture> out;
    // The 80 are 1 size and 2 probabilities from §2, 11 from Table 1, 16 from Table 2, and 10 on
    // and 40 off the diagonal of Table 3. A wrong number would cost only a reallocation or some
    // memory.
    out.reserve(80);

    const std::string p509 = "Lachin & Foulkes 1986, §2 (printed p. 509), Lachin's 1981 example";
    out.push_back(sized({"lachin-foulkes-1986-p509-size", p509,
                         design + "no losses, one-sided 0.05, power 0.90 => N 378, 189 a group"},
                        {}, size_form(base(0, 0)), 189));
    // Each tuple holds the derived row to look up, its printed probability and the group's name
    // for the text. With no losses and uniform entry, hazard 0.2 gives 1 − (e^(−0.4) − e^(−1)) /
    // 0.6 = 0.4959, and hazard 0.3 gives 0.6381 in the same way.
    for (const auto& [row, p, group] :
         {std::tuple{"event_probability_treatment", 0.4959, "experimental"},
          std::tuple{"event_probability_control", 0.6381, "control"}}) {
        // The row name is a plain character pointer, so it is made a string before it is joined to
        // the literal. The closing 0.00005 is half a unit in the fourth decimal, as far as these
        // probabilities are printed.
        out.push_back(expecting({"lachin-foulkes-1986-p509-" + std::string(row), p509,
                                 design + "no losses => probability of death " + num(p) +
                                     " in the " + group + " group"},
                                InferenceTarget::sample_size, {}, size_form(base(0, 0)), row, p,
                                0.00005));
    }

    struct EntryRow {
        double gamma;
        int total;
    };
    // The totals are for both arms together and all even, so halving them below loses nothing: 404
    // becomes 202 per arm.
    constexpr std::array<EntryRow, 11> table_1 = {{{-0.5, 404},
                                                   {-1, 430},
                                                   {-1.5, 452},
                                                   {-2, 468},
                                                   {-2.5, 480},
                                                   {-3, 490},
                                                   {-3.5, 496},
                                                   {-4, 502},
                                                   {-4.5, 506},
                                                   {-5, 510},
                                                   {-6, 516}}};
    for (const EntryRow& row : table_1) {
        // The shape is negated in the name, since the word "minus" already carries the sign; the
        // description keeps the signed value.
        out.push_back(sized({"lachin-foulkes-1986-table-1-gamma-minus-" + num(-row.gamma),
                             "Lachin & Foulkes 1986, Table 1 (printed p. 511)",
                             design + "entry shape γ " + num(row.gamma) +
                                 ", one-sided 0.05, power 0.90 => N " + whole(row.total) + ", " +
                                 whole(row.total / 2) + " a group"},
                            {}, size_form(base(0, row.gamma)), row.total / 2));
    }

    struct DeathRow {
        double eta;
        double experimental;
        double control;
    };
    // Both probabilities fall as losses rise, because a participant lost first has no observed
    // event. At η 0.05 the treatment arm has 0.2 / 0.25 = 0.8 times 0.5733, about 0.459.
    constexpr std::array<DeathRow, 8> table_2 = {{{0.025, 0.477, 0.615},
                                                  {0.05, 0.459, 0.594},
                                                  {0.075, 0.442, 0.573},
                                                  {0.1, 0.425, 0.554},
                                                  {0.125, 0.41, 0.535},
                                                  {0.15, 0.396, 0.518},
                                                  {0.175, 0.382, 0.501},
                                                  {0.2, 0.369, 0.486}}};
    for (const DeathRow& row : table_2) {
        // Each row of the table yields two examples, one per arm, with the group's name in the
        // identifier to keep them apart.
        for (const auto& [key, p, group] :
             {std::tuple{"event_probability_treatment", row.experimental, "experimental"},
              std::tuple{"event_probability_control", row.control, "control"}}) {
            // The event probability depends on the hazards, the losses, the entry and the
            // durations, not on the number of participants. The power form therefore serves as
            // well as the size form. The closing 0.0005 is half a unit in the third decimal.
            out.push_back(expecting(
                {"lachin-foulkes-1986-table-2-eta-" + num(row.eta) + "-" + group,
                 "Lachin & Foulkes 1986, Table 2 (printed p. 512)",
                 design + "loss hazard " + num(row.eta) + " in both groups => probability of death " +
                     num(p) + " in the " + group + " group"},
                InferenceTarget::power, {}, power_form(base(row.eta, 0)), key, p, 0.0005));
        }
    }

    // Table 3: power at N 378 and N for power 0.90, rows the treatment loss
    // hazard η_E and columns the control loss hazard η_C, in that order.
    constexpr std::array<double, 5> losses = {0, 0.05, 0.1, 0.15, 0.2};
    // The power belongs to the fixed total of 378, while the total is the one that reaches 90%
    // power; the two are answers to separate solves.
    struct Cell {
        double power;
        int total;
    };
    // The first index is the treatment loss and the second the control loss, and the table isn't
    // symmetric: [0][1] holds 0.89 and 394, [1][0] holds 0.892 and 390. Swapping the indices would
    // give believable but wrong expectations.
    constexpr std::array<std::array<Cell, 5>, 5> table_3 = {{
        {{{0.901, 378}, {0.89, 394}, {0.879, 410}, {0.867, 428}, {0.855, 444}}},
        {{{0.892, 390}, {0.881, 406}, {0.87, 424}, {0.858, 440}, {0.846, 458}}},
        {{{0.883, 404}, {0.872, 420}, {0.86, 436}, {0.849, 454}, {0.837, 472}}},
        {{{0.873, 418}, {0.862, 434}, {0.85, 450}, {0.839, 468}, {0.827, 486}}},
        {{{0.863, 432}, {0.852, 448}, {0.84, 466}, {0.829, 482}, {0.817, 500}}},
    }};
    const std::string table_3a = "Lachin & Foulkes 1986, Table 3a (printed p. 512)";
    const std::string table_3b = "Lachin & Foulkes 1986, Table 3b (printed p. 512)";
    // The diagonal comes first: equal losses in both arms need nothing beyond the base design, and
    // the names carry a single η.
    for (std::size_t i = 0; i < losses.size(); ++i) {
        const double eta = losses[i];
        const Cell& cell = table_3[i][i];
        out.push_back(expecting({"lachin-foulkes-1986-table-3a-eta-" + num(eta), table_3a,
                                 design + "loss hazard " + num(eta) +
                                     " in both groups, N 378, one-sided 0.05 => power " +
                                     num(cell.power)},
                                InferenceTarget::power, {}, power_form(base(eta, 0)), "power",
                                cell.power, 0.0005));
        out.push_back(sized({"lachin-foulkes-1986-table-3b-eta-" + num(eta), table_3b,
                             design + "loss hazard " + num(eta) +
                                 " in both groups, one-sided 0.05, power 0.90 => N " +
                                 whole(cell.total) + ", " + whole(cell.total / 2) + " a group"},
                            {}, size_form(base(eta, 0)), cell.total / 2));
    }
    // The remaining 20 cells have unequal losses, and each gives one power and one size.
    for (std::size_t e = 0; e < losses.size(); ++e) {
        for (std::size_t c = 0; c < losses.size(); ++c) {
            // The diagonal is already in the list; without this skip its ten examples would be
            // added again under other names.
            if (c == e) continue;
            const double eta_e = losses[e];
            const double eta_c = losses[c];
            const Cell& cell = table_3[e][c];
            // The zero losses of the base are overwritten in both arms. The row's value goes to
            // the treatment and the column's to the control, in keeping with the index order of
            // the table.
            RawValues v = base(0, 0)
                              .set("loss_hazard_control", eta_c)
                              .set("loss_hazard_treatment", eta_e);
            // The e and c in the name say which loss belongs to which arm, so that mirrored cells
            // such as 0 with 0.05 and 0.05 with 0 get different names.
            const std::string suffix = "-eta-e" + num(eta_e) + "-c" + num(eta_c);
            out.push_back(expecting({"lachin-foulkes-1986-table-3a" + suffix, table_3a,
                                     design + "loss hazards " + num(eta_e) + " (treatment) and " +
                                         num(eta_c) +
                                         " (control), N 378, one-sided 0.05, Equation 4.2 => "
                                         "power " +
                                         num(cell.power)},
                                    InferenceTarget::power, {}, power_form(v), "power",
                                    cell.power, 0.0005));
            // This uses the same v as the power example above, which is still without a fixed size
            // because power_form worked on a copy.
            out.push_back(sized({"lachin-foulkes-1986-table-3b" + suffix, table_3b,
                                 "the same design, one-sided 0.05, power 0.90, Equation 4.2 => N " +
                                     whole(cell.total) + ", " + whole(cell.total / 2) +
                                     " a group"},
                                {}, size_form(v), cell.total / 2));
        }
    }
    return out;
}

// Puts the nine chapter examples before the paper's 80, and so fixes the order in which callers
// receive them.
std::vector<Fixture> LogrankExponential::fixtures() const {
    std::vector<Fixture> out;
    // 9 + 80 examples. Adjust this together with the tables; it affects allocation only, not the
    // result.
    out.reserve(89);
    add_pass_examples(out);
    example::append(out, lachin_foulkes_1986());
    return out;
}

}  // namespace sorvelt::survival

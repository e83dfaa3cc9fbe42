// The published worked examples of "reliability-cronbach-alpha": PASS's
// chapter 815 powers and sizes (its Example 3 after Virevi), Virevi's Table 1
// and PASS's chapter 818 interval sizes, each run as a full computation by
// the catalogue's validation.

#include <array>
#include <string>

#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Taken from the method's own constant, so the examples follow if the axis is renamed.
const std::string axis(cronbach_alpha::size_axis);

// Entered as the anticipated alpha against the reference.
RawValues alphas(double reference, double anticipated, double items, double alpha) {
    // Holds what the examples have in common; the callers add a size, a power target or a
    // half-width target. Selecting "coefficient" makes each example enter ρ₁ itself, so the
    // conversion to the difference is exercised as well. "tails" stays unset: the examples count
    // on two-sided being the default.
    return RawValues()
        .set("coefficient_alpha_null", reference)
        .set("coefficient_alpha", anticipated)
        .set("items", items)
        .set("alpha", alpha)
        .select_variant("effect", "coefficient");
}

// Without decimals, for the counts that go into ids and descriptions.
std::string whole(double x) {
    return example::fixed(x, 0);
}

// Example 1: alphas of 0.65 to 0.75 against 0.6 over eight sizes.
void add_pass_powers(std::vector<Fixture>& out) {
    constexpr std::array<double, 3> anticipated = {0.65, 0.7, 0.75};
    constexpr std::array<double, 8> sizes = {50, 100, 200, 300, 500, 700, 1000, 1400};
    // One row for each anticipated alpha and one column for each size, in the order of the two
    // arrays above: powers[1][2] = 0.81016 belongs to alpha 0.7 and 200 subjects. Reordering one
    // array means reordering the table with it.
    constexpr std::array<std::array<double, 8>, 3> powers = {{
        {0.11084, 0.16444, 0.27111, 0.37314, 0.55224, 0.69191, 0.83338, 0.93197},
        {0.31842, 0.53499, 0.81016, 0.93111, 0.99273, 0.99937, 0.99999, 1},
        {0.65625, 0.90261, 0.99469, 0.99978, 1, 1, 1, 1},
    }};
    for (std::size_t a = 0; a < anticipated.size(); ++a) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string rho = num(anticipated[a]);
            const std::string n = whole(sizes[i]);
            // The last argument is one unit of the fifth decimal, the precision the powers are
            // given to. An entry of 1 is therefore a rounded power. Alpha and size both enter the
            // id, which keeps the ids of the grid distinct.
            out.push_back(
                example::expecting({"pass-815-ex1-ca" + rho + "-n" + n,
                                    "PASS chapter 815, Example 1 (printed p. 815-3)",
                                    "alpha " + rho + " against 0.6, 20 items, " + n +
                                        " subjects, two-sided 0.05 => power " + num(powers[a][i])},
                                   InferenceTarget::power, {},
                                   alphas(0.6, anticipated[a], 20, 0.05).set(axis, sizes[i]),
                                   "power", powers[a][i], 0.00001));
        }
    }
}

// Example 2: the subjects for power 0.90 at the same alphas.
void add_pass_sizes(std::vector<Fixture>& out) {
    struct Row {
        double anticipated;
        double n;
    };
    // These agree with the powers of Example 1: at alpha 0.7 the power is 0.81016 with 200
    // subjects and 0.93111 with 300, and 265 lies between; at 0.75 the power is 0.90261 with 100.
    for (const Row& r : {Row{0.65, 1233}, Row{0.7, 265}, Row{0.75, 100}}) {
        const std::string rho = num(r.anticipated);
        // The reverse of Example 1: the power is entered as a target and the number of subjects is
        // the expected result.
        out.push_back(example::sized(
            {"pass-815-ex2-ca" + rho, "PASS chapter 815, Example 2 (printed p. 815-6)",
             "alpha " + rho + " against 0.6, 20 items, two-sided 0.05, power 0.90 => " +
                 whole(r.n) + " subjects"},
            {}, alphas(0.6, r.anticipated, 20, 0.05).set("power_target", 0.9), r.n, axis));
    }
}

// Example 3 after Virevi: alpha 0.5 against 0 for four scale lengths.
void add_pass_virevi(std::vector<Fixture>& out) {
    struct Row {
        double items;
        double n;
    };
    // More items need fewer subjects because they raise the second degrees of freedom: 93 subjects
    // with 2 items have 92 and 92, 48 subjects with 100 items have 47 and 99 · 47 = 4653.
    for (const Row& r : {Row{2, 93}, Row{5, 59}, Row{10, 52}, Row{100, 48}}) {
        const std::string k = whole(r.items);
        out.push_back(example::sized(
            {"pass-815-ex3-virevi-k" + k,
             "PASS chapter 815, Example 3 (printed p. 815-7), after Virevi 2002 p. 337",
             "alpha 0.5 against 0, " + k + " items, two-sided 0.10, power 0.95 => " + whole(r.n) +
                 " subjects"},
            {}, alphas(0, 0.5, r.items, 0.1).set("power_target", 0.95), r.n, axis));
    }
}

// Virevi's Table 1: four ratios δ̃ = (1 − ρ₀)/(1 − ρ₁) by four scale lengths.
void add_virevi_table(std::vector<Fixture>& out) {
    // The ratio only labels the example; the computation receives the two alphas. A changed row
    // must keep them consistent, as 0.25 and 0.75 give 0.75/0.25 = 3. It is the reciprocal of the
    // ratio that feldt_power forms.
    struct Row {
        double reference;
        double anticipated;
        double ratio;
        std::array<double, 4> n;
    };
    constexpr std::array<double, 4> items = {2, 5, 10, 100};
    // The sizes in each row follow the order of items. The row for ratio 2 repeats the cases of
    // Example 3, under ids of its own.
    constexpr std::array<Row, 4> rows = {{{0.25, 0.5, 1.5, {266, 167, 149, 135}},
                                          {0, 0.5, 2, {93, 59, 52, 48}},
                                          {0.25, 0.75, 3, {38, 25, 22, 20}},
                                          {0, 0.75, 4, {25, 16, 15, 14}}}};
    for (const Row& r : rows) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            out.push_back(example::sized(
                {"virevi-2002-table-1-d" + num(r.ratio) + "-k" + whole(items[k]),
                 "Virevi 2002, J Educ Behav Stat 27:335-340, Table 1 (printed p. 337)",
                 "δ̃ " + num(r.ratio) + " (alpha " + num(r.anticipated) + " against " +
                     num(r.reference) + "), " + whole(items[k]) +
                     " items, two-sided 0.10, power 0.95 => n_c " + whole(r.n[k]) + " subjects"},
                {}, alphas(r.reference, r.anticipated, items[k], 0.1).set("power_target", 0.95),
                r.n[k], axis));
        }
    }
}

// PASS chapter 818: the subjects for a 95% interval of width 0.1 around 0.5.
void add_pass_intervals(std::vector<Fixture>& out) {
    struct Row {
        double items;
        double n;
    };
    // The interval depends on ρ₁ alone, so the reference of 0 passed below merely makes the
    // difference equal to 0.5.
    for (const Row& r :
         {Row{5, 963}, Row{10, 855}, Row{15, 825}, Row{20, 810}, Row{25, 802}, Row{30, 796}}) {
        const std::string k = whole(r.items);
        // The published width of 0.1 is the full length, while the target takes half of it, 0.05.
        out.push_back(example::precise(
            {"pass-818-ex1-k" + k, "PASS chapter 818, Example 1 (printed p. 818-2)",
             "planning alpha 0.5, " + k +
                 " items, 95% interval of width 0.1 (half-width 0.05) => " + whole(r.n) +
                 " subjects"},
            {}, alphas(0, 0.5, r.items, 0.05).set("half_width_target", 0.05), r.n, axis));
    }
}

}  // namespace

std::vector<Fixture> cronbach_alpha_examples() {
    std::vector<Fixture> out;
    // 3 · 8 powers, 3 and 4 sizes, 4 · 4 table entries and 6 intervals: 24 + 3 + 4 + 16 + 6 = 53.
    // The number only saves reallocation, but should follow when examples are added.
    out.reserve(53);
    add_pass_powers(out);
    add_pass_sizes(out);
    add_pass_virevi(out);
    add_virevi_table(out);
    add_pass_intervals(out);
    return out;
}

std::vector<Fixture> CronbachAlpha::fixtures() const {
    return cronbach_alpha_examples();
}

}  // namespace sorvelt::correlation

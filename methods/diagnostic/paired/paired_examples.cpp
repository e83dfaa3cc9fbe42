// The published worked examples of "diagnostic-paired-sensitivities" and
// "diagnostic-paired-specificities": PASS's paired sensitivities (chapter
// 276) and specificities (chapter 232) with Machin et al.'s example through
// them, and Machin et al.'s Miettinen formula, each run as a full
// computation by the catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/diagnostic/paired/paired.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::num;

// Turns tables of printed figures into fixtures, one for each row, which fixtures() returns for
// the measure the object was built with. Both builders start from entries(), which holds the
// inputs the examples share, then add either a stratum size, to check the power it gives, or a
// power target, to check the size found. The row's figures also go into the id and the
// description, so a changed figure changes those texts as well. The order of the list matters to
// the unit test, which looks up the first, second and last entries.
constexpr std::string_view pass_232 = "PASS chapter 232, Tests for Paired Specificities";
constexpr std::string_view pass_276 = "PASS chapter 276, Tests for Paired Sensitivities";

// The entries every example holds: test 2's value entered as such.
RawValues entries(double value_1, double value_2, double discordant, double prevalence,
                  std::string_view test) {
    // Entering test 2's value selects the "value_2" variant of the effect, so an example also runs
    // the conversion to the difference: 0.7875 against 0.75 becomes 0.0375 before the power sees
    // it.
    RawValues v = RawValues()
                      .set("value_1", value_1)
                      .set("value_2", value_2)
                      .set("proportion_discordant", discordant)
                      .set("prevalence", prevalence)
                      .set("alpha", 0.05)
                      .select_variant("effect", "value_2");
    example::choose(v, "test", test);
    return example::choose(v, "tails", "two_sided");
}

// One power check: n is the size of the stratum, not the number screened, and value is test 2's
// value. The tolerance sits in the row because the gap to the printed figure varies with n, from
// 0.0008 at 60 down to 0.000005 at 480.
struct PowerRow {
    double n;
    double value;
    double power;
    double tolerance;
};
// One size check. The meaning of value depends on the table: test 2's value in both Example 2
// tables, the proportion discordant in pass_232_example_3. The screened total is text for the
// description and is not compared by the loops.
struct SizeRow {
    double value;
    double n;
    double screened;
};

// PASS chapter 232, Example 1: Sp₁ 0.75, discordance 0.3, PASS's normal
// approximation.
constexpr std::array<PowerRow, 5> pass_232_example_1 = {{
    {240, 0.7875, 0.18368, 5e-6},
    {960, 0.7875, 0.56424, 5e-6},
    {1920, 0.7875, 0.85141, 5e-6},
    {240, 0.825, 0.5647, 5e-6},
    {720, 0.825, 0.95824, 5e-6},
}};
// Screened is 0 here because the loop over this table does not print it.
constexpr std::array<SizeRow, 2> pass_232_example_2 = {{{0.7875, 2238, 0}, {0.825, 557, 0}}};
// Machin et al. through PASS chapter 232, Example 3: the discordance and the
// non-diseased, with the total screened at 0.75.
constexpr std::array<SizeRow, 3> pass_232_example_3 = {
    {{0.4, 20, 80}, {0.5, 26, 104}, {0.6, 32, 128}}};

// PASS chapter 276, Example 1: Se₁ 0.71, discordance 0.3, enumerated; PASS
// leaves out the far tail of the two-sided test, hence the tolerances.
constexpr std::array<PowerRow, 6> pass_276_example_1 = {{
    {60, 0.781, 0.11747, 0.0008},
    {240, 0.781, 0.4769, 0.00003},
    {480, 0.781, 0.79363, 0.000005},
    {60, 0.8165, 0.25001, 0.00015},
    {180, 0.8165, 0.71273, 0.000005},
    {480, 0.8165, 0.98932, 0.000005},
}};
// The last column is the stratum over the prevalence of 0.2: 643 / 0.2 = 3215 and 102 / 0.2 = 510.
constexpr std::array<SizeRow, 4> pass_276_example_2 = {{
    {0.781, 643, 3215},
    {0.8165, 288, 1440},
    {0.852, 159, 795},
    {0.8875, 102, 510},
}};

std::vector<Fixture> specificities() {
    std::vector<Fixture> out;
    for (const PowerRow& row : pass_232_example_1) {
        RawValues v = entries(0.75, row.value, 0.3, 0.2, "machin");
        // The size goes in under the axis of this measure, "non_diseased"; the sensitivities below
        // use "diseased".
        v.set("non_diseased", row.n);
        out.push_back(example::expecting(
            {"pass-232-example-1-nnd" + num(row.n) + "-sp" + format_num_en(row.value),
             std::string(pass_232),
             "Example 1: Sp₁ 0.75, Sp₂ " + num(row.value) + ", discordance 0.3, " + num(row.n) +
                 " non-diseased, PASS's normal approximation (Machin 1997, conditional) => "
                 "power " +
                 num(row.power)},
            InferenceTarget::power, {}, std::move(v), "power", row.power, row.tolerance));
    }
    for (const SizeRow& row : pass_232_example_2) {
        RawValues v = entries(0.75, row.value, 0.3, 0.2, "machin");
        v.set("power_target", 0.9);
        out.push_back(example::sized(
            {"pass-232-example-2-sp" + format_num_en(row.value), std::string(pass_232),
             "Example 2: 90% power by PASS's normal approximation => " + num(row.n) +
                 " non-diseased"},
            {}, std::move(v), row.n, "non_diseased"));
    }
    // The two values stay fixed and the row supplies the discordance. The difference is 0.39, so
    // the first row's 0.4 lies just above the least discordance the design accepts. At a
    // prevalence of 0.75 the non-diseased are a quarter of those screened, hence 20 / 0.25 = 80.
    for (const SizeRow& row : pass_232_example_3) {
        RawValues v = entries(0.27, 0.66, row.value, 0.75, "exact");
        v.set("power_target", 0.8);
        out.push_back(example::sized(
            {"pass-232-example-3-machin-pd" + format_num_en(row.value),
             "Machin, Campbell, Tan & Tan 2009, pp. 166–167, through PASS 232 Example 3",
             "Sp₁ 0.27, Sp₂ 0.66, discordance " + num(row.value) +
                 ", two-sided 0.05, 80% power => " + num(row.n) + " non-diseased, " +
                 num(row.screened) +
                 " screened at 0.75; Machin's conditional formulas give 80 and 100 without a "
                 "discordance"},
            {}, std::move(v), row.n, "non_diseased"));
    }
    return out;
}

// Yields twelve fixtures: six powers, four sizes, the screened total and the Miettinen example.
// The unit test passes that count to the catalogue check, so adding a row means updating it there.
std::vector<Fixture> sensitivities() {
    std::vector<Fixture> out;
    for (const PowerRow& row : pass_276_example_1) {
        RawValues v = entries(0.71, row.value, 0.3, 0.2, "exact");
        v.set("diseased", row.n);
        out.push_back(example::expecting(
            {"pass-276-example-1-nd" + num(row.n) + "-se" + format_num_en(row.value),
             std::string(pass_276),
             "Example 1: Se₁ 0.71, Se₂ " + num(row.value) + ", discordance 0.3, " + num(row.n) +
                 " diseased (20% of " + num(row.n / 0.2) + ") => power " + num(row.power) +
                 "; PASS omits the far tail of the two-sided test, this engine counts it, " +
                 num(row.tolerance) + " above at most"},
            InferenceTarget::power, {}, std::move(v), "power", row.power, row.tolerance));
    }
    for (const SizeRow& row : pass_276_example_2) {
        RawValues v = entries(0.71, row.value, 0.3, 0.2, "exact");
        v.set("power_target", 0.9);
        out.push_back(example::sized(
            {"pass-276-example-2-se" + format_num_en(row.value), std::string(pass_276),
             "Example 2: 90% power => " + num(row.n) + " diseased, " + num(row.screened) +
                 " screened at 20%"},
            {}, std::move(v), row.n, "diseased"));
    }
    // Same inputs as the first row of Example 2, but the figure compared is the derived row
    // "participants_screened", with no tolerance. It ties the search's 643 to the division by the
    // prevalence.
    RawValues screened = entries(0.71, 0.781, 0.3, 0.2, "exact");
    screened.set("power_target", 0.9);
    out.push_back(example::expecting(
        {"pass-276-example-2-screened-3215", std::string(pass_276),
         "Example 2: the 643 diseased at a prevalence of 0.2 are 3215 screened"},
        InferenceTarget::sample_size, {}, std::move(screened), "participants_screened", 3215, 0));
    // With independent tests the discordance is 0.27 × 0.34 + 0.66 × 0.73 = 0.0918 + 0.4818 =
    // 0.5736. The formula's 25.6 is compared after rounding up to a whole participant, 26.
    RawValues miettinen = entries(0.27, 0.66, 0.5736, 0.25, "miettinen");
    miettinen.set("power_target", 0.8);
    out.push_back(example::sized(
        {"machin-2009-example-13-4-miettinen",
         "Machin, Campbell, Tan & Tan 2009, Example 13.4 (printed pp. 166–167)",
         "Se₁ 0.27, Se₂ 0.66, discordance 0.5736 (the two tests independent), two-sided 0.05, "
         "80% power, Miettinen's formula (equation 13.18) => 25.6, so 26 diseased"},
        {}, std::move(miettinen), 26, "diseased"));
    return out;
}

}  // namespace

std::vector<Fixture> Paired::fixtures() const {
    return measure_ == Measure::sensitivity ? sensitivities() : specificities();
}

}  // namespace sorvelt::diagnostic

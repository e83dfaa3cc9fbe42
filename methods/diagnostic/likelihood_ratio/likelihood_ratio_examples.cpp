// The published worked examples of "diagnostic-likelihood-ratio": Simel,
// Samsa and Matchar's three problems and their Table 1 ratio, then every
// cell of Hajian-Tilaki's Tables 3 (positive ratio) and 4 (negative ratio)
// whose threshold the anticipated ratio can exclude, each run as a full
// computation by the catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::choose;

// The entries every example holds, the threshold variant chosen.
RawValues entries(std::string_view ratio, double sensitivity, double specificity, double threshold,
                  double non_diseased_ratio) {
    // Only the inputs that differ between examples are parameters. The level is fixed at alpha
    // 0.05, so z is about 1.96 in each example, and the variant is fixed to "threshold", which
    // makes the entered LR₀, not a log-scale half-width, the precision to reach.
    RawValues v = RawValues()
                      .set("sensitivity", sensitivity)
                      .set("specificity", specificity)
                      .set("threshold", threshold)
                      .set("non_diseased_ratio", non_diseased_ratio)
                      .set("alpha", 0.05)
                      .select_variant("precision", "threshold");
    // The option must be exactly "negative" to size the negative ratio; sized_positive takes other
    // text as the positive one, so a misspelt name here would run the wrong ratio without an
    // error.
    return choose(v, "ratio", ratio);
}

// One published problem: the entries to run, then the one figure of the result to compare. A
// problem that publishes two figures takes two rows with the same entries, as Problem 3 does
// below.
struct Simel {
    std::string_view id;
    std::string_view ratio;
    double sensitivity;
    double specificity;
    double threshold;
    double non_diseased_ratio;
    // Names the figure compared with expected: the size axis "diseased", or a derived one such as
    // "non_diseased" or "likelihood_ratio".
    std::string_view expect_key;
    double expected;
    // In the unit of expected: participants for a count, a plain number for a ratio. Zero asks for
    // the exact count.
    double tolerance;
    std::string_view description;
};
// Problem 1 traced: a = 0.8 and b = 1 − 0.73 = 0.27, so s²·n₁ = 0.2/0.8 + 0.73/0.27 = 2.954 and
// the half-width is ln(2.963/2) = 0.393; n₁ = 1.96² × 2.954 / 0.393² is about 73.4, rounded up to
// 74. With five non-diseased per diseased, the second term falls to 0.541 and n₁ to 19.7, hence 20
// diseased and 100 non-diseased, one above the printed 99. The Table 1 row checks only the ratio,
// which its threshold does not affect; 0.75 / (1 − 0.9) is not exactly 7.5 in double precision,
// hence the 1e-9.
constexpr std::array<Simel, 5> simel_1991 = {{
    {"simel-1991-problem-1", "positive", 0.8, 0.73, 2, 1, "diseased", 74, 0,
     "Problem 1: sensitivity 0.80, specificity 0.73, LR⁺ 2.96 to exclude 2.0, equal groups => "
     "73.4, 74 diseased and 74 non-diseased"},
    {"simel-1991-problem-2", "negative", 0.9, 0.5, 0.4, 1, "diseased", 80, 0,
     "Problem 2: sensitivity 0.90, specificity 0.5 (LR⁻ 0.2) to exclude 0.4 => 79.9, 80 each"},
    {"simel-1991-problem-3-diseased", "positive", 0.8, 0.73, 2, 5, "diseased", 20, 0,
     "Problem 3: Problem 1 with one diseased per five without => 20 diseased (his n₁ = 0.2 × "
     "99)"},
    {"simel-1991-problem-3-non-diseased", "positive", 0.8, 0.73, 2, 5, "non_diseased", 99, 1,
     "Problem 3: his 99 non-diseased (n₂ = 98.3 rounded up, then n₁ = 20); five per diseased "
     "here is 100"},
    {"simel-1991-table-1-lr-plus", "positive", 0.75, 0.9, 3, 1, "likelihood_ratio", 7.5, 1e-9,
     "Their Table 1 data: sensitivity 0.75, specificity 0.90 => LR⁺ 7.5"},
}};

// Hajian-Tilaki's Tables 3 and 4: the diseased (equal groups, 95%) by
// sensitivity and specificity, one column per threshold; 0 where he prints
// no count.
constexpr std::array<double, 8> table_3_thresholds = {2, 2.5, 3, 3.5, 4, 4.5, 5, 6};
// Column headings for table_4, in the order of its counts; moving a value here without moving its
// column would pair counts with the wrong threshold. They lie below 1 because a negative ratio is
// useful when small, and the interval's upper limit has to come in under them.
constexpr std::array<double, 8> table_4_thresholds = {0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6};
// One printed row, shared by both tables: which ratio the pair of probabilities stands for is
// decided by add_table, not by the row.
struct TableRow {
    double sensitivity;
    double specificity;
    // Position i belongs to position i of the thresholds array passed with the table. A 0 is a
    // marker, not a size: add_table makes no example from it.
    std::array<int, 8> counts;
};
// clang-format off
constexpr std::array<TableRow, 30> table_3 = {{
    {0.7,  0.6,  {    0,     0,     0,     0,     0,     0,     0,     0}},
    {0.75, 0.6,  {    0,     0,     0,     0,     0,     0,     0,     0}},
    {0.8,  0.6,  {    0,     0,     0,     0,     0,     0,     0,     0}},
    {0.85, 0.6,  { 1752,     0,     0,     0,     0,     0,     0,     0}},
    {0.9,  0.6,  {  446,     0,     0,     0,     0,     0,     0,     0}},
    {0.95, 0.6,  {  202,     0,     0,     0,     0,     0,     0,     0}},
    {0.7,  0.7,  {  447,     0,     0,     0,     0,     0,     0,     0}},
    {0.75, 0.7,  {  206,     0,     0,     0,     0,     0,     0,     0}},
    {0.8,  0.7,  {  120,  2383,     0,     0,     0,     0,     0,     0}},
    {0.85, 0.7,  {   79,   615,     0,     0,     0,     0,     0,     0}},
    {0.9,  0.7,  {   57,   282,     0,     0,     0,     0,     0,     0}},
    {0.95, 0.7,  {   43,   164,  3136,     0,     0,     0,     0,     0}},
    {0.7,  0.8,  {   54,   150,   716,     0,     0,     0,     0,     0}},
    {0.75, 0.8,  {   42,   101,   334,  3497,     0,     0,     0,     0}},
    {0.8,  0.8,  {   34,    74,   197,   916,     0,     0,     0,     0}},
    {0.85, 0.8,  {   28,    57,   132,   426,  4365,     0,     0,     0}},
    {0.9,  0.8,  {   24,    46,    96,   250,  1138,     0,     0,     0}},
    {0.95, 0.8,  {   21,    38,    74,   167,   527,  5326,     0,     0}},
    {0.7,  0.9,  {   23,    34,    50,    75,   116,   186,   320,  1524}},
    {0.75, 0.9,  {   21,    30,    43,    62,    91,   137,   218,   720}},
    {0.8,  0.9,  {   18,    26,    37,    52,    74,   107,   161,   429}},
    {0.85, 0.9,  {   17,    24,    33,    45,    62,    87,   125,   291}},
    {0.9,  0.9,  {   15,    21,    29,    39,    53,    73,   101,   213}},
    {0.95, 0.9,  {   14,    20,    26,    35,    46,    62,    84,   165}},
    {0.7,  0.95, {   20,    25,    31,    39,    48,    58,    70,   104}},
    {0.75, 0.95, {   18,    23,    29,    35,    43,    51,    62,    88}},
    {0.8,  0.95, {   17,    21,    26,    32,    38,    46,    55,    77}},
    {0.85, 0.95, {   16,    20,    24,    29,    35,    42,    49,    68}},
    {0.9,  0.95, {   15,    19,    23,    27,    32,    38,    45,    61}},
    {0.95, 0.95, {   14,    18,    21,    26,    30,    35,    41,    55}},
}};
// Counts grow as the threshold nears the anticipated ratio, because the half-width in the divisor
// shrinks. For sensitivity 0.95 and specificity 0.9 the ratio is 0.05/0.9 = 0.056: 0.05 already
// lies below it and has no count, 0.1 takes 212 and 0.6 only 13.
constexpr std::array<TableRow, 30> table_4 = {{
    {0.7,  0.6,  {    0,     0,     0,     0,     0,     0,     0,   347}},
    {0.75, 0.6,  {    0,     0,     0,     0,     0,     0,   424,   106}},
    {0.8,  0.6,  {    0,     0,     0,     0,     0,   539,   109,    52}},
    {0.85, 0.6,  {    0,     0,     0,     0,   732,   110,    51,    32}},
    {0.9,  0.6,  {    0,     0,     0,  1117,   107,    48,    31,    23}},
    {0.95, 0.6,  {    0,  2273,   219,    99,    46,    31,    24,    19}},
    {0.7,  0.7,  {    0,     0,     0,     0,     0,     0,   447,    94}},
    {0.75, 0.7,  {    0,     0,     0,     0,     0,  1026,   116,    49}},
    {0.8,  0.7,  {    0,     0,     0,     0,  7147,   150,    54,    31}},
    {0.85, 0.7,  {    0,     0,     0,     0,   207,    60,    33,    22}},
    {0.9,  0.7,  {    0,     0, 15216,   320,    66,    34,    23,    18}},
    {0.95, 0.7,  {    0,   659,   136,    70,    36,    25,    20,    16}},
    {0.7,  0.8,  {    0,     0,     0,     0,     0,  2383,   120,    45}},
    {0.75, 0.8,  {    0,     0,     0,     0,     0,   205,    57,    29}},
    {0.8,  0.8,  {    0,     0,     0,     0,   491,    74,    34,    21}},
    {0.85, 0.8,  {    0,     0,     0,  5457,   103,    40,    24,    17}},
    {0.9,  0.8,  {    0,     0,  1069,   161,    46,    26,    18,    14}},
    {0.95, 0.8,  {    0,   335,    96,    55,    30,    21,    17,    14}},
    {0.7,  0.9,  {    0,     0,     0,     0,     0,   282,    57,    27}},
    {0.75, 0.9,  {    0,     0,     0,     0,  2018,    90,    35,    20}},
    {0.8,  0.9,  {    0,     0,     0,     0,   175,    46,    24,    16}},
    {0.85, 0.9,  {    0,     0,     0,   668,    64,    29,    18,    14}},
    {0.9,  0.9,  {    0,     0,   389,   101,    35,    21,    15,    12}},
    {0.95, 0.9,  {    0,   212,    74,    45,    26,    19,    15,    13}},
    {0.7,  0.95, {    0,     0,     0,     0,     0,   164,    43,    22}},
    {0.75, 0.95, {    0,     0,     0,     0,   683,    67,    28,    17}},
    {0.8,  0.95, {    0,     0,     0,     0,   124,    38,    21,    14}},
    {0.85, 0.95, {    0,     0,     0,   393,    53,    25,    17,    12}},
    {0.9,  0.95, {    0,     0,   277,    84,    32,    20,    14,    11}},
    {0.95, 0.95, {    0,   178,    67,    41,    24,    18,    14,    12}},
}};
// clang-format on

void add_table(std::vector<Fixture>& out, int number, const std::array<TableRow, 30>& table,
               const std::array<double, 8>& thresholds) {
    // The table number also selects the ratio: 3 is the positive one, and another number is
    // treated as the negative. The table and thresholds passed must match it, or the counts are
    // checked against the wrong formula.
    const bool positive = number == 3;
    const std::string table_name = std::to_string(number);
    for (const TableRow& row : table) {
        // In double precision, as the filter compares: 0.8 / (1 − 0.6) is
        // exactly 2, 0.9 / (1 − 0.7) just under 3.
        const double lr = positive ? row.sensitivity / (1 - row.specificity)
                                   : (1 - row.sensitivity) / row.specificity;
        // One index walks the counts and the thresholds together; both arrays have eight entries
        // by type, so neither can be overrun.
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            const int count = row.counts[i];
            const double threshold = thresholds[i];
            // Strict on both sides: at lr == threshold the half-width |ln(LR / LR₀)| is 0, which
            // no finite size reaches. Past the threshold the absolute value would still yield a
            // width, but for an interval on the wrong side of LR₀.
            const bool excludable = positive ? lr > threshold : lr < threshold;
            if (count == 0 || !excludable) continue;
            // The same formatted numbers go into the id and the description. Table, sensitivity,
            // specificity and threshold together tell one cell from another, since a pair of
            // probabilities occurs once in a table.
            const std::string se = format_num_en(row.sensitivity);
            const std::string sp = format_num_en(row.specificity);
            const std::string lr0 = format_num_en(threshold);
            // The final 1 is the tolerance in participants. Sensitivity 0.85 and specificity 0.6
            // against a threshold of 2 give 1752.2 diseased: the table prints 1752, the engine
            // rounds up to 1753, and both must pass.
            out.push_back(example::expecting(
                {"hajian-tilaki-2014-table-" + table_name + "-se" + se + "-sp" + sp + "-lr" + lr0,
                 "Hajian-Tilaki 2014, J Biomed Inform 48:193, Table " + table_name +
                     " (printed p. 200)",
                 "sensitivity " + se + ", specificity " + sp + " (LR" + (positive ? "⁺" : "⁻") +
                     " " + format_num_en(lr) + "), equal groups, the 95% interval's " +
                     (positive ? "lower" : "upper") + " limit at " + lr0 + " => " +
                     std::to_string(count) +
                     " each (his z = 1.96 and the size rounded to the nearest; this engine rounds "
                     "up, so one above is allowed)"},
                InferenceTarget::precision, {},
                entries(positive ? "positive" : "negative", row.sensitivity, row.specificity,
                        threshold, 1),
                std::string(likelihood_ratio::axis), count, 1));
        }
    }
}

}  // namespace

// Builds the list afresh on each call: the five rows of simel_1991 first, then the cells of the
// two tables that add_table keeps.
std::vector<Fixture> LikelihoodRatio::fixtures() const {
    std::vector<Fixture> out;
    for (const Simel& s : simel_1991) {
        // The views are turned into std::string explicitly because a string_view does not convert
        // to one by itself.
        out.push_back(example::expecting(
            {std::string(s.id), "Simel, Samsa & Matchar 1991, J Clin Epidemiol 44:763",
             std::string(s.description)},
            InferenceTarget::precision, {},
            entries(s.ratio, s.sensitivity, s.specificity, s.threshold, s.non_diseased_ratio),
            std::string(s.expect_key), s.expected, s.tolerance));
    }
    // The number, the table and its thresholds go together: 3 makes add_table compute
    // sensitivity/(1 − specificity) and label the limit as the lower one, 4 the reverse.
    add_table(out, 3, table_3, table_3_thresholds);
    add_table(out, 4, table_4, table_4_thresholds);
    return out;
}

}  // namespace sorvelt::diagnostic

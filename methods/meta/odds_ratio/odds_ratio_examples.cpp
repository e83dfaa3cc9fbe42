// The published worked examples of "meta-odds-ratio": PASS chapters 632,
// 633, 645 and 646, each sizing a review for 90% power and then giving the
// power of the review found, and the four reviews of their second examples.

#include <array>
#include <string>

#include "methods/meta/odds_ratio/odds_ratio.hpp"
#include "methods/meta/review_examples.hpp"

namespace sorvelt::meta {
namespace {

using example::num;

// Each published row becomes fixtures in two stages: a Block holds what the reviews of one chapter
// share, and add_block crosses it with its three rows, sizing the studies first and then taking
// the power at the count found. second_example covers the reviews whose size is given and only the
// power is asked. fixtures() runs both over the four chapters and joins the results in one list,
// whose order the tests index by position.
struct Row {
    double odds_ratio;
    double studies;
    double power;
};

// The prefix ends just before the odds ratio, because add_block appends the number and the power
// target to it.
struct Block {
    std::string chapter;
    std::string page;
    std::string prefix;
    RawValues inputs;
    std::array<Row, 3> rows;
};

RawValues review_inputs(double p_control, double per_group) {
    return RawValues()
        .set("p_control", p_control)
        .set("participants_per_group", per_group)
        .set("alpha", 0.05);
}

void add_block(std::vector<Fixture>& out, const Block& block) {
    const std::string source =
        "PASS chapter " + block.chapter + ", Example 1 (printed p. " + block.page + ")";
    for (const Row& row : block.rows) {
        const std::string id = "pass-" + block.chapter + "-ex1-or" + num(row.odds_ratio);
        // The block is shared by three rows, so each row works on a clone. Otherwise one row's
        // odds ratio would stay in the inputs of the next.
        add_sized_review(out, id, source, block.prefix + num(row.odds_ratio) + ", 90% power",
                         block.inputs.clone().set("odds_ratio", row.odds_ratio), 0.9, row.studies,
                         row.power);
    }
}

// The odds ratio 1.5 and the 10 studies are set here, while the description passed in spells them
// out by hand, so the two have to be changed together. The tolerance of 0.000006 is just over half
// a unit in the fifth decimal, which admits the rounding of the printed powers.
Fixture second_example(std::string chapter, std::string page, std::string description,
                       RawValues values, double power) {
    return example::expecting({"pass-" + chapter + "-ex2-power",
                               "PASS chapter " + chapter + ", Example 2 (printed p. " + page + ")",
                               std::move(description)},
                              InferenceTarget::power, {},
                              values.set("odds_ratio", 1.5).set("studies", 10), "power", power,
                              0.000006);
}

}  // namespace

std::vector<Fixture> MetaOddsRatio::fixtures() const {
    // 7 clusters of 8 make the 56 per group. Chapter 646 adds only I² 0.5 to these inputs, which
    // doubles each study's variance: at OR 1.75, 8 studies and 16 studies therefore print the same
    // power, 0.91491.
    const RawValues cluster_c = with_clusters(review_inputs(0.5, 56), 0.05, 8, 0.65);
    const std::array<Block, 4> blocks = {{
        {"632",
         "632-7",
         "fixed effect, groups of 25, P₂ 0.4, OR ",
         review_inputs(0.4, 25),
         {{{1.5, 21, 0.90165}, {1.75, 11, 0.9002}, {2, 8, 0.92687}}}},
        {"633",
         "633-7",
         "random effects R 0.667, groups of 25, P₂ 0.4, OR ",
         with_ratio(review_inputs(0.4, 25), 0.667),
         {{{1.5, 35, 0.90159}, {1.75, 19, 0.91001}, {2, 13, 0.92067}}}},
        {"645",
         "645-6",
         "fixed effect, cluster-randomised studies (7 clusters of 8 per group, CV 0.65, ICC "
         "0.05), P₂ 0.5, OR ",
         cluster_c,
         {{{1.25, 47, 0.90555}, {1.5, 15, 0.91567}, {1.75, 8, 0.91491}}}},
        {"646",
         "646-7",
         "random effects I² 0.5, cluster-randomised studies (7 clusters of 8 per group, CV 0.65, "
         "ICC 0.05), P₂ 0.5, OR ",
         with_i_squared(cluster_c, 0.5),
         {{{1.25, 93, 0.90257}, {1.5, 29, 0.90666}, {1.75, 16, 0.91491}}}},
    }};
    std::vector<Fixture> out;
    for (const Block& block : blocks)
        add_block(out, block);

    // The 150 per group are 10 clusters of 15.
    const RawValues cluster_ex2 = with_clusters(review_inputs(0.5, 150), 0.04, 15, 0.65);
    out.push_back(second_example(
        "632", "632-10",
        "fixed effect, 10 studies with groups of 10, P₂ 0.5, OR 1.5 => power 0.29457",
        review_inputs(0.5, 10), 0.29457));
    out.push_back(second_example(
        "633", "633-10",
        "random effects R 1, 10 studies with groups of 10, P₂ 0.5, OR 1.5 => power 0.1708820",
        with_ratio(review_inputs(0.5, 10), 1), 0.170882));
    out.push_back(second_example("645", "645-11",
                                 "fixed effect, 10 cluster-randomised studies (10 clusters of 15 "
                                 "per group, CV 0.65, ICC 0.04), P₂ 0.5, OR 1.5 => power 0.98302",
                                 cluster_ex2, 0.98302));
    out.push_back(second_example("646", "646-12",
                                 "random effects R 1, 10 cluster-randomised studies (10 clusters "
                                 "of 15 per group, CV 0.65, ICC 0.04), P₂ 0.5, OR 1.5 => power "
                                 "0.82263",
                                 with_ratio(cluster_ex2, 1), 0.82263));
    return out;
}

}  // namespace sorvelt::meta

// The piecewise and stratified log-rank methods under the allocation and
// dropout modifiers: the arms' ratio reaches the Markov chain and every
// stratum, and the sentences name the allocation and the participants to
// recruit.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

// Sends requests through the shared catalogue and checks the computed size, the assumption rows
// and the justification text together. The first test sizes a piecewise and then a stratified
// log-rank design at a 2:1 allocation, and compares the stratified total with the same design at
// equal arms. The second turns the stratified method round: participants are entered, the
// follow-up is solved, and too small a trial must fail. A small lookup reads an assumption row by
// its id for the arm check.
double row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    // An id with no row gives -1, which no participant count can match, so the comparison fails
    // instead of dereferencing the end iterator. A row that is found must hold a value.
    return it == result.assumptions.end() ? -1 : *it->value;
}

TEST(PiecewiseStratifiedModifiers, AllocationAndDropoutReachTheRowsAndTheSentences) {
    RawValues piecewise = RawValues()
                              .set("hazard_ratio", 0.6)
                              .set("allocation_ratio", 2)
                              .set("dropout_rate", 0.1)
                              .set("alpha", 0.05)
                              .set("power_target", 0.8);
    count(piecewise, "periods", 3);
    const auto lakatos = catalogue().compute(request("survival-logrank-piecewise",
                                                     {"allocation", "dropout"},
                                                     InferenceTarget::sample_size, piecewise));
    ASSERT_TRUE(lakatos) << lakatos.error().text();
    const double n = static_cast<double>(*lakatos->size.analysed("participants_total"));
    // At 2:1 the control arm is one part in three, so 300 participants would give 100. The row is
    // held to the unrounded third.
    EXPECT_NEAR(row(*lakatos, "participants_control"), n / 3, 1e-12);
    EXPECT_NE(lakatos->justification.find(
                  std::to_string(*lakatos->size.recruited("participants_total")) +
                  " recruited after dropout inflation)"),
              std::string::npos);
    EXPECT_NE(lakatos->justification.find(
                  "with accrual in the first 1 period allocated 2:1 to treatment"),
              std::string::npos)
        << lakatos->justification;

    RawValues stratified = RawValues()
                               .set("hazard_ratio", 0.6)
                               .set("allocation_ratio", 2)
                               .set("alpha", 0.05)
                               .set("power_target", 0.8);
    const auto strata = catalogue().compute(request("survival-logrank-stratified",
                                                    {"allocation"}, InferenceTarget::sample_size,
                                                    stratified));
    ASSERT_TRUE(strata) << strata.error().text();
    EXPECT_NE(strata->justification.find(" allocated 2:1 to treatment within every stratum,"),
              std::string::npos)
        << strata->justification;
    // 2:1 needs more participants than 1:1 for the same events' information.
    const auto even = catalogue().compute(
        request("survival-logrank-stratified", {}, InferenceTarget::sample_size,
                RawValues().set("hazard_ratio", 0.6).set("alpha", 0.05).set("power_target", 0.8)));
    ASSERT_TRUE(even);
    // The two requests differ just in the allocation modifier and its ratio, so the larger total
    // can come from nothing else.
    EXPECT_GT(*strata->size.analysed("participants_total"),
              *even->size.analysed("participants_total"));
}

TEST(PiecewiseStratifiedModifiers, TheStratifiedFollowUpIsSolvedForTheParticipantsGiven) {
    RawValues v = RawValues().set("hazard_ratio", 0.6).set("participants_total", 400)
                      .set("alpha", 0.05).set("power_target", 0.8);
    const auto result = catalogue().compute(
        request("survival-logrank-stratified", {}, InferenceTarget::duration, v));
    ASSERT_TRUE(result) << result.error().text();
    const SizeComponent* follow_up = result->size.get("follow_up_duration", SizeStage::analysed);
    ASSERT_NE(follow_up, nullptr);
    // The slack of 1e-9 lets a root finder stop a hair under the target power.
    EXPECT_GE(*result->achieved.get("power"), 0.8 - 1e-9);
    // Beyond the ceiling no follow-up suffices.
    v.set("participants_total", 40);
    const auto short_of = catalogue().compute(
        request("survival-logrank-stratified", {}, InferenceTarget::duration, v));
    // By Schoenfeld's approximation with equal arms, a hazard ratio of 0.6 at 80% power needs
    // about 4 × 2.486² / (ln 0.6)² ≈ 95 events even at a one-sided 0.05. Forty participants cannot
    // supply them however long they are followed.
    ASSERT_FALSE(short_of);
    EXPECT_EQ(short_of.error().kind_name(), "no_solution");
}

}  // namespace
}  // namespace sorvelt::modifiers

/*
 * Checks the facade's lookups by id and the one-time construction of a facade shared between
 * threads. The lookup test registers two objects under one id and compares pointers, so it sees
 * which object was found and not merely that one was. The cell test lets eight threads ask one
 * cell for a facade while a slow builder runs, then compares the addresses they got and the number
 * of builds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "core/catalogue/tests/catalogue_doubles.hpp"
#include "core/catalogue/ulvarn_cell.hpp"
#include "core/contract/tests/demo_methods.hpp"

namespace sorvelt {
namespace {

using catalogue_testing::facade_of;
using catalogue_testing::ListedMethod;
using catalogue_testing::methods_of;

TEST(UlvarnLookup, FindsTheFirstRegisteredObjectWhoseIdIsEqualByteForByte) {
    auto first = std::make_unique<ListedMethod>("agreement-kappa", "M6");
    auto repeat = std::make_unique<ListedMethod>("agreement-kappa", "M7");
    // Taken before the move below. Only the unique_ptr moves, so the address stays good while the
    // facade owns the object.
    const Method* expected = first.get();
    const Ulvarn facade =
        facade_of(methods_of(std::make_unique<testing::TwinMethod>(VariantFlag::first),
                             std::make_unique<testing::TwinMethod>(VariantFlag::second),
                             std::move(first), std::move(repeat)));

    ASSERT_EQ(facade.methods().size(), 4u);
    EXPECT_EQ(facade.find_method("agreement-kappa"), expected);
    EXPECT_EQ(facade.find_method("diagnostic-specificity"), facade.methods()[1].get());
    EXPECT_EQ(facade.find_method("diagnostic-specificity")->id(), "diagnostic-specificity");
    EXPECT_EQ(facade.find_method("diagnostic-sensitivity"), facade.methods()[0].get());

    // An id that names none is refused with the nearest registered id, by
    // the rule that names the nearest parameter of a misspelt value.
    const std::pair<std::string_view, std::optional<std::string>> unknowns[] = {
        {"Agreement-kappa", "agreement-kappa"},
        {" agreement-kappa", "agreement-kappa"},
        {"agreement-kappa ", "agreement-kappa"},
        {"kappa", std::nullopt},
        {"", std::nullopt},
    };
    // A capital, a leading blank or a trailing blank makes another id but leaves it near enough to
    // be suggested. The id kappa is ten characters short of agreement-kappa and gets no
    // suggestion.
    for (const auto& [unknown, near] : unknowns) {
        EXPECT_EQ(facade.find_method(unknown), nullptr) << unknown;
        EXPECT_EQ(facade.method(unknown).error(), ComputeError::unknown_method(std::string(unknown), near));
    }

    // Must hold before front and back are called, which are undefined on an empty span.
    ASSERT_EQ(facade.modifiers().size(), 9u);
    EXPECT_EQ(facade.modifiers().front()->id(), "posterior_error");
    EXPECT_EQ(facade.modifiers().back()->id(), "assurance");
    EXPECT_EQ(facade.find_modifier("dropout")->id(), "dropout");
    EXPECT_EQ(facade.find_modifier("Dropout"), nullptr);
}

TEST(UlvarnCell, BuildsOnceWhenManyThreadsAskAtOnceAndHandsOutTheSameFacade) {
    ulvarn::Cell cell;
    std::atomic<int> builds = 0;
    const auto build = [&builds] {
        ++builds;
        // Keeps the first build open for 20 ms so that the other threads arrive during it. With an
        // instant builder the calls might never overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return facade_of(methods_of(std::make_unique<ListedMethod>("means-one-sample", "M1")));
    };

    // Sized before any thread starts, so each thread writes its own element without a lock and no
    // element moves. The joins make the writes visible to the checks.
    std::vector<const Ulvarn*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &cell.get_or_init(build); });
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(builds, 1);
    for (const Ulvarn* facade : seen)
        EXPECT_EQ(facade, seen.front());
    EXPECT_EQ(seen.front()->methods().size(), 1u);
    // Later calls answer the stored facade and never build again.
    EXPECT_EQ(&cell.get_or_init(build), seen.front());
    EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace sorvelt

// The id maps' node cache: a freed node is the next one taken on its thread,
// and maps that outlive a thread's cache free their nodes directly.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "core/base/id_map.hpp"

namespace sorvelt {
namespace {

TEST(NodeCache, AFreedNodeIsTheNextTakenOfItsSizeOnTheThread) {
    if (!SORVELT_KEEPS_NODES) GTEST_SKIP() << "sanitizer builds keep no nodes";
    const double* first = nullptr;
    {
        IdMap<double> map{{"alpha", 0.05}};
        first = &map.begin()->second;
    }
    IdMap<double> again{{"power_target", 0.8}};
    EXPECT_EQ(&again.begin()->second, first);
    // A node of another size comes from elsewhere.
    IdSet ids{"alpha"};
    EXPECT_NE(static_cast<const void*>(&*ids.begin()), static_cast<const void*>(first));
}

TEST(NodeCache, ABurstOfFreesIsTakenBackByTheNextMaps) {
    if (!SORVELT_KEEPS_NODES) GTEST_SKIP() << "sanitizer builds keep no nodes";
    std::set<const void*> freed;
    {
        IdMap<int> many;
        for (int i = 0; i < 100; ++i)
            freed.insert(&many.emplace(std::to_string(1000 + i), i).first->second);
    }
    // The first 64 nodes taken are nodes of the map just freed.
    IdMap<int> next;
    for (int i = 0; i < 64; ++i) {
        const void* node = &next.emplace(std::to_string(2000 + i), i).first->second;
        EXPECT_TRUE(freed.contains(node)) << i;
    }
}

// A thread-local map built before the thread first kept a node is destroyed
// after the cache is released; its nodes then go straight back.
TEST(NodeCache, MapsDestroyedAfterTheThreadsCacheFreeTheirNodes) {
    for (int round = 0; round < 4; ++round) {
        std::thread worker([] {
            thread_local IdMap<std::string> memo;
            memo.emplace("chosen", "difference");
            { IdMap<double> temporary{{"sd", 0.1}, {"difference", 0.05}}; }
            thread_local IdSet later{"kept"};
            EXPECT_EQ(memo.size() + later.size(), 2u);
        });
        worker.join();
    }
    // Nodes of a map made on one thread freed on another join the other's cache.
    IdMap<double> from_worker;
    std::thread([&] { from_worker = IdMap<double>{{"n", 64.0}}; }).join();
    from_worker.clear();
    IdMap<double> here{{"m", 1.0}};
    EXPECT_EQ(here.at("m"), 1.0);
}

}  // namespace
}  // namespace sorvelt

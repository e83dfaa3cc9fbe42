/*
 * Checks that current_id returns ids unchanged, the empty and an unknown one included.
 */
#include <gtest/gtest.h>

#include "core/catalogue/alias.hpp"

namespace sorvelt {
namespace {

TEST(Alias, EveryIdIsItsOwnCurrentId) {
    for (const char* id : {"means-one-sample", "ancova", "", "no-such-method"})
        EXPECT_EQ(alias::current_id(id), id);
}

}  // namespace
}  // namespace sorvelt

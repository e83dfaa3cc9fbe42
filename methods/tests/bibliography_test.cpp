// Every reference a registered method gives is in the bibliography, so that a
// report can format it in every style: its text is a citation key byte for
// byte, naming the one work filed under the method's own work key. A method
// family that cites a new work adds it to data/bibliography.json (see README).

#include <gtest/gtest.h>

#include "methods/registration.hpp"
#include "methods/shared/tests/known_reference.hpp"

namespace sorvelt::methods {
namespace {

TEST(Bibliography, HoldsEveryReferenceOfEveryRegisteredMethod) {
    EXPECT_GT(known_reference::expect_all_known(ulvarn({}).methods()), 0u);
}

}  // namespace
}  // namespace sorvelt::methods

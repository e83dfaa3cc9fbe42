// The first published example of every method that has one, in the
// catalogue's order: the requests of the projects of many methods that the
// browser and window tests open (apps/desktop/ui/e2e/data/first_examples.json,
// one request a line). The page cannot ask for an example's request, so the
// list is written here from the catalogue, on request, and held to it.
//
// After a method's first example changes, write the list afresh with
//   ULVARN_WRITE_FIRST_EXAMPLES=1 build/apps/desktop/ulvarn_shell_tests --gtest_filter='FirstExamples.*'
// (from the repository root).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/desktop/catalogue.hpp"
#include "core/contract/fixture.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

constexpr const char* list_path = "apps/desktop/ui/e2e/data/first_examples.json";

std::string first_examples() {
    std::string text = "[\n";
    for (const auto& method : catalogue().methods()) {
        const std::vector<Fixture> examples = method->fixtures();
        if (examples.empty()) continue;
        if (text.size() > 2) text += ",\n";
        text += json::to_compact(request_for(method->id(), examples.front()));
    }
    return text + "\n]\n";
}

TEST(FirstExamples, TheListOfTheTestsOfManyMethodsIsTheCatalogues) {
    const std::string expected = first_examples();
    if (std::getenv("ULVARN_WRITE_FIRST_EXAMPLES") != nullptr) {
        std::ofstream(list_path, std::ios::binary | std::ios::trunc) << expected;
    }
    std::ifstream in(list_path, std::ios::binary);
    std::ostringstream held;
    held << in.rdbuf();
    EXPECT_EQ(held.str(), expected) << list_path
                                    << " is not the catalogue's first examples; write it afresh with\n"
                                       "  ULVARN_WRITE_FIRST_EXAMPLES=1 build/apps/desktop/ulvarn_shell_tests "
                                       "--gtest_filter='FirstExamples.*'";
}

}  // namespace
}  // namespace sorvelt::shell

// The registration list against the catalogue plan: what is registered comes
// in the plan's order, each id once, after the modifiers it is given, from the
// folder of its family.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/tests/test_kernel.hpp"
#include "methods/catalogue_plan.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

// Builds a fresh facade with no modifiers and reads the ids back in registration order, so the
// tests below compare the plan with what the facade really holds. The ids are copied into strings
// because the facade is destroyed on return.
std::vector<std::string> registered_ids() {
    const Ulvarn facade = ulvarn({});
    std::vector<std::string> ids;
    for (const auto& method : facade.methods())
        ids.emplace_back(method->id());
    return ids;
}

TEST(CataloguePlan, HoldsEachPositionAndIdOnceWithTheTwoIdTypesPaired) {
    const auto& plan = catalogue_plan();
    std::set<std::string_view> ids;
    std::map<std::string_view, std::vector<const PlannedMethod*>> by_type;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Positions count from one while the index counts from zero: plan[0] must carry position
        // 1.
        EXPECT_EQ(plan[i].position, i + 1);
        EXPECT_TRUE(ids.insert(plan[i].id).second) << plan[i].id;
        // Rows are appended in plan order, so within a type rows[0] is the one the plan lists
        // earlier. The variant checks below depend on that.
        by_type[plan[i].type].push_back(&plan[i]);
    }
    // With the 8 pairs counted below, 182 types make 174 single rows and 16 paired ones, 190 rows
    // in all. Adding a type or a second id to the plan means updating these counts.
    EXPECT_EQ(by_type.size(), 182u);

    std::size_t pairs = 0;
    for (const auto& [type, rows] : by_type) {
        if (rows.size() == 1) {
            EXPECT_EQ(rows[0]->variant, Variant::none) << type;
            continue;
        }
        ++pairs;
        // A third row under one type stops the test here, before the pair is compared.
        ASSERT_EQ(rows.size(), 2u) << type;
        EXPECT_EQ(rows[0]->family, rows[1]->family) << type;
        // Only the two-sample ROC type registers its second id first.
        const bool second_first = type == "RocTwo";
        EXPECT_EQ(rows[0]->variant, second_first ? Variant::second : Variant::first) << type;
        EXPECT_EQ(rows[1]->variant, second_first ? Variant::first : Variant::second) << type;
    }
    EXPECT_EQ(pairs, 8u);

    EXPECT_EQ(plan.front().id, "means-one-sample");
    // Indices are zero-based, so this row holds position 120.
    EXPECT_EQ(plan[119].id, "diagnostic-roc-auc-two-paired");
    EXPECT_EQ(plan[120].id, "diagnostic-roc-auc-two-independent");
    EXPECT_EQ(plan[88].id, "correlation-kendall");
    EXPECT_EQ(plan.back().id, "pharma-dose-escalation-boin");

    const auto& modifiers = modifier_plan();
    EXPECT_EQ(modifiers.front(), "posterior_error");
    EXPECT_EQ(modifiers.back(), "assurance");
}

TEST(Registration, RegistersEachBuiltMethodOnceInThePlansOrder) {
    const std::vector<std::string> ids = registered_ids();
    const auto& plan = catalogue_plan();
    // The search for each id starts just after the previous match. With a plan of A, B, C, the ids
    // A, C pass and B is merely skipped, while C, A or A, A run to the end and fail. Skipped ids
    // are left to EveryPlannedIdIsRegistered.
    auto next = plan.begin();
    for (const std::string& id : ids) {
        const auto at = std::find_if(
            next, plan.end(), [&](const PlannedMethod& planned) { return planned.id == id; });
        // Has to stop the test rather than just record a failure, since the next line steps past
        // the match and cannot do so from the end.
        ASSERT_NE(at, plan.end()) << id << " is out of order, repeated or not in the plan";
        next = at + 1;
    }
}

TEST(Registration, RegistersTheGivenModifiersFirstInTheirOrder) {
    std::vector<std::unique_ptr<Modifier>> given;
    for (std::string_view id : modifier_plan())
        given.push_back(std::make_unique<engine::testing::TestModifier>(std::string(id)));
    const Ulvarn facade = ulvarn(std::move(given));
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(facade.modifiers().size(), modifier_plan().size());
    for (std::size_t i = 0; i < modifier_plan().size(); ++i)
        EXPECT_EQ(facade.modifiers()[i]->id(), modifier_plan()[i]);
    // Passing modifiers must not change how many methods are registered.
    EXPECT_EQ(facade.methods().size(), registered_ids().size());
}

TEST(Registration, TheNavigatorsRegistryListsTheRegisteredIdsAndFindsEach) {
    const Ulvarn facade = ulvarn({});
    const Registry& registry = facade;
    EXPECT_EQ(registry.kernel_ids(), registered_ids());
    for (const std::string& id : registered_ids()) {
        ASSERT_NE(registry.kernel(id), nullptr) << id;
        EXPECT_EQ(registry.kernel(id)->id(), id);
    }
    // An id that is not registered must give null. Since every planned id has to be registered,
    // this one must also stay out of the plan.
    EXPECT_EQ(registry.kernel("means-two-sample"), nullptr);
}

// A file that cannot be opened gives an empty string, not an error, so callers have to notice
// missing content themselves.
std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each method class the registration list's headers declare, with the folder
// directly under methods/ that holds its header. Tests run from the
// repository root.
std::map<std::string, std::string> declaring_folders() {
    const std::string list = file_text("methods/registration.cpp");
    // The first group is the folder directly under methods/, and the second may itself contain
    // slashes, so a nested header still counts for its top folder. A header lying directly in
    // methods/ does not match. The "re" delimiter is needed because the pattern contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    const std::regex include(R"re(#include "methods/([a-z0-9_]+)/([^"]+\.hpp)")re");
    // Matches only a class that starts its line and names Method as its first public base; an
    // indented class or a struct is not found.
    const std::regex declared(R"re(\nclass ([A-Za-z0-9_]+) (?:final )?: public Method\b)re");
    std::map<std::string, std::string> folders;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), include);
         it != std::sregex_iterator(); ++it) {
        const std::string folder = (*it)[1];
        // Kept in a named variable because the regex iterators point into its text.
        const std::string header = file_text("methods/" + folder + "/" + (*it)[2].str());
        for (auto c = std::sregex_iterator(header.begin(), header.end(), declared);
             c != std::sregex_iterator(); ++c)
            folders[(*c)[1]] = folder;
    }
    return folders;
}

TEST(Registration, EachRegisteredMethodLivesInTheFolderOfItsPlannedFamily) {
    const std::map<std::string, std::string> folders = declaring_folders();
    // Run from another directory, the list reads as empty and no class is found; this reports that
    // cause once instead of a failure for the first method.
    ASSERT_FALSE(folders.empty()) << "no method class found: run from the repository root";
    const std::vector<std::string> ids = registered_ids();
    for (const PlannedMethod& planned : catalogue_plan()) {
        if (std::ranges::find(ids, planned.id) == ids.end()) continue;
        // The plan names a few types with their namespace.
        const std::string_view type = planned.type.substr(planned.type.rfind(':') + 1);
        const auto at = folders.find(std::string(type));
        ASSERT_NE(at, folders.end()) << planned.id << ": no header of the registration list "
                                     << "declares the class " << type;
        EXPECT_EQ(at->second, family_folder(planned.family)) << planned.id;
    }
}

TEST(CataloguePlan, EveryFolderOfTheLayerIsAFamilyOfThePlanOrItsShared) {
    std::set<std::string> families;
    for (const PlannedMethod& planned : catalogue_plan())
        families.insert(std::string(family_folder(planned.family)));
    std::vector<std::string> strays;
    // Looks at direct children only, and plain files are ignored.
    for (const auto& entry : std::filesystem::directory_iterator("methods")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "shared" && name != "tests" && !families.count(name))
            strays.push_back(name);
    }
    EXPECT_TRUE(strays.empty()) << "folders of methods/ that name no family of the plan: "
                                << ::testing::PrintToString(strays);
}

// The catalogue is complete: a planned id left unregistered is named.
TEST(Registration, EveryPlannedIdIsRegistered) {
    const std::vector<std::string> ids = registered_ids();
    // The views refer to the plan's own ids; all gaps are gathered first so that one failure lists
    // them together.
    std::vector<std::string_view> missing;
    for (const PlannedMethod& planned : catalogue_plan()) {
        if (std::ranges::find(ids, planned.id) == ids.end()) missing.push_back(planned.id);
    }
    std::string listed;
    for (std::string_view id : missing)
        listed += "\n  " + std::string(id);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << planned_method_count
                                 << " method ids are not registered:" << listed;
}

}  // namespace
}  // namespace sorvelt::methods

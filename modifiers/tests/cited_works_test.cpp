// A report lists every work its sentence cites. For every registered method,
// with the first published example of each set of modifiers its examples
// apply, each author the justification cites — "Lan & DeMets", "O'Hagan,
// Stevens & Campbell 2005", "Benjamini and Hochberg", "Ruda et al.",
// "Schoenfeld 1983" — is named by a reference of the effective schema, which
// the report's references list. And every reference a modifier gives is in
// the bibliography, as a method's is.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "methods/shared/tests/known_reference.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

// The first family name of each work a text cites.
std::set<std::string> cited_names(const std::string& text) {
    static const std::string name = "[A-Z][A-Za-z'’\\-]+";
    static const std::regex citation("(" + name + ")(?:, " + name + ")*(?: & | and )" + name +
                                     "|(" + name + ") et al\\.|(" + name +
                                     ") (?:19|20)[0-9]{2}\\b");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), citation);
         it != std::sregex_iterator(); ++it) {
        for (int group = 1; group <= 3; ++group)
            if ((*it)[group].matched) out.insert((*it)[group].str());
    }
    return out;
}

TEST(CitedWorks, TheNamesASentenceCitesAreFound) {
    EXPECT_EQ(
        cited_names("computed by the recursive integration of Reboussin, DeMets, Kim & Lan, "
                    "spent by Lan & DeMets's function (O'Hagan, Stevens & Campbell 2005; "
                    "Ruda et al. 2018), held by Benjamini and Hochberg's step-up "
                    "procedure (Schoenfeld 1983)."),
        (std::set<std::string>{"Benjamini", "Lan", "O'Hagan", "Reboussin", "Ruda", "Schoenfeld"}));
    EXPECT_EQ(cited_names("Type I and Type II errors of 0.05 and 0.2, for 2024 participants."),
              std::set<std::string>{});
}

// The names of cited that no reference text names.
std::vector<std::string> unlisted(const std::string& sentence,
                                  const std::vector<Reference>& references) {
    std::vector<std::string> out;
    for (const std::string& name : cited_names(sentence)) {
        const bool listed = std::ranges::any_of(references, [&](const Reference& r) {
            return r.citation.find(name) != std::string::npos;
        });
        if (!listed) out.push_back(name);
    }
    return out;
}

TEST(CitedWorks, EveryWorkThePublishedExamplesSentencesCiteIsListed) {
    const Ulvarn& facade = testing::catalogue();
    std::vector<std::string> problems;
    std::size_t sentences = 0;
    for (const auto& method : facade.methods()) {
        std::set<std::vector<std::string>> modifier_sets;
        for (const Fixture& example : method->fixtures()) {
            if (!modifier_sets.insert(example.modifiers).second) continue;
            ComputeRequest request;
            request.method_id = std::string(method->id());
            for (const std::string& id : example.modifiers)
                request.modifiers.push_back(ModifierSpec{id});
            request.target = example.target;
            request.values = example.values;
            const auto result = facade.compute(request);
            const auto schema = facade.effective_schema(request.method_id, request.modifiers);
            if (!result || !schema) continue;
            ++sentences;
            for (const std::string& name : unlisted(result->justification, schema->references))
                problems.push_back(request.method_id + " (" + example.id + ") cites " + name +
                                   ", whom no reference names:\n  " + result->justification);
        }
    }
    EXPECT_GT(sentences, 150u);
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " sentences cite unlisted works:\n"
                                  << report;
}

// A modifier's works follow the method's in a report's references.
TEST(CitedWorks, TheBibliographyHoldsEveryReferenceOfEveryModifier) {
    EXPECT_GE(known_reference::expect_all_known(testing::catalogue().modifiers()), 10u);
}

}  // namespace
}  // namespace sorvelt::modifiers

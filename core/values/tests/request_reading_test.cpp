// A request typed by hand, as its reader refuses it and as its reader
// ignores what it does not know: each refusal names the member by its place
// in the text, in the language of the thread and in the words of the JSON
// members, never by the program's own type names; each member no record
// knows is named, and the request still reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/json_error.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/member_watch.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/vector_fill.hpp"

namespace sorvelt {
namespace {

// The request's text with `values` as given and the other members as a
// request has them.
std::string request_with(const std::string& members) {
    return R"({"method_id":"means-two-sample-pooled","target":"sample_size",)" + members + "}";
}

// count numbers, separated by commas.
std::string numbers(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += i == 0 ? "0.5" : ",0.5";
    return out;
}

std::string refusal_of(const std::string& text) {
    const auto read = json::from_text<ComputeRequest>(text);
    return read ? "read" : i18n::json_error_text(read.error());
}

TEST(RequestReading, ARefusalNamesTheMemberByItsPlaceInTheText) {
    const std::string sd = R"("values":{"values":{"sd":)";
    const struct {
        std::string text;
        const char* english;
        const char* french;
    } cases[] = {
        {R"({"target":"power","values":{}})", "the member `method_id` is missing",
         "le membre `method_id` est absent"},
        {request_with(R"("method_id":"again","values":{})"), "the member `method_id` is given twice",
         "le membre `method_id` figure deux fois"},
        {request_with(R"("values":{"values":{"sd":10}})"), "`values.values.sd` should be an object, not an integer",
         "`values.values.sd` devrait être un objet, et non un entier"},
        {request_with(sd + R"({"kind":"float","value":10}}})"),
         "`values.values.sd.kind` is `float`, which is none of `real`, `integer`, `choice`, `bool`, `vector`",
         "`values.values.sd.kind` vaut `float`, qui n’est aucune des valeurs admises\u202F: `real`, `integer`, "
         "`choice`, `bool`, `vector`"},
        {request_with(sd + R"({"kind":"real"}}})"), "the member `values.values.sd.value` is missing",
         "le membre `values.values.sd.value` est absent"},
        {request_with(sd + R"({"kind":"vector","value":[1,"2"]}}})"),
         "`values.values.sd.value[1]` should be a number, not a string",
         "`values.values.sd.value[1]` devrait être un nombre, et non une chaîne de caractères"},
        {request_with(R"("values":{},"modifiers":[{"name":"dropout"}])"), "the member `modifiers[0].id` is missing",
         "le membre `modifiers[0].id` est absent"},
        {request_with(R"("values":{},"modifiers":[["dropout","allocation"]])"),
         "`modifiers[0]` holds 2 elements instead of 1", "`modifiers[0]` contient 2 éléments au lieu de 1"},
        {R"({"method_id":"m","target":3,"values":{}})", "`target` should be a string, not an integer",
         "`target` devrait être une chaîne de caractères, et non un entier"},
        {R"({"method_id":"m","target":"size","values":{}})",
         "`target` is `size`, which is none of `sample_size`, `power`, `detectable_effect`, `precision`, "
         "`assurance`, `duration`",
         "`target` vaut `size`, qui n’est aucune des valeurs admises\u202F: `sample_size`, `power`, "
         "`detectable_effect`, `precision`, `assurance`, `duration`"},
        {request_with(R"("values":{},"seed":-1)"), "`seed` should be a non-negative integer, not a negative integer",
         "`seed` devrait être un entier positif ou nul, et non un entier négatif"},
        {request_with(R"("values":{},"seed":18446744073709551616)"), "`seed` is an integer out of range",
         "`seed` est un entier hors des limites admises"},
        {"[1]", "the value should be an object, not an array", "la valeur devrait être un objet, et non un tableau"},
        // No parameter takes a longer list than a fill expands to.
        {request_with(sd + R"({"kind":"vector","value":[)" + numbers(max_vector_length) + "]}}}"), "read", "read"},
        {request_with(sd + R"({"kind":"vector","value":[)" + numbers(max_vector_length + 1) + "]}}}"),
         "`values.values.sd.value` holds 100001 elements instead of 0 to 100000",
         "`values.values.sd.value` contient 100\u202F001 éléments au lieu de 0 à 100\u202F000"},
    };
    for (const auto& c : cases) {
        const std::string shown = c.text.substr(0, 200);
        EXPECT_EQ(refusal_of(c.text), c.english) << shown;
        const auto french = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(refusal_of(c.text), c.french) << shown;
    }
}

TEST(RequestReading, TheMembersNoRecordKnowsAreNamedAndTheRequestStillReads) {
    const struct {
        std::string text;
        std::vector<std::string> unknown;
    } cases[] = {
        // The values one level too high: the request reads, with no value.
        {request_with(R"("modifiers":[],"values":{"difference":5,"sd":10,"power_target":0.9})"),
         {"values.difference", "values.sd", "values.power_target"}},
        {request_with(R"("values":{"values":{"sd":{"kind":"real","value":10,"unit":"mmHg"}}},"later":[1])"),
         {"values.values.sd.unit", "later"}},
        {request_with(R"("values":{},"simulation":{"replications":100,"seeds":3})"), {"simulation.seeds"}},
        // The values' own keys are parameter ids, which the calculation
        // checks against the method's schema, not member names.
        {request_with(R"("values":{"values":{"sdd":{"kind":"real","value":10}},"units":{"x":"days"}})"), {}},
        {request_with(R"("values":{})"), {}},
    };
    for (const auto& c : cases) {
        const auto read = json::from_text_watched<ComputeRequest>(c.text);
        ASSERT_TRUE(read.has_value()) << c.text << ": " << read.error().message;
        EXPECT_EQ(read->unknown_members, c.unknown) << c.text;
        EXPECT_EQ(read->record, *json::from_text<ComputeRequest>(c.text)) << c.text;
    }
    // Outside a watch nothing is noted.
    EXPECT_TRUE(json::from_text<ComputeRequest>(request_with(R"("values":{},"x":1)")).has_value());
}

}  // namespace
}  // namespace sorvelt

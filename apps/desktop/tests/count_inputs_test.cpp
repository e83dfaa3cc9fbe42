// Inputs that count whole things, entered as fractions. Whatever type the
// input is declared with, the result warns that it is not whole; and a size
// entered as a fraction on a whole axis is stated rounded up in the sentence
// with the power at that whole size beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "core/contract/fixture.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {
namespace {

// The method's first published example with one input changed.
ComputeRequest example_with(std::string_view method_id, std::string_view param, double value) {
    const Method* method = nullptr;
    for (const auto& m : catalogue().methods())
        if (m->id() == method_id) method = m.get();
    EXPECT_NE(method, nullptr) << method_id;
    ComputeRequest request = request_for(method_id, method->fixtures().front());
    request.values.values.insert_or_assign(std::string(param), ParamValue::real(value));
    return request;
}

TEST(CountInputs, ACountThatIsNotWholeIsWarnedOfWhateverItsType) {
    struct Case {
        const char* method;
        const char* param;
        double value;
        const char* english;
        const char* french;
    };
    const std::vector<Case> cases = {
        {"cluster-stepped-wedge-means", "participants_per_cluster_period", 10.5,
         "of 10.5 is not a whole number, although it counts whole units: the computation and "
         "the result use 10.5 as entered",
         "la valeur 10,5 de «\u202FParticipants par grappe et par période (m)\u202F» n’est pas un "
         "nombre entier, alors qu’il s’agit d’un dénombrement"},
        {"survey-cluster-two-stage", "clusters_population", 108.1,
         "of 108.1 is not a whole number, although it counts whole units",
         "la valeur 108,1 de «\u202FGrappes de la population (M)\u202F» n’est pas un nombre entier"},
        {"survey-mean-simple-random", "population_size", 1000.5,
         "of 1000.5 is not a whole number, although it counts whole units",
         "la valeur 1\u202F000,5 de «\u202FTaille de la population (N)\u202F» n’est pas un nombre "
         "entier"},
        {"pilot-main-trial-ucl", "pilot_participants_two_arm", 30.5,
         "of 30.5 is not a whole number, although it counts whole units",
         "la valeur 30,5 de «\u202FParticipants d’une étude pilote à deux bras, les deux bras réunis "
         "(M)\u202F» n’est pas un nombre entier"},
        {"cluster-multisite-means", "participants_per_site", 20.5,
         "of 20.5 is not a whole number, although it counts whole units",
         "la valeur 20,5 de «\u202FParticipants par centre, deux bras confondus (n)\u202F» n’est pas "
         "un nombre entier"},
        {"means-two-sample-pooled", "participants_per_arm", 40.5,
         "of 40.5 is not a whole number: the computation uses 40.5 as entered, while the counts "
         "the result states are rounded up to 41",
         "la valeur 40,5 de «\u202FParticipants par bras (bras contrôle lorsque la répartition est "
         "déséquilibrée)\u202F» n’est pas un nombre entier\u202F: le calcul utilise 40,5 tel quel"},
    };
    for (const Case& c : cases) {
        for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
            const auto language = i18n::scope(lang);
            ComputeRequest request = example_with(c.method, c.param, c.value);
            const auto result = catalogue().compute(request);
            ASSERT_TRUE(result) << c.method << ": " << result.error().text();
            const auto warned = std::ranges::find_if(result->warnings, [&](const Warning& w) {
                return w.code == "size_not_whole" && w.param_id == c.param;
            });
            ASSERT_NE(warned, result->warnings.end()) << c.method << " " << c.param;
            const std::string expected = lang == i18n::Lang::En ? c.english : c.french;
            EXPECT_NE(warned->message.find(expected), std::string::npos)
                << c.method << ": " << warned->message;
        }
    }
    // A list of counts: each element that is not whole is warned of.
    for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
        const auto language = i18n::scope(lang);
        ComputeRequest request = example_with("survey-mean-stratified", "alpha", 0.05);
        std::vector<double> populations =
            *request.values.values.at("stratum_population").if_vector();
        populations.front() += 0.5;
        request.values.values.insert_or_assign("stratum_population",
                                               ParamValue::vector(populations));
        const auto result = catalogue().compute(request);
        ASSERT_TRUE(result) << result.error().text();
        const auto warned = std::ranges::find(result->warnings, "size_not_whole", &Warning::code);
        ASSERT_NE(warned, result->warnings.end());
        EXPECT_EQ(warned->param_id, "stratum_population");
        EXPECT_NE(warned->message.find(lang == i18n::Lang::En
                                           ? "is not a whole number, although it counts whole units"
                                           : "n’est pas un nombre entier, alors qu’il s’agit"),
                  std::string::npos)
            << warned->message;
    }
    // A whole count says nothing.
    const auto whole =
        catalogue().compute(example_with("survey-cluster-two-stage", "clusters_population", 108));
    ASSERT_TRUE(whole) << whole.error().text();
    EXPECT_TRUE(std::ranges::none_of(whole->warnings,
                                     [](const Warning& w) { return w.code == "size_not_whole"; }));
}

// The pooled t test at 40.5 per arm: the result keeps the power at the size
// entered (a paper's continuous size), and the sentence states 41 per arm
// with the power at 41.
TEST(CountInputs, TheSentenceStatesThePowerOfTheSizeItStates) {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.target = InferenceTarget::power;
    request.values.set("difference", 0.5).set("sd", 1.0).set("alpha", 0.05);
    const auto at = [&](ParamValue n) {
        ComputeRequest r = request;
        r.values.values.insert_or_assign("participants_per_arm", std::move(n));
        return catalogue().compute(r);
    };
    const auto fractional = at(ParamValue::real(40.5));
    const auto whole = at(ParamValue::integer(41));
    ASSERT_TRUE(fractional) << fractional.error().text();
    ASSERT_TRUE(whole) << whole.error().text();
    const double entered_power = *fractional->achieved.get("power");
    const double whole_power = *whole->achieved.get("power");
    EXPECT_LT(entered_power, whole_power);
    EXPECT_EQ(fractional->justification, whole->justification);
    const std::string stated =
        "requires 41 participants per arm (82 in all) to detect a difference of 0.5 (SD 1) "
        "with " +
        i18n::Arg::fixed(100 * whole_power, 1).render(i18n::Lang::En) + "% power";
    EXPECT_NE(fractional->justification.find(stated), std::string::npos)
        << fractional->justification;
    EXPECT_EQ(fractional->justification.find(
                  i18n::Arg::fixed(100 * entered_power, 1).render(i18n::Lang::En) + "% power"),
              std::string::npos);
}

// French groups the thousands of every number of a sentence alike, the totals
// the clauses write from digits among them.
TEST(CountInputs, FrenchGroupsEveryNumberOfASentenceAlike) {
    const auto language = i18n::scope(i18n::Lang::Fr);
    struct Case {
        const char* method;
        const char* axis;
        std::int64_t n;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"means-two-sample-pooled", "participants_per_arm", 210150,
         "210\u202F150 participants par bras (420\u202F300 au total)"},
        {"means-two-sample-pooled", "participants_per_arm", 1000,
         "1\u202F000 participants par bras (2\u202F000 au total)"},
    };
    for (const Case& c : cases) {
        ComputeRequest request;
        request.method_id = c.method;
        request.target = InferenceTarget::power;
        request.values.set("difference", 0.01).set("sd", 1.0).set("alpha", 0.05);
        request.values.values.insert_or_assign(c.axis, ParamValue::integer(c.n));
        const auto result = catalogue().compute(request);
        ASSERT_TRUE(result) << c.method << ": " << result.error().text();
        EXPECT_NE(result->justification.find(c.shown), std::string::npos) << result->justification;
    }
}

}  // namespace
}  // namespace sorvelt::shell

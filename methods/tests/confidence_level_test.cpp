// An interval's confidence is written with the digits it has. Every
// registered method's first published example that sizes a precision is
// asked again at α = 0.025 and at α = 0.001, in English and in French: no
// sentence may call its 97.5 % or 99.9 % interval a whole percent (98 %,
// 100 %), and one that names its confidence names 97.5 % or 99.9 %.

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/i18n/lang.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

std::optional<ComputeRequest> precision_request(const Method& method) {
    const auto english = i18n::scope(i18n::Lang::En);
    for (const Fixture& f : method.fixtures()) {
        if (f.target == InferenceTarget::precision && f.values.values.contains("alpha"))
            return request_for(method.id(), f);
    }
    return std::nullopt;
}

TEST(ConfidenceLevel, APrecisionSentenceGivesTheLevelWithTheDigitsItHas) {
    struct Level {
        double alpha;
        // The level as a whole percent would wrongly round it, and as it is.
        std::regex rounded;
        std::regex shown;
    };
    // A percent sign after a space, a no-break space or nothing.
    const Level levels[] = {
        {0.025, std::regex(R"((^|[^0-9.,])98(\xC2\xA0|\xE2\x80\xAF| )?%)"), std::regex(R"(97[.,]5(\xC2\xA0|\xE2\x80\xAF| )?%)")},
        {0.001, std::regex(R"((^|[^0-9.,])100(\xC2\xA0|\xE2\x80\xAF| )?%)"), std::regex(R"(99[.,]9(\xC2\xA0|\xE2\x80\xAF| )?%)")},
    };
    const Ulvarn facade = ulvarn({});
    const auto methods = facade.methods();
    std::mutex lock;
    std::vector<std::string> rounded;
    std::vector<std::string> named;
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t m) {
        const std::optional<ComputeRequest> base = precision_request(*methods[m]);
        if (!base) return;
        for (const Level& level : levels) {
            ComputeRequest request = *base;
            request.values.values.insert_or_assign("alpha", ParamValue::real(level.alpha));
            for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
                const auto in_language = i18n::scope(lang);
                const auto result = facade.compute(request);
                if (!result) continue;
                const std::string& sentence = result->justification;
                const std::lock_guard guard(lock);
                if (std::regex_search(sentence, level.rounded))
                    rounded.push_back(request.method_id + ": " + sentence);
                if (std::regex_search(sentence, level.shown)) named.push_back(request.method_id);
            }
        }
    });
    EXPECT_EQ(rounded, std::vector<std::string>{});
    // The methods whose sentence quoted a whole percent before.
    for (const char* id : {"proportions-two-sample-z", "proportions-one-sample-z", "agreement-kappa",
                           "correlation-pearson-one", "correlation-point-biserial"})
        EXPECT_EQ(std::count(named.begin(), named.end(), id), 4) << id;
}

}  // namespace
}  // namespace sorvelt::methods

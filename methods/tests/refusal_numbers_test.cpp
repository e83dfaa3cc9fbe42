// No message of any registered method prints a number that is not one, and
// no refusal names a bound of the engine's searches as if it belonged to the
// design. Every published example is computed, and so is a set of requests
// made invalid from each method's first example (each entered number in turn
// replaced by 0, −1, 0.5 or 1000, or left out, each list made all zero or
// zero in its first entry, and the example asked for every target), in
// English and in French; every refusal and every warning must be free of
// "NaN", "nan" and "inf" as words, and every refusal of the largest size or
// effect a search tries (search_bounds.hpp) but for the size it gives as the
// largest searched, which it gives wherever it speaks of it. A computation
// still running after half a second is cancelled and not judged. A method
// registered later falls under the same check.

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/base/processor_time.hpp"
#include "core/engine/search_bounds.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/shown_numbers.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

// "NaN", "nan", "inf" or "Inf" standing as a word ("information" passes),
// as the engine's own check of every answer reads them.
bool names_a_non_number(const std::string& text) {
    return i18n::non_finite_word(text).has_value();
}

TEST(RefusalNumbers, TheWordTestFindsNonNumbersOnly) {
    EXPECT_TRUE(names_a_non_number("a power of NaN at these inputs"));
    EXPECT_TRUE(names_a_non_number("no size up to inf participants"));
    EXPECT_TRUE(names_a_non_number("between -inf and 3"));
    EXPECT_FALSE(names_a_non_number("the information fraction, inflation and infinity"));
    EXPECT_FALSE(names_a_non_number("Nantes, financement, inférieur"));
}

std::vector<ComputeRequest> requests_of(const Method& method) {
    std::vector<ComputeRequest> out;
    std::vector<Fixture> fixtures;
    {
        const auto english = i18n::scope(i18n::Lang::En);
        fixtures = method.fixtures();
    }
    auto request_of = [&](const Fixture& f) {
        ComputeRequest r;
        r.method_id = std::string(method.id());
        for (const std::string& id : f.modifiers)
            r.modifiers.push_back(ModifierSpec{id});
        r.target = f.target;
        r.values = f.values;
        return r;
    };
    for (const Fixture& f : fixtures)
        out.push_back(request_of(f));
    if (fixtures.empty()) return out;

    const ComputeRequest first = request_of(fixtures.front());
    for (const auto& [id, value] : first.values.values) {
        if (const auto* numbers = value.if_vector()) {
            // All zero, and zero in its first entry only.
            std::vector<double> zeros(numbers->size(), 0.0);
            std::vector<double> first_zero = *numbers;
            if (!first_zero.empty()) first_zero.front() = 0;
            for (auto& replaced : {zeros, first_zero}) {
                ComputeRequest r = first;
                r.values.values.insert_or_assign(id, ParamValue::vector(replaced));
                out.push_back(std::move(r));
            }
            continue;
        }
        if (value.kind() != ParamValue::Kind::real && value.kind() != ParamValue::Kind::integer)
            continue;
        for (const double replaced : {0.0, -1.0, 0.5, 1000.0}) {
            ComputeRequest r = first;
            r.values.values.insert_or_assign(
                id, value.kind() == ParamValue::Kind::real
                        ? ParamValue::real(replaced)
                        : ParamValue::integer(static_cast<std::int64_t>(replaced)));
            out.push_back(std::move(r));
        }
        ComputeRequest left_out = first;
        left_out.values.values.erase(id);
        out.push_back(std::move(left_out));
    }
    for (const InferenceTarget target :
         {InferenceTarget::sample_size, InferenceTarget::power, InferenceTarget::detectable_effect,
          InferenceTarget::precision, InferenceTarget::duration}) {
        ComputeRequest r = first;
        r.target = target;
        out.push_back(std::move(r));
    }
    return out;
}

// The texts of one computation a user would read: its refusal when it does
// not succeed, its warnings when it does.
struct Texts {
    bool finished = true;
    std::optional<std::string> refusal;
    std::vector<std::string> warnings;
};

Texts texts_of(const Ulvarn& facade, const ComputeRequest& request) {
    // Left unfinished after half a second of this thread's processor time
    // (a simulation asks for its cancel on the thread that called it): the
    // same requests finish however busy the machine.
    const double deadline = thread_processor_seconds() + 0.5;
    ProgressHooks hooks;
    hooks.cancelled = [deadline] { return thread_processor_seconds() > deadline; };
    const auto result = facade.compute_with(request, hooks);
    Texts texts;
    if (!result) {
        if (result.error() == ComputeError::cancelled())
            texts.finished = false;
        else
            texts.refusal = result.error().text();
        return texts;
    }
    for (const Warning& w : result->warnings)
        texts.warnings.push_back(w.message);
    return texts;
}

TEST(RefusalNumbers, NoRefusalOrWarningOfAnyMethodPrintsANonNumberOrASearchBound) {
    const Ulvarn facade = ulvarn({});
    const auto methods = facade.methods();
    std::mutex found_lock;
    std::vector<std::string> found;
    std::size_t judged = 0;
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t m) {
        const Method& method = *methods[m];
        std::size_t judged_here = 0;
        std::vector<std::string> found_here;
        for (const ComputeRequest& request : requests_of(method)) {
            for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
                const auto in_language = i18n::scope(lang);
                const Texts texts = texts_of(facade, request);
                const auto found_in = [&](const std::string& text, std::string_view what) {
                    found_here.push_back(std::string(method.id()) + " (" +
                                         std::string(target_name(request.target)) + ", " +
                                         std::string(what) + "): " + text);
                };
                std::vector<std::string> all = texts.warnings;
                if (texts.refusal) {
                    all.push_back(*texts.refusal);
                    if (const auto bound = engine::search_bound_named(*texts.refusal))
                        found_in(*texts.refusal, "names the search's bound " + *bound);
                    if (engine::searched_size_unstated(*texts.refusal))
                        found_in(*texts.refusal, "speaks of the largest size searched without it");
                }
                for (const std::string& text : all) {
                    if (names_a_non_number(text)) found_in(text, "a non-number");
                }
                judged_here += texts.finished ? 1 : 0;
            }
        }
        const std::lock_guard lock(found_lock);
        judged += judged_here;
        found.insert(found.end(), found_here.begin(), found_here.end());
    });
    std::cout << judged << " computations judged\n";
    EXPECT_GT(judged, 8000u);
    for (const std::string& text : found)
        ADD_FAILURE() << text;
}

}  // namespace
}  // namespace sorvelt::methods

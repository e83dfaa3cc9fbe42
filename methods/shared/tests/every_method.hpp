#pragma once
// A check run on every method of the catalogue, in English, in parallel:
// the test fails with what it found, in order.

#include <gtest/gtest.h>

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::catalogue_checks {

// Check: const MethodSummary& -> std::vector<std::string>, one text a fault.
template <class Check>
void fail_with_the_faults_of_every_method(const Check& check) {
    const std::vector<MethodSummary> methods = facade().catalogue();
    std::mutex lock;
    std::vector<std::string> faults;
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t m) {
        const auto english = i18n::scope(i18n::Lang::En);
        const std::vector<std::string> found = check(methods[m]);
        const std::lock_guard guard(lock);
        faults.insert(faults.end(), found.begin(), found.end());
    });
    std::ranges::sort(faults);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace sorvelt::catalogue_checks

#pragma once
// Accuracy bookkeeping of the distribution tests: the worst relative (or
// absolute) error over a grid of arguments, where it occurred, and a line in
// the test log and the test's XML properties.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace sorvelt::dist::testing {

class WorstError {
public:
    explicit WorstError(std::string law) : law_(std::move(law)) {}

    // Relative error of got against the reference want (absolute when want = 0).
    void relative(double got, long double want, const std::string& where) {
        const long double scale = want == 0 ? 1.0L : std::fabs(want);
        record(static_cast<double>(std::fabs(got - want) / scale), where);
    }

    void absolute(double got, long double want, const std::string& where) {
        record(static_cast<double>(std::fabs(got - want)), where);
    }

    double worst() const { return worst_; }
    int count() const { return count_; }

    // Logs the worst error and checks it against the stated tolerance.
    void expect_below(double tolerance) const {
        char line[512];
        std::snprintf(line, sizeof line, "%s: worst error %.3g over %d points at %s (tolerance %.1g)",
                      law_.c_str(), worst_, count_, where_.c_str(), tolerance);
        std::printf("[ accuracy ] %s\n", line);
        ::testing::Test::RecordProperty(law_, line);
        EXPECT_LT(worst_, tolerance) << line;
    }

private:
    void record(double error, const std::string& where) {
        ++count_;
        // A NaN error is always the worst.
        if (!(error <= worst_)) {
            worst_ = std::isnan(error) ? INFINITY : error;
            where_ = where;
        }
    }

    std::string law_;
    double worst_ = 0.0;
    std::string where_ = "-";
    int count_ = 0;
};

// "name=value" pairs for the location of an error.
inline std::string at(const char* n1, double v1) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s=%.17g", n1, v1);
    return buffer;
}
inline std::string at(const char* n1, double v1, const char* n2, double v2) {
    return at(n1, v1) + " " + at(n2, v2);
}
inline std::string at(const char* n1, double v1, const char* n2, double v2, const char* n3, double v3) {
    return at(n1, v1, n2, v2) + " " + at(n3, v3);
}
inline std::string at(const char* n1, double v1, const char* n2, double v2, const char* n3, double v3,
                      const char* n4, double v4) {
    return at(n1, v1, n2, v2, n3, v3) + " " + at(n4, v4);
}

}  // namespace sorvelt::dist::testing

#pragma once
// The verdict of one simulated trial, as the Monte Carlo harness counts it.

namespace sorvelt::sim {

// What one simulated trial concluded: it succeeded or it did not, and a
// trial whose test statistic could not be formed at all (a win ratio with no
// losing pair, a log-rank test with no event) did not, by the method's own
// rule, and is counted apart, so that a result can say how often the
// statistic was not defined. A plain bool is a trial whose statistic was.
class Verdict {
public:
    constexpr Verdict(bool succeeded) : code_(succeeded ? Code::succeeded : Code::failed) {}
    static constexpr Verdict undefined() { return Verdict(Code::undefined); }

    constexpr bool succeeded() const { return code_ == Code::succeeded; }
    constexpr bool statistic_undefined() const { return code_ == Code::undefined; }

    bool operator==(const Verdict&) const = default;

private:
    enum class Code : unsigned char { failed, succeeded, undefined };
    constexpr explicit Verdict(Code code) : code_(code) {}
    Code code_;
};

}  // namespace sorvelt::sim

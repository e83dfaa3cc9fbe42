#pragma once
// The name of a design's trials in the Monte Carlo harness, by which a run
// that keeps counts for later evaluations recognises the same trials: the
// method's id, then the bits of every input the trials depend on, in the
// order added.

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sorvelt::sim {

class TrialKey {
public:
    explicit TrialKey(std::string_view method) : text_(method) {}

    TrialKey& add(std::uint64_t n) {
        for (int byte = 0; byte < 8; ++byte)
            text_.push_back(static_cast<char>((n >> (8 * byte)) & 0xff));
        return *this;
    }
    TrialKey& add(double x) { return add(std::bit_cast<std::uint64_t>(x)); }
    TrialKey& add(std::span<const double> xs) {
        add(static_cast<std::uint64_t>(xs.size()));
        for (const double x : xs)
            add(x);
        return *this;
    }

    std::string text() const { return text_; }

private:
    std::string text_;
};

}  // namespace sorvelt::sim

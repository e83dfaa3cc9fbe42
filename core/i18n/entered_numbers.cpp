#include "core/i18n/entered_numbers.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/carried_digits.hpp"

namespace sorvelt::i18n {
namespace {

thread_local const EnteredNumbers* innermost = nullptr;

std::vector<double> sorted(std::vector<double> numbers) {
    std::erase_if(numbers, [](double x) { return std::isnan(x); });
    std::ranges::sort(numbers);
    return numbers;
}

}  // namespace

EnteredNumbers::EnteredNumbers(std::vector<double> as_typed, std::vector<double> converted)
    : as_typed_(sorted(std::move(as_typed))),
      converted_(sorted(std::move(converted))),
      previous_(innermost) {
    innermost = this;
}

EnteredNumbers::~EnteredNumbers() {
    innermost = previous_;
}

const EnteredNumbers* EnteredNumbers::in_scope() {
    return innermost;
}

EnteredNumbers::Lent::Lent(const EnteredNumbers* scope) : previous_(innermost) {
    innermost = scope;
}

EnteredNumbers::Lent::~Lent() {
    innermost = previous_;
}

std::optional<EnteredNumber> entered_number(double x) {
    if (innermost == nullptr || !std::isfinite(x)) return std::nullopt;
    const double reach = read_back * std::fabs(x);
    const auto nearest = [x, reach](const std::vector<double>& numbers) -> std::optional<double> {
        const auto from = std::ranges::lower_bound(numbers, x - reach);
        if (from == numbers.end() || !(*from <= x + reach)) return std::nullopt;
        // The closest within reach: x itself when it is there.
        double best = *from;
        for (auto it = from; it != numbers.end() && *it <= x + reach; ++it)
            if (std::fabs(*it - x) < std::fabs(best - x)) best = *it;
        return best;
    };
    const auto typed = nearest(innermost->as_typed_);
    const auto converted = nearest(innermost->converted_);
    if (typed && (!converted || std::fabs(*typed - x) <= std::fabs(*converted - x)))
        return EnteredNumber{*typed, 0.0};
    if (converted) return EnteredNumber{*converted, conversion_rounding};
    return std::nullopt;
}

}  // namespace sorvelt::i18n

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

std::optional<double> entered_rounding(double x) {
    if (innermost == nullptr) return std::nullopt;
    if (std::ranges::binary_search(innermost->as_typed_, x)) return 0.0;
    if (std::ranges::binary_search(innermost->converted_, x)) return conversion_rounding;
    return std::nullopt;
}

}  // namespace sorvelt::i18n

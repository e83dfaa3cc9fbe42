/*
 * Keeps the open scopes of each thread as a chain through previous_ and looks a number up in the
 * innermost one. A scope sorts its lists once when it opens, so that entered_number can search
 * them by bisection. Since opening and closing just swap one thread-local pointer, scopes must end
 * in reverse order on the thread that opened them.
 */
#include "core/i18n/entered_numbers.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/carried_digits.hpp"

namespace sorvelt::i18n {
namespace {

thread_local const EnteredNumbers* innermost = nullptr;

std::vector<double> sorted(std::vector<double> numbers) {
    // NaN has no place in an ordering, so leaving it in would break the sort and the searches that
    // rely on it.
    std::erase_if(numbers, [](double x) { return std::isnan(x); });
    std::ranges::sort(numbers);
    return numbers;
}

std::vector<EnteredNumber> read_within(const std::vector<double>& converted,
                                       std::vector<EnteredNumber> shown_for) {
    for (const double x : converted)
        shown_for.push_back({x, conversion_rounding});
    std::erase_if(shown_for, [](const EnteredNumber& n) { return std::isnan(n.value); });
    std::ranges::sort(shown_for, {}, &EnteredNumber::value);
    return shown_for;
}

}  // namespace

EnteredNumbers::EnteredNumbers(std::vector<double> as_typed, std::vector<double> converted,
                               std::vector<EnteredNumber> shown_for, std::vector<double> defaults)
    : as_typed_(sorted(std::move(as_typed))),
      read_within_(read_within(converted, std::move(shown_for))),
      defaults_(sorted(std::move(defaults))),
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
    // The scope is borrowed, not copied. A null one hides whatever is open on this thread until
    // the destructor puts it back.
    innermost = scope;
}

EnteredNumbers::Lent::~Lent() {
    innermost = previous_;
}

std::optional<EnteredNumber> entered_number(double x) {
    if (innermost == nullptr || !std::isfinite(x)) return std::nullopt;
    // The reach is relative: 3e-13 for 0.3, and 0 for a zero, which therefore matches nothing but
    // a zero.
    const double reach = read_back * std::fabs(x);
    // The closest within reach: x itself when it is there.
    std::optional<double> typed;
    for (auto it = std::ranges::lower_bound(innermost->as_typed_, x - reach);
         it != innermost->as_typed_.end() && *it <= x + reach; ++it)
        if (!typed || std::fabs(*it - x) < std::fabs(*typed - x)) typed = *it;
    std::optional<EnteredNumber> other;
    for (auto it = std::ranges::lower_bound(innermost->read_within_, x - reach, {},
                                            &EnteredNumber::value);
         it != innermost->read_within_.end() && it->value <= x + reach; ++it)
        if (!other || std::fabs(it->value - x) < std::fabs(other->value - x)) other = *it;
    // Tested before the defaults, so a value that is both typed and some other input's default
    // still counts as typed.
    if (typed && *typed == x) return EnteredNumber{*typed, 0.0};
    // A default's own value is itself, whatever entry lies next to it.
    if (std::ranges::binary_search(innermost->defaults_, x)) return std::nullopt;
    if (typed && (!other || std::fabs(*typed - x) <= std::fabs(other->value - x)))
        return EnteredNumber{*typed, 0.0};
    return other;
}

}  // namespace sorvelt::i18n

#pragma once
// The catalogue as the design navigator sees it. The routing table names
// methods, modules and modifiers only by id; to check them and to show their
// titles the navigator asks through this contract, which the facade
// implements. None of the five operations fails: what the catalogue does not
// hold answers none, or the id itself as its title.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt {

class Registry {
public:
    virtual ~Registry() = default;

    // The first registered method whose id equals id byte for byte, or null.
    virtual const Method* kernel(std::string_view id) const = 0;
    // The title of catalogue module "M1" to "M18" in the caller's language;
    // any other text comes back unchanged.
    virtual std::string module_title(std::string_view code) const = 0;
    // Every registered method id, in registration order.
    virtual std::vector<std::string> kernel_ids() const = 0;
    // Why modifiers a and b cannot shape one design, in the caller's
    // language, as either declares it; none when they can.
    virtual std::optional<std::string> modifier_conflict(std::string_view a,
                                                         std::string_view b) const = 0;
    // The registered modifier's title in the caller's language, or the id
    // itself when no registered modifier has it.
    virtual std::string modifier_title(std::string_view id) const = 0;
};

}  // namespace sorvelt

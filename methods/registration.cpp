#include "methods/registration.hpp"

namespace sorvelt::methods {

Ulvarn ulvarn(std::vector<std::unique_ptr<Modifier>> modifiers) {
    Ulvarn facade;
    for (auto& modifier : modifiers)
        facade.register_modifier(std::move(modifier));
    // Each family registers its methods here, at their positions in
    // catalogue_plan, as they are built.
    return facade;
}

}  // namespace sorvelt::methods

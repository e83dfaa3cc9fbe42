#pragma once
// The contract of the nine modifiers (dropout, allocation, non-adherence,
// interim looks, multiplicity, false discovery rate, assurance, posterior
// error, analysis frame). A modifier acts on a request at fixed points, in
// the catalogue's registration order whatever order the request names them:
// it contributes parameters to the effective schema, rewrites canonical
// values, adjusts the analysis settings, scales the effect, reports
// attrition, wraps the method in a decorating Method and adds a clause to the
// justification. Modifier objects hold no state and are shared by all
// threads. A modifier declares only what differs from the defaults below.

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/contract/method.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/param_value.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/warning.hpp"

namespace sorvelt {

// What a modifier adds to a schema.
struct ModifierFragment {
    // English ("Dropout"); the catalogue localises it under
    // "modifier." + id + ".title".
    std::string title;
    // Each with source modifier and this modifier's id, in display order.
    std::vector<ParamSpec> params;

    bool operator==(const ModifierFragment&) const = default;
};

// Another modifier that cannot be combined with this one, with the English
// reason; the catalogue localises the reason under
// "modifier." + this id + ".conflict." + other.
struct DeclaredConflict {
    std::string_view other;
    std::string_view reason;
};

// The English label and help under which the form shows a parameter while the
// modifier is on.
struct Relabel {
    std::string label;
    std::string help;

    bool operator==(const Relabel&) const = default;
};

// What wrap receives besides the inner method; everything is the engine's and
// lives for the call only, so a decorator copies what it keeps.
struct WrapContext {
    const CanonicalSet& canonical;
    // The numbers of the canonicalised request as entered in the chosen
    // parameterisation variants.
    const IdMap<double>& entered;
    // Group id -> chosen variant id.
    const IdMap<std::string>& variants;
    const Analysis& analysis;
    // The product of the modifiers' effect scales, 1 when none answers one.
    double effect_scale = 1.0;
};

class Modifier {
public:
    virtual ~Modifier() = default;

    // 1. The modifier id ("group_sequential"); every refusal that names the
    // modifier carries it.
    virtual std::string_view id() const = 0;
    // 2. The title and parameters, independent of any method.
    virtual ModifierFragment fragment() const = 0;
    // 3. The fragment as it applies to the method. fragment().
    virtual ModifierFragment fragment_for(const Method& method) const;
    // 4. Rewrites the canonical values before anything is solved, given the
    // method's effect parameter and the effective schema's size axes; an error
    // stops the request. No change, no warnings.
    virtual std::expected<std::vector<Warning>, ComputeError> transform(
        CanonicalSet& values, std::string_view effect_param, std::span<const SizeAxis> axes) const;
    // 5. The ids of the canonical values transform sets from the modifier's
    // own inputs. None.
    virtual std::span<const std::string_view> derives() const;
    // 6. Adjusts the analysis after the engine set its level and direction.
    // No change.
    virtual std::expected<void, ComputeError> analysis(const CanonicalSet& values,
                                                       Analysis& analysis) const;
    // 7. A factor in (0, 1] by which the effect is multiplied. Absent.
    virtual std::optional<double> effect_scale(const CanonicalSet& values) const;
    // 8. The share of recruited participants expected to be lost, in [0, 1).
    // Absent.
    virtual std::optional<double> attrition_fraction(const CanonicalSet& values) const;
    // 9. The method the engine is to solve: a decorator owning inner, or
    // inner itself. On an error inner is released. Inner unchanged.
    virtual std::expected<std::unique_ptr<Method>, ComputeError> wrap(
        std::unique_ptr<Method> inner, const WrapContext& context) const;
    // 10. Why the modifier cannot serve the method; no step of a request
    // consults it. Absent.
    virtual std::optional<std::string> admission_problem(const Method& method) const;
    // 11. Parameters of the method or the shared ones that this modifier
    // replaces; left out of the effective schema. None.
    virtual std::span<const std::string_view> supersedes() const;
    // 12. A new label and help for a parameter of the method. Absent.
    virtual std::optional<Relabel> relabels(std::string_view param_id) const;
    // 13. The modifiers this one cannot be combined with. None.
    virtual std::span<const DeclaredConflict> conflicts() const;
    // 14. A sentence about the modifier's effect on the result in the thread's
    // language, absent when it changed nothing.
    virtual std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                            const Reported& reported) const = 0;
    // 15. The works the clause and the modifier's design cite, listed after
    // the method's wherever the method's references are. None.
    virtual std::vector<Reference> references() const;
};

}  // namespace sorvelt

// A share worked back from a conversion that folds p and 1 − p onto one
// value: the entry at the entries' own value, else the number that converts
// to the value used on the entry's side of the fold, whenever the fold
// mirrors; a fold that does not mirror keeps the method's root.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/entry_side.hpp"

namespace sorvelt::engine {
namespace {

// A group "g" whose variant "share" enters p and whose canonical value c is
// (p − ½)², or, folded unevenly, 4(p − ½)² below one half; worked back, the
// root above one half, ½ + √c.
class FoldKernel : public Method {
public:
    explicit FoldKernel(bool even) : even_(even) {}
    std::string_view id() const override { return "fold"; }
    MethodMeta metadata() const override { return {}; }
    ParameterSchema schema() const override { return {}; }
    std::span<const std::string_view> admitted_modifiers() const override { return {}; }
    std::string_view effect_param() const override { return "c"; }
    std::expected<double, ComputeError> power(const PowerContext&) const override { return 0.5; }
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view, std::string_view, const Values& values) const override {
        const auto p = values.num("p");
        if (!p) return std::nullopt;
        const double square = (*p - 0.5) * (*p - 0.5);
        return even_ || *p >= 0.5 ? square : 4 * square;
    }
    std::optional<std::vector<IdValue>> from_canonical(std::string_view, std::string_view,
                                                       const Values& values) const override {
        const auto c = values.num("c");
        if (!c || !(*c >= 0)) return std::nullopt;
        return std::vector<IdValue>{{"p", 0.5 + std::sqrt(*c)}};
    }
    std::vector<Reference> references() const override { return {}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return {};
    }

private:
    bool even_;
};

double shown(bool even, double entered, double used) {
    const FoldKernel kernel(even);
    const IdMap<double> entries{{"p", entered}};
    const IdMap<double> numbers{{"p", entered}, {"c", used}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Selection selection{none, none};
    const Values as_entered{entries, vectors, selection};
    const Values at{numbers, vectors, selection};
    const double back = kernel.from_canonical("g", "share", at)->front().value;
    return on_entry_side(Conversion{kernel, "g", "share", as_entered}, "c", at, "p", back);
}

TEST(EntrySide, AFoldIsWorkedBackOnTheEntrysSide) {
    struct Case {
        const char* name;
        bool even;
        double entered;
        double used;
        double expected;
    };
    // (0.3 − ½)² as the method works it out.
    const double own = (0.3 - 0.5) * (0.3 - 0.5);
    const std::vector<Case> cases = {
        {"the entries' own value, read back as 0.7", true, 0.3, own, 0.3},
        {"a value solved for, below one half", true, 0.3, 0.1 * 0.1, 0.4},
        {"a value solved for, above one half", true, 0.7, 0.1 * 0.1, 0.6},
        {"a value a hair from the entries' own", true, 0.3, own + 1e-13,
         0.5 - std::sqrt(own + 1e-13)},
        {"the null, on the fold", true, 0.3, 0, 0.5},
        {"an uneven fold at the entries' own value", false, 0.3, 4 * own, 0.3},
        {"an uneven fold at another value keeps the method's root", false, 0.3, own, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double got = shown(c.even, c.entered, c.used);
        EXPECT_NEAR(got, c.expected, 1e-15);
        // Another value than the entries' own is never shown as the entry.
        if (c.expected != c.entered) {
            EXPECT_NE(got, c.entered);
        }
    }
}

}  // namespace
}  // namespace sorvelt::engine

#pragma once
// A Registry for the navigator's tests: it holds whatever method ids a test
// names (most of the catalogue is not built yet), each with the title,
// module, admitted modifiers and targets the test gives it, and the
// modifier conflicts the test declares.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/registry.hpp"
#include "core/engine/tests/test_kernel.hpp"

namespace sorvelt::navigator_testing {

// Every modifier the navigator may switch on.
inline const std::vector<std::string_view> every_modifier = {
    "posterior_error", "frame",   "multiplicity",     "fdr",      "allocation",
    "nonadherence",    "dropout", "group_sequential", "assurance"};

// Every target available.
inline std::vector<TargetAvailability> every_target() {
    std::vector<TargetAvailability> out;
    for (InferenceTarget t : all_targets)
        out.push_back(TargetAvailability{t, true, std::nullopt});
    return out;
}

class FakeMethod : public engine::testing::TestKernel {
public:
    explicit FakeMethod(std::string id) {
        method_id = id;
        meta.id = id;
        meta.module = "M1";
        meta.title = "Title of " + id;
        admitted = every_modifier;
        declared.targets = every_target();
    }
};

class FakeRegistry : public Registry {
public:
    // A method of the id admitting every modifier and offering every target;
    // the test may change it through the reference.
    FakeMethod& add(std::string id) {
        methods.push_back(std::make_unique<FakeMethod>(std::move(id)));
        return *methods.back();
    }
    // a declares that it cannot be combined with b, for the reason.
    void declare_conflict(std::string a, std::string b, std::string reason) {
        conflicts[{std::move(a), std::move(b)}] = std::move(reason);
    }

    const Method* kernel(std::string_view id) const override {
        for (const auto& m : methods) {
            if (m->id() == id) return m.get();
        }
        return nullptr;
    }
    std::string module_title(std::string_view code) const override {
        return "Module " + std::string(code);
    }
    std::vector<std::string> kernel_ids() const override {
        std::vector<std::string> out;
        for (const auto& m : methods)
            out.emplace_back(m->id());
        return out;
    }
    std::optional<std::string> modifier_conflict(std::string_view a,
                                                 std::string_view b) const override {
        for (const auto& key : {std::pair{std::string(a), std::string(b)},
                                std::pair{std::string(b), std::string(a)}}) {
            if (auto it = conflicts.find(key); it != conflicts.end()) return it->second;
        }
        return std::nullopt;
    }
    std::string modifier_title(std::string_view id) const override {
        return "Title of modifier " + std::string(id);
    }

    std::vector<std::unique_ptr<FakeMethod>> methods;
    std::map<std::pair<std::string, std::string>, std::string> conflicts;
};

}  // namespace sorvelt::navigator_testing

/*
 * Checks that a ForwardingMethod hands its operations on to the inner method unchanged, and that a
 * class derived from it can return to the contract's defaults. A recording method gives
 * recognisable answers and logs the addresses of its arguments; one shared helper then compares
 * forwarder and inner method operation by operation. The helper runs once with a borrowed and once
 * with an owned inner method. The log belongs to the inner object and is cleared before each
 * logged call, so the helper needs that object as well as the forwarder.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/contract/forwarding_method.hpp"
#include "core/contract/tests/demo_methods.hpp"

namespace sorvelt {
namespace {

// Answers every one of the 24 operations with something no default gives,
// and records the address of the arguments it was handed, so a forwarder that
// drops, copies or swaps an argument shows.
class Recording : public Method {
public:
    // Mutable because the operations that log are const. Entries follow the parameter order, and
    // untyped pointers let contexts, maps and text share one list.
    mutable std::vector<const void*> seen;

    std::string_view id() const override { return "demo-recording"; }
    MethodMeta metadata() const override {
        return MethodMeta{"demo-recording", "M7",  "Recording",   "Answers everything.",
                          {"echo"},         {"t"}, Maturity::beta};
    }
    ParameterSchema schema() const override {
        ParameterSchema s;
        s.size_axes.push_back(SizeAxis::participants("n", "Participants"));
        return s;
    }
    // The span points at a static array, so its data() is the same on each call; the helper relies
    // on that when it compares pointers.
    std::span<const std::string_view> admitted_modifiers() const override { return admitted; }
    SizeSearch size_search(const IdMap<std::string>& choices) const override {
        seen.push_back(&choices);
        // Differs from the inherited answer, continuous, so a forwarder falling back to the
        // default is noticed.
        return SizeSearch::design;
    }
    std::expected<Design, ComputeError> design(const PowerContext& ctx,
                                               double goal) const override {
        seen.push_back(&ctx);
        // The goal has no logged address, so it travels in the answer instead: a goal of 0.85
        // comes back as r1 = 0.85, and an altered goal makes the designs unequal.
        return Design{{{"r1", goal}}, {{"n", 29.0}}};
    }
    std::string_view effect_param() const override { return "log_ratio"; }
    // Absent here but present in the next operation. The contract's default effect_null_at returns
    // effect_null(), so a forwarder that left out the second form would answer absent instead of
    // 0.25 with departures below.
    std::optional<EffectNull> effect_null() const override { return std::nullopt; }
    std::optional<EffectNull> effect_null_at(const IdMap<double>& nums) const override {
        seen.push_back(&nums);
        return EffectNull{0.25, false};
    }
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        seen.push_back(&ctx);
        // 0.8125 is 13/16 and has an exact binary form, so the tests can compare it with plain
        // equality.
        return 0.8125;
    }
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override {
        seen.push_back(&ctx);
        seen.push_back(axis.data());
        // A string_view is passed by value, so its own address changes with each call; the address
        // of its characters stays the same unless the text is copied.
        return SizeNote{"ceiling", 0.9};
    }
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override {
        seen.push_back(&ctx);
        seen.push_back(axis.data());
        return SizeNote{"population", 500.0};
    }
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override {
        seen.push_back(&ctx);
        seen.push_back(axis.data());
        // Makes the target visible in the result: 0.85 gives 85. The cast truncates, so a target
        // whose product falls just under a whole number loses one, as 0.29 does by giving 28.
        return static_cast<std::int64_t>(target_power * 100);
    }
    std::expected<double, ComputeError> assurance(const PowerContext& ctx) const override {
        seen.push_back(&ctx);
        return 0.625;
    }
    std::vector<Warning> warnings(const PowerContext& ctx) const override {
        seen.push_back(&ctx);
        return {Warning::general("few_clusters", "few")};
    }
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override {
        seen.push_back(&ctx);
        return {SimulatedRow{"p_select_1", "Dose 1", 0.25, 0.01}};
    }
    // The opposite of the contract's default, as are the words and the missing sentence in the
    // next two operations; KeepsDefaults is later told apart from this method by them.
    bool reads_alpha() const override { return false; }
    std::optional<PowerWords> power_words() const override {
        return PowerWords{"Probability of correct selection",
                          "the probability of correct selection"};
    }
    TargetStatement target_statement() const override { return TargetStatement::none; }
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override {
        seen.push_back(&ctx);
        // A failure on purpose, and of another kind than the default's unsupported target, so the
        // comparison also covers errors passing through unchanged.
        return std::unexpected(ComputeError::no_solution("precision", "too wide"));
    }
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override {
        seen.push_back(&ctx);
        return IdValue{"margin_target", 0.125};
    }
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override {
        seen.push_back(group.data());
        seen.push_back(variant.data());
        seen.push_back(&values);
        // The default refuses each group with an error, so a plain value shows that the inner
        // method answered.
        return std::optional<double>(1.5);
    }
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override {
        seen.push_back(group.data());
        seen.push_back(variant.data());
        seen.push_back(&values);
        return std::vector<IdValue>{{"mean_reference", 2.0}, {"mean_anticipated", 3.5}};
    }
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override {
        seen.push_back(&values);
        seen.push_back(&sizes);
        return {DerivedExtra{"participants_total", "Total", 58.0}};
    }
    std::vector<Reference> references() const override {
        return {Reference{"Key 2001", "Key (2001)."}};
    }
    std::vector<Fixture> fixtures() const override {
        Fixture f;
        f.id = "table-2";
        f.expected = 29.0;
        return {f};
    }
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override {
        seen.push_back(&values);
        seen.push_back(&size);
        seen.push_back(&reported);
        // Carries the last argument, a plain number without a logged address, into the text:
        // 0.8125 reads "achieved 0.812500".
        return "achieved " + std::to_string(achieved);
    }

private:
    static constexpr std::array<std::string_view, 1> admitted = {"assurance"};
};

// The inputs for one check. The helper expects the addresses of nums, choices and sizes
// themselves, so a single object has to serve both the calls and the expected lists.
struct Maps {
    IdMap<double> nums{{"log_ratio", 0.2}};
    IdMap<std::string> choices{{"route", "exact"}};
    IdMap<std::string> variants{{"effect", "ratio"}};
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"n", 30.0}};
    PowerContext context() const { return {nums, choices, vectors, sizes, Analysis{}}; }
    Values values() const { return {nums, vectors, Selection{variants, choices}}; }
};

// Every operation of the forwarder against the same operation of the method
// itself: equal answers, and the very arguments passed on.
void expect_passes_everything_through(const Method& forwarder, const Recording& inner) {
    // These locals stay in place for the whole function, since the table below captures them by
    // reference and stores their addresses.
    const Maps m;
    const PowerContext ctx = m.context();
    const Values values = m.values();
    const std::string_view axis = "n", group = "effect", variant = "ratio";
    const CanonicalSet canonical;
    const DesignSize size;
    const Reported reported{Selection{m.variants, m.choices}, {}, InferenceTarget::power};

    // The operations without arguments come first; they log nothing, so comparing the answers is
    // the whole check.
    EXPECT_EQ(forwarder.id(), inner.id());
    EXPECT_EQ(forwarder.metadata(), inner.metadata());
    EXPECT_EQ(forwarder.schema(), inner.schema());
    // Compares where the spans point, because std::span has no equality operator; a copied list
    // would have another address.
    EXPECT_EQ(forwarder.admitted_modifiers().data(), inner.admitted_modifiers().data());
    EXPECT_EQ(forwarder.effect_param(), inner.effect_param());
    EXPECT_EQ(forwarder.effect_null(), inner.effect_null());
    EXPECT_EQ(forwarder.reads_alpha(), inner.reads_alpha());
    EXPECT_EQ(forwarder.power_words(), inner.power_words());
    EXPECT_EQ(forwarder.target_statement(), inner.target_statement());
    EXPECT_EQ(forwarder.references(), inner.references());
    EXPECT_EQ(forwarder.fixtures(), inner.fixtures());

    // One logged operation: its name for failure messages, a call that judges the answer, and the
    // addresses expected in parameter order. Numbers such as a goal are left out of the addresses
    // and are judged by the answer.
    struct Call {
        const char* operation;
        std::function<bool(const Method&)> answer_matches;
        std::vector<const void*> arguments;
    };
    const std::vector<Call> calls = {
        {"size_search",
         [&](const Method& x) { return x.size_search(m.choices) == SizeSearch::design; },
         {&m.choices}},
        {"design",
         [&](const Method& x) {
             // Kept in a variable so that the forwarder runs before the direct call. Within a
             // single comparison C++ does not fix which operand is evaluated first, and the log's
             // order would then be uncertain.
             const auto got = x.design(ctx, 0.85);
             return got == inner.design(ctx, 0.85);
         },
         {&ctx}},
        {"effect_null_at",
         [&](const Method& x) {
             return x.effect_null_at(m.nums) == EffectNull{0.25, false};
         },
         {&m.nums}},
        {"power",
         [&](const Method& x) {
             const auto got = x.power(ctx);
             return got == inner.power(ctx);
         },
         {&ctx}},
        {"power_ceiling",
         [&](const Method& x) {
             const auto got = x.power_ceiling(ctx, axis);
             // After this line the log holds four entries, context and axis from the forwarder and
             // then the same pair from the direct call; the loop below looks at the first two.
             return got == inner.power_ceiling(ctx, axis);
         },
         {&ctx, axis.data()}},
        {"size_limit",
         [&](const Method& x) {
             const auto got = x.size_limit(ctx, axis);
             return got == inner.size_limit(ctx, axis);
         },
         {&ctx, axis.data()}},
        {"scan_start",
         [&](const Method& x) {
             const auto got = x.scan_start(ctx, axis, 0.85);
             // Compared with a literal, so no direct call adds to the log: 0.85 times 100 gives
             // 85.
             return got == std::optional<std::int64_t>(85);
         },
         {&ctx, axis.data()}},
        {"assurance",
         [&](const Method& x) {
             const auto got = x.assurance(ctx);
             return got == inner.assurance(ctx);
         },
         {&ctx}},
        {"warnings",
         [&](const Method& x) {
             const auto got = x.warnings(ctx);
             return got == inner.warnings(ctx);
         },
         {&ctx}},
        {"simulated_extras",
         [&](const Method& x) {
             const auto got = x.simulated_extras(ctx);
             return got == inner.simulated_extras(ctx);
         },
         {&ctx}},
        {"half_width",
         [&](const Method& x) {
             const auto got = x.half_width(ctx);
             // Both sides hold an error here, and two such results are equal when their errors are
             // equal.
             return got == inner.half_width(ctx);
         },
         {&ctx}},
        {"missed_allowance",
         [&](const Method& x) {
             return x.missed_allowance(ctx) == std::optional(IdValue{"margin_target", 0.125});
         },
         {&ctx}},
        {"to_canonical",
         [&](const Method& x) {
             const auto got = x.to_canonical(group, variant, values);
             // Group and variant are both text, so swapping them would leave the types valid; the
             // order of the two logged addresses is what reveals it.
             return got == inner.to_canonical(group, variant, values);
         },
         {group.data(), variant.data(), &values}},
        {"from_canonical",
         [&](const Method& x) {
             const auto got = x.from_canonical(group, variant, values);
             return got == inner.from_canonical(group, variant, values);
         },
         {group.data(), variant.data(), &values}},
        {"derived_extras",
         [&](const Method& x) {
             const auto got = x.derived_extras(values, m.sizes);
             return got == inner.derived_extras(values, m.sizes);
         },
         {&values, &m.sizes}},
        {"justification",
         [&](const Method& x) {
             const auto got = x.justification(canonical, size, reported, 0.8125);
             return got == inner.justification(canonical, size, reported, 0.8125);
         },
         {&canonical, &size, &reported}},
    };
    for (const Call& call : calls) {
        // Without this, entries of the previous operation would stand at the front of the log and
        // be compared with the wrong arguments.
        inner.seen.clear();
        // A non-fatal check, so one failing operation does not hide the others; the streamed name
        // tells which one it was.
        EXPECT_TRUE(call.answer_matches(forwarder)) << call.operation;
        // The forwarder is called first (its answer is kept before the direct
        // call that it is compared with).
        std::vector<const void*> through(inner.seen.begin(),
                                         inner.seen.begin() + call.arguments.size());
        EXPECT_EQ(through, call.arguments) << call.operation;
    }
}

TEST(ForwardingMethod, BorrowedPassesAll24OperationsThrough) {
    // Declared before the forwarder that borrows it, and therefore destroyed after it.
    const Recording inner;
    const ForwardingMethod borrowed(inner);
    expect_passes_everything_through(borrowed, inner);
}

// Tells when it is destroyed.
class Tracked : public Recording {
public:
    // Holds a reference, so the flag has to outlive the object: the destructor writes to it.
    explicit Tracked(bool& released) : released_(released) {}
    ~Tracked() override { released_ = true; }

private:
    bool& released_;
};

TEST(ForwardingMethod, OwnedPassesAll24OperationsThroughAndReleasesItsInnerMethod) {
    bool released = false;
    {
        // The inner block ends the forwarder's life before the last check, while the flag outside
        // it can still be read.
        auto owned = std::make_unique<Tracked>(released);
        // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object
        // at its address, so the reference remains valid as long as the forwarder owns it.
        const Recording& inner = *owned;
        const ForwardingMethod forwarder(std::move(owned));
        expect_passes_everything_through(forwarder, inner);
        EXPECT_EQ(&forwarder.inner(), &inner);
        // Still alive after the move and all the calls, so the release seen below comes from the
        // forwarder's own destruction.
        EXPECT_FALSE(released);
    }
    EXPECT_TRUE(released);
}

// A decorator in the shape of the group-sequential one: it keeps the
// contract's defaults for the operations it does not own, whatever the inner
// method says.
class KeepsDefaults : public ForwardingMethod {
public:
    using ForwardingMethod::ForwardingMethod;
    std::expected<double, ComputeError> assurance(const PowerContext& ctx) const override {
        // The qualified name skips virtual dispatch and so the forwarding version. Inside the
        // default, id() is still virtual and reaches the inner method, which is why the refusal
        // carries the inner id.
        return Method::assurance(ctx);
    }
    std::optional<PowerWords> power_words() const override { return Method::power_words(); }
    bool reads_alpha() const override { return Method::reads_alpha(); }
    TargetStatement target_statement() const override { return Method::target_statement(); }
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override {
        return Method::simulated_extras(ctx);
    }
};

TEST(ForwardingMethod, DecoratorKeepingDefaultsRefusesAssuranceUnderTheInnerId) {
    // Wraps a method that answers 0.625 for assurance, has words of its own and reports one
    // simulated row, so each default checked below differs from what forwarding would give.
    const KeepsDefaults decorator(std::make_unique<Recording>());
    const Maps m;
    EXPECT_EQ(decorator.id(), "demo-recording");
    // Kept as an object of its own: the result it comes from is a temporary, and the pointer taken
    // next leads into this error's kind.
    const ComputeError error = decorator.assurance(m.context()).error();
    const auto* refusal = std::get_if<ComputeError::UnsupportedTarget>(&error.kind);
    // Fatal, because the following lines dereference the pointer, which is null when the error is
    // of another kind.
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->method_id, "demo-recording");
    EXPECT_EQ(refusal->target, "assurance");
    EXPECT_FALSE(decorator.power_words().has_value());
    EXPECT_TRUE(decorator.reads_alpha());
    EXPECT_EQ(decorator.target_statement(), TargetStatement::power);
    EXPECT_TRUE(decorator.simulated_extras(m.context()).empty());
    // Everything else still reaches the inner method.
    EXPECT_EQ(decorator.power(m.context()), 0.8125);
}

}  // namespace
}  // namespace sorvelt

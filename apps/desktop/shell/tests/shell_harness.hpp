#pragma once
// The command handler as the shell's tests drive it: its own shell state,
// pool and catalogue (a facade of test methods, one of them simulated), calls
// made from the test's thread as the main thread, and channels that record
// what they were sent.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "apps/desktop/shell/command_handler.hpp"
#include "core/catalogue/tests/example_kernel.hpp"
#include "core/json/parse.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::shell::testing {

using namespace std::chrono_literals;

// The z kernel with its power estimated by simulation: each replicate
// succeeds with the analytic power's probability.
class SimulatedZ final : public catalogue_testing::ZKernel {
public:
    SimulatedZ() : ZKernel("test-simulated-z", "M1") {}

    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        const auto exact = ZKernel::power(ctx);
        if (!exact || ctx.simulation == nullptr) return exact;
        const double p = *exact;
        const auto run = ctx.simulation->run([p](sim::Rng& rng) { return rng.uniform() < p; });
        if (!run) return std::unexpected(run.error());
        return run->estimate;
    }
};

// A z kernel whose power throws, as a defect of a method would.
inline std::unique_ptr<catalogue_testing::ZKernel> defective_z() {
    auto kernel = std::make_unique<catalogue_testing::ZKernel>("test-defective-z", "M1");
    kernel->defective = true;
    return kernel;
}

inline const Ulvarn& test_catalogue() {
    static const Ulvarn facade = catalogue_testing::facade_of(
        catalogue_testing::methods_of(std::make_unique<catalogue_testing::ZKernel>("test-z", "M1"),
                                      std::make_unique<SimulatedZ>(), defective_z()));
    return facade;
}

// An answer as a text that a failed expectation can show.
inline std::string described(const Answer& answer) {
    return answer ? "answer " + *answer : "failure " + answer.error();
}
inline std::string answered(std::string_view json) {
    return "answer " + std::string(json);
}
inline std::string failed(std::string_view text) {
    return "failure " + std::string(text);
}

// A channel that keeps every message. It can refuse them (a page that has
// gone away), throw from send, or hold the sender inside send until
// released, which holds the computation that reports mid-way.
class FakeChannel final : public Channel {
public:
    enum class Mode { deliver, refuse, throw_on_send, hold };
    explicit FakeChannel(Mode mode = Mode::deliver) : mode_(mode) {}

    bool send(std::string message) override {
        std::unique_lock lock(mutex_);
        messages_.push_back(std::move(message));
        arrived_.notify_all();
        if (mode_ == Mode::hold) arrived_.wait(lock, [this] { return released_; });
        if (mode_ == Mode::throw_on_send) throw std::runtime_error("the page has gone");
        return mode_ != Mode::refuse;
    }

    // Lets every held and later send return.
    void release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        arrived_.notify_all();
    }

    std::vector<std::string> messages() const {
        const std::lock_guard lock(mutex_);
        return messages_;
    }

    // Waits until at least count messages arrived; false after the timeout.
    bool wait_for(std::size_t count, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return messages_.size() >= count; });
    }

private:
    Mode mode_;
    bool released_ = false;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> messages_;
};

class ShellHarness {
public:
    explicit ShellHarness(const Ulvarn& facade = test_catalogue())
        : services_{[&facade]() -> const Ulvarn& { return facade; }, &pool_, nullptr, nullptr,
                    &files_},
          handler_(state_, services_) {
        state_.unsaved.store(false);
    }
    ~ShellHarness() { state_.unsaved.store(false); }

    ShellState& state() { return state_; }

    // Calls the command with the JSON text of its arguments; channel
    // arguments open the given channel (none: the call opens none).
    std::future<Answer> call(const std::string& command, std::string_view args,
                             std::shared_ptr<Channel> channel = nullptr) {
        auto parsed = json::parse(args);
        EXPECT_TRUE(parsed.has_value()) << args;
        auto promise = std::make_shared<std::promise<Answer>>();
        auto answer = promise->get_future();
        ChannelOpener opener;
        if (channel) {
            opener = [channel](std::string_view, const json::Value*)
                -> std::expected<std::shared_ptr<Channel>, std::string> { return channel; };
        }
        handler_.handle(Call{command, parsed ? std::move(*parsed) : json::Value(json::Object{}),
                             std::move(opener),
                             [promise](Answer a) { promise->set_value(std::move(a)); }});
        return answer;
    }

    // Calls the command with the text of its arguments, as the window's
    // bridge hands it over, unread.
    std::future<Answer> call_text(const std::string& command, std::string text) {
        auto promise = std::make_shared<std::promise<Answer>>();
        auto answer = promise->get_future();
        handler_.handle(Call{command, ArgumentsText{std::move(text)}, {},
                             [promise](Answer a) { promise->set_value(std::move(a)); }});
        return answer;
    }

    // call, waited for, described.
    std::string answer(const std::string& command, std::string_view args,
                       std::shared_ptr<Channel> channel = nullptr) {
        return described(wait(call(command, args, std::move(channel))));
    }

    static Answer wait(std::future<Answer> pending) {
        if (pending.wait_for(30s) != std::future_status::ready) {
            ADD_FAILURE() << "no answer within 30 s";
            return failure("no answer");
        }
        return pending.get();
    }

private:
    ShellState state_;
    UserFiles files_;
    // Destroyed before the state its work reaches: every reply is sent first.
    BlockingPool pool_{4};
    Services services_;
    CommandHandler handler_;
};

}  // namespace sorvelt::shell::testing

/*
 * Runs a context builder on a fresh pthread and returns its context or a rendered message. One
 * record in the caller's frame carries the builder in and the context or failure text out. The
 * join keeps that frame alive until the thread has finished writing.
 */
#include "apps/desktop/application_context.hpp"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <optional>

#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

// 8 << 20 is 8,388,608 bytes; the thread-creation message spells out 8MiB separately, so change
// both together.
constexpr std::size_t context_stack = 8u << 20;

struct Construction {
    ApplicationContext (*build)();
    std::optional<ApplicationContext> context;
    std::string failure;
};

void* construct(void* argument) {
    auto* construction = static_cast<Construction*>(argument);
    // An exception escaping the start routine would terminate the process, so it leaves as text.
    try {
        construction->context = construction->build();
    } catch (const std::exception& error) {
        construction->failure = error.what();
    } catch (...) {
        construction->failure = "an unknown failure";
    }
    return nullptr;
}

}  // namespace

std::expected<ApplicationContext, std::string> build_context_on_own_thread(
    ApplicationContext (*build)()) {
    Construction construction{build, std::nullopt, {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int failed = pthread_attr_setstacksize(&attributes, context_stack);
    pthread_t thread;
    // pthread calls return the error number rather than set errno, so failed goes straight to
    // strerror.
    if (failed == 0) failed = pthread_create(&thread, &attributes, construct, &construction);
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
        return std::unexpected(i18n::render("shell.startup.no-thread",
                                            "unable to create thread with 8MiB stack: {reason}",
                                            {{"reason", i18n::Arg::from(std::strerror(failed))}}));
    }
    pthread_join(thread, nullptr);
    if (!construction.context) {
        return std::unexpected(i18n::render(
            "shell.startup.context-stopped",
            "the generated application context stopped abnormally during its creation: {reason}",
            {{"reason", i18n::Arg::from(construction.failure)}}));
    }
    return *construction.context;
}

ApplicationContext compiled_context() {
    ApplicationContext context;
    context.front_end = front_end::embedded_files();
    return context;
}

}  // namespace sorvelt::shell

// The application context is built on a thread of its own with an 8 MiB
// stack; a construction that stops abnormally is a start-up failure with its
// own text.

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "apps/desktop/application_context.hpp"

namespace sorvelt::shell {
namespace {

std::size_t stack_seen = 0;

ApplicationContext measuring_build() {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack_seen);
    pthread_attr_destroy(&attributes);
    return compiled_context();
}

ApplicationContext failing_build() { throw std::runtime_error("no front end"); }

TEST(ApplicationContext, IsBuiltOnAThreadWithAnEightMebibyteStackOrFailsWithItsText) {
    const auto built = build_context_on_own_thread(measuring_build);
    ASSERT_TRUE(built.has_value()) << built.error();
    EXPECT_EQ(stack_seen, 8u << 20);
    EXPECT_EQ(built->content_policy,
              "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
              "frame-src 'none'; child-src 'none'; object-src 'none'; base-uri 'none'; "
              "form-action 'none'");

    EXPECT_EQ(build_context_on_own_thread(failing_build).error(),
              "the generated application context stopped abnormally during its creation: no "
              "front end");
}

}  // namespace
}  // namespace sorvelt::shell

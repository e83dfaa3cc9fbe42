// The program without a display: it says why on its error stream and ends
// with status 101, showing nothing.

#include <gtest/gtest.h>
#include <glib.h>

#include <string>

namespace sorvelt::window {
namespace {

TEST(Startup, WithoutADisplayTheProgramEndsWithStatus101AndSaysWhy) {
    char** environment = g_get_environ();
    environment = g_environ_unsetenv(environment, "DISPLAY");
    environment = g_environ_unsetenv(environment, "WAYLAND_DISPLAY");
    char* argv[] = {const_cast<char*>(ULVARN_PROGRAM), nullptr};
    char* out = nullptr;
    char* err = nullptr;
    int status = 0;
    GError* error = nullptr;
    ASSERT_TRUE(g_spawn_sync(nullptr, argv, environment, G_SPAWN_DEFAULT, nullptr, nullptr, &out,
                             &err, &status, &error))
        << error->message;
    g_strfreev(environment);
    EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr) == FALSE);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 101);
    EXPECT_EQ(std::string(out), "");
    EXPECT_EQ(std::string(err),
              "ulvarn: error while running Ulvarn: GTK cannot open a display: neither DISPLAY nor "
              "WAYLAND_DISPLAY is set\n");
    g_free(out);
    g_free(err);
}

}  // namespace
}  // namespace sorvelt::window

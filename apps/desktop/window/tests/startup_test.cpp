// The program as it is started: without a display it says why on its error
// stream and ends with status 101, showing nothing; with one it opens its
// window, and its Quit accelerator ends it with status 0 and removes the
// recovery files.

#include <gtest/gtest.h>
#include <glib.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::window {
namespace {

// A run that stays alive would hold this test, since each case starts the program and waits for it
// to end. The expected error text is compared whole, down to its final line break and the narrow
// no-break spaces before the French colons.
TEST(Startup, WithoutADisplayTheProgramEndsWithStatus101AndSaysWhy) {
    // In English, and in the language asked for: `ulvarn --lang fr` is the
    // window in French.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{}, "ulvarn: error while running Ulvarn: GTK cannot open a display: neither DISPLAY nor "
             "WAYLAND_DISPLAY is set\n"},
        {{"--lang", "fr"}, "ulvarn: erreur lors de l’exécution d’Ulvarn\u202F: GTK ne peut ouvrir aucun "
                           "écran\u202F: ni DISPLAY ni WAYLAND_DISPLAY n’est défini\n"},
        {{"--lang=fr-CA"}, "ulvarn: erreur lors de l’exécution d’Ulvarn\u202F: GTK ne peut ouvrir aucun "
                           "écran\u202F: ni DISPLAY ni WAYLAND_DISPLAY n’est défini\n"},
    };
    for (const auto& c : cases) {
        // g_get_environ gives a copy, so the two variables vanish for the child alone and the test
        // below still finds its own display. Each unsetenv call hands back the list to go on with.
        char** environment = g_get_environ();
        environment = g_environ_unsetenv(environment, "DISPLAY");
        environment = g_environ_unsetenv(environment, "WAYLAND_DISPLAY");
        std::vector<std::string> words = {ULVARN_PROGRAM};
        words.insert(words.end(), c.args.begin(), c.args.end());
        // argv points into the strings of words, so words must be complete before this loop and
        // outlive the spawn. For the second case it holds the program, "--lang", "fr" and the
        // closing null.
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        char* out = nullptr;
        char* err = nullptr;
        int status = 0;
        GError* error = nullptr;
        // True means only that the child was started. How it ended is in status, a wait status
        // that WIFEXITED must accept before WEXITSTATUS has a meaning.
        ASSERT_TRUE(g_spawn_sync(nullptr, argv.data(), environment, G_SPAWN_DEFAULT, nullptr, nullptr, &out,
                                 &err, &status, &error))
            << error->message;
        g_strfreev(environment);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 101);
        EXPECT_EQ(std::string(out), "");
        EXPECT_EQ(std::string(err), c.err);
        g_free(out);
        g_free(err);
    }
}

// What a tool wrote on its standard output; fails the test when it fails.
std::string tool(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    char* out = nullptr;
    int status = 0;
    GError* error = nullptr;
    const bool ran = g_spawn_sync(nullptr, args.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                  nullptr, &out, nullptr, &status, &error);
    // Only a tool that cannot be started fails the test here. One that runs and ends with another
    // status than 0 gives "" below, which the search loop reads as "no window yet" and tries
    // again.
    EXPECT_TRUE(ran) << argv[0] << ": " << (error != nullptr ? error->message : "");
    if (error != nullptr) g_error_free(error);
    std::string text = out != nullptr ? out : "";
    g_free(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return text;
}

TEST(Startup, WithADisplayTheProgramOpensItsWindowAndQuitsWithStatus0) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display (tests/under_xvfb)";
    const ::sorvelt::testing::ScratchDir scratch;
    const std::filesystem::path recovery = scratch / "recovery";
    std::filesystem::create_directories(recovery);
    // Both files exist before the start, so the empty folder expected at the end shows that the
    // program removed them.
    std::ofstream(recovery / "unsaved.sorvelt") << "copy";
    std::ofstream(recovery / "unsaved.json") << "{}";
    char** environment = g_get_environ();
    for (const auto& [name, folder] : {std::pair{"XDG_DATA_HOME", "data"},
                                       std::pair{"XDG_CACHE_HOME", "cache"},
                                       std::pair{"XDG_CONFIG_HOME", "config"},
                                       std::pair{"SORVELT_RECOVERY_DIR", "recovery"}})
        environment = g_environ_setenv(environment, name, (scratch / folder).c_str(), TRUE);
    char* argv[] = {const_cast<char*>(ULVARN_PROGRAM), nullptr};
    GPid pid = 0;
    GError* error = nullptr;
    // Leaving the child unreaped lets the waitpid loop below collect its exit status.
    ASSERT_TRUE(g_spawn_async(nullptr, argv, environment, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                              nullptr, &pid, &error))
        << error->message;
    g_strfreev(environment);

    // Its window, once mapped; a cold start of the web view may take a while.
    std::string window;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (window.empty() && std::chrono::steady_clock::now() < deadline) {
        window = tool({"xdotool", "search", "--onlyvisible", "--name", "^Sorvelt Ulvarn$"});
        if (window.empty()) g_usleep(100'000);
    }
    EXPECT_FALSE(window.empty()) << "no window";
    if (!window.empty()) {
        // The search prints one window per line, and the first is kept: "123\n456\n" becomes
        // "123".
        window.erase(window.find('\n'));
        // The key goes to whichever window has the focus, so the focus must have arrived before it
        // is sent.
        tool({"xdotool", "windowfocus", "--sync", window});
        tool({"xdotool", "key", "--clearmodifiers", "ctrl+q"});
    }
    int status = -1;
    const auto ending = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With WNOHANG, waitpid answers 0 while the program still runs; once it has ended, the call
    // reaps it and fills in status.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ending) {
            kill(pid, SIGKILL);
            // After the kill this wait may block, as the end is certain. The status then tells of
            // a signal, so the check of a normal exit below fails too.
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the program did not end";
            break;
        }
        g_usleep(20'000);
    }
    g_spawn_close_pid(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(::sorvelt::testing::names_in(recovery), std::vector<std::string>{});
}

}  // namespace
}  // namespace sorvelt::window

#include "apps/desktop/commands/serve.hpp"

#include <pthread.h>

#include <csignal>
#include <memory>
#include <thread>

#include "apps/desktop/application_context.hpp"
#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/commands/terminal_text.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/preview/closed_dialogs.hpp"
#include "apps/desktop/preview/preview_server.hpp"
#include "apps/desktop/preview/relayed_channels.hpp"
#include "apps/desktop/preview/sandbox.hpp"
#include "apps/desktop/preview/scripted_dialogs.hpp"
#include "apps/desktop/preview/token.hpp"
#include "apps/desktop/shell/blocking_pool.hpp"
#include "apps/desktop/shell/command_handler.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

int failed_start(std::ostream& err, const std::string& text) {
    write_line(err, "ulvarn serve", text);
    return startup_failure_status;
}

// The test folder, which must exist: every file the server writes goes
// inside it, and a mistyped folder is refused rather than made where the
// caller does not look. The rendered reason when it cannot be used.
std::expected<std::filesystem::path, std::string> test_folder(const std::filesystem::path& path) {
    std::error_code failed;
    if (!std::filesystem::is_directory(path, failed) && !failed)
        failed = std::make_error_code(std::filesystem::exists(path) ? std::errc::not_a_directory
                                                                    : std::errc::no_such_file_or_directory);
    if (!failed) return path;
    return std::unexpected(i18n::render("shell.serve.sandbox-unusable",
                                        "the test folder {folder} cannot be used: {reason}",
                                        {{"folder", i18n::Arg::from(path.string())},
                                         {"reason", i18n::Arg::from(failed.message())}}));
}

// Blocks SIGINT and SIGTERM for the calling thread and every thread made
// while it lives, so that one thread can wait for them; restores the mask.
class BlockedInterruptions {
public:
    BlockedInterruptions() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &set_, &previous_);
    }
    ~BlockedInterruptions() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    BlockedInterruptions(const BlockedInterruptions&) = delete;
    BlockedInterruptions& operator=(const BlockedInterruptions&) = delete;

    // The first of them to arrive.
    int wait() const {
        int signal = 0;
        sigwait(&set_, &signal);
        return signal;
    }

private:
    sigset_t set_;
    sigset_t previous_;
};

}  // namespace

int serve(const ServeOptions& options, std::ostream& out, std::ostream& err) {
    const BlockedInterruptions interruptions;
    const auto context = build_context_on_own_thread(compiled_context);
    if (!context) return failed_start(err, context.error());

    std::unique_ptr<preview::Sandbox> sandbox;
    if (options.sandbox) {
        const auto folder = test_folder(*options.sandbox);
        if (!folder) return failed_start(err, folder.error());
        sandbox = std::make_unique<preview::Sandbox>(*folder);
    }
    std::unique_ptr<preview::ScriptedDialogs> scripted;
    std::unique_ptr<preview::RelayedChannels> relayed;
    preview::ClosedDialogs closed;
    if (sandbox) {
        scripted = std::make_unique<preview::ScriptedDialogs>(*sandbox);
        relayed = std::make_unique<preview::RelayedChannels>();
    }
    const UserFiles user_files;

    ShellState state;
    if (options.language) state.language.set(*options.language);
    BlockingPool pool(BlockingPool::default_threads());
    const Services services{[]() -> const Ulvarn& { return catalogue(); }, &pool, nullptr,
                            scripted ? static_cast<Dialogs*>(scripted.get()) : &closed,
                            sandbox ? static_cast<const FilePolicy*>(sandbox.get()) : &user_files};
    recovery::clear_after_killed_writes(services.files->recovery_dir());
    const CommandHandler handler(state, services);
    MainLoop main;
    preview::PreviewServer server({*context, main, handler, state.language, preview::random_token(),
                                   scripted.get(), relayed.get(), pool.threads(), options.language.has_value()});
    if (const auto bound = server.bind(options.port); !bound) {
        return failed_start(
            err, running_failure(i18n::render("shell.serve.cannot-listen", "cannot listen on 127.0.0.1:{port}: {reason}",
                                              {{"port", i18n::Arg::from(std::to_string(options.port))},
                                               {"reason", i18n::Arg::from(bound.error())}})));
    }
    out << server.address() << std::endl;

    std::thread waiter([&] {
        interruptions.wait();
        server.stop();
        // Computations still running stop at their next poll, so that the
        // requests waiting for them are answered and the server can end.
        state.jobs.cancel_all();
    });
    std::thread listener([&] {
        server.listen();
        main.quit();
    });
    main.run();
    listener.join();
    // The waiter still waits when the server ended by itself.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}

}  // namespace sorvelt::shell

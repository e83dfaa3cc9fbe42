#pragma once
// The preview server as a browser meets it: the real catalogue and command
// handler behind a server bound to a free loopback port, the main loop on a
// thread of its own standing in for the main thread, and an HTTP client.

#include <httplib.h>
#include <pthread.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/preview/closed_dialogs.hpp"
#include "apps/desktop/preview/preview_server.hpp"
#include "apps/desktop/preview/sandbox.hpp"
#include "apps/desktop/preview/scripted_dialogs.hpp"
#include "apps/desktop/preview/token.hpp"
#include "apps/desktop/shell/command_handler.hpp"
#include "core/base/processor_time.hpp"

namespace sorvelt::preview::testing {

// A fresh folder under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ulvarn-preview-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class PreviewFixture {
public:
    enum class Mode { plain, test };

    // pool_threads: the threads of the pool for blocking work.
    explicit PreviewFixture(Mode mode = Mode::plain,
                            std::size_t pool_threads = shell::BlockingPool::default_threads())
        : sandbox_(mode == Mode::test ? std::make_unique<Sandbox>(folder_.path()) : nullptr),
          scripted_(sandbox_ ? std::make_unique<ScriptedDialogs>(*sandbox_) : nullptr),
          relayed_(sandbox_ ? std::make_unique<RelayedChannels>() : nullptr),
          pool_(pool_threads),
          services_{
              []() -> const Ulvarn& { return shell::catalogue(); }, &pool_, nullptr,
              scripted_ ? static_cast<shell::Dialogs*>(scripted_.get()) : &closed_,
              sandbox_ ? static_cast<const shell::FilePolicy*>(sandbox_.get()) : &user_files_},
          handler_(state_, services_),
          server_({context_, main_, handler_, state_.language, token_, scripted_.get(),
                   relayed_.get(), pool_.threads()}) {
        // The unsaved flag is the process's own: each server starts saved.
        state_.unsaved.store(false);
        port_ = server_.bind(0).value_or(-1);
        main_thread_ = std::thread([this] { main_.run(); });
        listener_ = std::thread([this] { server_.listen(); });
    }

    ~PreviewFixture() {
        server_.stop();
        listener_.join();
        main_.quit();
        main_thread_.join();
        state_.unsaved.store(false);
    }

    int port() const { return port_; }
    const std::string& token() const { return token_; }
    // The processor time of the thread standing in for the main thread,
    // where every call is handed on or answered.
    double main_thread_processor_seconds() {
        clockid_t clock{};
        pthread_getcpuclockid(main_thread_.native_handle(), &clock);
        return processor_seconds_of(clock);
    }
    shell::ShellState& state() { return state_; }
    ScriptedDialogs* dialogs() { return scripted_.get(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

    // A client of the server, its Host header the server's own. The validation
    // report reruns every published example and typesets some 800 pages,
    // which takes four minutes or more on a machine whose processors are all
    // busy, so the client waits up to twelve (the suite's own limit per test
    // is fifteen).
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", port_);
        c.set_read_timeout(720, 0);
        c.set_tcp_nodelay(true);
        return c;
    }

    // POST /__preview/<command> with the token, as the page sends it.
    httplib::Result command(const std::string& name, const std::string& body) const {
        return client().Post(("/__preview/" + name).c_str(), {{"X-Ulvarn-Token", token_}}, body,
                             "application/json");
    }

    // The test mode's dialogs over HTTP: the answers (a JSON array) queued,
    // and the JSON list of the dialogs put up so far.
    void script(const std::string& answers) const {
        const auto done = client().Post("/__test/dialogs", {{"X-Ulvarn-Token", token_}},
                                        R"({"answers":)" + answers + "}", "application/json");
        EXPECT_TRUE(done && done->status == 200) << answers;
    }
    std::string shown() const {
        const auto listed = client().Get("/__test/dialogs", {{"X-Ulvarn-Token", token_}});
        return listed ? listed->body : "no response";
    }

private:
    TemporaryFolder folder_;
    std::unique_ptr<Sandbox> sandbox_;
    std::unique_ptr<ScriptedDialogs> scripted_;
    std::unique_ptr<RelayedChannels> relayed_;
    ClosedDialogs closed_;
    shell::UserFiles user_files_;
    shell::ShellState state_;
    shell::BlockingPool pool_;
    shell::Services services_;
    shell::CommandHandler handler_;
    shell::ApplicationContext context_ = shell::compiled_context();
    shell::MainLoop main_;
    std::string token_ = random_token();
    PreviewServer server_;
    int port_ = -1;
    std::thread main_thread_;
    std::thread listener_;
};

// One command's answer: its status and body, or -1 and why none came.
struct Exchange {
    int status;
    std::string body;

    bool operator==(const Exchange&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Exchange& e) {
    return out << e.status << " " << e.body;
}

inline Exchange exchanged(const httplib::Result& result) {
    if (!result) return {-1, "no response: " + httplib::to_string(result.error())};
    return {result->status, result->body};
}

// The command posted as the page posts it, and its answer.
inline Exchange post(const PreviewFixture& server, const std::string& command,
                     const std::string& body = "{}") {
    return exchanged(server.command(command, body));
}

}  // namespace sorvelt::preview::testing

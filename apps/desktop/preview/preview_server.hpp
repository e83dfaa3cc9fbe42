#pragma once
// The loopback preview server: the embedded front end and the command layer
// over HTTP on 127.0.0.1, so that the user interface runs, and is tested, in
// a real browser. The page is served at the address the server prints, with
// this run's token in it; the page posts each command's arguments as JSON
// to "/__preview/" followed by the command's name, with the token in the
// X-Ulvarn-Token header, and reads the answer: status 200 and the result's
// JSON, or another status and the command's failure text.
//
// Every call goes to the main thread's command handler, exactly as the
// window's script bridge hands it over; the preview creates no progress
// channel, so its computations report no progress, except in the test mode,
// whose channels keep their messages for a test to relay to the page
// (relayed_channels.hpp). Started only by `ulvarn serve`.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <future>
#include <memory>
#include <string>

#include "apps/desktop/application_context.hpp"
#include "apps/desktop/preview/relayed_channels.hpp"
#include "apps/desktop/preview/scripted_dialogs.hpp"
#include "apps/desktop/shell/command_handler.hpp"
#include "apps/desktop/shell/language.hpp"
#include "apps/desktop/shell/main_loop.hpp"

namespace sorvelt::preview {

struct PreviewSetup {
    // The pages and their content policy.
    const shell::ApplicationContext& context;
    shell::MainThread& main;
    const shell::CommandHandler& handler;
    // The language of the server's own texts (its refusals): the interface
    // language.
    const shell::InterfaceLanguage& language;
    std::string token;
    // The test mode's dialogs, scripted and read back at "/__test/dialogs",
    // and its channels, taken at "/__test/channels"; null outside the test
    // mode, where those paths do not exist.
    ScriptedDialogs* test_dialogs = nullptr;
    RelayedChannels* test_channels = nullptr;
    // The threads of the handler's pool for blocking work, which bound the
    // long commands answered at once.
    std::size_t pool_threads = 1;
    // The page names the interface language as the one it is read in, in
    // place of the browser's languages (the server was told which).
    bool page_names_language = false;
};

class PreviewServer {
public:
    // Request bodies larger than this are refused, however they are sent.
    static constexpr std::size_t max_body = 64u << 20;
    // A request's line and headers larger than this are refused.
    static constexpr std::size_t max_head = 64u << 10;
    // Requests answered at once; more wait for one of them to end. A
    // connection waiting for a request holds none of them.
    static constexpr std::size_t max_connections = 512;
    // Connections waiting for a request at once, at most; past them the one
    // that has waited longest is closed. Fewer when the process may open
    // fewer than twice as many files.
    static constexpr std::size_t max_waiting = 4096;
    // A connection whose request has not come whole this long after it
    // opened or after its previous answer is closed; and no request may keep
    // its thread waiting longer for its body or for room for its answer,
    // but for one second more for every transfer_floor bytes it has moved.
    static constexpr int connection_timeout_seconds = 5;
    static constexpr std::uint64_t transfer_floor = 64u << 10;
    // Long commands (the command table's tasks and pool commands) answered
    // at once, for each thread of the pool for blocking work: one running
    // and the rest waiting for it. Past them a long command is answered 503 at once, and
    // the request threads beyond them stay free for the others.
    static constexpr std::size_t tasks_per_pool_thread = 4;
    // How often a long command's request looks whether its client is still
    // there; a client that has gone cancels the command's job.
    static constexpr std::chrono::milliseconds client_check{100};

    // Everything in setup is borrowed for the server's life.
    explicit PreviewServer(PreviewSetup setup);
    ~PreviewServer();
    PreviewServer(const PreviewServer&) = delete;
    PreviewServer& operator=(const PreviewServer&) = delete;

    // Listens on 127.0.0.1 at port, 0 for one the system picks; the port
    // bound, or the system's reason why it cannot be.
    std::expected<int, std::string> bind(int port);
    // Answers requests until stop; on the calling thread.
    void listen();
    // Ends listen once the requests being answered are; any thread, more
    // than once, and also before listen has begun.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/?token=<token>": where the page is served.
    std::string address() const;

private:
    struct Routes;
    // The command's answer once it comes. A client that has gone meanwhile
    // cancels the job the request started, through its flag, if it has one.
    shell::Answer awaited(std::future<shell::Answer>& answer, std::shared_ptr<std::atomic<bool>> job_flag);

    PreviewSetup setup_;
    int port_ = 0;
    int listening_ = -1;
    // The library passes over a stop that comes before its loop runs, and
    // that loop starts a moment after listen is called: these let a stop
    // asked in between still end it.
    std::atomic<bool> stop_asked_{false};
    std::atomic<bool> listen_entered_{false};
    std::atomic<bool> listen_returned_{false};
    std::unique_ptr<Routes> routes_;
};

}  // namespace sorvelt::preview

#include "apps/desktop/preview/preview_server.hpp"

#include <httplib.h>

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <thread>

#include "apps/desktop/front_end/embedded_files.hpp"
#include "apps/desktop/front_end/page_language.hpp"
#include "apps/desktop/preview/preview_http.hpp"
#include "apps/desktop/preview/request_body.hpp"
#include "apps/desktop/preview/request_framing.hpp"
#include "apps/desktop/preview/request_guard.hpp"
#include "apps/desktop/preview/request_head.hpp"
#include "apps/desktop/preview/task_slots.hpp"
#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/call_arguments.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt::preview {
namespace {

static_assert(max_request_line + 2 == CPPHTTPLIB_REQUEST_URI_MAX_LENGTH,
              "the request line's limit is the library's, without its CRLF");

constexpr const char* text_type = "text/plain; charset=utf-8";
constexpr const char* json_type = "application/json";

// The first value of the header, viewed in the request itself.
std::optional<std::string_view> header(const httplib::Request& request, const std::string& name) {
    const auto found = request.headers.find(name);
    if (found == request.headers.end()) return std::nullopt;
    return std::string_view(found->second);
}

std::string html_escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The front end's page with the token's meta element first in its head,
// and, when the page names the language it is read in (language, "" for
// none), that language (page_language.hpp); a notice while the build holds
// no front end.
std::string page(const shell::ApplicationContext& context, std::string_view token, std::string_view language) {
    using front_end::meta_element;
    if (const front_end::EmbeddedFile* index =
            front_end::find_file(context.front_end, "index.html")) {
        std::string html(index->bytes);
        if (!language.empty()) html = front_end::page_read_in(std::move(html), language);
        const std::size_t head = html.find("<head>");
        html.insert(head == std::string::npos ? 0 : head + 6, meta_element(token_meta, token));
        return html;
    }
    const std::string notice = i18n::localize(
        "shell.preview.no-front-end",
        "The user interface is not part of this build yet. The commands answer POST requests "
        "at /__preview/ followed by the command's name.");
    return "<!doctype html>\n<html><head><meta charset=\"utf-8\">" + meta_element(token_meta, token) +
           "<title>Sorvelt Ulvarn</title></head>\n<body><p>" + html_escaped(notice) +
           "</p></body></html>\n";
}

constexpr std::size_t requests_per_connection = 1000;

// Every text answer is set here, so that one rule shows whatever it echoes
// of the request (a path, a header, a command's name or arguments): its
// control characters escaped (request_guard.hpp), so that no answer carries
// them to a terminal or a log.
void set_text(httplib::Response& response, std::string_view text) {
    response.set_content(shown_text(text), text_type);
}

std::string bad_request_text() {
    return i18n::localize("shell.preview.bad-request", "the request cannot be read as HTTP");
}

std::string busy_text(std::size_t capacity) {
    return i18n::render(
        "shell.preview.busy",
        "the server is busy: {count} long commands are running or waiting, as many as it "
        "takes at once; send this one again once one of them has ended",
        {{"count", i18n::Arg::integer(static_cast<std::int64_t>(capacity))}});
}

// Whether the command's arguments name a job: the job that its client's
// going away cancels.
bool names_job(const json::Value& args) {
    const json::Object& members = args.as_object();
    return std::any_of(members.begin(), members.end(), [](const json::Member& member) {
        return member.key == "jobId" && member.value.is_string();
    });
}

const httplib::Headers default_headers{{"Cache-Control", "no-store"},
                                       {"X-Content-Type-Options", "nosniff"},
                                       {"Referrer-Policy", "no-referrer"}};

// Connections that may wait for a request at once: max_waiting, or half the
// files the process may open, so that as many may be answered beside them.
std::size_t waiting_connections() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return PreviewServer::max_waiting;
    return std::clamp<std::size_t>(files.rlim_cur / 2, 64, PreviewServer::max_waiting);
}

// The answer to a request refused before the library reads it, written
// whole; the connection is closed after it.
std::string waiting_refusal(WaitFault fault, const shell::InterfaceLanguage& language) {
    const auto guard = i18n::scope(language.get());
    std::string text;
    std::string answer;
    switch (fault) {
        case WaitFault::too_slow:
            text = i18n::render(
                "shell.preview.too-slow", "the request did not come whole within {seconds} s",
                {{"seconds", i18n::Arg::integer(PreviewServer::connection_timeout_seconds)}});
            answer = "HTTP/1.1 408 Request Timeout\r\n";
            break;
        case WaitFault::head_too_large:
            text = i18n::render("shell.preview.head-too-large",
                                "the request's headers are larger than the {limit} bytes accepted",
                                {{"limit", i18n::Arg::integer(PreviewServer::max_head)}});
            answer = "HTTP/1.1 431 Request Header Fields Too Large\r\n";
            break;
        case WaitFault::too_many_headers:
            text = i18n::render("shell.preview.too-many-headers",
                                "the request has more than the {limit} header lines accepted",
                                {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(max_header_lines))}});
            answer = "HTTP/1.1 431 Request Header Fields Too Large\r\n";
            break;
        case WaitFault::line_too_long:
            text = i18n::render(
                "shell.preview.header-line-too-long",
                "the request has a header line longer than the {limit} bytes accepted",
                {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(max_header_line))}});
            answer = "HTTP/1.1 431 Request Header Fields Too Large\r\n";
            break;
        case WaitFault::malformed:
            text = bad_request_text();
            answer = "HTTP/1.1 400 Bad Request\r\n";
            break;
        case WaitFault::bad_length:
            text = i18n::localize("shell.preview.bad-length", "the request's Content-Length is not a number of bytes");
            answer = "HTTP/1.1 400 Bad Request\r\n";
            break;
        case WaitFault::unframed_body:
            text = unreadable_body().text;
            answer = "HTTP/1.1 400 Bad Request\r\n";
            break;
    }
    // By the rule of every text answer (set_text).
    text = shown_text(text);
    for (const auto& [name, value] : default_headers)
        answer += name + ": " + value + "\r\n";
    answer += "Connection: close\r\nContent-Type: " + std::string(text_type) +
              "\r\nContent-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
    return answer;
}

}  // namespace

struct PreviewServer::Routes {
    Routes(const shell::InterfaceLanguage& language, std::size_t pool_threads)
        : server({std::chrono::seconds(connection_timeout_seconds), transfer_floor, max_head,
                  max_connections, max_connections / 2, waiting_connections(), requests_per_connection},
                 [&language](WaitFault fault) { return waiting_refusal(fault, language); }),
          tasks(std::min(tasks_per_pool_thread * std::max<std::size_t>(pool_threads, 1), max_connections / 4)) {}

    PreviewHttp server;
    TaskSlots tasks;
};

PreviewServer::PreviewServer(PreviewSetup setup)
    : setup_(std::move(setup)),
      routes_(std::make_unique<Routes>(setup_.language, setup_.pool_threads)) {
    httplib::Server& server = routes_->server;
    // What the Keep-Alive header of an answer announces; the connection
    // waits for its next request as long (preview_http.hpp).
    server.set_keep_alive_max_count(requests_per_connection);
    server.set_keep_alive_timeout(connection_timeout_seconds);
    // The listening socket, kept to widen its backlog once it listens. The
    // library's own options share the port with any other listener on it
    // (SO_REUSEPORT), so that a second server would take some of the first
    // one's connections: only an address still in TIME_WAIT is reused here,
    // and a port another server listens on fails to bind.
    server.set_socket_options([this](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening_ = socket;
    });
    // Every POST reads its body itself within max_body (request_body.hpp),
    // reading past a longer one up to this length.
    server.set_payload_max_length(drained_body);
    server.set_default_headers(default_headers);

    server.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            const auto guard = i18n::scope(setup_.language.get());
            RequestFraming& framing = current_framing();
            framing.routed = true;
            framing.body_declared = declares_body(request);
            const auto query_token = request.params.find("token");
            const RequestFacts facts{
                request.method,
                request.path,
                header(request, "Host"),
                header(request, "Origin"),
                header(request, std::string(token_header)),
                query_token == request.params.end()
                    ? std::nullopt
                    : std::optional<std::string_view>(query_token->second),
            };
            auto refused = refusal(facts, port_, setup_.token);
            // Only a POST's body is read; the library would read another
            // request's body whole into memory.
            if (!refused && framing.body_declared && request.method != "POST") {
                refused = Refusal{400, i18n::render("shell.preview.unexpected-body", "a {method} request carries no body",
                                                    {{"method", i18n::Arg::from(request.method)}})};
            }
            if (refused) {
                response.status = refused->status;
                set_text(response, refused->text);
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
    // An answer that ends its connection says so (request_framing.hpp).
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        if (!current_framing().ends_connection()) return;
        response.headers.erase("Keep-Alive");
        if (!response.has_header("Connection")) response.set_header("Connection", "close");
    });

    // Every POST route reads its body through request_body, so that one
    // limit and one rule for the type hold for all of them.
    const auto body_of = [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) -> std::optional<std::string> {
        const auto guard = i18n::scope(setup_.language.get());
        auto [body, read_to_end] = request_body(request, read, max_body);
        current_framing().body_read = read_to_end;
        if (body) return std::move(*body);
        response.status = body.error().status;
        set_text(response, body.error().text);
        return std::nullopt;
    };

    server.Post(R"(/__preview/([^/]*))", [this, body_of](const httplib::Request& request,
                                                         httplib::Response& response,
                                                         const httplib::ContentReader& read) {
        const std::string command = request.matches[1];
        const auto body = body_of(request, response, read);
        if (!body) return;
        auto args = [&] {
            const auto guard = i18n::scope(setup_.language.get());
            return shell::call_arguments(*body);
        }();
        if (!args) {
            response.status = 400;
            set_text(response, args.error());
            return;
        }
        const shell::Command* found = shell::find_command(command);
        const bool long_command = found != nullptr && (found->task != nullptr || found->pooled != nullptr);
        const std::optional<TaskSlots::Held> slot =
            long_command ? routes_->tasks.take() : std::optional<TaskSlots::Held>();
        if (long_command && !slot) {
            const auto guard = i18n::scope(setup_.language.get());
            response.status = 503;
            response.set_header("Retry-After", "1");
            set_text(response, busy_text(routes_->tasks.capacity()));
            return;
        }
        // The job this request starts, if any, is stopped through its own
        // flag, never by its id: another client's job may run under the
        // same id.
        const std::shared_ptr<std::atomic<bool>> job_flag =
            names_job(*args) ? std::make_shared<std::atomic<bool>>(false) : nullptr;
        std::promise<shell::Answer> answered;
        std::future<shell::Answer> answer = answered.get_future();
        shell::Call call{
            command, std::move(*args),
            [channels = setup_.test_channels](std::string_view, const json::Value* value)
                -> std::expected<std::shared_ptr<shell::Channel>, std::string> {
                if (channels != nullptr) return channels->open(value);
                return std::make_shared<shell::DetachedChannel>();
            },
            [answered = std::move(answered)](shell::Answer a) mutable {
                answered.set_value(std::move(a));
            },
            job_flag};
        setup_.main.post(
            [this, call = std::move(call)]() mutable { setup_.handler.handle(std::move(call)); });
        shell::Answer result = awaited(answer, job_flag);
        if (result) {
            response.set_content(*result, json_type);
        } else {
            response.status = found == nullptr ? 404 : 422;
            set_text(response, result.error());
        }
    });

    if (setup_.test_dialogs != nullptr) {
        server.Post("/__test/dialogs",
                    [this, body_of](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
                        const auto text = body_of(request, response, read);
                        if (!text) return;
                        const auto guard = i18n::scope(setup_.language.get());
                        auto answers = [&]() -> json::Result<std::vector<ScriptedAnswer>> {
                            auto body = json::parse(*text);
                            if (!body) return std::unexpected(body.error());
                            auto fields = json::Fields::open(*body, "the dialog script");
                            if (!fields) return std::unexpected(fields.error());
                            auto list = fields->required("answers");
                            if (!list) return std::unexpected(list.error());
                            return json::read_list<ScriptedAnswer>(**list, "answers");
                        }();
                        if (!answers) {
                            response.status = 400;
                            set_text(response, i18n::json_error_text(answers.error()));
                            return;
                        }
                        if (!setup_.test_dialogs->script(std::move(*answers))) {
                            response.status = 413;
                            set_text(response, i18n::render("shell.preview.script-full",
                                                            "at most {limit} scripted answers may wait for their dialogs",
                                                            {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(
                                                                           ScriptedDialogs::capacity))}}));
                            return;
                        }
                        response.set_content("null", json_type);
                    });
        server.Get("/__test/dialogs", [this](const httplib::Request&, httplib::Response& response) {
            json::Array shown;
            for (const ShownDialog& dialog : setup_.test_dialogs->shown())
                shown.push_back(json::to_value(dialog));
            response.set_content(shell::answer_json(json::Value(std::move(shown))), json_type);
        });
    }
    if (setup_.test_channels != nullptr) {
        server.Get(
            "/__test/channels", [this](const httplib::Request&, httplib::Response& response) {
                json::Array taken;
                for (const RelayedMessage& message : setup_.test_channels->take())
                    taken.push_back(json::to_value(message));
                response.set_content(shell::answer_json(json::Value(std::move(taken))), json_type);
            });
    }

    // Nothing else takes a POST; its body is still read past, within the limit.
    server.Post(R"(/.*)", [body_of](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        if (!body_of(request, response, read)) return;
        response.status = 404;
    });

    server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const auto guard = i18n::scope(setup_.language.get());
        if (is_page(request.path)) {
            response.set_header("Content-Security-Policy",
                                std::string(setup_.context.content_policy));
            const std::string_view language = setup_.page_names_language ? i18n::tag_of(setup_.language.get()) : "";
            response.set_content(page(setup_.context, setup_.token, language), "text/html; charset=utf-8");
            return;
        }
        const std::string_view path = std::string_view(request.path).substr(1);
        if (const front_end::EmbeddedFile* file =
                front_end::find_file(setup_.context.front_end, path)) {
            // Written from the program's own bytes, never copied: a client
            // that asks for the largest script again and again costs no
            // memory of its own.
            response.set_content_provider(
                file->bytes.size(), std::string(file->media_type),
                [bytes = file->bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    return sink.write(bytes.data() + offset, length);
                });
            return;
        }
        response.status = 404;
    });

    server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return;
        const auto guard = i18n::scope(setup_.language.get());
        if (response.status == 413) {
            set_text(response, too_large(max_body).text);
        } else if (response.status == 404) {
            set_text(response,
                     i18n::render("shell.preview.not-found", "nothing is served at {path}",
                                  {{"path", i18n::Arg::from(request.path)}}));
        } else if (response.status == 400) {
            set_text(response, bad_request_text());
        } else if (response.status == 414) {
            const auto limit = static_cast<std::int64_t>(max_request_line);
            set_text(response,
                     i18n::render("shell.preview.request-line-too-long",
                                  "the request line is longer than the {limit} bytes accepted",
                                  {{"limit", i18n::Arg::integer(limit)}}));
        } else {
            set_text(response, i18n::render("shell.preview.refused",
                                            "the request is refused (HTTP status {status})",
                                            {{"status", i18n::Arg::integer(response.status)}}));
        }
    });
}

PreviewServer::~PreviewServer() = default;

shell::Answer PreviewServer::awaited(std::future<shell::Answer>& answer,
                                     std::shared_ptr<std::atomic<bool>> job_flag) {
    while (answer.wait_for(client_check) != std::future_status::ready) {
        if (!job_flag || !client_gone(current_framing().socket)) continue;
        // As the page cancels a job it no longer waits for: this request's
        // own job stops at its next poll, or at its first should it not
        // have started yet.
        job_flag->store(true);
        job_flag.reset();
    }
    return answer.get();
}

std::expected<int, std::string> PreviewServer::bind(int port) {
    httplib::Server& server = routes_->server;
    errno = 0;
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) return std::unexpected(std::string(std::strerror(errno)));
    // The library listens with a backlog of 5; connections beyond it waited
    // for the system to retry them. Listening again widens it.
    if (listening_ >= 0) ::listen(listening_, SOMAXCONN);
    port_ = bound;
    return bound;
}

void PreviewServer::listen() {
    listen_entered_ = true;
    if (!stop_asked_) routes_->server.listen_after_bind();
    listen_returned_ = true;
}

void PreviewServer::stop() {
    stop_asked_ = true;
    // A listen that has begun but whose loop does not run yet would ignore
    // the library's stop: wait the moment until it runs. A listen not begun
    // sees the request and does not start.
    while (listen_entered_ && !listen_returned_) {
        if (routes_->server.is_running()) {
            routes_->server.stop();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string PreviewServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + setup_.token;
}

}  // namespace sorvelt::preview

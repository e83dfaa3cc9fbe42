#include "apps/desktop/preview/preview_server.hpp"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>

#include "apps/desktop/front_end/embedded_files.hpp"
#include "apps/desktop/preview/connection_threads.hpp"
#include "apps/desktop/preview/request_body.hpp"
#include "apps/desktop/preview/request_guard.hpp"
#include "apps/desktop/shell/call_arguments.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt::preview {
namespace {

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

std::string token_element(std::string_view token) {
    return "<meta name=\"" + std::string(token_meta) + "\" content=\"" + std::string(token) + "\">";
}

// The front end's page with the token's meta element first in its head; a
// notice while the build holds no front end.
std::string page(const shell::ApplicationContext& context, std::string_view token) {
    if (const front_end::EmbeddedFile* index =
            front_end::find_file(context.front_end, "index.html")) {
        std::string html(index->bytes);
        const std::size_t head = html.find("<head>");
        const std::size_t at = head == std::string::npos ? 0 : head + 6;
        html.insert(at, token_element(token));
        return html;
    }
    const std::string notice = i18n::localize(
        "shell.preview.no-front-end",
        "The user interface is not part of this build yet. The commands answer POST requests "
        "at /__preview/ followed by the command's name.");
    return "<!doctype html>\n<html><head><meta charset=\"utf-8\">" + token_element(token) +
           "<title>Sorvelt Ulvarn</title></head>\n<body><p>" + html_escaped(notice) +
           "</p></body></html>\n";
}

}  // namespace

struct PreviewServer::Routes {
    httplib::Server server;
};

PreviewServer::PreviewServer(PreviewSetup setup)
    : setup_(std::move(setup)), routes_(std::make_unique<Routes>()) {
    httplib::Server& server = routes_->server;
    // Each connection holds a thread of its own while it is open, so that
    // connections that send nothing keep no request waiting.
    server.new_task_queue = [] { return new ConnectionThreads(max_connections); };
    server.set_keep_alive_max_count(1000);
    // A connection that sends nothing for this long is closed, and so is one
    // that takes no more of an answer for this long.
    server.set_keep_alive_timeout(connection_timeout_seconds);
    server.set_read_timeout(connection_timeout_seconds, 0);
    server.set_write_timeout(connection_timeout_seconds, 0);
    // The listening socket, kept to widen its backlog once it listens.
    server.set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listening_ = socket;
    });
    // An answer goes out as headers and body in two writes: without this the
    // second waits for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // Every POST reads its body itself within max_body (request_body.hpp),
    // reading past a longer one up to this length.
    server.set_payload_max_length(drained_body);
    server.set_default_headers({{"Cache-Control", "no-store"},
                                {"X-Content-Type-Options", "nosniff"},
                                {"Referrer-Policy", "no-referrer"}});

    server.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            const auto guard = i18n::scope(setup_.language.get());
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
            if (const auto refused = refusal(facts, port_, setup_.token)) {
                response.status = refused->status;
                response.set_content(refused->text, text_type);
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });

    // Every POST route reads its body through request_body, so that one
    // limit and one rule for the type hold for all of them.
    const auto body_of = [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) -> std::optional<std::string> {
        const auto guard = i18n::scope(setup_.language.get());
        auto body = request_body(request, read, max_body);
        if (body) return std::move(*body);
        response.status = body.error().status;
        response.set_content(body.error().text, text_type);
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
            response.set_content(args.error(), text_type);
            return;
        }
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
            }};
        setup_.main.post(
            [this, call = std::move(call)]() mutable { setup_.handler.handle(std::move(call)); });
        shell::Answer result = answer.get();
        if (result) {
            response.set_content(*result, json_type);
        } else {
            response.status = shell::find_command(command) == nullptr ? 404 : 422;
            response.set_content(result.error(), text_type);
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
                            response.set_content(i18n::json_error_text(answers.error()), text_type);
                            return;
                        }
                        setup_.test_dialogs->script(std::move(*answers));
                        response.set_content("null", json_type);
                    });
        server.Get("/__test/dialogs", [this](const httplib::Request&, httplib::Response& response) {
            json::Array shown;
            for (const ShownDialog& dialog : setup_.test_dialogs->shown())
                shown.push_back(json::to_value(dialog));
            response.set_content(json::compact(json::Value(std::move(shown))), json_type);
        });
    }
    if (setup_.test_channels != nullptr) {
        server.Get(
            "/__test/channels", [this](const httplib::Request&, httplib::Response& response) {
                json::Array taken;
                for (const RelayedMessage& message : setup_.test_channels->take())
                    taken.push_back(json::to_value(message));
                response.set_content(json::compact(json::Value(std::move(taken))), json_type);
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
            response.set_content(page(setup_.context, setup_.token), "text/html; charset=utf-8");
            return;
        }
        const std::string_view path = std::string_view(request.path).substr(1);
        if (const front_end::EmbeddedFile* file =
                front_end::find_file(setup_.context.front_end, path)) {
            response.set_content(std::string(file->bytes), std::string(file->media_type));
            return;
        }
        response.status = 404;
    });

    server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return;
        const auto guard = i18n::scope(setup_.language.get());
        if (response.status == 413) {
            response.set_content(too_large(max_body).text, text_type);
        } else if (response.status == 404) {
            response.set_content(
                i18n::render("shell.preview.not-found", "nothing is served at {path}",
                             {{"path", i18n::Arg::from(shown_text(request.path))}}),
                text_type);
        } else if (response.status == 400) {
            response.set_content(
                i18n::localize("shell.preview.bad-request", "the request cannot be read as HTTP"),
                text_type);
        } else {
            response.set_content(
                i18n::render("shell.preview.refused", "the request is refused (HTTP status {status})",
                             {{"status", i18n::Arg::integer(response.status)}}),
                text_type);
        }
    });
}

PreviewServer::~PreviewServer() = default;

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
    routes_->server.listen_after_bind();
}

void PreviewServer::stop() {
    routes_->server.stop();
}

std::string PreviewServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + setup_.token;
}

}  // namespace sorvelt::preview

#include "apps/desktop/window/script_bridge.hpp"

#include <webkit2/webkit2.h>

#include <atomic>
#include <cstdint>
#include <map>

#include "apps/desktop/window/front_end_scheme.hpp"
#include "apps/desktop/window/top_frame_relay.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt::window {

struct ScriptBridge::Page {
    explicit Page(BridgeSetup s) : setup(std::move(s)) {}

    BridgeSetup setup;
    // Main thread only; null once the bridge has ended.
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* contents = nullptr;
    // Counts the pages loaded; a channel delivers only into the page it was
    // opened by.
    std::atomic<std::uint64_t> generation{0};
    // The texts of calls' arguments arriving in parts, by the name the relay
    // gives each, until the call that names it takes it. Main thread only; a
    // page loaded anew drops them.
    std::map<std::string, std::string> arriving;
    gulong message_signal = 0;
    gulong load_signal = 0;
};

namespace {

using Page = ScriptBridge::Page;
constexpr const char* handler_name = "ulvarn";
// The most a text arriving in parts may hold, as a request's body to the
// preview server may, and the texts that may arrive at once, as many long
// commands as the preview server takes at once on a machine of 16 threads.
constexpr std::size_t max_arguments = 64u << 20;
constexpr std::size_t max_arriving = 64;

// A reply WebKit waits for, with the script context its value is made in.
class PendingReply {
public:
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
        : reply_(webkit_script_message_reply_ref(reply)),
          context_(JSC_CONTEXT(g_object_ref(context))) {}
    ~PendingReply() {
        webkit_script_message_reply_unref(reply_);
        g_object_unref(context_);
    }
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    void answer(const shell::Answer& answer) {
        if (!answer) {
            webkit_script_message_reply_return_error_message(reply_, answer.error().c_str());
            return;
        }
        JSCValue* value = jsc_value_new_string(context_, answer->c_str());
        webkit_script_message_reply_return_value(reply_, value);
        g_object_unref(value);
    }
    void answer_null() {
        JSCValue* value = jsc_value_new_null(context_);
        webkit_script_message_reply_return_value(reply_, value);
        g_object_unref(value);
    }

private:
    WebKitScriptMessageReply* reply_;
    JSCContext* context_;
};

void deliver(const Page& page, std::uint64_t id, const std::string& text) {
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&arguments, "{sv}", "id", g_variant_new_double(static_cast<double>(id)));
    g_variant_builder_add(&arguments, "{sv}", "text", g_variant_new_string(text.c_str()));
    webkit_web_view_call_async_javascript_function(
        page.view, "window.__ulvarn_deliver?.(id, text);", -1, g_variant_builder_end(&arguments),
        nullptr, nullptr, nullptr, nullptr, nullptr);
}

// A channel the page opened: each message handed to the main thread and
// delivered there, while the page that opened it is still the one shown.
class PageChannel final : public shell::Channel {
public:
    PageChannel(std::weak_ptr<Page> page, std::uint64_t id, std::uint64_t generation)
        : page_(std::move(page)), id_(id), generation_(generation) {}

    bool send(std::string message) override {
        const auto page = page_.lock();
        if (!page || page->generation.load() != generation_) return false;
        page->setup.main.post([weak = page_, id = id_, generation = generation_,
                               message = std::move(message)] {
            const auto shown = weak.lock();
            if (shown && shown->view != nullptr && shown->generation.load() == generation)
                deliver(*shown, id, message);
        });
        return true;
    }

private:
    std::weak_ptr<Page> page_;
    std::uint64_t id_;
    std::uint64_t generation_;
};

// {"channel": id}; an absent or null argument opens a channel that delivers
// nothing (the page wants no messages).
shell::ChannelOpener channel_opener(const std::shared_ptr<Page>& page) {
    return [weak = std::weak_ptr<Page>(page), generation = page->generation.load()](
               std::string_view, const json::Value* value)
               -> std::expected<std::shared_ptr<shell::Channel>, std::string> {
        if (value == nullptr || value->is_null())
            return std::make_shared<shell::DetachedChannel>();
        auto fields = json::Fields::open(*value, "channel");
        if (!fields) return std::unexpected(fields.error().message);
        auto id = fields->required("channel");
        if (!id) return std::unexpected(id.error().message);
        auto number = json::read_u64(**id, "channel");
        if (!number) return std::unexpected(number.error().message);
        return std::make_shared<PageChannel>(weak, *number, generation);
    };
}

std::string malformed() {
    return i18n::localize("shell.bridge.malformed-message",
                          "a message to the shell names a command and gives its arguments as the "
                          "JSON text of one object, or names a theme");
}

// The property as text: none when it is missing or undefined; an error when
// it is anything but a string.
std::expected<std::optional<std::string>, std::string> text_property(JSCValue* message,
                                                                     const char* name) {
    JSCValue* value = jsc_value_object_get_property(message, name);
    std::expected<std::optional<std::string>, std::string> out = std::optional<std::string>();
    if (jsc_value_is_string(value)) {
        char* text = jsc_value_to_string(value);
        out = std::optional<std::string>(text);
        g_free(text);
    } else if (!jsc_value_is_undefined(value)) {
        out = std::unexpected(malformed());
    }
    g_object_unref(value);
    return out;
}

void set_theme(const Page& page, JSCValue* message, PendingReply& reply) {
    JSCValue* value = jsc_value_object_get_property(message, "theme");
    std::optional<std::string> theme;
    bool known = jsc_value_is_null(value);
    if (jsc_value_is_string(value)) {
        char* text = jsc_value_to_string(value);
        theme = text;
        g_free(text);
        known = *theme == "light" || *theme == "dark";
    }
    g_object_unref(value);
    if (!known) return reply.answer(shell::failure(malformed()));
    if (page.setup.set_theme) page.setup.set_theme(theme);
    reply.answer_null();
}

// {part, of}: a part of the text named by `of`, added to what has come of
// it. Answered null; refused when the text would pass its bound, which
// drops it, or when it would be one more than may arrive at once.
void add_part(Page& page, JSCValue* message, PendingReply& reply) {
    const auto guard = i18n::scope(page.setup.language.get());
    auto part = text_property(message, "part");
    auto of = text_property(message, "of");
    if (!part || !*part || !of || !*of) return reply.answer(shell::failure(malformed()));
    const auto text = page.arriving.find(**of);
    if (text == page.arriving.end() && page.arriving.size() >= max_arriving) {
        return reply.answer(shell::failure(
            i18n::render("shell.bridge.too-many-arriving", "the arguments of more than {limit} calls are arriving at once",
                         {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(max_arriving))}})));
    }
    const std::size_t so_far = text == page.arriving.end() ? 0 : text->second.size();
    if (so_far + (*part)->size() > max_arguments) {
        if (text != page.arriving.end()) page.arriving.erase(text);
        return reply.answer(shell::failure(
            i18n::render("shell.bridge.arguments-too-large",
                         "the arguments of a call are larger than the {limit} byte{limit||s} accepted",
                         {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(max_arguments))}})));
    }
    page.arriving[**of] += **part;
    reply.answer_null();
}

// The arguments' text of a call: given whole (args), or gathered from the
// parts of the text it names (args_from), which it takes; none when it has
// neither.
std::expected<std::optional<std::string>, std::string> call_arguments_text(Page& page, JSCValue* message) {
    auto from = text_property(message, "args_from");
    if (!from) return std::unexpected(from.error());
    if (!*from) return text_property(message, "args");
    const auto gathered = page.arriving.find(**from);
    if (gathered == page.arriving.end()) return std::unexpected(malformed());
    std::string text = std::move(gathered->second);
    page.arriving.erase(gathered);
    return std::optional<std::string>(std::move(text));
}

// The bridge's own refusals are in the interface language; the command
// chooses its own.
void call_command(const std::shared_ptr<Page>& page, JSCValue* message,
                  std::shared_ptr<PendingReply> reply) {
    std::optional<std::string> command;
    std::optional<std::string> args;
    {
        const auto guard = i18n::scope(page->setup.language.get());
        auto named = text_property(message, "command");
        auto args_text = call_arguments_text(*page, message);
        if (!named || !*named || !args_text) return reply->answer(shell::failure(malformed()));
        command = std::move(**named);
        args = std::move(*args_text);
    }
    // The handler reads the text where the command runs: the project a
    // page sends to be sealed or saved is read on the pool, not here.
    shell::Call call{
        std::move(*command), shell::ArgumentsText{std::move(args).value_or("")}, channel_opener(page),
        [weak = std::weak_ptr<Page>(page), &main = page->setup.main,
         reply = std::move(reply)](shell::Answer answer) mutable {
            main.post([weak, reply = std::move(reply), answer = std::move(answer)] {
                const auto shown = weak.lock();
                if (shown && shown->view != nullptr) reply->answer(answer);
            });
        }};
    page->setup.handler.handle(std::move(call));
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message,
                    WebKitScriptMessageReply* webkit_reply, gpointer data) {
    // The signal passes the shared page it was connected with.
    const std::shared_ptr<Page>& page = *static_cast<std::shared_ptr<Page>*>(data);
    auto reply = std::make_shared<PendingReply>(webkit_reply, jsc_value_get_context(message));
    const char* shown = webkit_web_view_get_uri(page->view);
    if (shown == nullptr || !is_front_end_address(shown)) {
        const auto guard = i18n::scope(page->setup.language.get());
        reply->answer(shell::failure(i18n::localize(
            "shell.bridge.foreign-page", "only the program's own page may call the shell")));
    } else if (!jsc_value_is_object(message)) {
        const auto guard = i18n::scope(page->setup.language.get());
        reply->answer(shell::failure(malformed()));
    } else if (jsc_value_object_has_property(message, "theme") &&
               !jsc_value_object_has_property(message, "command")) {
        const auto guard = i18n::scope(page->setup.language.get());
        set_theme(*page, message, *reply);
    } else if (jsc_value_object_has_property(message, "part") &&
               !jsc_value_object_has_property(message, "command")) {
        add_part(*page, message, *reply);
    } else {
        call_command(page, message, std::move(reply));
    }
    return TRUE;
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_COMMITTED) return;
    auto& page = *static_cast<Page*>(data);
    ++page.generation;
    page.arriving.clear();
}

void release_page(gpointer data, GClosure*) {
    delete static_cast<std::shared_ptr<Page>*>(data);
}

}  // namespace

ScriptBridge::ScriptBridge(WebKitWebView* view, BridgeSetup setup)
    : page_(std::make_shared<Page>(std::move(setup))) {
    page_->view = view;
    page_->contents = webkit_web_view_get_user_content_manager(view);
    // Only the relay in the page's top-level frame reaches the handler.
    webkit_user_content_manager_register_script_message_handler_with_reply(page_->contents,
                                                                           handler_name, shell_world);
    add_top_frame_relay(page_->contents, handler_name);
    const std::string signal = std::string("script-message-with-reply-received::") + handler_name;
    page_->message_signal = g_signal_connect_data(
        page_->contents, signal.c_str(), G_CALLBACK(on_message),
        new std::shared_ptr<Page>(page_), release_page, GConnectFlags{});
    page_->load_signal =
        g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), page_.get());
}

ScriptBridge::~ScriptBridge() {
    g_signal_handler_disconnect(page_->view, page_->load_signal);
    g_signal_handler_disconnect(page_->contents, page_->message_signal);
    webkit_user_content_manager_unregister_script_message_handler_in_world(page_->contents,
                                                                           handler_name, shell_world);
    page_->view = nullptr;
}

}  // namespace sorvelt::window

/*
 * Answers the web view's requests for the front end from the files held in the application
 * context. Registration builds one Served per web context, with the page already put into the
 * chosen language, and WebKit passes it to serve() with each request. serve() picks a file or a
 * 404, and answer() sends either one with the same set of headers.
 */
#include "apps/desktop/window/front_end_scheme.hpp"

#include <webkit2/webkit2.h>

#include <string>

#include "apps/desktop/front_end/embedded_files.hpp"
#include "apps/desktop/front_end/page_language.hpp"

namespace sorvelt::window {
namespace {

void answer(WebKitURISchemeRequest* request, const shell::ApplicationContext& context, int status,
            std::string_view media_type, std::string_view bytes) {
    // The bytes live as long as the web context: no copy.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()),
                                            nullptr);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(bytes.size()));
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(status), nullptr);
    webkit_uri_scheme_response_set_content_type(response, std::string(media_type).c_str());
    // The headers given replace WebKit's own, the content type included.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", std::string(media_type).c_str());
    soup_message_headers_append(headers, "Content-Security-Policy",
                                std::string(context.content_policy).c_str());
    // Keeps WebKit from guessing a type other than the one given.
    soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
    // The response takes the headers over.
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    // The request and response hold their own references to what they still need, so only this
    // function's are dropped.
    g_object_unref(response);
    g_object_unref(stream);
}

// What the scheme serves: the embedded files, the page in its language.
struct Served {
    const shell::ApplicationContext& context;
    // Empty when the page is served as embedded.
    std::string page;
};

void serve(WebKitURISchemeRequest* request, gpointer data) {
    const auto& served = *static_cast<const Served*>(data);
    const shell::ApplicationContext& context = served.context;
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    const char* path = webkit_uri_scheme_request_get_path(request);
    const front_end::EmbeddedFile* file = nullptr;
    if (is_front_end_address(uri) && path != nullptr) {
        std::string_view wanted(path);
        if (wanted.starts_with('/')) wanted.remove_prefix(1);
        file = front_end::find_file(context.front_end, wanted);
    }
    if (file == nullptr) return answer(request, context, 404, "text/plain; charset=utf-8", "");
    const bool page = file->path == "index.html" && !served.page.empty();
    answer(request, context, 200, file->media_type, page ? std::string_view(served.page) : file->bytes);
}

}  // namespace

bool is_front_end_address(std::string_view uri) {
    if (!uri.starts_with(front_end_origin)) return false;
    const std::string_view rest = uri.substr(front_end_origin.size());
    return rest.empty() || rest.starts_with('/');
}

void register_front_end_scheme(WebKitWebContext* web_context, const shell::ApplicationContext& context,
                               std::string_view page_language) {
    const std::string scheme(front_end_scheme);
    std::string page;
    // Done once here instead of at each request. A missing index.html or an empty tag leaves page
    // empty, which serve() takes to mean the embedded bytes.
    if (const front_end::EmbeddedFile* index = front_end::find_file(context.front_end, "index.html");
        index != nullptr && !page_language.empty())
        page = front_end::page_read_in(std::string(index->bytes), page_language);
    // The web context owns what it serves and frees it with itself.
    webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), serve,
                                           new Served{context, std::move(page)},
                                           +[](gpointer data) { delete static_cast<Served*>(data); });
    // Belongs to the web context, so it is not released here.
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace sorvelt::window

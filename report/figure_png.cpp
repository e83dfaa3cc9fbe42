/*
 * Draws an SVG on a white bitmap with librsvg and cairo and returns it encoded as PNG. The process
 * shares one fontconfig configuration, built under a lock, and each thread keeps a Pango font map
 * tied to it. A call gets the configuration first, makes its font map the thread's default, then
 * parses, measures, paints and encodes. A failure it detects returns at once, and the owning
 * pointers put the old font map back.
 */
#include "report/figure_png.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>

#include "core/i18n/render.hpp"
#include "report/private_folder.hpp"
#include "report/typesetter_files.hpp"

namespace sorvelt::report::figure {
namespace {

namespace fs = std::filesystem;

ReportError failure(std::string_view what) {
    return ReportError{i18n::render("report.figure.error", "the figure could not be drawn: {what}",
                                    {{"what", i18n::Arg::from(what)}})};
}

// The fontconfig configuration of figures, made once: the seventeen fonts
// and nothing else, serif and sans-serif both Libertinus Serif. Until it can
// be made, each figure tries again and says why it cannot, in its
// language.
std::expected<FcConfig*, std::string> font_config() {
    static std::mutex lock;
    static FcConfig* made = nullptr;
    // Held until the function returns, so that two threads drawing their first figures at once
    // cannot both build a configuration.
    const std::lock_guard guard(lock);
    if (made != nullptr) return made;
    const fs::path folder = fs::path(world::typesetter_folder()) / "fonts";
    if (!fs::is_directory(folder)) {
        return std::unexpected(i18n::render("report.figure.no-fonts", "its fonts are missing: {folder} does not exist",
                                            {{"folder", i18n::Arg::from(folder.string())}}));
    }
    const auto scratch = world::private_folder();
    if (!scratch) return std::unexpected(scratch.error());
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
        "<fontconfig><cachedir>" + (fs::path(*scratch) / "cache").string() + "</cachedir>"
        "<alias binding=\"same\"><family>serif</family><prefer><family>Libertinus Serif</family></prefer></alias>"
        "<alias binding=\"same\"><family>sans-serif</family><prefer><family>Libertinus Serif</family></prefer></alias>"
        "<alias binding=\"same\"><family>monospace</family><prefer><family>Courier New</family></prefer></alias>"
        "</fontconfig>";
    FcConfig* config = FcConfigCreate();
    const bool parsed =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
    // The XML names no font folder, so the fonts come from this call; a folder named there would
    // let its fonts into figures too.
    const bool added = FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str()));
    if (!parsed || !added) {
        FcConfigDestroy(config);
        return std::unexpected(i18n::render("report.figure.unreadable-fonts", "its fonts in {folder} cannot be read",
                                            {{"folder", i18n::Arg::from(folder.string())}}));
    }
    // Set after both calls have succeeded, so that a failure leaves it null for the next try. It
    // is not destroyed, since the threads' font maps go on using it.
    made = config;
    return made;
}

// Each thread draws with a font map of its own over the shared configuration
// (a Pango font map belongs to one thread).
PangoFontMap* thread_font_map(FcConfig* config) {
    // The initialiser runs at a thread's first call and later arguments are ignored, which holds
    // because font_config, once it succeeds, keeps giving the same pointer.
    thread_local std::unique_ptr<PangoFontMap, decltype(&g_object_unref)> map(
        [config] {
            PangoFontMap* m = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m), config);
            return m;
        }(),
        &g_object_unref);
    return map.get();
}

// cairo hands the PNG over in pieces; closure is the string that collects them in order.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::expected<std::string, ReportError> png(std::string_view svg) {
    const auto config = font_config();
    if (!config) return std::unexpected(failure(config.error()));
    // librsvg draws text with the thread's default font map: ours for the
    // length of the call, the thread's own again afterwards.
    PangoFontMap* previous = pango_cairo_font_map_get_default();
    // Setting another default drops the thread's reference to the old map; without this one it
    // could be freed before it is put back.
    g_object_ref(previous);
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(thread_font_map(*config)));
    // Declared before the handle and the cairo objects, so that it runs after they are released,
    // on every return below.
    const std::unique_ptr<PangoFontMap, void (*)(PangoFontMap*)> restore(previous, [](PangoFontMap* m) {
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(m));
        g_object_unref(m);
    });

    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        &g_object_unref);
    if (!handle) {
        // Copied before the GError, which owns the message, is freed.
        const std::string what = error && error->message ? error->message : "not an SVG document";
        if (error) g_error_free(error);
        return std::unexpected(failure(what));
    }
    gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewbox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &has_width, &width, &has_height, &height,
                                         &has_viewbox, &viewbox);
    double w = 0, h = 0;
    // A size that has no pixel value, such as a width of 100%, is taken from the viewBox: "0 0 640
    // 400" gives 640 by 400. With neither, it stays 0 and is refused below.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) && has_viewbox) {
        w = viewbox.width;
        h = viewbox.height;
    }
    // Rounded up before doubling, so that no fraction of a pixel is cut off: 640.2 becomes 641,
    // then 1282.
    const int pixel_width = 2 * static_cast<int>(std::ceil(w));
    const int pixel_height = 2 * static_cast<int>(std::ceil(h));
    if (pixel_width <= 0 || pixel_height <= 0) return std::unexpected(failure("empty size"));

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixel_width, pixel_height),
        &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::unexpected(failure("no pixmap"));
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
    // A new ARGB32 surface is transparent; without this fill, whatever the SVG leaves unpainted
    // would be see-through.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    // librsvg fits the document to this viewport, which is what enlarges the drawing to the
    // doubled size.
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixel_width),
                                 static_cast<double>(pixel_height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        const std::string what = error && error->message ? error->message : "rendering failed";
        if (error) g_error_free(error);
        return std::unexpected(failure(what));
    }
    std::string bytes;
    const cairo_status_t written = cairo_surface_write_to_png_stream(surface.get(), append_bytes, &bytes);
    if (written != CAIRO_STATUS_SUCCESS) return std::unexpected(failure(cairo_status_to_string(written)));
    return bytes;
}

}  // namespace sorvelt::report::figure

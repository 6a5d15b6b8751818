#include "svg_rasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace {

// Far beyond any page; stops a broken size from asking for gigabytes.
constexpr double kLargestSidePixels = 16384.0;

// The page is laid out one unit per pixel, like the screen: its one-unit
// lines should fill one pixel row in black, not two in grey. Drawing shapes
// without smoothing does that, and renders a max-hold picture of 85 noisy
// traces several times faster. Text stays smooth.
constexpr char kPixelExactShapes[] = "* { shape-rendering: crispEdges; }";

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<std::string> rasteriseSvgToPng(const std::string& svg)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, GObjectUnref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        g_clear_error(&error);
        return std::nullopt;
    }

    if (!rsvg_handle_set_stylesheet(handle.get(),
                                    reinterpret_cast<const guint8*>(kPixelExactShapes),
                                    sizeof kPixelExactShapes - 1, &error)) {
        g_clear_error(&error);
        return std::nullopt;
    }

    gdouble widthPixels = 0.0;
    gdouble heightPixels = 0.0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &widthPixels, &heightPixels) ||
        !(widthPixels >= 1.0 && heightPixels >= 1.0) || widthPixels > kLargestSidePixels ||
        heightPixels > kLargestSidePixels)
        return std::nullopt;
    const int width = static_cast<int>(std::ceil(widthPixels));
    const int height = static_cast<int>(std::ceil(heightPixels));

    const std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const std::unique_ptr<cairo_t, ContextDestroy> context(cairo_create(surface.get()));
    cairo_set_source_rgb(context.get(), 1.0, 1.0, 1.0);
    cairo_paint(context.get());

    const RsvgRectangle viewport{0.0, 0.0, widthPixels, heightPixels};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        g_clear_error(&error);
        return std::nullopt;
    }

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendToString, &png) !=
        CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return png;
}

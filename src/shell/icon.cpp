#include "shell/icon.h"

#include <cairo.h>
#include <gdk/gdk.h>

#include <initializer_list>
#include <utility>

namespace orvane::shell {
namespace {

constexpr int kSize = 32;

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

constexpr Rgb kGreen = hex(0x25632D);
constexpr Rgb kOrange = hex(0xF9943B);

Rgb shade(Rgb c, double factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

void fill_polygon(cairo_t* cr, Rgb colour, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

// An isometric block whose top face has its upper corner at (16, top): the top face lit, the left face
// in the block's colour, the right face darker and cut by four lines like the edges of a book's pages.
void draw_block(cairo_t* cr, Rgb colour, double top) {
    constexpr double kHalfWidth = 11, kHalfTop = 5.5, kHeight = 7;
    const double cx = 16, mid = top + kHalfTop, low = top + 2 * kHalfTop;
    fill_polygon(cr, shade(colour, 1.25), {{cx, top}, {cx + kHalfWidth, mid}, {cx, low}, {cx - kHalfWidth, mid}});
    fill_polygon(cr, colour, {{cx - kHalfWidth, mid}, {cx, low}, {cx, low + kHeight}, {cx - kHalfWidth, mid + kHeight}});
    const Rgb right = shade(colour, 0.75);
    fill_polygon(cr, right, {{cx, low}, {cx + kHalfWidth, mid}, {cx + kHalfWidth, mid + kHeight}, {cx, low + kHeight}});
    const Rgb page = shade(colour, 1.3);
    cairo_set_source_rgb(cr, page.r, page.g, page.b);
    cairo_set_line_width(cr, 0.6);
    for (int i = 1; i <= 4; ++i) {
        const double dy = kHeight * i / 5.0;
        cairo_move_to(cr, cx + 1, low + dy - 0.5);
        cairo_line_to(cr, cx + kHalfWidth - 1, mid + dy + 0.5);
    }
    cairo_stroke(cr);
}

}  // namespace

GdkPixbuf* default_window_icon() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(surface);
    draw_block(cr, kOrange, 12);
    // The thin light line along the upper left edge of the lower block.
    const Rgb edge = shade(kOrange, 1.15);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 5, 17.5);
    cairo_line_to(cr, 16, 12);
    cairo_stroke(cr);
    draw_block(cr, kGreen, 3);
    cairo_destroy(cr);
    GdkPixbuf* icon = gdk_pixbuf_get_from_surface(surface, 0, 0, kSize, kSize);
    cairo_surface_destroy(surface);
    return icon;
}

}  // namespace orvane::shell

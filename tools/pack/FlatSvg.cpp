/*
 * Has librsvg draw an SVG onto a Cairo surface that writes SVG again, which leaves simple elements
 * for ReadDrawing to read. FlattenSvg parses the text, switches off what would end as a bitmap,
 * finds the size, and renders enlarged into FlatSvg::text. The warnings come from the text as it
 * came in, since the output no longer shows what was lost. Failures of either library end as an
 * ImportError.
 */
#include "pack/FlatSvg.h"

#include <cairo-svg.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <pugixml.hpp>

#include "engine/base/Owned.h"
#include "engine/base/Strings.h"
#include "pack/Importer.h"

namespace Tessarune::Pack {
namespace {

// Cairo keeps coordinates in 256ths, so a drawing is enlarged until that is finer than the picture's grid.
constexpr double kLongerSide = 2048;

// Any of these would make librsvg turn the shapes under it into a bitmap.
constexpr std::string_view kVectorsOnly =
    "* { filter: none !important; mask: none !important; mix-blend-mode: normal !important }"
    "image { display: none !important }";

// Matched against element names without their namespace prefix, so "svg:image" counts as "image".
constexpr std::pair<std::string_view, std::string_view> kLostElements[] = {
    {"image", "an embedded bitmap (<image>) is left out"},
    {"mask", "a <mask> is ignored"},
    {"filter", "a <filter> is ignored"},
};

const guint8* Bytes(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

// Takes ownership of `cause`, which may be null. Only the first line of its message is used,
// because an ImportError is a single line.
[[noreturn]] void Fail(std::string_view what, GError* cause) {
    const Owned<GError, g_error_free> error(cause);
    const std::string_view reason = error ? Trim(Split(error->message, '\n').front()) : "no reason is given";
    throw ImportError(fmt::format("{} ({})", what, reason));
}

std::set<std::string> WarningsFor(std::string_view svg) {
    std::set<std::string> warnings;
    pugi::xml_document document;
    // The result goes unchecked, as librsvg has accepted the text by now; a failure here merely
    // costs warnings.
    document.load_buffer(svg.data(), svg.size());
    for (const auto& lost : kLostElements) {
        const auto isLost = [&](pugi::xml_node node) { return Split(node.name(), ':').back() == lost.first; };
        if (document.find_node(isLost)) warnings.emplace(lost.second);
    }
    return warnings;
}

// Tries the size in pixels, then the view box, then the extent of the ink. The first is refused
// for sizes such as width="100%", which depend on a viewport.
glm::dvec2 SizeOf(RsvgHandle* handle) {
    glm::dvec2 size{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.x, &size.y)) return size;

    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (hasViewBox) return {box.width, box.height};

    // With no size of its own, a drawing reaches as far as its ink.
    const RsvgRectangle viewport{0, 0, kLongerSide, kLongerSide};
    rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &box, nullptr, nullptr);
    // Measured from the origin, where rendering starts, and not from the ink's own corner: ink
    // from 30 to 100 needs a width of 100.
    return {box.x + box.width, box.y + box.height};
}

// Cairo calls this with each piece of output; `text` is the std::string pointer given when the
// surface was created.
cairo_status_t Append(void* text, const unsigned char* bytes, unsigned int count) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

FlatSvg FlattenSvg(std::string_view svg) {
    if (svg.empty()) throw ImportError("it is empty");
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(Bytes(svg), svg.size(), &error));
    if (!handle) Fail("it is no SVG, or is cut off", error);
    // Has to come before measuring and rendering, so that both see the drawing without its
    // filters, masks and images.
    rsvg_handle_set_stylesheet(handle.get(), Bytes(kVectorsOnly), kVectorsOnly.size(), nullptr);

    const glm::dvec2 size = SizeOf(handle.get());
    // A drawing of 100 by 50 gets the scale 20.48 and a size of 2048 by 1024.
    const double scale = kLongerSide / std::max(size.x, size.y);
    FlatSvg flat{.size = size * scale, .warnings = WarningsFor(svg)};
    // Written so that NaN fails as well. A zero size makes the scale infinite, and 4096 by 1 is
    // refused because its short side shrinks to 0.5.
    if (!(scale > 0 && flat.size.x >= 1 && flat.size.y >= 1 && std::isfinite(scale))) {
        throw ImportError("it yields no region: its canvas has no area");
    }

    // The surface keeps a pointer to flat.text, so `flat` is declared first and must stay in place
    // until the surface is finished. Rounding up keeps a fraction at the edge from being cut off.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_svg_surface_create_for_stream(Append, &flat.text, std::ceil(flat.size.x), std::ceil(flat.size.y)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_scale(context.get(), scale, scale);
    // In the drawing's own units, as the context already does the enlarging.
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail("it cannot be drawn", error);
    // Cairo writes the end of the document only now. The text is incomplete before this call, and
    // errors in writing show only in the status after it.
    cairo_surface_finish(surface.get());
    if (const cairo_status_t status = cairo_surface_status(surface.get())) {
        throw ImportError(fmt::format("it cannot be drawn ({})", cairo_status_to_string(status)));
    }
    return flat;
}

}  // namespace Tessarune::Pack

/*
 * Runs the whole import: flatten the SVG, read its paints, find regions among them if asked to,
 * and triangulate each area into a layer. ImportSvg does this on a worker thread and waits no
 * longer than the deadline. ImportSvgFile adds the file's name to the picture and to what is
 * reported.
 */
#include "pack/Importer.h"

#include <fmt/core.h>

#include <future>
#include <thread>

#include "pack/Drawing.h"
#include "pack/Regions.h"
#include "pack/Triangulation.h"

namespace Tessarune::Pack {
namespace {

// Gives each area a layer of its own, with a single shape. An area without triangles is skipped
// and uses up no number, so the names run "0", "1", "2" without gaps.
void AddLayer(VectorPicture& picture, const Area& area, Color32 color, float depth) {
    PictureShape shape = Triangulate(area);
    if (shape.triangles.empty()) return;
    shape.color = color;
    shape.depth = depth;
    PictureLayer& layer = picture.layers.emplace_back();
    layer.name = std::to_string(picture.layers.size() - 1);
    layer.shapes.push_back(std::move(shape));
}

ImportedPicture Import(std::string_view svg, ImportMode mode, const Deadline& deadline) {
    const FlatSvg flat = FlattenSvg(svg);
    const Drawing drawing = ReadDrawing(flat, deadline);
    if (drawing.paints.empty()) throw ImportError("it yields no region: no shape is drawn on its canvas");

    ImportedPicture imported{.warnings = {drawing.warnings.begin(), drawing.warnings.end()}};
    VectorPicture& picture = imported.picture;
    picture.canvas = drawing.canvas;

    if (mode == ImportMode::AsPainted) {
        for (const Paint& paint : drawing.paints) {
            deadline.Check();
            AddLayer(picture, paint.area, paint.color, 0);
        }
    } else {
        for (const Region& region : FindRegions(drawing, deadline)) {
            deadline.Check();
            AddLayer(picture, region.area, region.color, region.isTappable ? 0 : kUncolorableDepth);
        }
    }
    // Looking at the front layer is enough because regions too small to tap come last: if the
    // first is one of them, all are. Painted layers have depth 0, so for them only the empty case
    // counts.
    if (picture.layers.empty() || picture.layers.front().shapes.front().depth >= kUncolorableDepth) {
        throw ImportError("it yields no region: its lines and black fills leave nothing to colour");
    }
    return imported;
}

}  // namespace

ImportedPicture ImportSvg(std::string_view svg, std::string name, ImportMode mode) {
    // One call into a library can outlast any deadline and cannot be interrupted. So the work has a thread of its own,
    // which we can leave behind; it then ends at its next look at the deadline.
    const Deadline deadline;
    // The task owns copies of the text and the deadline, since the worker may outlive this call
    // and the caller's buffer. A copied deadline keeps its end, so both threads give up at the
    // same moment.
    std::packaged_task work([text = std::string(svg), mode, deadline] { return Import(text, mode, deadline); });
    std::future<ImportedPicture> result = work.get_future();
    std::thread worker(std::move(work));
    // A packaged task's future does not wait when it is destroyed, unlike one from std::async, so
    // leaving here is immediate.
    if (result.wait_until(deadline.end()) == std::future_status::timeout) {
        worker.detach();
        // The time is up, so this throws and the join below is not reached with a detached thread.
        deadline.Check();
    }
    worker.join();

    try {
        // An exception from the worker is thrown again here. ImportError passes through, and
        // Clipper's own is turned into one.
        ImportedPicture imported = result.get();
        imported.picture.name = std::move(name);
        return imported;
    } catch (const ClipperLib::clipperException& error) {
        throw ImportError(fmt::format("its shapes cannot be combined: {}", error.what()));
    }
}

ImportedPicture ImportSvgFile(const Path& file) {
    const std::string name = file.stem();
    // Decided by the name without its extension: "fox_back.svg" is imported as painted, "fox.svg"
    // as regions.
    const ImportMode mode = name.ends_with("_back") ? ImportMode::AsPainted : ImportMode::Regions;
    try {
        ImportedPicture imported = ImportSvg(Files::Read(file), name, mode);
        for (std::string& warning : imported.warnings) warning = fmt::format("{}: {}", file.string(), warning);
        return imported;
    } catch (const ImportError& error) {
        throw ImportError(fmt::format("Cannot import {}: {}", file.string(), error.what()));
    }
}

}  // namespace Tessarune::Pack

/*
 * Turns a request path into a file below a folder, piece by piece, and answers with its bytes and
 * a type chosen by extension.
 */
#include "host/StaticFiles.h"

#include "engine/base/Strings.h"

namespace Tessarune::Host {
namespace {

std::string ContentTypeOf(const Path& file) {
    // The match is case-sensitive, so "A.PNG" goes out as application/octet-stream.
    if (file.extension() == ".png") return "image/png";
    if (file.extension() == ".json") return "application/json";
    if (file.extension() == ".xml") return "application/xml";
    return "application/octet-stream";
}

}  // namespace

Reply ServeFile(const Path& folder, std::string_view path) {
    const auto notFound = [] { return Reply{kNotFound, "No such file"}; };
    if (!path.starts_with('/')) return notFound();

    Path file = folder;
    for (const std::string_view piece : Split(path.substr(1), '/')) {
        // One bad piece ends the walk before a file is looked up: "/a/.b/c" gets no further than
        // ".b".
        if (!Files::IsSafeName(piece) || piece.starts_with('.')) return notFound();
        file /= piece;
    }
    return Files::Exists(file) ? Reply{kOk, Files::Read(file), ContentTypeOf(file)} : notFound();
}

}  // namespace Tessarune::Host

/*
 * Lists the pictures of a content folder and packs each into the files that the game loads.
 * ListPictures checks tags.xml and data.xml and finds the folder of every entry, so that mistakes
 * in the catalogue surface before any import. Fingerprint sums up what a picture is made from, and
 * Pack imports its drawings, copies its bitmaps and makes its thumbnail. Errors name the file at
 * fault.
 */
#include "pack/PictureSource.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <set>

#include "engine/base/Digest.h"
#include "engine/image/Png.h"
#include "engine/picture/PictureFile.h"
#include "pack/Importer.h"
#include "pack/Thumbnail.h"

namespace Tessarune::Pack {
namespace {

constexpr const char* kDrawing = ".svg";
// The "_back" before the extension also matters to ImportSvgFile, which imports such a file as
// painted.
constexpr const char* kBack = "_back.svg";
constexpr const char* kRasterBack = "_raster_back.png";
constexpr const char* kRasterFront = "_raster_front.png";
constexpr const char* kSavedPreview = "_preview.png";

[[noreturn]] void Reject(const Path& file, std::string_view reason) {
    throw FileError(fmt::format("Cannot use {}: {}", file.string(), reason));
}

pugi::xml_document ReadXml(const Path& file, const char* root) {
    // load_buffer copies the text, so the document stays valid after this string is gone.
    const std::string text = Files::Read(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) Reject(file, fmt::format("{} at byte {}", result.description(), result.offset));
    // Callers can then go through the root's children without testing for it.
    if (!document.child(root)) Reject(file, fmt::format("it has no <{}> element", root));
    return document;
}

Image ReadImage(const Path& file) {
    std::optional<Image> image = Png::Decode(Files::Read(file));
    if (!image) Reject(file, fmt::format("it is no whole PNG of at most {} pixels a side", Png::kLargestSide));
    return std::move(*image);
}

void CheckTags(const Path& file) {
    const pugi::xml_document document = ReadXml(file, "tags");
    // The titles are views into the document above, which has to outlive them.
    std::set<std::string_view> titles;
    for (const pugi::xml_node tag : document.child("tags").children("tag")) {
        if (!titles.insert(tag.child_value()).second)
            Reject(file, fmt::format("\"{}\" is listed twice", tag.child_value()));
    }
}

/// A collection's folder is named by its id, a space and any name.
std::optional<Path> FindFolder(const Path& pictures, const PictureSource& source) {
    std::error_code ignored;
    // With the error code, a pictures folder that cannot be opened gives an empty listing instead
    // of an exception, and the caller then rejects the entry.
    for (const Path& folder : std::filesystem::directory_iterator(pictures, ignored)) {
        // The space belongs to the test: id 1 must not match "12 Birds". Several folders may share
        // an id, so the one that holds the drawing is taken.
        const bool hasId = folder.filename().string().starts_with(fmt::format("{} ", source.categoryId));
        if (hasId && Files::Exists(folder / (source.name + kDrawing))) return folder;
    }
    return std::nullopt;
}

}  // namespace

// The category is part of it, so "3/fox" and "4/fox" are different pictures.
std::string PictureSource::Id() const {
    return fmt::format("{}/{}", categoryId, name);
}

std::string PictureSource::Fingerprint() const {
    // Takes in the packer's own digest, so a packer with another digest gives every picture a new
    // fingerprint.
    std::string inputs = fmt::format("{} {} {} {} {} {} {} {}", TESSARUNE_PACKER_DIGEST, hasBack, hasRasterBack,
                                     hasRasterFront, backColor.r, backColor.g, backColor.b, offset);
    for (const char* ending : {kDrawing, kBack, kRasterBack, kRasterFront, kSavedPreview}) {
        // Each file adds a hash of fixed length, so that bytes cannot seem to move from one file
        // to the next. An absent file counts as an empty one, and a saved preview that is added or
        // edited changes the result.
        inputs += Sha256Hex(Files::TryRead(folder / (name + ending)).value_or(""));
    }
    return Sha256Hex(inputs);
}

PackedPicture PictureSource::Pack() const {
    PackedPicture packed;
    // Stores the encoded picture under its key and returns the picture itself, which the thumbnail
    // is drawn from.
    const auto addVector = [&](const char* ending, const char* keyEnding) {
        ImportedPicture imported = ImportSvgFile(folder / (name + ending));
        packed.warnings.insert(packed.warnings.end(), imported.warnings.begin(), imported.warnings.end());
        packed.assets[Id() + keyEnding] = EncodePicture(imported.picture);
        return std::move(imported.picture);
    };
    // The file is stored byte for byte. It is decoded as well, for the thumbnail, and that also
    // rejects a broken PNG.
    const auto addRaster = [&](const char* ending) {
        packed.assets[Id() + ending] = Files::Read(folder / (name + ending));
        return ReadImage(folder / (name + ending));
    };

    // For "fox" in category 3 the keys are "3/fox.asset", "3/fox_back.asset",
    // "3/fox_raster_back.png" and so on, with the thumbnail under "Previews/3/fox.png".
    const VectorPicture picture = addVector(kDrawing, ".asset");
    Dressing dressing{backColor};
    if (hasBack) dressing.back = addVector(kBack, "_back.asset");
    if (hasRasterBack) dressing.rasterBack = addRaster(kRasterBack);
    if (hasRasterFront) dressing.rasterFront = addRaster(kRasterFront);

    const Path preview = folder / (name + kSavedPreview);
    // A saved preview takes the place of the drawn thumbnail, but still goes through
    // EncodeThumbnail.
    packed.assets["Previews/" + Id() + ".png"] =
        EncodeThumbnail(Files::Exists(preview) ? ReadImage(preview) : DrawThumbnail(picture, dressing, offset));
    return packed;
}

std::vector<PictureSource> ListPictures(const Path& contentFolder) {
    CheckTags(contentFolder / "tags.xml");
    const Path file = contentFolder / "data.xml";
    const pugi::xml_document document = ReadXml(file, "data");

    std::vector<PictureSource> sources;
    std::set<std::string> ids;
    for (const pugi::xml_node entry : document.child("data").children("picture")) {
        // Absent attributes read as empty, 0 or false; a colour that is absent or unreadable
        // becomes black.
        PictureSource source{.name = entry.attribute("name").value(),
                             .categoryId = entry.attribute("category").as_int(),
                             .isOffline = entry.attribute("offline").as_bool(),
                             .hasBack = entry.attribute("back").as_bool(),
                             .hasRasterBack = entry.attribute("raster_back").as_bool(),
                             .hasRasterFront = entry.attribute("raster_front").as_bool(),
                             .backColor = ParseHtmlColor(entry.attribute("color32").value()).value_or(kBlack),
                             .offset = entry.attribute("offset").as_float()};
        const auto reject = [&](std::string_view fault) { Reject(file, fmt::format("\"{}\" {}", source.name, fault)); };
        // Comes before FindFolder, which builds a path from the name.
        if (!Files::IsSafeName(source.name)) reject("is not usable as a file name");
        if (!entry.child("tags")) reject("has no <tags>");
        if (!ids.insert(source.Id()).second) reject("is listed twice");

        const std::optional<Path> folder = FindFolder(contentFolder / "pictures", source);
        // reject throws, so the folder is known to be there when it is read below.
        if (!folder) reject(fmt::format("has no drawing in a folder \"pictures/{} ...\"", source.categoryId));
        source.folder = *folder;
        sources.push_back(std::move(source));
    }
    return sources;
}

}  // namespace Tessarune::Pack

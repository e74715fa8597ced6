/*
 * Finds the pictures of a content folder and matches a given file to one of them. List looks
 * exactly two levels down, at the files in the collection folders, and keeps what IsPicture
 * accepts. At searches that same list, so both agree on what a picture is.
 */
#include "preparation/editor/PictureFiles.h"

#include <fmt/core.h>

#include <algorithm>

#include "preparation/CollectionName.h"

namespace Tessarune::Preparation {
namespace {

constexpr const char* kPicturesFolder = "pictures";

bool IsPicture(const PictureFiles& files) {
    const CollectionName collection = CollectionName::Parse(files.collection());
    // "10 Animals/cat.svg" passes; "cat_back.svg" does not, since it is the back of "cat.svg".
    return collection.id && !collection.name.empty() && files.drawing.extension() == ".svg" &&
           !files.name().ends_with("_back");
}

}  // namespace

PictureFiles PictureFiles::At(const Path& drawing, const Path& contentFolder) {
    if (!Files::Exists(drawing)) throw FileError(fmt::format("There is no file {}", drawing.string()));
    std::error_code ignored;
    for (const PictureFiles& files : List(contentFolder)) {
        // Compares the files themselves, so a relative path or a link matches too; a failed
        // comparison counts as no match. The result carries the path as List spells it.
        if (std::filesystem::equivalent(files.drawing, drawing, ignored)) return files;
    }
    throw FileError(fmt::format("{} is not a picture's SVG in a folder such as \"{}\"", drawing.string(),
                                (contentFolder / kPicturesFolder / "10 Animals").string()));
}

std::vector<PictureFiles> PictureFiles::List(const Path& contentFolder) {
    std::vector<PictureFiles> pictures;
    std::error_code ignored;
    // A folder that cannot be opened, or a stray file in its place, yields no entries instead of
    // an exception.
    for (const Path& folder : std::filesystem::directory_iterator(contentFolder / kPicturesFolder, ignored)) {
        for (const Path& file : std::filesystem::directory_iterator(folder, ignored)) {
            if (IsPicture({file})) pictures.push_back({file});
        }
    }
    // Sorts by path as text, so "10 Animals" comes before "2 Birds".
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

}  // namespace Tessarune::Preparation

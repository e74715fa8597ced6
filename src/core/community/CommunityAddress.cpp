/*
 * Builds picture ids and takes them and file names back out of addresses by plain text search. The
 * url functions split at slashes and look for a marker, so they do not depend on how many pieces
 * come before.
 */
#include "core/community/CommunityAddress.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"

namespace Tessarune::CommunityAddress {
namespace {

std::string_view LastPieceWith(std::string_view url, std::string_view mark) {
    std::string_view last;
    for (const std::string_view piece : Split(url, '/')) {
        if (Contains(piece, mark)) last = piece;
    }
    return last;
}

}  // namespace

std::string MakePictureId(int categoryId, std::string_view pictureName) {
    return fmt::format("{}_{}", categoryId, pictureName);
}

int GetCategoryId(std::string_view pictureId) {
    // "12_cat_color" gives 12. Without an underscore the whole id is tried as a number.
    return ParseInt(pictureId.substr(0, pictureId.find('_'))).value_or(0);
}

std::string GetPictureName(std::string_view pictureId) {
    const std::size_t separator = pictureId.find('_');
    // Only the first underscore separates, so "12_cat_color" gives "cat_color". Without one the
    // whole id is the name.
    return std::string(separator == std::string_view::npos ? pictureId : pictureId.substr(separator + 1));
}

std::string GetPictureId(std::string_view url) {
    return std::string(LastPieceWith(url, "_color"));
}

std::string GetFileName(std::string_view url, bool removeExtension) {
    const std::string_view name = LastPieceWith(url, ".png");
    // A piece "u1.png" becomes "u1"; the cut is at the last dot.
    return std::string(removeExtension ? name.substr(0, name.rfind('.')) : name);
}

bool IsUsable(std::string_view url) {
    return Url::IsWebAddress(url) && Files::IsSafeName(GetPictureId(url)) && Files::IsSafeName(GetFileName(url, false));
}

}  // namespace Tessarune::CommunityAddress

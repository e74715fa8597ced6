#pragma once

#include <string>
#include <string_view>

/// How a published picture is named. Its address ends in "{picture id}/{publisher's user id}.png", and a picture id
/// is "{category id}_{picture name}". Addresses come from the server: ask IsUsable before fetching or caching one.
namespace Tessarune::CommunityAddress {

std::string MakePictureId(int categoryId, std::string_view pictureName);

/// The picture id up to its first "_"; 0 when that is not a number.
int GetCategoryId(std::string_view pictureId);

/// The picture id after its first "_".
std::string GetPictureName(std::string_view pictureId);

/// The last piece that contains "_color", or the empty string.
std::string GetPictureId(std::string_view url);

/// The last piece that contains ".png", or the empty string. Without its extension it is the publisher's user id.
std::string GetFileName(std::string_view url, bool removeExtension);

/// True for an http(s) address that has a picture id and a file name, both safe as pieces of a path.
bool IsUsable(std::string_view url);

}  // namespace Tessarune::CommunityAddress

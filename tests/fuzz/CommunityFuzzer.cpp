/*
 * Parses arbitrary bytes as a community list, sorts it both ways and checks that no entry is lost
 * and no cache path leaves its folder.
 */
#include <filesystem>

#include "Fuzzer.h"
#include "core/community/CommunityAddress.h"
#include "engine/base/Random.h"
#include "remote/UploadedData.h"

void Tessarune::Fuzz(std::string_view input) {
    auto list = Remote::UploadedData::Parse(input);
    if (!list) return;

    const std::size_t count = list->files.size();
    Random random(count);
    list->SortFilesBy3(random);
    list->SortFilesByHubs(random);
    Require(list->files.size() == count);

    for (const Remote::UploadedFile& file : list->files) {
        CommunityAddress::GetCategoryId(file.GetPictureId());
        CommunityAddress::GetPictureName(file.GetPictureId());
        if (!CommunityAddress::IsUsable(file.url)) continue;
        // The id and the file name must each stay one path component; a ".." in either would
        // change the depth below /cache.
        const auto cached = std::filesystem::path("/cache") / file.GetPictureId() / file.GetFileName(false);
        Require(cached.lexically_normal().parent_path().parent_path() == "/cache");
    }
}

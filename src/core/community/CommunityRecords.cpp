#include "core/community/CommunityRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/community/CommunityAddress.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonText.h"

namespace Tessarune {

namespace {

/// True when the file must be left as it is.
template <class Entry, class ReadEntry>
bool LoadList(const Path& file, const char* member, std::vector<Entry>& list, ReadEntry readEntry) {
    std::optional<std::string> text;
    try {
        text = Files::ReadIfPresent(file);
    } catch (const FileError& error) {
        Log::Error("[Community] {}; it is left as it is", error.what());
        return true;
    }
    if (!text) return false;
    try {
        const Json record = ParseJson(*text);
        std::vector<Entry> loaded;
        if (!record.is_object() || record.contains(member)) {
            for (const Json& entry : record.at(member).template get_ref<const Json::array_t&>()) {
                loaded.push_back(readEntry(entry));
            }
        }
        list = std::move(loaded);
        return false;
    } catch (const std::exception& error) {
        Log::Error("[Community] Cannot read {}: {}", file.string(), error.what());
        return !Files::KeepDamagedCopy(file);
    }
}

void SaveList(const Path& file, const char* member, const Json& entries, bool isFileKept) {
    if (isFileKept) return;
    try {
        // Ids and addresses come from the server and need not be valid UTF-8.
        Files::Write(file, Json{{member, entries}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error("[Community] {}", error.what());
    }
}

}  // namespace

bool RatedImagesData::Contains(const RatedImage& image) const {
    return std::ranges::find(images, image) != images.end();
}

void RatedImagesData::Load(const Path& file) {
    isFileKept =
        LoadList(file, "images", images,
                 [](const Json& entry) {
                     return RatedImage{entry.value("pictureId", ""), entry.value("fileName", ""),
                                       entry.value("isOrsolinImage", false), entry.value("isKaviroImage", false)};
                 }) ||
        isFileKept;
}

void RatedImagesData::Save(const Path& file) const {
    Json entries = Json::array();
    for (const RatedImage& image : images) {
        entries.push_back({{"pictureId", image.pictureId},
                           {"fileName", image.fileName},
                           {"isOrsolinImage", image.isOrsolinImage},
                           {"isKaviroImage", image.isKaviroImage}});
    }
    SaveList(file, "images", entries, isFileKept);
}

std::string PublishedImage::GetPictureId() const {
    return CommunityAddress::GetPictureId(url);
}

std::string PublishedImage::GetFileName() const {
    const std::string name = CommunityAddress::GetFileName(url, false);
    return name.substr(0, name.find('.'));
}

bool PublishedImagesData::Contains(std::string_view pictureId) const {
    return std::ranges::find(files, pictureId, &PublishedImage::GetPictureId) != files.end();
}

void PublishedImagesData::Load(const Path& file) {
    isFileKept =
        LoadList(file, "files", files, [](const Json& entry) { return PublishedImage{entry.value("url", "")}; }) ||
        isFileKept;
}

void PublishedImagesData::Save(const Path& file) const {
    Json entries = Json::array();
    for (const PublishedImage& image : files) entries.push_back({{"url", image.url}});
    SaveList(file, "files", entries, isFileKept);
}

}  // namespace Tessarune

/*
 * Keeps two lists of the player's community activity as JSON files, each an object with one array
 * member. Both records share a loader and a saver and differ only in the member's name and in how
 * an entry is converted. Errors end here as log lines, so callers get no result to check.
 */
#include "core/community/CommunityRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/community/CommunityAddress.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/PlayerFile.h"

namespace Tessarune {

namespace {

template <class Entry, class ReadEntry>
void LoadList(const Path& path, const char* member, std::vector<Entry>& list, ReadEntry readEntry) {
    PlayerFile file(path);
    const std::optional<std::string> text = file.Read();
    if (!text) return;
    try {
        const Json record = ParseJson(*text);
        // Entries are gathered here and replace the list only once all of them have been read, so
        // one bad entry near the end cannot leave it half filled.
        std::vector<Entry> loaded;
        // An object without the member counts as an empty list. A root that is not an object goes
        // on to at(), which throws, so "{}" loads as empty while "[]" is treated as damaged. A
        // member that is not an array throws in get_ref.
        if (!record.is_object() || record.contains(member)) {
            for (const Json& entry : record.at(member).template get_ref<const Json::array_t&>()) {
                loaded.push_back(readEntry(entry));
            }
        }
        list = std::move(loaded);
    } catch (const std::exception& error) {
        Log::Error("[Community] Cannot read {}: {}", path.string(), error.what());
        file.SetAsideDamaged();
    }
}

void SaveList(const Path& file, const char* member, const Json& entries) {
    // With the default strict handler, dump would throw on invalid UTF-8, and the catch below
    // takes only FileError.
    try {
        // Ids and addresses come from the server and need not be valid UTF-8.
        PlayerFile(file).Write(Json{{member, entries}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error("[Community] {}", error.what());
    }
}

}  // namespace

bool RatedImagesData::Contains(const RatedImage& image) const {
    // All four fields are compared, so the same picture with a different flag is another entry.
    return std::ranges::find(images, image) != images.end();
}

void RatedImagesData::Load(const Path& file) {
    // An absent field takes the default given here, but one of the wrong type throws and makes the
    // whole file count as damaged.
    LoadList(file, "images", images, [](const Json& entry) {
        return RatedImage{entry.value("pictureId", ""), entry.value("fileName", ""),
                          entry.value("isOrsolinImage", false), entry.value("isKaviroImage", false)};
    });
}

void RatedImagesData::Save(const Path& file) const {
    Json entries = Json::array();
    for (const RatedImage& image : images) {
        entries.push_back({{"pictureId", image.pictureId},
                           {"fileName", image.fileName},
                           {"isOrsolinImage", image.isOrsolinImage},
                           {"isKaviroImage", image.isKaviroImage}});
    }
    SaveList(file, "images", entries);
}

std::string PublishedImage::GetPictureId() const {
    return CommunityAddress::GetPictureId(url);
}

std::string PublishedImage::GetFileName() const {
    const std::string name = CommunityAddress::GetFileName(url, false);
    // Cuts at the first dot, whereas CommunityAddress cuts at the last: "u.1.png" gives "u" here
    // and "u.1" there.
    return name.substr(0, name.find('.'));
}

bool PublishedImagesData::Contains(std::string_view pictureId) const {
    // The id is worked out from each entry's address during the search, as only the address is
    // stored.
    return std::ranges::find(files, pictureId, &PublishedImage::GetPictureId) != files.end();
}

void PublishedImagesData::Load(const Path& file) {
    LoadList(file, "files", files, [](const Json& entry) { return PublishedImage{entry.value("url", "")}; });
}

void PublishedImagesData::Save(const Path& file) const {
    Json entries = Json::array();
    for (const PublishedImage& image : files) entries.push_back({{"url", image.url}});
    SaveList(file, "files", entries);
}

}  // namespace Tessarune

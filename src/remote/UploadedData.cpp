/*
 * Turns a JSON list reply into records and arranges them for display. Parse keeps counts as text,
 * which GetLikes converts when asked. It does not set the sibling flags, so they must be filled in
 * before SortFilesByHubs, which divides the list by them. Both sorts rebuild the list in place and
 * draw on the caller's random source.
 */
#include "remote/UploadedData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <deque>

#include "core/community/CommunityAddress.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tessarune::Remote {
namespace {

constexpr std::size_t kOwnFilesInARow = 5;

// A count may arrive as a number or as a string: 12 and "12" both give the text 12. A missing key
// or another type gives empty text.
std::string TextOf(const nlohmann::json& entry, const char* key) {
    const auto value = entry.find(key);
    if (value == entry.end()) return {};
    if (value->is_number()) return value->dump();
    return value->is_string() ? value->get<std::string>() : std::string();
}

void MoveUpTo(std::size_t count, std::deque<UploadedFile>& from, std::vector<UploadedFile>& to) {
    for (; count > 0 && !from.empty(); --count) {
        to.push_back(std::move(from.front()));
        from.pop_front();
    }
}

}  // namespace

int UploadedFile::GetLikes() const {
    return ParseInt(likes).value_or(0);
}

std::string UploadedFile::GetPictureId() const {
    return CommunityAddress::GetPictureId(url);
}

std::string UploadedFile::GetFileName(bool removeExtension) const {
    return CommunityAddress::GetFileName(url, removeExtension);
}

std::optional<UploadedData> UploadedData::Parse(std::string_view json) {
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below refuses.
    const auto reply = nlohmann::json::parse(json, nullptr, false);
    if (!reply.is_object()) return std::nullopt;

    UploadedData data;
    // A reply without its list is no word on who has published: the host did not give a list at all.
    const auto entries = reply.find("files");
    if (entries == reply.end() || !entries->is_array()) return std::nullopt;
    for (const auto& entry : *entries) {
        // One entry that is no object rejects the whole reply, whereas an empty list is a valid
        // result.
        if (!entry.is_object()) return std::nullopt;
        data.files.push_back({TextOf(entry, "url"), TextOf(entry, "likes"), TextOf(entry, "dislikes")});
    }
    return data;
}

void UploadedData::SortFilesByHubs(Random& random) {
    // Shuffling before the split also makes it random which sibling pictures find a place.
    for (int last = static_cast<int>(files.size()) - 1; last > 0; --last) {
        std::swap(files[random.Int(0, last)], files[last]);
    }

    std::deque<UploadedFile> own;
    std::array<std::deque<UploadedFile>, 2> siblings;
    for (UploadedFile& file : files) {
        (file.isOrsolinItem ? siblings[0] : file.isKaviroItem ? siblings[1] : own).push_back(std::move(file));
    }

    files.clear();
    // Only a full row of five earns a sibling: 12 own files give two rows, each followed by one,
    // and the last 2 close the list. A sibling group that has run out still uses up its turn.
    for (std::size_t turn = 0; own.size() >= kOwnFilesInARow; ++turn) {
        MoveUpTo(kOwnFilesInARow, own, files);
        MoveUpTo(1, siblings[turn % siblings.size()], files);
    }
    MoveUpTo(own.size(), own, files);
}

void UploadedData::SortFilesBy3(Random& random) {
    std::ranges::sort(files, std::greater(), &UploadedFile::GetLikes);

    const std::span<UploadedFile> all(files);
    const std::size_t count = all.size();
    // Rounding gives leftovers to the top third first, then to the middle: 8 files split into 3, 3
    // and 2. This matches the dealing below, where top fills places 0, 3 and 6, middle 1, 4 and 7,
    // and bottom 2 and 5, so no index passes the end of its third.
    const std::span<UploadedFile> top = all.first((count + 2) / 3);
    const std::span<UploadedFile> middle = all.subspan(top.size(), (count + 1) / 3);
    const std::span<UploadedFile> bottom = all.last(count / 3);
    for (const auto third : {bottom, middle, top}) ShuffleFiles(third, random);

    const std::array thirds{top, middle, bottom};
    std::vector<UploadedFile> mixed;
    for (std::size_t place = 0; place < count; ++place) mixed.push_back(std::move(thirds[place % 3][place / 3]));
    files = std::move(mixed);
}

void UploadedData::ShuffleFiles(std::span<UploadedFile> files, Random& random) {
    const int last = static_cast<int>(files.size()) - 1;
    for (int i = 0; i < last; ++i) std::swap(files[i], files[random.Int(i, last)]);
}

}  // namespace Tessarune::Remote

#pragma once

#include <initializer_list>

#include "engine/net/WebRequest.h"

/// What the three community clients share of the protocol: folders, addresses and the keys' digests.
namespace Tessarune::Remote::CommunityServer {

/// The server keeps one data folder for this game and one for each sibling app.
inline constexpr std::string_view DATA = "tessarune-drimsel-data";
inline constexpr std::string_view DATA_ORSOLIN = "drimsel-orsolin-coloring-book-data";
inline constexpr std::string_view DATA_KAVIRO = "drimsel-kaviro-coloring-book-data";

/// The most that a reply can weigh, by kind: a list holds some dozens of records of a few hundred bytes, and a count
/// or an address a line. A reply that grows past its kind's bound is no such reply, however steadily it comes.
inline constexpr std::size_t kLargestList = 256 << 10;
inline constexpr std::size_t kLargestLine = 4 << 10;

/// What goes on the wire in place of a key.
std::string CreateMD5Key(std::string_view key);

std::string UploaderAddress(std::string_view folder);
std::string LikerAddress(std::string_view folder);

/// "?name=value&...", ending with the read key's digest.
std::string ReadQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> values);

/// The file, the write key's digest and the picture id.
std::vector<FormPart> WriteForm(FormPart file, std::string pictureId);

/// An address, or a reply that may quote one, made fit for the log: without the keys and their digests.
std::string WithoutSecrets(std::string_view text);

}  // namespace Tessarune::Remote::CommunityServer

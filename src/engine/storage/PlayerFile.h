#pragma once

#include "engine/storage/Files.h"

namespace Tessarune {

/// One of the player's own files, which the game reads whole and then keeps up to date: progress, settings, records.
/// A file that is there but cannot be read (no permission, a failing disk), or is damaged and cannot be copied aside,
/// is left alone: from then on nothing writes it for the rest of the run, whichever object asks for that path, and its
/// owner goes on with what it holds in memory. A file that could be read is written as usual.
class PlayerFile {
public:
    explicit PlayerFile(Path path) : _path(std::move(path)) {}

    const Path& path() const { return _path; }

    /// The whole text. Nothing when there is no file, and nothing when the file is left alone, now or earlier in the
    /// run: it is then not read again, since what the run has done is in its owner's memory only.
    std::optional<std::string> Read();

    /// The text that Read gave cannot be used. A copy goes aside for the player, so that the next write does not
    /// destroy it; when none can be made, the file is left alone.
    void SetAsideDamaged();

    bool isLeftAlone() const;

    /// Replaces the file, unless it is left alone. Throws FileError.
    void Write(std::string_view contents, Files::Access access = Files::Access::Everyone);

    /// Adds to the end of the file, unless it is left alone. Throws FileError.
    void Append(std::string_view contents);

private:
    void LeaveAlone(const FileError& error);

    Path _path;
};

}  // namespace Tessarune

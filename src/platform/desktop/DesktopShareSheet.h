#pragma once

#include "platform/AddressOpener.h"
#include "platform/Gallery.h"
#include "platform/ShareSheet.h"

namespace Tessarune::Platform {

/// Sharing by hand: the link goes to the clipboard, and the player gets a copy of the file of their own, in the
/// game's album of their pictures or videos, whose folder opens so that the copy can be dragged out. The file itself
/// stays where it is, and the next share replaces it; the copy stays.
class DesktopShareSheet final : public ShareSheet {
public:
    /// Both must outlive the sheet, and what it has begun: a copy and its folder's opening end after it.
    DesktopShareSheet(AddressOpener& opener, Gallery& gallery) : _opener(opener), _gallery(gallery) {}

    bool TargetExists(std::string_view) const override { return false; }
    void Share(const ShareRequest& request, const Owner& owner, Callback done) override;

private:
    void KeepACopy(const Path& file, bool linkCopied, const Owner& owner);
    static void OpenFolderOf(AddressOpener& opener, const Path& copy, bool linkCopied, const Owner& owner);

    AddressOpener& _opener;
    Gallery& _gallery;
};

}  // namespace Tessarune::Platform

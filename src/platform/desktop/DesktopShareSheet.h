#pragma once

#include "platform/AddressOpener.h"
#include "platform/ShareSheet.h"

namespace Tessarune::Platform {

/// Sharing by hand: the link goes to the clipboard, and the file's folder opens so that the file can be dragged out.
class DesktopShareSheet final : public ShareSheet {
public:
    /// The opener must outlive the sheet.
    explicit DesktopShareSheet(AddressOpener& opener) : _opener(opener) {}

    bool TargetExists(std::string_view) const override { return false; }
    void Share(const ShareRequest& request, const Owner& owner, Callback done) override;

private:
    AddressOpener& _opener;
};

}  // namespace Tessarune::Platform

#pragma once

#include "engine/scene/Component.h"

namespace Tessarune {
struct WebRequestOptions;
}

namespace Tessarune::Remote {

/// Brings the remote asset catalogue up to date at start-up, and points it at the fallback host when that is in use.
/// It raises `wasRemoteCatalogUpdated` however the update ends. It lives with the root object.
class RemoteCatalogManager : public Component {
public:
    void UpdateRemoteCatalogs();

    static void OverrideHostUrl(WebRequestOptions& request);

    /// Lets the start go on with the catalogue as it is, while the update goes on in the background.
    void GiveUp();

private:
    Routine Update();
};

}  // namespace Tessarune::Remote

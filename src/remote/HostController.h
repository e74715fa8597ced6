#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tessarune::Remote {

/// Finds out, once at start-up, which data host answers, and notes in the session which one later requests must use.
/// It lives with the root object.
class HostController : public Component {
public:
    using Callback = std::function<void(bool answered)>;

    int timeout = 4;
    /// The fallback and the primary data host. They start as the settings give them.
    std::string zorvek;
    std::string tolvarenix;

    HostController();

    /// Tries the primary host, then the fallback. A call during a check is ignored, and its callback never runs.
    void CheckAccessToServers(Callback callback);

    Routine RequestToServer(std::string host, Callback callback);

    /// Ends a check under way as if neither host had answered.
    void GiveUp();

private:
    Routine Check();

    bool isChecking = false;
    Callback _callback;
};

}  // namespace Tessarune::Remote

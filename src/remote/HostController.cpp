#include "remote/HostController.h"

#include "core/session/GameSessionData.h"
#include "engine/net/WebRequest.h"
#include "remote/DataHost.h"

namespace Tessarune::Remote {
namespace {

constexpr std::string_view TAG = "[HostController] ";

}  // namespace

HostController::HostController() : zorvek(DataHost::Fallback()), tolvarenix(DataHost::Primary()) {}

void HostController::CheckAccessToServers(Callback callback) {
    if (isChecking) return;
    Log::Info("{}Checking access to web servers...", TAG);
    isChecking = true;
    StopAllRoutines();
    GameSessionData::overrideHost = tolvarenix;
    GameSessionData::needOverrideHost = false;
    _callback = std::move(callback);
    StartRoutine(Check());
}

void HostController::GiveUp() {
    if (!isChecking) return;
    Log::Error("{}No time is left to wait for the servers.", TAG);
    StopAllRoutines();
    isChecking = false;
    std::exchange(_callback, {})(false);
}

Routine HostController::Check() {
    bool answered = false;
    const Callback note = [&answered](bool result) { answered = result; };

    co_await RequestToServer(tolvarenix, note);
    if (!answered) {
        co_await RequestToServer(zorvek, note);
        if (answered) {
            GameSessionData::overrideHost = zorvek;
            GameSessionData::needOverrideHost = true;
        }
    }
    isChecking = false;
    std::exchange(_callback, {})(answered);
}

Routine HostController::RequestToServer(std::string host, Callback callback) {
    const std::string address = "https://" + host;
    const WebResponse reply = co_await WebRequest::Get(address, timeout);
    if (reply.IsSuccess()) {
        Log::Info("{}Access is available to server: {}", TAG, address);
    } else {
        Log::Error("{}No access to server: {}", TAG, address);
    }
    callback(reply.IsSuccess());
}

}  // namespace Tessarune::Remote

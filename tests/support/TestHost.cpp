/*
 * Runs a data host over a content folder and lets a test make it misbehave for chosen requests.
 * Intercept sees each request first, records it and either applies a matching fault or passes it
 * on to the host. Faults stay until Heal, even over a Stop and Start. One mutex guards the faults,
 * the record of requests and what stalled requests wait for.
 */
#include "support/TestHost.h"

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "host/DataHost.h"

namespace Tessarune {

using Host::Reply;
using Host::Request;
using Host::Responder;

TestHost::TestHost(Path contentFolder) : _contentFolder(std::move(contentFolder)) {
    Start();
    // Kept so that a restart asks for the same port, and the address and settings that clients
    // already hold stay right.
    _port = _host->port();
    _hostName = _host->HostName();
    _clientConfig = Files::Read(ClientConfigFile());
}

TestHost::~TestHost() {
    Stop();
}

std::string TestHost::Url(std::string_view path) const {
    return "https://" + _hostName + std::string(path);
}

void TestHost::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    // Stalled requests wait inside the host, so they are released before it is destroyed.
    _stallEnded.notify_all();
    _host.reset();
}

void TestHost::Start() {
    if (_host) return;
    // Must come before the new host: with the flag still set, a stalled request would be answered
    // "Stopped" at once.
    _isStopping = false;
    _host =
        std::make_unique<Host::DataHost>(Host::HostOptions{.contentFolder = _contentFolder,
                                                           .stateFolder = _state.path(),
                                                           .port = _port,
                                                           .interceptor = std::bind_front(&TestHost::Intercept, this)});
}

void TestHost::Stall(std::string piece) {
    // The count is taken when the stall is set up. Set at 2, it lasts until Heal makes it 3, while
    // a stall added later waits for 4.
    Misbehave(std::move(piece), [this, healCount = _healCount](const Request& request, const Responder& host) {
        std::unique_lock lock(_mutex);
        _stallEnded.wait(lock, [&] { return _isStopping || _healCount != healCount; });
        if (_isStopping) return Reply{Host::kServerError, "Stopped"};
        // The host answers without the lock, so that other requests can be recorded meanwhile.
        lock.unlock();
        return host(request);
    });
}

void TestHost::Fail(std::string piece, int status) {
    Misbehave(std::move(piece), [status](const Request&, const Responder&) {
        return Reply{status, "Failed on purpose"};
    });
}

void TestHost::CutShort(std::string piece) {
    Misbehave(std::move(piece), [](const Request& request, const Responder& host) {
        Reply reply = host(request);
        // Rounded down: a body of 101 bytes gives 50.
        reply.cutAfter = reply.body.size() / 2;
        return reply;
    });
}

void TestHost::Replace(std::string piece, std::string body) {
    Misbehave(std::move(piece),
              [reply = Reply{Host::kOk, std::move(body)}](const Request&, const Responder&) { return reply; });
}

void TestHost::Heal() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
    // Clearing the faults does not reach requests that already wait, as they run a copy of theirs;
    // the new count lets them go on to the host.
    ++_healCount;
    _stallEnded.notify_all();
}

std::vector<Request> TestHost::Requests(std::string_view piece) const {
    const std::scoped_lock lock(_mutex);
    // A copy, so the caller can read it while more requests come in. Neither Heal nor Stop empties
    // the record.
    std::vector<Request> matching = _requests;
    std::erase_if(matching, [&](const Request& request) { return !Contains(request.target, piece); });
    return matching;
}

std::string TestHost::Publish(const std::string& pictureId, const std::string& userId, const std::string& png,
                              const std::string& folder) {
    return Post("/" + folder + "/uploader/", pictureId, "myimage", {png, userId + ".png"});
}

void TestHost::Like(const std::string& pictureId, const std::string& userId, const std::string& folder) {
    Post("/" + folder + "/uploader/liker.php", pictureId, "likeimage", {"", userId});
}

void TestHost::Misbehave(std::string piece, Behaviour behaviour) {
    const std::scoped_lock lock(_mutex);
    _faults.emplace_back(std::move(piece), std::move(behaviour));
}

Reply TestHost::Intercept(const Request& request, const Responder& host) {
    Behaviour chosen;
    {
        const std::scoped_lock lock(_mutex);
        // Recorded before any fault is applied, so stalled and failed requests are listed too.
        _requests.push_back(request);
        for (const auto& [piece, behaviour] : _faults) {
            // There is no break, so the fault added last wins: after Fail("/a") and
            // Replace("/a/b"), a request for /a/b gets the replacement.
            if (Contains(request.target, piece)) chosen = behaviour;
        }
    }
    // Run on a copy and without the lock, since a stall locks the mutex itself and Heal may clear
    // the list at the same time.
    return chosen ? chosen(request, host) : host(request);
}

std::string TestHost::Post(const std::string& path, const std::string& pictureId, const std::string& part,
                           Host::Field file) {
    // The request is built in memory and handed straight to the host, which must be running. The
    // write key is sent as its MD5 digest.
    const Reply reply = _host->Answer(
        {.isPost = true,
         .path = path,
         .fields = {
             {part, std::move(file)}, {"secret_key", {Md5Hex(_host->keys().write)}}, {"picture_id", {pictureId}}}});
    if (reply.status != Host::kOk) throw std::runtime_error("The host refused: " + reply.body);
    return reply.body;
}

}  // namespace Tessarune

#pragma once

#include "engine/net/WebRequest.h"

namespace Tessarune {

class NetworkThread;

/// Carries the engine's web requests: hands them to the network thread as their hosts have connections for them,
/// watches their time-outs on game time and delivers their replies on the main thread. Game code uses WebRequest.
class WebClient {
public:
    /// `caFile`, unless empty, holds certificates to trust besides the system's.
    explicit WebClient(Path caFile);
    ~WebClient();

    std::shared_ptr<Transfer> Send(WebRequestOptions options);

    bool IsBusy() const { return !_transfers.empty() || !_waiting.empty(); }
    void DeliverFinished();

private:
    void Start(const std::shared_ptr<Transfer>& transfer);
    bool HasRoomFor(const Transfer& transfer) const;
    void StartWaiting();
    void NoteProgress();
    void Cancel(Transfer& transfer);
    void Receive(const std::shared_ptr<Transfer>& transfer);

    Path _caFile;
    /// Started by the first request.
    std::unique_ptr<NetworkThread> _network;
    std::vector<std::shared_ptr<Transfer>> _transfers;
    /// Requests waiting for one of the connections that they may take, oldest first. Their clocks have not started.
    /// The network library would queue them as well, but it would not say when their turn came.
    std::vector<std::shared_ptr<Transfer>> _waiting;
    bool _isDelivering = false;
    Owner _owner;
};

WebClient& GetWebClient();

}  // namespace Tessarune

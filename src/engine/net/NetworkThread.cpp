#include "engine/net/NetworkThread.h"

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/CurlCall.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Transfer.h"

namespace Tessarune {
namespace {

constexpr int kLongestSleepMilliseconds = 1000;

CURLM* NewMulti() {
    const CurlLibrary& curl = Curl();
    static const CURLcode started = curl.global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl.multi_init() : nullptr;
    if (!multi) throw std::runtime_error("The network library did not start");
    curl.multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, NetworkThread::kConnectionsPerHost);
    return multi;
}

void FreeMulti(CURLM* multi) {
    Curl().multi_cleanup(multi);
}

/// A write to a connection that the host has closed must fail, not end the program.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

struct NetworkThread::Loop {
    Path caFile;
    /// Made by the thread, which loads the library for it, so that the frame that sends the first request does not
    /// wait for that.
    Owned<CURLM, FreeMulti> multi;
    std::map<CURL*, std::unique_ptr<CurlCall>> calls;

    std::mutex mutex;
    /// Wakes the thread while it has no multi handle to wait on.
    std::condition_variable changed;
    std::vector<std::shared_ptr<Exchange>> added;
    bool isStopping = false;
    /// Why the library did not start, if it did not.
    std::string failure;
    std::thread thread;

    void Run() {
        BlockBrokenPipeSignal();
        if (!StartLibrary()) {
            FailAdded();
            return;
        }
        while (StartAdded()) {
            std::erase_if(calls, [](const auto& entry) { return entry.second->IsCancelled(); });
            int running = 0;
            Curl().multi_perform(multi.get(), &running);
            EndFinished();
            Curl().multi_poll(multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
        calls.clear();
        // Closing a connection writes to it, so that too belongs on this thread.
        const std::scoped_lock lock(mutex);
        multi.reset();
    }

    bool StartLibrary() {
        const std::scoped_lock lock(mutex);
        try {
            multi.reset(NewMulti());
        } catch (const std::exception& error) {
            failure = error.what();
            Log::Error("[Network] {}", failure);
        }
        return static_cast<bool>(multi);
    }

    /// Without the library every request fails at once, until it is time to stop.
    void FailAdded() {
        std::unique_lock lock(mutex);
        while (!isStopping) {
            for (const auto& exchange : std::exchange(added, {})) {
                exchange->error = failure;
                exchange->hasEnded = true;
            }
            changed.wait(lock);
        }
    }

    /// False when it is time to stop.
    bool StartAdded() {
        std::unique_lock lock(mutex);
        if (isStopping) return false;
        const auto exchanges = std::exchange(added, {});
        lock.unlock();

        for (const auto& exchange : exchanges) {
            auto call = std::make_unique<CurlCall>(multi.get(), exchange);
            if (CURL* handle = call->Start(caFile)) calls.emplace(handle, std::move(call));
        }
        return true;
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = Curl().multi_info_read(multi.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto finished = calls.extract(message->easy_handle);
            finished.mapped()->End(message->data.result);
        }
    }

    /// With the mutex held.
    void Wake() {
        if (multi) Curl().multi_wakeup(multi.get());
        changed.notify_all();
    }
};

NetworkThread::NetworkThread(Path caFile) : _loop(std::make_unique<Loop>()) {
    _loop->caFile = std::move(caFile);
    _loop->thread = std::thread(&Loop::Run, _loop.get());
}

NetworkThread::~NetworkThread() {
    {
        const std::scoped_lock lock(_loop->mutex);
        _loop->isStopping = true;
        _loop->Wake();
    }
    _loop->thread.join();
}

void NetworkThread::Add(std::shared_ptr<Exchange> exchange) {
    const std::scoped_lock lock(_loop->mutex);
    _loop->added.push_back(std::move(exchange));
    _loop->Wake();
}

void NetworkThread::Wake() {
    const std::scoped_lock lock(_loop->mutex);
    _loop->Wake();
}

}  // namespace Tessarune

#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Routine.h"

namespace Tessarune {

struct DownloadStatus {
    std::uint64_t downloadedBytes = 0;
    std::uint64_t totalBytes = 0;
    /// A download arrived and the device had no room to keep it.
    bool hadNoRoom = false;
};

/// What the handles of one piece of the asset catalogue's work share. The work stops when the last of them goes.
struct AssetOperation {
    enum class State { Running, Succeeded, Failed };

    State state = State::Running;
    DownloadStatus download;
    RoutineHandle routine;

    AssetOperation() = default;
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;
    ~AssetOperation() { routine.Stop(); }
};

template <class T>
struct AssetOperationOf : AssetOperation {
    T result{};
};

/// A load, download or update, and then its result. Poll it, or wait for it in a routine:
///
///     _picture = GetAssets().LoadPicture(key);
///     if (const PicturePtr picture = co_await _picture) ...
///
/// Copies share the work. Letting go of the last one releases the asset, or abandons what is still under way.
/// An empty handle reads as failed.
template <class T>
class [[nodiscard]] AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<const AssetOperationOf<T>> operation) : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation != nullptr; }
    bool IsDone() const { return !_operation || _operation->state != AssetOperation::State::Running; }
    bool Succeeded() const { return _operation && _operation->state == AssetOperation::State::Succeeded; }

    /// Null, false or empty unless it has succeeded.
    T result() const { return Succeeded() ? _operation->result : T{}; }

    DownloadStatus downloadStatus() const { return _operation ? _operation->download : DownloadStatus{}; }

    /// From 0 to 1. With nothing to download it is 0 until the success.
    float DownloadFraction() const {
        if (Succeeded()) return 1;
        const DownloadStatus status = downloadStatus();
        if (status.totalBytes == 0) return 0;
        return static_cast<float>(status.downloadedBytes) / static_cast<float>(status.totalBytes);
    }

    void Release() { _operation.reset(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const {
        Until([this] { return IsDone(); }).await_suspend(frame);
    }
    T await_resume() const { return result(); }

private:
    std::shared_ptr<const AssetOperationOf<T>> _operation;
};

}  // namespace Tessarune

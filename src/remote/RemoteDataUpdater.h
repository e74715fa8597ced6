#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace Tessarune {
struct XmlItem;
}

namespace Tessarune::Remote {

class SimpleDownloader;

/// Makes the catalogue's pictures available to the menu once the start-up downloads have ended, and repeats that pass
/// from time to time. It lives with the root object; each menu stops its routines and calls Init.
class RemoteDataUpdater : public Component {
public:
    Handle<SimpleDownloader> simpleDownloader;
    /// Raised at every repetition, whether or not anything changed.
    Event<> onOnlineDataRecycled;
    /// Raised once for each Init. The menu notes it in its own session record.
    Event<> onFirstDataRecycled;
    float timeBetweenRecycle = 10;
    /// The tabs that received a preview ahead of time.
    std::set<int> categoryIdsOnDownloadedItems;

    void Init();
    void ClearDownloadedHashset() { categoryIdsOnDownloadedItems.clear(); }

    Routine RecycleData(bool isFirstCheck);
    Routine ConstantUpdating(bool isFirstRecycle);

    /// Enables a picture whose preview is on the device, and queues the preview of any other.
    Routine CheckAssetSize(std::shared_ptr<XmlItem> item);

private:
    bool _dataRecycling = false;
};

}  // namespace Tessarune::Remote

#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace Tessarune {
struct XmlItem;
}

namespace Tessarune::Remote {

/// Fetches the previews of queued pictures ahead of time, one after the other. It lives with the root object.
class SimpleDownloader : public Component {
public:
    void Download(std::shared_ptr<XmlItem> item) { _downloadableQueue.push_back(std::move(item)); }
    void ClearQueue() { _downloadableQueue.clear(); }

    void OnStart() override;

private:
    Routine DownloadLoop();
    static Routine DownloadImage(std::shared_ptr<XmlItem> item);

    std::deque<std::shared_ptr<XmlItem>> _downloadableQueue;
};

}  // namespace Tessarune::Remote

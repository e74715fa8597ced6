#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

namespace Tessarune::Remote {

/// Downloads the catalogue's two files, tags first, and then has the root object build the catalogue from whatever is
/// on the device. A reply replaces the stored copy only if it can be loaded. It lives with the root object.
class XmlLoader : public Component {
public:
    // All of these start as the settings give them.
    std::string xmlDataUrlAndroid;
    std::string xmlDataUrlIos;
    std::string xmlTagsUrl;
    /// 0 means none.
    int timeout = 0;
    bool useTestingURL = false;
    std::string xmlDataTest;
    std::string xmlTagsTest;

    XmlLoader();

    /// Each call ends in exactly one catalogue load. With offline data that is all it does.
    void LoadXmlData();
    void DownloadXml();

    Routine GetTagsXml(std::string fileUrl);
    Routine GetDataXml(std::string fileUrl);

    /// Ends every download under way as a failed one ends, in a catalogue load from what is on the device.
    void GiveUp();

private:
    std::vector<RoutineHandle> _downloads;

    const std::string& _xmlDataUrl() const { return useTestingURL ? xmlDataTest : xmlDataUrlAndroid; }
    const std::string& _xmlTagsUrl() const { return useTestingURL ? xmlTagsTest : xmlTagsUrl; }
};

}  // namespace Tessarune::Remote

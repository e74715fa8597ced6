#pragma once

#include "preparation/editor/AuthoringSession.h"
#include "preparation/panels/ImGuiPanel.h"
#include "preparation/panels/MessageLog.h"

namespace Tessarune::Preparation {

/// The panels beside the authors' scene: pictures, view, selected label, layers, catalogue and messages.
class AuthorPanels : public ImGuiPanel {
public:
    static constexpr int kWidth = 340;

    /// The session and the log must outlive it.
    AuthorPanels(Window& window, AuthoringSession& session, MessageLog& messages);

private:
    void Compose() override;
    void ComposePictures();
    void ComposePictureList();
    void ComposeView(PreprocessingManager& manager);
    void ComposeLayers(PreprocessingManager& manager);
    void ComposeCatalogue();
    void ComposeMessages();
    void Open(const PictureFiles& files);

    AuthoringSession& _session;
    MessageLog& _messages;
    std::vector<PictureFiles> _pictures;
    double _listedAt = 0;
    std::string _filter;
    bool _hasScrolledToPicture = false;

    // The catalogue as it is being chosen
    ItemsDataType _format;
    bool _useAutoNaming;
    std::string _file;
    std::string _folder;
};

}  // namespace Tessarune::Preparation

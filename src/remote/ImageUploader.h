#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tessarune::Remote {

/// Publishes one picture and records its address. Its object outlives dialogs and scenes, and destroys itself when the
/// request has ended; an exchange that stands still for the engine's stall limit ends as a failure. Each callback is
/// dropped with its owner: what must follow every success, such as spending the post, belongs to an owner that stays.
///
///     ImageUploader::Initialize().SetPictureId(id, name).SetBytes(png).SetFieldName("myimage").Upload();
class ImageUploader : public Component {
public:
    static ImageUploader& Initialize();

    ImageUploader& SetPictureId(int categoryId, std::string_view pictureName);
    ImageUploader& SetBytes(std::string png);
    ImageUploader& SetFieldName(std::string fieldName);
    ImageUploader& OnError(const Owner& owner, Action callback);
    ImageUploader& OnComplete(const Owner& owner, Action callback);

    void Upload();

private:
    Routine StartUploading();

    std::string _textureBytes;
    std::string _fieldName;
    std::string _pictureId;
    Event<> onError;
    Event<> OnCompleteAction;
};

}  // namespace Tessarune::Remote

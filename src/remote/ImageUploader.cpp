#include "remote/ImageUploader.h"

#include "core/GameManager.h"
#include "core/catalogue/Categories.h"
#include "core/community/CommunityAddress.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "remote/CommunityServer.h"

namespace Tessarune::Remote {
namespace {

/// The community page stops asking after a failed or empty list. Now that there is this picture to show, it asks again.
void ForgetFailedCommunityLists() {
    const std::shared_ptr<Categories> catalogue = GameManager::Instance->itemsData;
    if (!catalogue) return;
    for (const std::shared_ptr<Category>& category : catalogue->categories) {
        category->needTryDownloadCommunityDataAgain = false;
    }
}

}  // namespace

ImageUploader& ImageUploader::Initialize() {
    return GetStage().persistent().AddChild("ImageUploader").Add<ImageUploader>();
}

ImageUploader& ImageUploader::SetPictureId(int categoryId, std::string_view pictureName) {
    _pictureId = CommunityAddress::MakePictureId(categoryId, pictureName);
    return *this;
}

ImageUploader& ImageUploader::SetBytes(std::string png) {
    _textureBytes = std::move(png);
    return *this;
}

ImageUploader& ImageUploader::SetFieldName(std::string fieldName) {
    _fieldName = std::move(fieldName);
    return *this;
}

ImageUploader& ImageUploader::OnError(const Owner& owner, Action callback) {
    onError.Add(owner, std::move(callback));
    return *this;
}

ImageUploader& ImageUploader::OnComplete(const Owner& owner, Action callback) {
    OnCompleteAction.Add(owner, std::move(callback));
    return *this;
}

void ImageUploader::Upload() {
    StopAllRoutines();
    StartRoutine(StartUploading());
}

Routine ImageUploader::StartUploading() {
    const std::optional<std::string> userId = GameSessionData::UserId();
    if (!userId) {
        Log::Error("Error While Sending: the player's id cannot be read this time, so nothing is published");
        onError();
        object().Destroy();
        co_return;
    }
    const std::string fileName = *userId + ".png";
    const FormPart file{_fieldName, _textureBytes, fileName, "image/png"};
    // No overall limit, for a large picture on a slow line; the usual stall limit and least rate give the publish
    // button back when the host falls silent or dribbles.
    const WebResponse reply = co_await WebRequest({.url = CommunityServer::UploaderAddress(CommunityServer::DATA),
                                                   .form = CommunityServer::WriteForm(file, _pictureId),
                                                   .largestReply = CommunityServer::kLargestLine});

    // The record is filed under the picture and the publisher that its address names, so an address of anything but
    // this picture by this player would file it wrongly.
    const std::string address(Trim(reply.body));
    if (CommunityAddress::IsUsable(address) && address.ends_with(fmt::format("/{}/{}", _pictureId, fileName))) {
        Log::Info("Image successfully published. Path: {}", CommunityServer::WithoutSecrets(address));
        GameManager::Instance->AddPublishedImageToData(address);
        ForgetFailedCommunityLists();
        OnCompleteAction();
    } else {
        Log::Error("Error While Sending: {}",
                   reply.IsSuccess() ? "The reply is not this picture's address" : reply.error);
        onError();
    }
    object().Destroy();
}

}  // namespace Tessarune::Remote

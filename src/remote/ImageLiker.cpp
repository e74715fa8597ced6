#include "remote/ImageLiker.h"

#include "core/GameManager.h"
#include "core/community/CommunityAddress.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "remote/CommunityServer.h"

namespace Tessarune::Remote {
namespace {

using namespace CommunityServer;

constexpr std::string_view TAG = "[Community] Liker: ";

}  // namespace

LikeCounts LikeCounts::Parse(std::string_view text) {
    std::vector<std::string_view> counts = Split(text, '|');
    counts.resize(2);
    return {ParseInt(counts[0]).value_or(0), ParseInt(counts[1]).value_or(0)};
}

ImageLiker& ImageLiker::Initialize() {
    return GetStage().persistent().AddChild("ImageLiker").Add<ImageLiker>();
}

bool ImageLiker::IsVoteUnderWay(const RatedImage& picture) {
    for (const SceneObject* object : GetStage().persistent().Children()) {
        const ImageLiker* liker = object->Get<ImageLiker>();
        if (!liker || !liker->_isVoting) continue;
        if (picture == RatedImage{liker->_pictureId, liker->_fileName, liker->_isOrsolin, liker->_isKaviro})
            return true;
    }
    return false;
}

ImageLiker& ImageLiker::SetPictureId(int categoryId, std::string_view pictureName) {
    return SetPictureId(CommunityAddress::MakePictureId(categoryId, pictureName));
}

ImageLiker& ImageLiker::SetPictureId(std::string pictureId) {
    _pictureId = std::move(pictureId);
    return *this;
}

ImageLiker& ImageLiker::SetFileName(std::string fileName) {
    _fileName = std::move(fileName);
    return *this;
}

ImageLiker& ImageLiker::SetIsOrsolinImage(bool isOrsolin) {
    _isOrsolin = isOrsolin;
    return *this;
}

ImageLiker& ImageLiker::SetIsKaviroImage(bool isKaviro) {
    _isKaviro = isKaviro;
    return *this;
}

ImageLiker& ImageLiker::OnError(const Owner& owner, Callback callback) {
    onError.Add(owner, std::move(callback));
    return *this;
}

ImageLiker& ImageLiker::OnSuccess(const Owner& owner, Callback callback) {
    onSuccess.Add(owner, std::move(callback));
    return *this;
}

void ImageLiker::GetRateInfo() {
    StartRoutine(SendGetRequest());
}

void ImageLiker::Rate(bool isLike) {
    if (!GameSessionData::UserId()) {
        // The player might be voting for their own picture, unknown as theirs this run.
        Log::Error("Error While Sending: the player's id cannot be read this time, so no vote is sent");
        onError("The player's id cannot be read");
        object().DestroyNow();
        return;
    }
    _isVoting = true;
    StartRoutine(SendPostRequest(_isOrsolin ? DATA_ORSOLIN : _isKaviro ? DATA_KAVIRO : DATA, isLike));
}

Routine ImageLiker::SendGetRequest() {
    const std::string address = LikerAddress(DATA) + ReadQuery({{"pic_id", _pictureId}, {"file_name", _fileName}});
    const WebResponse reply =
        co_await WebRequest({.url = address, .timeout = static_cast<double>(timeout), .largestReply = kLargestLine});
    if (reply.IsSuccess()) {
        Log::Info("{}Success get likes info. ({}/{}). Likes - {}", TAG, _pictureId, _fileName,
                  WithoutSecrets(reply.body));
        onSuccess(reply.body);
    } else {
        Log::Error("{}Failed get likes info. ({}/{}) Error: {}", TAG, _pictureId, _fileName, reply.error);
        onError(reply.error);
    }
    object().DestroyNow();
}

Routine ImageLiker::SendPostRequest(std::string_view folder, bool isLike) {
    const FormPart vote{isLike ? "likeimage" : "dislikeimage", "", _fileName, "text/txt"};
    const WebResponse reply = co_await WebRequest({.url = LikerAddress(folder),
                                                   .form = WriteForm(vote, _pictureId),
                                                   .timeout = static_cast<double>(timeout),
                                                   .largestReply = kLargestLine});
    // Over, either way, before anyone hears of it: a failed vote may be given again at once.
    _isVoting = false;
    if (reply.IsSuccess()) {
        Log::Info("Received: {}", WithoutSecrets(reply.body));
        GameManager::Instance->AddRatedImageToData(_pictureId, _fileName, _isOrsolin, _isKaviro);
        onSuccess({});
    } else {
        Log::Error("Error While Sending: {}", reply.error);
        onError(reply.error);
    }
    object().DestroyNow();
}

}  // namespace Tessarune::Remote

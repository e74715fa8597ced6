#pragma once

#include <string>

#include "core/community/CommunityRecords.h"
#include "engine/scene/Component.h"

namespace Tessarune::Remote {

struct LikeCounts {
    int likes = 0;
    int dislikes = 0;

    /// Reads "7|2". A count that is missing or no number is 0.
    static LikeCounts Parse(std::string_view text);

    bool operator==(const LikeCounts&) const = default;
};

/// Asks for the counts of one published picture, or sends one vote for it and records that. Its object outlives
/// dialogs and scenes, and destroys itself when the request has ended. Each callback is dropped with its owner.
///
///     ImageLiker::Initialize().SetPictureId(pictureId).SetFileName(publisher).Rate(true);
class ImageLiker : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    int timeout = 5;

    static ImageLiker& Initialize();
    /// True from the moment a vote for that picture is sent until it has been recorded or has failed.
    static bool IsVoteUnderWay(const RatedImage& picture);

    ImageLiker& SetPictureId(int categoryId, std::string_view pictureName);
    ImageLiker& SetPictureId(std::string pictureId);
    /// The publisher's user id.
    ImageLiker& SetFileName(std::string fileName);
    ImageLiker& SetIsOrsolinImage(bool isOrsolin);
    ImageLiker& SetIsKaviroImage(bool isKaviro);
    /// Gets the error's text.
    ImageLiker& OnError(const Owner& owner, Callback callback);
    /// Gets the counts as text, or the empty string after a vote.
    ImageLiker& OnSuccess(const Owner& owner, Callback callback);

    void GetRateInfo();
    void Rate(bool isLike);

private:
    Routine SendGetRequest();
    Routine SendPostRequest(std::string_view folder, bool isLike);

    std::string _fileName = "user_id";
    std::string _pictureId = "pic_id";
    bool _isOrsolin = false;
    bool _isKaviro = false;
    bool _isVoting = false;
    Event<const std::string&> onError;
    Event<const std::string&> onSuccess;
};

}  // namespace Tessarune::Remote

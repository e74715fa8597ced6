#include "remote/CommunityImagesLoader.h"

#include "core/community/CommunityAddress.h"
#include "engine/base/Application.h"
#include "engine/base/Random.h"

namespace Tessarune::Remote {
namespace {

using CommunityServer::kLargestList;
using CommunityServer::ReadQuery;
using CommunityServer::UploaderAddress;
using CommunityServer::WithoutSecrets;
using Reply = std::optional<UploadedData>;

constexpr std::string_view TAG = "[Community] ";

/// One menu list in the making.
struct MenuList {
    int activeRequests = 0;
    UploadedData result;
    CommunityImagesLoader::DataCallback onComplete;

    void Take(const Reply& reply) {
        if (reply) result.files.insert(result.files.end(), reply->files.begin(), reply->files.end());
        if (--activeRequests > 0) return;
        result.SortFilesByHubs(GetRandom());
        onComplete(std::move(result));
    }
};

std::string VersionsAddress(std::string_view folder, std::string_view pictureId) {
    return UploaderAddress(folder) + ReadQuery({{"get_by", "picture_id"}, {"pic_id", pictureId}});
}

CommunityImagesLoader::ReplyCallback Either(CommunityImagesLoader::DataCallback onLoaded, Action onError) {
    return [onLoaded = std::move(onLoaded), onError = std::move(onError)](Reply reply) {
        if (reply && onLoaded) onLoaded(std::move(*reply));
        if (!reply && onError) onError();
    };
}

Reply ReadList(const WebResponse& response) {
    Reply reply = response.IsSuccess() ? UploadedData::Parse(response.body) : std::nullopt;
    if (!reply) {
        Log::Error("{}Error download community images: {}", TAG,
                   response.IsSuccess() ? "The reply is not a list" : response.error);
        return reply;
    }
    if (GetApplication().isEditor) {
        Log::Info("{}Success download community images Data. json - {}", TAG, WithoutSecrets(response.body));
    }
    Log::Info("{}Success download community images; Count - {}", TAG, reply->files.size());
    return reply;
}

}  // namespace

void CommunityImagesLoader::DownloadRandomImages(const Owner& owner, DataCallback onComplete) {
    Log::Info("{}Download random 60 images into Menu Community category.", TAG);
    const auto list = std::make_shared<MenuList>();
    list->onComplete = std::move(onComplete);
    const auto expectReply = [&list]() -> ReplyCallback {
        ++list->activeRequests;
        return [list](const Reply& reply) { list->Take(reply); };
    };

    DownloadImagesData(UploaderAddress(Data) + ReadQuery({{"get_by", "random"}}), owner, expectReply());
    if (showOrsolinCommunity) DownloadCrossHubRandomImagesByData(DataOrsolin, owner, expectReply());
    if (showKaviroCommunity) DownloadCrossHubRandomImagesByData(DataKaviro, owner, expectReply());
}

void CommunityImagesLoader::DownloadCrossHubRandomImagesByData(std::string_view dataName, const Owner& owner,
                                                               ReplyCallback onComplete) {
    Log::Info("{}Download random cross Hub images - {}", TAG, dataName);
    const auto markFiles = [folder = std::string(dataName), onComplete = std::move(onComplete)](Reply reply) {
        if (reply) {
            for (UploadedFile& file : reply->files) {
                file.isOrsolinItem = folder == DataOrsolin;
                file.isKaviroItem = folder == DataKaviro;
            }
            Log::Info("{}Succesfully loaded cross Hub random images - {} | count = {}", TAG, folder,
                      reply->files.size());
        }
        onComplete(std::move(reply));
    };
    DownloadImagesData(UploaderAddress(dataName) + ReadQuery({{"get_by", "cross_community"}}), owner, markFiles);
}

void CommunityImagesLoader::LoadRandomImagesByPictureId(int categoryId, std::string_view picName, const Owner& owner,
                                                        ReplyCallback onComplete) {
    LoadRandomImagesByPictureId(CommunityAddress::MakePictureId(categoryId, picName), owner, std::move(onComplete));
}

void CommunityImagesLoader::LoadRandomImagesByPictureId(std::string_view pictureId, const Owner& owner,
                                                        ReplyCallback onComplete) {
    Log::Info("{}Download random 10 images by picture id: {}", TAG, pictureId);
    DownloadImagesData(VersionsAddress(Data, pictureId), owner, std::move(onComplete));
}

void CommunityImagesLoader::LoadRandomImagesOrsolinById(std::string_view pictureId, const Owner& owner,
                                                        ReplyCallback onComplete) {
    DownloadCrossHubRandomImagesByPictureId(DataOrsolin, pictureId, owner, std::move(onComplete));
}

void CommunityImagesLoader::LoadRandomImagesKaviroById(std::string_view pictureId, const Owner& owner,
                                                       ReplyCallback onComplete) {
    DownloadCrossHubRandomImagesByPictureId(DataKaviro, pictureId, owner, std::move(onComplete));
}

void CommunityImagesLoader::DownloadCrossHubRandomImagesByPictureId(std::string_view dataName,
                                                                    std::string_view pictureId, const Owner& owner,
                                                                    ReplyCallback onComplete) {
    Log::Info("{}Download cross Hub random 10 images by picture id: {} | Data: {}", TAG, pictureId, dataName);
    const auto report = [folder = std::string(dataName), onComplete = std::move(onComplete)](Reply reply) {
        if (reply) Log::Info("{}Succesfully loaded cross Hub random 10 images - {}", TAG, folder);
        onComplete(std::move(reply));
    };
    DownloadImagesData(VersionsAddress(dataName, pictureId), owner, report);
}

void CommunityImagesLoader::DownloadSingleImage(std::string_view picId, std::string_view fileName, const Owner& owner,
                                                DataCallback onLoaded, Action onError) {
    Log::Info("{}Download single image: {}", TAG, picId);
    const std::string query = ReadQuery({{"get_by", "single"}, {"pic_id", picId}, {"file_name", fileName}});
    DownloadImagesData(UploaderAddress(Data) + query, owner, Either(std::move(onLoaded), std::move(onError)));
}

void CommunityImagesLoader::DownloadTopListImages(const Owner& owner, DataCallback onLoaded, Action onError) {
    Log::Info("{}Download top list images.", TAG);
    DownloadImagesData(UploaderAddress(Data) + ReadQuery({{"get_by", "top_list"}}), owner,
                       Either(std::move(onLoaded), std::move(onError)));
}

void CommunityImagesLoader::DownloadImagesData(const std::string& url, const Owner& owner, ReplyCallback onComplete) {
    if (GetApplication().isEditor) Log::Info("{}Load Community Images from url - {}", TAG, WithoutSecrets(url));
    WebRequest({.url = url, .timeout = static_cast<double>(timeout), .largestReply = kLargestList})
        .Then(owner,
              [onComplete = std::move(onComplete)](const WebResponse& response) { onComplete(ReadList(response)); });
}

}  // namespace Tessarune::Remote

/*
 * Answers for the short-video app and the store review on a platform that has neither: sharing
 * throws at once, while both review steps report an error through their callback.
 */
#pragma once

#include "platform/AnswerLater.h"
#include "platform/ShortVideoApp.h"
#include "platform/StoreReview.h"

// The services that a desktop does not have. Each says so.

namespace Tessarune::Platform {

class NoShortVideoApp final : public ShortVideoApp {
public:
    // False for every name, so a caller that heeds it does not reach the share calls, which throw.
    bool IsInstalled(std::string_view) const override { return false; }
    void ShareVideo(const Path&) override { Refuse(); }
    void ShareImage(const Path&) override { Refuse(); }

private:
    static void Refuse() { throw std::runtime_error("A desktop has no short-video app"); }
};

class NoStoreReview final : public StoreReview {
public:
    void RequestFlow(const Owner& owner, Callback done) override { AnswerLater(owner, std::move(done), kError); }
    void LaunchFlow(const Owner& owner, Callback done) override { AnswerLater(owner, std::move(done), kError); }

private:
    static constexpr const char* kError = "StoreNotAvailable";
};

}  // namespace Tessarune::Platform

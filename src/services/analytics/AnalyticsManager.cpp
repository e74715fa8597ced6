/*
 * Passes picture openings and the start request on to Firebase, and does nothing where that handle
 * is empty. In the editor the start is skipped.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/base/Application.h"
#include "services/analytics/FirebaseManager.h"

namespace Tessarune {
namespace {

constexpr double kStartDelay = 5;

}  // namespace

void AnalyticsManager::Init() {
    Log::Info("{}Try Init Analytics.", TAG);
    if (!GetApplication().isEditor && firebase) firebase->Init(kStartDelay);
}

void AnalyticsManager::LogOnPicOpen(int categoryId, std::string_view pictureName) {
    LogOnPicOpen(std::to_string(categoryId), pictureName);
}

// Joins both parts into one value: category 12 and picture "fox" give "12_fox".
void AnalyticsManager::LogOnPicOpen(std::string_view categoryId, std::string_view pictureName) {
    if (firebase) firebase->LogOnPicOpen(fmt::format("{}_{}", categoryId, pictureName));
}

}  // namespace Tessarune

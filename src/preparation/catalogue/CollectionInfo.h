/*
 * Holds how a collection looks: text fields that the JSON code fills and writes, with private
 * colour caches beside them. A colour accessor hands its text to its own cache, which parses it
 * once and does not look at the text again, so the texts must be set before the first colour is
 * asked for. The caches are no part of the JSON, and a copied record takes its parsed colours
 * along.
 */
#pragma once

#include <optional>
#include <string>

#include "core/utils/CommonUtils.h"

namespace Tessarune::Struct::Yastrel {

// The number itself goes into the JSON, so a changed value would give existing catalogues another
// meaning.
enum class CollectionType { Regular = 0, Temporary = 2 };

/// Parses a colour text when first asked, and gives that colour from then on.
class CachedColor {
public:
    Color32 Of(std::string_view text) const {
        if (!_color) _color = CommonUtils::ParseHtmlToColor32(text);
        return *_color;
    }

private:
    // Empty until the first call; mutable because the const accessors fill it.
    mutable std::optional<Color32> _color;
};

/// The dates and colours of a time-limited collection.
class TemporaryCollectionInfo {
public:
    std::string initiateDate;
    std::string expirationDate;
    std::string leftSubstrateStr;
    std::string rightSubstrateStr;
    std::string leftFrameStr;
    std::string rightFrameStr;
    std::string leftTextStr;
    std::string rightTextStr;

    Color32 LeftSubstrateColor() const { return _leftSubstrate.Of(leftSubstrateStr); }
    Color32 RightSubstrateColor() const { return _rightSubstrate.Of(rightSubstrateStr); }
    Color32 LeftFrameColor() const { return _leftFrame.Of(leftFrameStr); }
    Color32 RightFrameColor() const { return _rightFrame.Of(rightFrameStr); }
    Color32 LeftTextColor() const { return _leftText.Of(leftTextStr); }
    Color32 RightTextColor() const { return _rightText.Of(rightTextStr); }

private:
    CachedColor _leftSubstrate;
    CachedColor _rightSubstrate;
    CachedColor _leftFrame;
    CachedColor _rightFrame;
    CachedColor _leftText;
    CachedColor _rightText;
};

struct LocalizedName {
    std::string ruName;
    std::string enName;
    std::string esName;
    std::string ptName;
};

/// How a collection is shown.
class CollectionInfo {
public:
    CollectionType type = CollectionType::Regular;
    // Read and written for regular collections too: the type does not decide whether it is there.
    TemporaryCollectionInfo tempInfo;
    std::string leftColorStr;
    std::string rightColorStr;
    LocalizedName localizedNames;

    Color32 FromColor() const { return _from.Of(leftColorStr); }
    Color32 ToColor() const { return _to.Of(rightColorStr); }

private:
    CachedColor _from;
    CachedColor _to;
};

}  // namespace Tessarune::Struct::Yastrel

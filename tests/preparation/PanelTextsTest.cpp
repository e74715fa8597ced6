#include "preparation/editor/PanelTexts.h"

#include <gmock/gmock.h>

namespace Tessarune::Preparation {
namespace {

TEST(PanelTextsTest, CountsReadAsWordsAndRegionsAsNumbersDo) {
    EXPECT_EQ(PictureSummary(1, 1), "1 region, 1 color");
    EXPECT_EQ(PictureSummary(12, 3), "12 regions, 3 colors");
    EXPECT_EQ(PictureSummary(0, 0), "0 regions, 0 colors");
    // The panel names the first region as it names the first number: 1.
    EXPECT_EQ(LabelPlace("1", 0, true), "Number 1, in region 1");
    EXPECT_THAT(LabelPlace("2", 4, false), testing::StartsWith("Number 2 is outside its region 5."));
}

}  // namespace
}  // namespace Tessarune::Preparation

#include "menu/MenuSessionData.h"

#include "engine/base/ResetWithEngine.h"

namespace Tessarune::Menu {

// Defined here so that every program that has a menu links the reset as well.
bool MenuSessionData::firstLaunch = true;

static const ResetWithEngine reset([] {
    MenuSessionData::mainScrollPosition = 0;
    MenuSessionData::previousCollection = MenuSessionData::kNoPage;
    MenuSessionData::previousItem.reset();
    MenuSessionData::firstLaunch = true;
    MenuSessionData::wasFirstDataRecycled = false;
});

}  // namespace Tessarune::Menu

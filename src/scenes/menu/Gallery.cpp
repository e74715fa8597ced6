/*
 * Builds the menu's gallery as two nested scroll views: a horizontal pager whose pages are made by
 * BuildPage, each with a vertical grid whose cells are made by BuildPictureCell. Both adapters get
 * their builder as an item template, so pages and cells are built when an adapter asks for them.
 * The notices, the pull icon and the buttons of a page are made once with it and start out hidden
 * or see-through, while CategoriesManager is given the pager and the notice for an empty
 * catalogue.
 */
#include "scenes/menu/Gallery.h"

#include "core/layout/Markers.h"
#include "engine/ui/PageSnapper.h"
#include "menu/CategoriesManager.h"
#include "scenes/Widgets.h"
#include "scenes/menu/PictureCell.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

/// A notice stands a little above the middle, which leaves room for its button.
constexpr float kNoticeLift = 150;
// Downward from the middle, so the retry button stands 440 units below a notice's anchor, which is
// lifted by 150.
constexpr float kRetryDrop = 290;
constexpr float kPullIconSize = 144;

/// Its texts are the terms "Menu/NAME/Title" and "Menu/NAME/Text".
SceneObject& AddHiddenNotice(SceneObject& parent, const std::string& name, std::string icon) {
    // The name serves twice, as the object's name and as part of the translation keys:
    // "NoPictures" reads "Menu/NoPictures/Title". Renaming one means renaming the other.
    SceneObject& notice = AddNotice(parent, name, std::move(icon), Translate("Menu/" + name + "/Title"),
                                    Translate("Menu/" + name + "/Text"))
                              .object;
    notice.rect().SetAnchoredY(kNoticeLift);
    notice.SetActive(false);
    return notice;
}

void AddLoadingNotice(SceneObject& grid) {
    SceneObject& loading = AddGroup(grid, "Loading", false).object();
    AddSpinner(loading, "Spinner").rect().SetAnchoredY(kNoticeLift);
    AddLabel(loading, "Text", Translate("Menu/Loading"));
}

void AddPullIcon(SceneObject& grid) {
    UiImage& disc = AddImage(grid, "RefreshingCommunityIcon", kSurface, kFullyRound).SetShadow(kCardShadow);
    disc.rect().Place(Anchor::kTop, {0, -kSpaceXl}, Vec2(kPullIconSize));
    AddIcon(disc.object(), "Icon", "refresh", kVioletDeep);
    // Hidden by its alpha and not by SetActive, so the object stays active.
    disc.object().Add<CanvasGroup>().SetAlpha(0);
    disc.object().Add<RefreshingCommunityIcon>();
    // The cells slide over it.
    disc.object().SetAsFirstSibling();
}

UiRect& AddFadingButton(SceneObject& grid, std::string name, std::string_view term) {
    SceneObject& button = AddButton(grid, std::move(name), Translate(term), ButtonStyle::Primary, "refresh").object();
    button.Add<CanvasGroup>().SetAlpha(0);
    return button.rect();
}

UiRect& BuildPage(SceneObject& page) {
    SceneObject& object = AddScrollView(page, "CategoryGrid", Axis::Vertical).object();
    auto& grid = object.Add<Menu::CategoryGridAdapter>();
    grid.parameters.itemTemplate = {"Cell", BuildPictureCell};
    grid.parameters.columnSpacing = kSpaceL;
    // The bottom padding equals the cells' overhang, so what hangs out below the last row still
    // has room inside the scrolled content.
    grid.parameters.padding = {.left = kSpaceL, .right = kSpaceL, .top = kSpaceL, .bottom = kPictureCellOverhang};
    grid.parameters.cellOverhang = kPictureCellOverhang;

    // The grid is handed only this notice. The other notices and the buttons go into no field
    // here, so look for lookups by name before renaming them.
    grid.noPicturesIcon = AddHiddenNotice(object, "NoPictures", "people");
    AddHiddenNotice(object, "EmptyGallery", "palette");
    AddHiddenNotice(object, "EmptyCategory", "photo_library");
    AddLoadingNotice(object);
    AddPullIcon(object);
    AddFadingButton(object, "DownloadButton", "Dialogs/Retry").SetAnchoredY(-kRetryDrop);
    UiRect& refresh = AddFadingButton(object, "RefreshButton", "Menu/Refresh");
    // Takes the same spot as the pull icon, but keeps the size that the button got from its
    // caption.
    refresh.Place(Anchor::kTop, {0, -kSpaceXl}, refresh.size());
    return page.rect();
}

}  // namespace

Menu::CategoriesGridAdapter& BuildGallery(Canvas& canvas, float top) {
    SceneObject& container = AddGroup(canvas.object(), "Gallery").Fill({.top = top}).object();

    ScrollView& view = AddScrollView(container, "Pager", Axis::Horizontal);
    // A step of zero keeps the mouse wheel from moving the pager sideways.
    view.wheelStep = 0;
    auto& pager = view.object().Add<Menu::CategoriesGridAdapter>();
    pager.parameters.itemTemplate = {"Page", BuildPage};
    view.object().Add<PageSnapper>().pager = pager;

    auto& manager = container.Add<Menu::CategoriesManager>();
    manager.canvas = canvas;
    manager.categoriesGridAdapter = pager;
    // It belongs to the container and not to a page, since an empty catalogue has no page to hold
    // it.
    manager.emptyCatalogueNotice = AddHiddenNotice(container, "EmptyCatalogue", "cloud_off");
    return pager;
}

}  // namespace Tessarune::Scenes

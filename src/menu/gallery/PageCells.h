#pragma once

#include "core/catalogue/Categories.h"
#include "menu/gallery/CategoryModel.h"
#include "remote/UploadedData.h"

/// Which cells each kind of page has.
namespace Tessarune::Menu::PageCells {

/// The category's enabled pictures, in its order.
ImageCellModels OfCategory(const CategoryModel& page, const SavedData& progress);

/// Every started picture, the one touched last first.
ImageCellModels OfMyGallery(const CategoryModel& page, const SavedData& progress);

/// The published pictures that are in the catalogue or come from a sibling app.
ImageCellModels OfCommunity(const CategoryModel& page, const Remote::UploadedData& data, const Categories& catalogue);

}  // namespace Tessarune::Menu::PageCells

#pragma once

#include <string>
#include <string_view>

/// What the promo pages of both kinds say and do.
namespace Tessarune::PromoActions {

/// The line under a recommended game: it names the build's store where the game came from one.
std::string StoreText();

/// With a click.
void ShowRateDialog();

/// An empty id opens nothing.
void OpenStorePage(std::string_view appId);

}  // namespace Tessarune::PromoActions

/*
 * Puts a picture with its active regions already filled into a running game. StartWithProgress
 * stores the encoded picture in the asset cache, starts the game and then writes a progress file
 * built by RecordOf. One constructor goes on into the colouring scene through Open, while the
 * other first adds a catalogue entry and a thumbnail, and stays on the menu.
 */
#include "FilledPicture.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/model/ProgressFile.h"
#include "coloring/picture/SvgUtils.h"
#include "core/session/Pathes.h"
#include "core/utils/CommonUtils.h"
#include "engine/assets/AssetCache.h"
#include "engine/base/Application.h"
#include "engine/base/Digest.h"
#include "engine/picture/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"
#include "support/GridPicture.h"

namespace Tessarune {
namespace {

using namespace Coloring;

/// Every texture in view is a draw call of its own.
constexpr int kTexturesInUse = 8;

FreeModePreservationData RecordOf(const VectorPicture& picture) {
    const Palettes palettes = Palettes::FromSettings(GetSettings());
    const std::span<const GradientColor> kinds[] = {
        palettes.basePalettes[0].colors, palettes.gradientPalettes[0].colors,
        std::span(palettes.texturePalettes[0].colors).first(kTexturesInUse)};

    const int count = SvgUtils::GetActiveLayersCount(picture.layers);
    FreeModePreservationData record(count);
    for (int layer = 0; layer < count; ++layer) {
        // Layer 7 takes kind 7 % 3 = 1, a gradient, and fill 7 / 3 = 2 of that palette; the second
        // remainder wraps round when the layers outnumber the fills.
        const auto fills = kinds[layer % 3];
        record.PreserveTapOnFloodFill(fills[layer / 3 % fills.size()], layer,
                                      picture.layers[layer].shapes[0].bounds.center());
    }
    return record;
}

/// The built-in catalogue, as if downloaded, with the picture first on the main page.
std::string CatalogueWithThePicture() {
    std::string xml = Files::Read(InstallFolder() / "content/bundled/my_data_android.xml");
    const std::string picture = fmt::format(
        R"(<picture name="{}" category="{}" type="Free" offline="false"><tags><tag name="all" order="0"/></tags></picture>)",
        FilledPicture::kName, FilledPicture::kCategory);
    return xml.insert(xml.find("<data>") + std::string_view("<data>").size(), picture);
}

}  // namespace

FilledPicture::FilledPicture(VectorPicture toShow) : picture(std::move(toShow)) {
    StartWithProgress(false);
    Open();
    player.RunSeconds(2);
    // Turned on only after the scene has settled, with one frame run here so that the first forced
    // draw falls outside the timed loop.
    GetRenderer().drawsEveryFrame = true;
    RunFrame();
}

FilledPicture::FilledPicture(int regions, OnTheMenu) : picture(GridOf(regions)) {
    // The catalogue and the thumbnail have to be on disk before StartWithProgress brings up the
    // menu that shows them.
    Files::Write(player.dataFolder / "my_data.xml", CatalogueWithThePicture());
    // Any picture's thumbnail does, so that its cell is not one that failed to load.
    const std::string thumbnail = Files::Read(InstallFolder() / "content/bundled/Previews/10/fox_color.png");
    AssetCache(player.dataFolder / "AssetCache")
        .Store(fmt::format("Previews/{}/{}.png", kCategory, kName), Sha256Hex(thumbnail), thumbnail);
    StartWithProgress(true);
    player.RunSeconds(2);
}

void FilledPicture::StartWithProgress(bool drawsTheStart) {
    const std::string bytes = EncodePicture(picture);
    AssetCache(player.dataFolder / "AssetCache")
        .Store(Pathes::GetPictureRemoteAssetPath(kCategory, kName), Sha256Hex(bytes), bytes);
    Log::SetPrintedLevel(Log::Level::Error);
    if (drawsTheStart) {
        // As on a device, what the splash and the menu show is drawn, and so is uploaded, before the splash goes.
        player.LaunchGame();
        GetRenderer().drawsEveryFrame = true;
        player.WaitForScene("MenuScene");
    } else {
        player.StartGame();
    }
    // Written after the start because RecordOf reads the palettes from the running game's
    // settings, and before Open loads the scene.
    Files::Write(player.dataFolder / fmt::format("{}/{}_free.txt", kCategory, kName),
                 ProgressFile::Write(RecordOf(picture)));
}

void FilledPicture::Open() {
    // On a reopening the old manager may still be there with its palette ready, so the wait also
    // needs this handle to have gone empty. On a first opening it is empty from the start.
    const Handle<GeneralColoringManager> before = GeneralColoringManager::Instance;
    CommonUtils::LoadColoringScene(kCategory, kName);
    player.WaitUntil("the picture", [&] {
        return !before && GeneralColoringManager::Instance &&
               scene().coloringFreeMode->palette()->palettesInitialized();
    });
}

void FilledPicture::RunFrame() {
    player.engine().RunFrame();
    GetRenderer().Finish();
}

VectorPicture FilledPicture::GridOf(int regions) {
    // 2000 regions make 50 columns by 40 rows, and 200 make 20 by 10. The division drops a
    // remainder, so other counts can give fewer regions than asked for.
    const int columns = regions > 200 ? 50 : 20;
    return MakeGridPicture(columns, regions / columns);
}

}  // namespace Tessarune

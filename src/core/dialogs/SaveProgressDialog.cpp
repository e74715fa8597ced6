/*
 * Loads both preview files anew at each showing, before the dialog is activated, so that progress
 * saved since the last one is seen.
 */
#include "core/dialogs/SaveProgressDialog.h"

#include "core/session/Pathes.h"

namespace Tessarune::Dialogs {
namespace {

void LoadPreview(UiImage& preview, const Path& file) {
    if (TexturePtr texture = Texture::FromFile(file)) {
        preview.SetTexture(std::move(texture));
    } else if (!preview.texture()) {
        // With neither a file nor an earlier texture, a 2 by 2 image stands in so that the preview
        // has a texture.
        preview.SetTexture(Texture::FromImage(Image(2, 2)));
    }
}

}  // namespace

void SaveProgressDialog::ShowDialog() {
    LoadPreview(*previewByNumbers, Pathes::GetPathToCurrentPreviewByNumbers());
    LoadPreview(*previewFreeMode, Pathes::GetPathToCurrentPreviewFreeMode());
    DialogManager::ShowDialog();
}

}  // namespace Tessarune::Dialogs

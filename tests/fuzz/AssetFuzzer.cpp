#include "Fuzzer.h"
#include "coloring/picture/SvgUtils.h"
#include "engine/base/Digest.h"
#include "engine/picture/PictureFile.h"

void Tessarune::Fuzz(std::string_view input) {
    // Anyone can forge the checksum, so it is made right here and the reader behind it gets the damage.
    constexpr std::size_t kChecksumSize = 16;
    const std::string body(input.substr(0, input.size() - std::min(input.size(), kChecksumSize)));
    const auto picture = DecodePicture(body + Sha256Hex(body).substr(0, kChecksumSize));
    if (!picture) return;

    Require(!picture->canvas.IsEmpty());
    Coloring::SvgUtils::GetActiveLayersCount(picture->layers);
    Coloring::SvgUtils::GetUncoloredLayerAtPoint(picture->layers, picture->canvas.center(), 1);
    for (const PictureLayer& layer : picture->layers) {
        Require(std::isfinite(Coloring::SvgUtils::GetLayerWeight(layer.name, layer.shapes)));
    }
    Require(DecodePicture(EncodePicture(*picture)).has_value());
}

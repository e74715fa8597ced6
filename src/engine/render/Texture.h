#pragma once

#include <memory>
#include <string>

#include "engine/image/Image.h"
#include "engine/storage/Files.h"

namespace Tessarune {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image for drawing, smooth when scaled down. It goes to the graphics card when it is first drawn, so it can be
/// made without GL. Shared by whoever shows it, and freed with the last of them. Main thread only.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    static TexturePtr FromImage(Image image, std::string name = {}, Wrap wrap = Wrap::Clamp);
    /// Null when the bytes do not decode.
    static TexturePtr FromPng(std::string_view bytes);
    /// Null when the file is missing or does not decode.
    static TexturePtr FromFile(const Path& path);

    /// A PNG under assets/textures/, named after its file without the ending. It is read when first needed and shared
    /// while anyone holds it. One that cannot be read is logged and drawn white.
    static TexturePtr FromAsset(const std::string& relativePath, Wrap wrap = Wrap::Clamp);

    /// The pixel bytes of all living textures.
    static std::size_t TotalBytes();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return _name; }
    Vec2 size();

    /// The GL name. Its top row is at v = 0 and its colours are premultiplied by alpha.
    unsigned Upload();

private:
    friend class RenderTarget;

    Texture() = default;
    void LoadAssetIfNeeded();
    void SetSize(int width, int height);
    void ReleaseGlName();

    std::string _name;
    Path _assetFile;
    Image _image;
    int _width = 0;
    int _height = 0;
    Wrap _wrap = Wrap::Clamp;
    unsigned _glName = 0;
    /// Counts the GL contexts made so far; a name from an earlier one is not ours to delete.
    unsigned _context = 0;
};

}  // namespace Tessarune

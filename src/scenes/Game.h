#pragma once

#include <memory>

namespace Tessarune {

namespace Platform {
struct Device;
}

/// The game on a running engine: its device services and its scenes. The start scene loads with the next frame.
/// It must go before the engine does.
class Game {
public:
    enum class Kind { Player, AuthorsTool };

    explicit Game(std::unique_ptr<Platform::Device> device, Kind kind = Kind::Player);
    ~Game();

private:
    std::unique_ptr<Platform::Device> _device;
};

}  // namespace Tessarune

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
    explicit Game(std::unique_ptr<Platform::Device> device);
    ~Game();

private:
    std::unique_ptr<Platform::Device> _device;
};

}  // namespace Tessarune

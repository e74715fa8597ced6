#pragma once

#include <string>

namespace Tessarune {

/// A system library that the game opens as it runs instead of being linked to it, for one that only some runs use or
/// that a thread can wait for. It is never closed: it stays for the rest of the run, as a linked one would.
class SharedLibrary {
public:
    /// Throws when the library cannot be opened.
    explicit SharedLibrary(std::string name);

    /// Null when the library has no such function.
    template <class Function>
    Function TryFind(const char* symbol) const {
        return reinterpret_cast<Function>(Address(symbol));
    }

    /// Throws when the library has no such function.
    template <class Function>
    void Find(Function& function, const char* symbol) const {
        function = TryFind<Function>(symbol);
        if (!function) ThrowMissing(symbol);
    }

private:
    void* Address(const char* symbol) const;
    [[noreturn]] void ThrowMissing(const char* symbol) const;

    std::string _name;
    void* _handle = nullptr;
};

}  // namespace Tessarune

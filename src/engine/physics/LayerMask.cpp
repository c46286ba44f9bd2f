/*
 * Keeps one table of 32 layer names, shared by the whole program, and turns names into layer
 * indices and bit masks. The physics reset puts the default names back through ResetLayerNames.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[2] = "Ignore Raycast";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = DefaultNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can set the top bit; "Default" and "UI" give 1 | 32 = 33.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Debug::LogError("Layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    // Duplicate names are accepted; NameToLayer then returns the lowest layer.
    Names()[layer] = std::move(name);
}

namespace detail {
void ResetLayerNames() {
    Names() = DefaultNames();
}
}  // namespace detail

}  // namespace Engine

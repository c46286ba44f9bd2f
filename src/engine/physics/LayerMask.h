#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Layer masks are bit masks over GameObject::layer() (0..31). Layer names come from a small table that the
// game fills in; layer 0 is "Default", layer 2 "Ignore Raycast" and layer 5 "UI".
class LayerMask {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // What queries use when no mask is given: every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // The layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name, or an empty string.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (0..31); an empty name clears it.
    static void SetLayerName(int layer, std::string name);

    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace Engine

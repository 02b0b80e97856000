/*
 * Maps layer names to numbers and bit masks by way of one fixed table of 32 slots, where a name's
 * index is its layer number and also its bit in a mask. NameToLayer searches the table,
 * LayerToName indexes it, and GetMask runs each name through NameToLayer. Nothing here changes
 * after start-up, so calls may come in any order.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

// The project's layer table: the first five are the usual built-in layers.
const std::array<std::string_view, 32> kLayerNames = {"Default",
                                                      "TransparentFX",
                                                      "Ignore Raycast",
                                                      "",
                                                      "Water",
                                                      "UI",
                                                      "",
                                                      "",
                                                      "Player",
                                                      "Enemy",
                                                      "Terrain",
                                                      "Projectile",
                                                      "Effects",
                                                      "Obstacle",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      ""};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 3.
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    // The table's index operator does not check bounds. A number out of range gives the same empty
    // result as an unnamed slot.
    if (layer < 0 || layer >= 32)
        return "";
    return std::string(kLayerNames[static_cast<std::size_t>(layer)]);
}

// Sets one bit per known name: "Water" (4) and "UI" (5) give 16 + 32 = 48. Repeating a name
// changes nothing, and an empty list gives 0.
std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // An unknown name comes back as -1, and shifting by a negative count is undefined.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return mask;
}

std::uint32_t Layers::defaultRaycastMask() {
    // Clears bit 2, the slot of "Ignore Raycast" in the table, leaving 0xfffffffb; moving that
    // name means changing this number.
    return kAll & ~(1u << 2);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The named layers (0..31) objects and colliders sit on, and masks over them.
class Layers {
  public:
    /// Number of a layer name, or -1 when there is none.
    static int NameToLayer(std::string_view name);
    /// Name of a layer number ("" when unnamed).
    static std::string LayerToName(int layer);
    /// Mask holding the named layers; unknown names are left out.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Every layer but "Ignore Raycast": the default mask of ray casts and overlaps.
    static std::uint32_t defaultRaycastMask();
    /// Every layer.
    static constexpr std::uint32_t kAll = 0xffffffffu;
};

}  // namespace engine

/*
 * Makes the overlay types known to the global type registry and gives an engine its overlay
 * service. The two functions share no state: one touches only the registry, the other only the
 * engine passed in.
 */
#include "engine/gui/registerGui.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/gui/UIButton.h"
#include "engine/gui/UICanvas.h"
#include "engine/gui/UIImage.h"
#include "engine/gui/UISlider.h"
#include "engine/gui/UIText.h"

namespace engine {

void registerGuiTypes() {
    TypeRegistry& r = TypeRegistry::global();
    // These numbers are written out by hand, so a change to the order of TextAnchor must be
    // repeated here.
    r.addEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                         {"UpperCenter", 1},
                                         {"UpperRight", 2},
                                         {"MiddleLeft", 3},
                                         {"MiddleCenter", 4},
                                         {"MiddleRight", 5},
                                         {"LowerLeft", 6},
                                         {"LowerCenter", 7},
                                         {"LowerRight", 8}});
    r.add<ScreenTexture>("ScreenTexture");
    r.add<ScreenText>("ScreenText");
    // UIWidget has a pure virtual draw, so it cannot be created itself; the four widget types
    // after it name it as their base in Reflect.
    r.add<UIWidget>("UIWidget");
    r.add<UIText>("UIText");
    r.add<UIImage>("UIImage");
    r.add<UISlider>("UISlider");
    r.add<UIButton>("UIButton");
    r.add<UICanvas>("UICanvas");
}

void installGui(Engine& engine) {
    // Looking first keeps a second call from adding another service.
    if (!engine.system<GuiSystem>())
        engine.addSystem(std::make_unique<GuiSystem>());
}

}  // namespace engine

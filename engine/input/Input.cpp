/*
 * Gives game code static access to the input and screen size of the current engine, asked anew on
 * each call.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Vec3 Input::acceleration() {
    return state().acceleration;
}
Vec2 Input::mousePosition() {
    return state().pointerPosition;
}
bool Input::GetMouseButtonDown(int button) {
    // Only button 0 is tracked; other numbers give false.
    return button == 0 && state().pointerDown;
}
bool Input::backKeyUp() {
    return state().backReleased;
}
// The list belongs to the engine's state, so copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() {
    return state().touches;
}
const InputState& Input::state() {
    return Engine::current().input();
}

int Screen::width() {
    return Engine::current().screenWidth();
}
int Screen::height() {
    return Engine::current().screenHeight();
}

}  // namespace engine

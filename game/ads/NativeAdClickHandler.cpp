/*
 * Gives scene data the bare type, with no fields or methods.
 */
#include "game/ads/NativeAdClickHandler.h"

namespace game {

void NativeAdClickHandler::Reflect(engine::TypeBuilder<NativeAdClickHandler>&) {}

}  // namespace game

/*
 * Flips two-faced switches in the menus and opens the store pages. The four switch handlers all go
 * through showFaces, which also sets bgsound, so both switches act on the same object and the
 * latest call decides whether it is active. No on/off state is kept beyond the active flags of the
 * objects themselves.
 */
#include "game/frontend/soundsystem.h"

#include "engine/platform/Platform.h"

namespace game {

void soundsystem::showFaces(engine::Ref<engine::GameObject>& offFace,
                            engine::Ref<engine::GameObject>& onFace, bool on) {
    offFace->SetActive(!on);
    onFace->SetActive(on);
    bgsound->SetActive(on);
}

// The name matches the face that goes away, not the result: on is true, so soundoff is hidden,
// soundon appears and bgsound becomes active.
void soundsystem::soundsystemoff() {
    showFaces(soundoff, soundon, true);
}
// The reverse, with on false: soundon is hidden, soundoff comes back and bgsound goes inactive.
void soundsystem::soundsystemonn() {
    showFaces(soundoff, soundon, false);
}
void soundsystem::musicsystemoff() {
    showFaces(musicoff, musicon, true);
}
void soundsystem::musicsystemonn() {
    showFaces(musicoff, musicon, false);
}

void soundsystem::moreaps() {
    engine::Platform::OpenURL(moreAppsAddress);
}
void soundsystem::Rateus() {
    engine::Platform::OpenURL(rateAddress);
}
void soundsystem::CrossPromo() {
    engine::Platform::OpenURL(crossPromoAddress);
}
void soundsystem::CrossPromo2() {
    engine::Platform::OpenURL(crossPromo2Address);
}

void soundsystem::Reflect(engine::TypeBuilder<soundsystem>& t) {
    t.field("bgsound", &soundsystem::bgsound)
        .field("soundon", &soundsystem::soundon)
        .field("soundoff", &soundsystem::soundoff)
        .field("musicon", &soundsystem::musicon)
        .field("musicoff", &soundsystem::musicoff)
        .field("moreAppsAddress", &soundsystem::moreAppsAddress)
        .field("rateAddress", &soundsystem::rateAddress)
        .field("crossPromoAddress", &soundsystem::crossPromoAddress)
        .field("crossPromo2Address", &soundsystem::crossPromo2Address)
        .method("soundsystemoff", &soundsystem::soundsystemoff)
        .method("soundsystemonn", &soundsystem::soundsystemonn)
        .method("musicsystemoff", &soundsystem::musicsystemoff)
        .method("musicsystemonn", &soundsystem::musicsystemonn)
        .method("moreaps", &soundsystem::moreaps)
        .method("Rateus", &soundsystem::Rateus)
        .method("CrossPromo", &soundsystem::CrossPromo)
        .method("CrossPromo2", &soundsystem::CrossPromo2);
}

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Faces of a sound and a music switch, and the store-page links of the menus.
class soundsystem : public engine::Component {
  public:
    /// Background sound object.
    engine::Ref<engine::GameObject> bgsound;
    /// Sound switch faces.
    engine::Ref<engine::GameObject> soundon, soundoff;
    /// Music switch faces.
    engine::Ref<engine::GameObject> musicon, musicoff;
    /// The maker's developer page in the app store.
    std::string moreAppsAddress = "https://play.google.com/store/apps/developer?id=Skyforge+Arcade";
    /// This game's page in the app store.
    std::string rateAddress =
        "https://play.google.com/store/apps/details?id=com.skyforge.rotorfall";
    /// Store page of another game of the same maker.
    std::string crossPromoAddress =
        "https://play.google.com/store/apps/details?id=com.skyforge.tidebreaker";
    /// Store page of a second other game of the same maker.
    std::string crossPromo2Address =
        "https://play.google.com/store/apps/details?id=com.skyforge.dunestrike";

    /// Face handlers: each sets the faces and the background sound, nothing stored.
    void soundsystemoff();
    void soundsystemonn();
    void musicsystemoff();
    void musicsystemonn();
    /// Store links.
    void moreaps();
    void Rateus();
    void CrossPromo();
    void CrossPromo2();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<soundsystem>& t);

  private:
    // Hides offFace and shows onFace and the background sound when on, the reverse when off.
    void showFaces(engine::Ref<engine::GameObject>& offFace,
                   engine::Ref<engine::GameObject>& onFace, bool on);
};

}  // namespace game

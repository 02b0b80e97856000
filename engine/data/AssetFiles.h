#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/ObjectSpec.h"

namespace engine {

/// The asset files below a data root, in fixed folders with the asset's name as file name:
/// models/NAME.glb, textures/NAME.png, sounds/NAME.wav or sounds/NAME.ogg. Only files found
/// there become assets; no name from scene data becomes a path.
class AssetFiles {
  public:
    /// The asset files below root (nothing is read yet).
    explicit AssetFiles(std::string root);

    /// Notes the models and sound clips a checked scene or template refers to; where names its
    /// file.
    void noteReferences(const ObjectSpec& document, const std::string& where);
    /// Checks every asset file by its headers (a model's geometry is read, no pixels or samples
    /// are decoded) and that every noted model and sound clip has its file; every error found.
    std::vector<std::string> check() const;
    /// Makes the model files known to ModelLibrary and provides every sound file to Assets as
    /// a silent clip of the file's length, read from its header, whose samples a sound device
    /// decodes when it first plays it (ClipFiles); with pictures (a windowed run) every picture
    /// file is read too. A file replaces a generated asset of its name; errors go to the log.
    void provide(bool withPictures) const;

  private:
    struct Found {
        std::string name;
        std::string path;
    };
    std::vector<Found> files(const std::string& folder, const std::vector<std::string>& extensions,
                             std::vector<std::string>* errors) const;

    std::string root_;
    std::map<std::string, std::string> models_;  // name -> file that first refers to it
    std::map<std::string, std::string> clips_;   // the same for sound clips
};

}  // namespace engine

/*
 * Chooses the animation and time an object's model is drawn at, then builds single node matrices
 * from them. Track node numbers index the nodes of the model passed in, so of and local need the
 * same model.
 */
#include "engine/render/ModelPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"

namespace engine {
namespace {

Quat rotationAt(const ModelTrack& track, float time) {
    const auto later = std::upper_bound(track.times.begin(), track.times.end(), time);
    if (later == track.times.begin())
        return track.rotations.front();
    if (later == track.times.end())
        return track.rotations.back();
    // k is the first key after time. With keys at 0, 1 and 3 and time 1.5, k is 2 and the blend is
    // (1.5 - 1) / 2 = 0.25. Times outside the keys hold the nearest end key.
    const std::size_t k = std::size_t(later - track.times.begin());
    const float span = track.times[k] - track.times[k - 1];
    return glm::slerp(track.rotations[k - 1], track.rotations[k],
                      span > 0 ? (time - track.times[k - 1]) / span : 1.0f);
}

}  // namespace

ModelPose ModelPose::of(const ModelData& model, const GameObject& object) {
    ModelPose pose;
    const Animation* player = object.GetComponent<Animation>();
    if (!player || !player->isPlaying())
        return pose;
    pose.animation = model.findAnimation(player->playingClip());
    if (pose.animation)
        pose.time =
            pose.animation->length > 0 ? std::fmod(player->time(), pose.animation->length) : 0.0f;
    return pose;
}

Mat4 ModelPose::local(const ModelData& model, std::size_t node) const {
    if (animation) {
        for (const ModelTrack& track : animation->tracks) {
            if (track.node == int(node))
                return glm::scale(glm::translate(Mat4(1), track.translation) *
                                      glm::mat4_cast(rotationAt(track, time)),
                                  track.scale);
        }
    }
    // A node the animation has no track for keeps its rest transform.
    return model.nodes[node].local;
}

}  // namespace engine

/*
 * Keeps the state of one playing clip, as a name and a time, and reads and checks clip lists from
 * scene data. Play sets both, Update advances the time and wraps or stops at the clip's end, and
 * Stop clears both. An empty playing name means that nothing plays. The clip is looked up by name
 * on each update, so no pointer into the clip list is held between frames.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string FieldCodec<AnimationClip>::check(const Value& v, FieldContext&) {
    if (v.kind() != Value::Kind::Object)
        return codec::expected("{\"name\": ..., \"length\": seconds, \"loop\": bool}", v);
    const Value* name = v.member("name");
    if (!name || name->kind() != Value::Kind::String || name->asString().empty())
        return "\"name\": expected a clip name";
    const Value* length = v.member("length");
    if (length && (!length->isNumber() || length->asNumber() <= 0))
        return "\"length\": expected a number of seconds above 0";
    const Value* loop = v.member("loop");
    if (loop && loop->kind() != Value::Kind::Bool)
        return "\"loop\": expected true or false";
    return "";
}

// Relies on check having passed, since the name is read without a null test. A missing length or
// loop leaves the value m already has.
void FieldCodec<AnimationClip>::assign(AnimationClip& m, const Value& v, FieldContext&) {
    m.name = v.member("name")->asString();
    if (const Value* length = v.member("length"))
        m.length = static_cast<float>(length->asNumber());
    if (const Value* loop = v.member("loop"))
        m.loop = loop->asBool();
}

Value FieldCodec<AnimationClip>::read(const AnimationClip& m) {
    return Value::Object{{"name", m.name}, {"length", m.length}, {"loop", m.loop}};
}

void Animation::Awake() {
    // The empty test keeps an object without a default clip from logging an error.
    if (playAutomatically && !clip.empty())
        Play();
}

void Animation::Update() {
    if (playing_.empty())
        return;
    const AnimationClip* current = find(playing_);
    if (!current) {  // the clip list changed under it
        Stop();
        return;
    }
    time_ += Time::deltaTime();
    if (time_ < current->length)
        return;
    // The remainder carries the overshoot into the next round: with length 1, a time of 2.25
    // becomes 0.25.
    if (current->loop)
        time_ = std::fmod(time_, current->length);
    else
        Stop();
}

bool Animation::Play() {
    return Play(clip);
}

// Replaying the current clip restarts it; an unknown name leaves whatever is playing untouched.
bool Animation::Play(const std::string& name) {
    if (!find(name)) {
        Log::error("Animation \"" + name + "\" not found on \"" + gameObject().path() + "\"");
        return false;
    }
    playing_ = name;
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_.clear();
    time_ = 0;
}

bool Animation::IsPlaying(const std::string& name) const {
    return !playing_.empty() && playing_ == name;
}

const AnimationClip* Animation::find(const std::string& name) const {
    for (const AnimationClip& c : clips) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

void Animation::Reflect(TypeBuilder<Animation>& t) {
    // Play is overloaded, so the cast picks the version that takes a name.
    t.field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
        .method("Stop", &Animation::Stop);
}

}  // namespace engine

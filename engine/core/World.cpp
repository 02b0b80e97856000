/*
 * Owns the scene's objects in creation order and drives their components' hooks through building,
 * frames and destruction. An object under construction stays silent until awaken() clears its
 * waiting flag; componentActivated() then runs Awake and OnEnable and queues Start for
 * runStarts(). The hook lists, tag index and scheduler hold raw pointers, so ending an object
 * takes two steps: destroyNow() runs the last hooks and marks it, and compactLists() clears it
 * from those lists before the owning pointer goes. Hooks may create, stop or destroy things while
 * a list is being walked, hence the many indexes, copies and flags.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Slack in seconds when times are compared: a call due at 2.0 counts as reached at 1.99999995,
// which is 5e-8 short, instead of slipping to the next frame through rounding.
constexpr double kTimeEpsilon = 1e-7;

// An object stands once in its tag's list; the newest stand last, and a spawned copy takes
// its tag right after it was created, so the search starts from the back.
void eraseFromTagList(std::vector<GameObject*>& list, GameObject* object) {
    // A reverse iterator's base() points one place behind its element: for the object at index 3,
    // it.base() is index 4 and next(it).base() is index 3, the one to erase. An object that is not
    // in the list changes nothing.
    if (auto it = std::find(list.rbegin(), list.rend(), object); it != list.rend())
        list.erase(std::next(it).base());
}

// These two overloads let eraseFromCreation() work on both kinds of list: the tag lists hold raw
// pointers, the object list holds shared ones.
const GameObject* objectOf(const GameObject* o) {
    return o;
}
const GameObject* objectOf(const std::shared_ptr<GameObject>& o) {
    return o.get();
}

// Erases the objects that match from a list in creation order, from the first object created
// at or after the creation index oldest on.
template <class List, class Match>
void eraseFromCreation(List& list, std::uint64_t oldest, Match match) {
    // The binary search relies on the list being sorted by creation index. With indexes 3, 7, 9
    // and 12 and oldest 8 it lands on 9, so 3 and 7 are never given to match.
    auto from = std::lower_bound(list.begin(), list.end(), oldest, [](const auto& o, auto index) {
        return objectOf(o)->creationIndex() < index;
    });
    // remove_if keeps the survivors in their order, which the next binary search needs.
    list.erase(std::remove_if(from, list.end(), [&](const auto& o) { return match(objectOf(o)); }),
               list.end());
}

}  // namespace

World::World() = default;

void World::reportFailure(const Component& c, const char* what, const char* prefix,
                          const std::exception& e) {
    // With prefix "Error: ", failure "bad index", type Door, hook Update and name Gate, the line
    // reads: Error: bad index (in Door.Update of "Gate").
    Log::error(std::string(prefix) + e.what() + " (in " + c.typeName() + "." + what + " of \"" +
               c.name() + "\")");
}

World::~World() {
    // Done in the destructor's body, while the member lists still exist, because the OnDisable and
    // OnDestroy hooks it sets off may call back into the world.
    clearAll();
}

GameObject* World::create(const std::string& name) {
    GameObject* object = createInactive(name, nullptr, true);
    // No component exists yet, so no hook runs; the call clears the waiting flag, and a component
    // added later is then activated as soon as it is attached.
    awaken({object});
    return object;
}

GameObject* World::createInactive(const std::string& name, Transform* parent, bool active,
                                  const std::string& tag) {
    // Indexes only grow and new objects go to the back of the object list and their tag list, so
    // both stay in creation order without sorting.
    auto object = std::make_shared<GameObject>(*this, name, nextCreationIndex_++);
    GameObject* raw = object.get();
    raw->tag_ = tag;
    raw->activeSelf_ = active;
    // Makes componentActivated() return early, so no hook sees a half-built tree.
    raw->awaitingAwaken_ = true;
    objects_.push_back(std::move(object));
    tagIndex_[raw->tag_].push_back(raw);
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    }
    // Reads the parent's finished flag, so a parent has to be created before its children. An
    // active child of an inactive parent has activeSelf_ true and activeInHierarchy_ false.
    raw->activeInHierarchy_ = active && (!parent || parent->gameObject().activeInHierarchy_);
    return raw;
}

void World::awaken(const std::vector<GameObject*>& roots) {
    // Collect the subtrees in creation order, clear their waiting flags, then run the hooks.
    std::vector<GameObject*> built;
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        // The whole set is cleared before the first hook runs, so a hook can add a component to an
        // active object further down the list and have it activated at once.
        object->awaitingAwaken_ = false;
        built.push_back(object);
        const auto& children = object->transform_.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // Hooks run by creation index across all the subtrees, whatever the order of the roots or
    // children.
    std::sort(built.begin(), built.end(), [](const GameObject* a, const GameObject* b) {
        return a->creationIndex_ < b->creationIndex_;
    });
    for (GameObject* object : built) {
        // A hook may add components (they run their own at once): only the ones here now are
        // walked, by index as the list may grow. Components leave the list only at compaction.
        const std::size_t count = object->components_.size();
        for (std::size_t i = 0; i < count; ++i)
            componentActivated(*object->components_[i]);
    }
}

// A component joins the list of each hook it has whether it is active or not; runList() does the
// filtering. Switching it on and off therefore never touches these lists.
void World::componentAttached(Component& c) {
    if (c.hooks_ & kHookFixedUpdate)
        fixedUpdates_.push_back(&c);
    if (c.hooks_ & kHookUpdate)
        updates_.push_back(&c);
    if (c.hooks_ & kHookLateUpdate)
        lateUpdates_.push_back(&c);
    if (c.hooks_ & kHookOnGUI)
        guis_.push_back(&c);
    componentActivated(c);
}

void World::componentActivated(Component& c) {
    GameObject& owner = *c.owner_;
    // Nothing is lost for an object still being built, since awaken() calls this again for each of
    // its components.
    if (owner.awaitingAwaken_ || c.destroyed_ || !owner.activeInHierarchy_)
        return;
    if (!c.awakened_) {
        // Set before the call, so Awake is not run again if it fails or leads back into this
        // method.
        c.awakened_ = true;
        World::guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Asked only after Awake, which may have disabled the component. enableNotified_ pairs the
    // hooks: OnEnable cannot repeat until OnDisable has cleared the flag.
    if (c.isActiveAndEnabled() && !c.enableNotified_) {
        c.enableNotified_ = true;
        World::guarded(c, "OnEnable", [&] { c.OnEnable(); });
        // startQueued_ prevents a second entry when a component is switched off and on again
        // before its Start.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            starts_.push_back(&c);
        }
    }
}

void World::componentDeactivated(Component& c) {
    // Disabling just the component leaves its sequences running; here they end when its object is
    // inactive in the hierarchy.
    if (!c.owner_->activeInHierarchy_)
        stopCoroutines(c);
    // A component that never got OnEnable gets no OnDisable either.
    if (c.enableNotified_ && !c.isActiveAndEnabled()) {
        c.enableNotified_ = false;
        World::guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::tagChanged(GameObject& object, const std::string& oldTag) {
    // The caller must have set tag_ to the new tag already, as the old list is found through
    // oldTag and the new one through the object.
    eraseFromTagList(tagIndex_[oldTag], &object);
    auto& list = tagIndex_[object.tag_];
    // A retagged object can be older than others in its new list, so it goes in by index: 5 lands
    // between 3 and 9. Appending it would break the order that compactLists() searches by.
    auto at = std::lower_bound(list.begin(), list.end(), &object,
                               [](const GameObject* a, const GameObject* b) {
                                   return a->creationIndex_ < b->creationIndex_;
                               });
    list.insert(at, &object);
}

void World::destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_)
        return;
    double at = Engine::current().clock().time + std::max(0.0f, delay);
    // Nothing is destroyed yet; runDestructions() acts on the deadline. At time 10 a delay of 5
    // stores 15, a later request with delay 2 lowers it to 12, and one with delay 9 leaves it at
    // 12.
    auto [it, inserted] = objectDeadlines_.emplace(object, at);
    if (!inserted)
        it->second = std::min(it->second, at);
}

void World::destroy(Component* component, float delay) {
    if (!component || component->destroyed_)
        return;
    double at = Engine::current().clock().time + std::max(0.0f, delay);
    auto [it, inserted] = componentDeadlines_.emplace(component, at);
    if (!inserted)
        it->second = std::min(it->second, at);
}

void World::keepAcrossLoads(GameObject* object) {
    if (!object)
        return;
    // The flag goes on the root even when a child is passed in, because clearScene() looks at
    // roots only and destroys or spares whole trees.
    Transform& root = object->transform_.root();
    root.gameObject().persistent_ = true;
}

GameObject* World::find(std::string_view nameOrPath) const {
    GameObject* found = findIncludingInactive(nameOrPath);
    if (found && found->activeInHierarchy_)
        return found;
    if (nameOrPath.find('/') != std::string_view::npos)
        return nullptr;
    // An inactive object of the same name may stand before an active one, so a plain name gets a
    // second scan that passes over inactive objects.
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->activeInHierarchy_ && object->name_ == nameOrPath)
            return object.get();
    }
    return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& object : objects_) {
            if (!object->destroyed_ && object->name_ == nameOrPath)
                return object.get();
        }
        return nullptr;
    }
    // Only the first slash splits the text: "A/B/C" gives first "A" and rest "B/C", which Find()
    // resolves below each candidate.
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    // Roots first, then any object with the first name.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& object : objects_) {
            if (object->destroyed_ || object->name_ != first)
                continue;
            // For "Arm/Hand" a root Arm is tried before an Arm inside another tree, even if the
            // root was created later.
            if (pass == 0 && object->transform_.parent())
                continue;
            if (Transform* t = object->transform_.Find(rest))
                return &t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end())
        return found;
    found.reserve(it->second.size());
    for (GameObject* object : it->second) {
        // Inactive objects keep their place in the index and destroyed ones stay until
        // compactLists(), so both have to be filtered out here.
        if (object->activeInHierarchy_ && !object->destroyed_)
            found.push_back(object);
    }
    return found;
}

namespace {

bool liveAndActive(const GameObject* o) {
    return o->activeInHierarchy() && !o->destroyed();
}

}  // namespace

int World::countWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end())
        return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), liveAndActive));
}

std::map<std::string, int> World::tagCounts() const {
    std::map<std::string, int> counts;
    for (const auto& [tag, list] : tagIndex_) {
        auto n = std::count_if(list.begin(), list.end(), liveAndActive);
        // A tag keeps its entry in the index after its last object has gone, so lists with nothing
        // active in them are left out.
        if (n > 0)
            counts[tag] = static_cast<int>(n);
    }
    return counts;
}

std::vector<std::string_view> World::activeTags() const {
    std::vector<std::string_view> tags;
    for (const auto& [tag, list] : tagIndex_) {
        if (std::any_of(list.begin(), list.end(), liveAndActive))
            tags.push_back(tag);
    }
    return tags;
}

void World::runStarts() {
    std::vector<Component*> waiting;
    // A Start hook may activate components that join starts_, so the size is read afresh on each
    // turn and they start in this same run.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (c->destroyed_ || c->started_)
            continue;
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        // Set before the call, so a Start that fails is not tried again in the next frame.
        c->started_ = true;
        World::guarded(*c, "Start", [&] { c->Start(); });
    }
    // Cleared so that a component that is still off can be queued again by componentActivated()
    // once it is enabled.
    for (Component* c : waiting)
        c->startQueued_ = false;
    starts_.clear();
    for (Component* c : waiting) {
        // Catches a component that was off when its turn came but was enabled by a later Start:
        // its startQueued_ was still set then, so componentActivated() did not queue it.
        if (!c->destroyed_ && !c->started_ && !c->startQueued_ && c->enableNotified_) {
            c->startQueued_ = true;
            starts_.push_back(c);
        }
    }
}

namespace {
template <class F>
void runList(const std::vector<Component*>& list, const char* name, F&& call) {
    // Walks the live list by index, since a hook may attach components and make it grow; those are
    // reached in this same pass. Destroyed components keep their slots until compactLists(), so no
    // entry shifts under the loop.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->receivesFrameHooks())
            continue;
        World::guarded(*c, name, [&] { call(*c); });
    }
}
}  // namespace

void World::runFixedUpdate() {
    runList(fixedUpdates_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void World::runUpdate() {
    runList(updates_, "Update", [](Component& c) { c.Update(); });
}

void World::runLateUpdate() {
    runList(lateUpdates_, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::runOnGUI(const std::function<void(Component&)>& beforeEach) {
    runList(guis_, "OnGUI", [&](Component& c) {
        // Runs inside the guarded call, so if it fails, the error is logged as this component's
        // OnGUI and the hook itself is skipped.
        if (beforeEach)
            beforeEach(c);
        c.OnGUI();
    });
}

int World::startCoroutine(Component& owner, Task task) {
    Task::Handle handle = task.release();
    // Ids start at 1, so 0 tells the caller that no sequence was started.
    if (!handle)
        return 0;
    int id = nextSequenceId_++;
    sequences_.push_back({&owner, id, handle});
    // Runs the sequence up to its first wait before returning. It may even finish here, and its id
    // is still returned.
    resumeSequence(sequences_.back());
    return id;
}

void World::resumeSequence(Sequence& entry) {
    // The entry may move while the sequence runs (others start): work on copies.
    Task::Handle handle = entry.handle;
    Component* owner = entry.owner;
    int id = entry.id;
    // A stack, because a running sequence can start another one; stopCoroutine() must see the
    // outer ones as running too.
    running_.push_back(id);
    handle.resume();
    running_.pop_back();
    bool stopped = std::find(stoppedWhileRunning_.begin(), stoppedWhileRunning_.end(), id) !=
                   stoppedWhileRunning_.end();
    if (handle.promise().error) {
        std::exception_ptr error = handle.promise().error;
        handle.promise().error = nullptr;
        // Rethrown only to pass through guarded(), which logs it under the owner. The failed
        // sequence is then ended like a stopped one.
        World::guarded(*owner, "sequence", [&] { std::rethrow_exception(error); });
        stopped = true;
    }
    if (handle.done() || stopped) {
        stoppedWhileRunning_.erase(
            std::remove(stoppedWhileRunning_.begin(), stoppedWhileRunning_.end(), id),
            stoppedWhileRunning_.end());
        // Found by id because the entry may have moved. Clearing the handle before the frame is
        // destroyed keeps any later stop from destroying it twice; the empty entry is erased
        // afterwards by runScheduled() or compactLists().
        for (auto& s : sequences_) {
            if (s.id == id)
                s.handle = {};
        }
        handle.destroy();
    }
}

void World::stopCoroutine(Component& owner, int id) {
    for (auto& s : sequences_) {
        if (s.id != id || s.owner != &owner || !s.handle)
            continue;
        // The frame of a running sequence is still in use and cannot be destroyed, so the id is
        // noted and resumeSequence() ends it once control comes back.
        if (std::find(running_.begin(), running_.end(), id) != running_.end()) {
            stoppedWhileRunning_.push_back(id);  // destroyed when it next suspends
        } else {
            s.handle.destroy();
            s.handle = {};
        }
    }
}

void World::stopCoroutines(Component& owner) {
    for (auto& s : sequences_) {
        if (s.owner == &owner && s.handle)
            stopCoroutine(owner, s.id);
    }
}

void World::invoke(Component& owner, std::string_view method, float delay, float repeatRate) {
    // Checked when the call is scheduled, so runScheduled() can use the method it looks up without
    // testing for null.
    if (!owner.typeInfo() || !owner.typeInfo()->findMethod(method)) {
        Log::error("Trying to Invoke method: " + owner.typeName() + "." + std::string(method) +
                   " couldn't be called.");
        return;
    }
    double due = Engine::current().clock().time + std::max(0.0f, delay);
    invocations_.push_back({&owner, std::string(method), due, repeatRate});
}

void World::cancelInvoke(Component& owner, std::string_view method) {
    for (auto& i : invocations_) {
        // Only flagged, not erased, because runScheduled() may be holding indexes into this list.
        // An empty method name matches all calls of the owner.
        if (i.owner == &owner && (method.empty() || i.method == method))
            i.cancelled = true;
    }
}

bool World::isInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) {
        // A call without repeat is flagged before it runs, so it no longer counts as pending
        // inside its own method; a repeating one still does.
        return i.owner == &owner && !i.cancelled && i.method == method;
    });
}

void World::runScheduled(double gameTime, double realTime, long long frame) {
    // Delayed calls that are due, earliest first.
    std::vector<std::size_t> due;
    // The indexes are gathered first, so a call that is scheduled by one of these methods waits
    // for the next run even with no delay.
    for (std::size_t i = 0; i < invocations_.size(); ++i) {
        if (!invocations_[i].cancelled && invocations_[i].due <= gameTime + kTimeEpsilon)
            due.push_back(i);
    }
    // Stable, so calls due at the same time run in the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return invocations_[a].due < invocations_[b].due;
    });
    for (std::size_t index : due) {
        // A copy, since the method may schedule more calls and move the list. The flag is read
        // from the list itself, as an earlier call in this run may have cancelled this one.
        Invocation call = invocations_[index];
        if (invocations_[index].cancelled)
            continue;
        if (call.repeatRate > 0) {
            // Counted from the due time and not from now, so the rhythm does not drift. Due at 1.0
            // with rate 0.5 and game time 2.2, it runs once and moves to 1.5; the backlog is
            // worked off one call per run.
            invocations_[index].due += call.repeatRate;
        } else {
            invocations_[index].cancelled = true;
        }
        Component& owner = *call.owner;
        const MethodInfo* m = owner.typeInfo()->findMethod(call.method);
        Arg none;
        World::guarded(owner, call.method.c_str(), [&] { m->call(owner, none); });
    }
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });

    // Sequences whose wait is over.
    std::size_t count = sequences_.size();
    // The count is fixed beforehand, so sequences started during this pass are not visited; they
    // have already run to their first wait. The second test covers a list that got shorter
    // meanwhile.
    for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
        if (!sequences_[i].handle)
            continue;
        const Task::promise_type& p = sequences_[i].handle.promise();
        // A sequence that suspended in this frame waits for a later one, even if its time is
        // already up.
        if (frame <= p.suspendedInFrame)
            continue;
        bool ready = p.wait == Task::Wait::NextFrame || p.wait == Task::Wait::None ||
                     (p.wait == Task::Wait::GameTime && gameTime + kTimeEpsilon >= p.wakeAt) ||
                     (p.wait == Task::Wait::RealTime && realTime + kTimeEpsilon >= p.wakeAt);
        if (ready)
            resumeSequence(sequences_[i]);
    }
    std::erase_if(sequences_, [](const Sequence& s) { return !s.handle; });
}

void World::runDestructions(double gameTime) {
    // Hooks may request more destructions, and each round picks up those that are due. The limit
    // keeps hooks that go on requesting from holding up the frame for ever; what remains waits for
    // the next call.
    for (int round = 0; round < 8; ++round) {
        std::vector<GameObject*> objects;
        // Due entries leave the map before any hook runs, because hooks and destroyNow() change
        // the map themselves.
        for (auto it = objectDeadlines_.begin(); it != objectDeadlines_.end();) {
            if (it->second <= gameTime + kTimeEpsilon) {
                objects.push_back(it->first);
                it = objectDeadlines_.erase(it);
            } else {
                ++it;
            }
        }
        std::vector<Component*> components;
        for (auto it = componentDeadlines_.begin(); it != componentDeadlines_.end();) {
            if (it->second <= gameTime + kTimeEpsilon) {
                components.push_back(it->first);
                it = componentDeadlines_.erase(it);
            } else {
                ++it;
            }
        }
        if (objects.empty() && components.empty())
            break;
        // The map has no fixed order, so sorting by creation index makes the order of the hooks
        // repeatable.
        std::sort(objects.begin(), objects.end(), [](const GameObject* a, const GameObject* b) {
            return a->creationIndex_ < b->creationIndex_;
        });
        for (GameObject* object : objects)
            destroyNow(*object);
        // Some may have ended with their objects just above. Their memory lasts until
        // compactLists(), and the destroyed_ test makes the second call do nothing.
        for (Component* c : components)
            destroyComponentNow(*c);
        compactLists();
    }
}

void World::destroyComponentNow(Component& c) {
    if (c.destroyed_)
        return;
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        World::guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // A component whose object never became active was never awakened, so it gets no OnDestroy.
    if (c.awakened_)
        World::guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    // Marked after the hooks, so the cleanup below also catches sequences, delayed calls and
    // destruction requests that the hooks themselves added for this component.
    c.destroyed_ = true;
    stopCoroutines(c);
    cancelInvoke(c, {});
    componentDeadlines_.erase(&c);
    touched_.push_back(c.owner_);
    listsDirty_ = true;
}

void World::destroyNow(GameObject& object) {
    if (object.destroyed_)
        return;
    // Children first so their hooks still see a live parent.
    auto children = object.transform_.children();
    // Walks a copy, because each child takes itself out of the parent's list as it ends.
    for (Transform* child : children)
        destroyNow(child->gameObject());
    // A copy as well, since a hook may add components while the loop runs.
    auto components = object.components_;
    for (const auto& c : components)
        destroyComponentNow(*c);
    object.destroyed_ = true;
    objectDeadlines_.erase(&object);
    // Detached from the parent, so a parent that lives on no longer lists it among its children.
    if (Transform* parent = object.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform_),
                       siblings.end());
        object.transform_.parent_ = nullptr;
        object.transform_.changed();
        object.forgetPath();
    }
    touched_.push_back(&object);
    listsDirty_ = true;
}

void World::compactLists() {
    if (!listsDirty_)
        return;
    listsDirty_ = false;
    auto dead = [](const Component* c) { return c->destroyed(); };
    for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_, &starts_})
        std::erase_if(*list, dead);
    // The owner is read here, so this and the next step must come before the components are
    // released further down.
    std::erase_if(invocations_,
                  [](const Invocation& i) { return i.cancelled || i.owner->destroyed(); });
    std::erase_if(sequences_, [](const Sequence& s) { return !s.handle || s.owner->destroyed(); });
    // Only the objects touched since the last compaction lost anything; all of them are still
    // in the object list, which lets go of the destroyed ones last.
    std::sort(touched_.begin(), touched_.end());
    // An object is noted once for each component it lost and once for itself, so duplicates are
    // dropped.
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    // Each ended tag with its oldest ended object.
    std::vector<std::pair<std::string_view, std::uint64_t>> endedTags;
    std::uint64_t oldestEnded = std::numeric_limits<std::uint64_t>::max();  // none ended yet
    for (GameObject* object : touched_) {
        std::erase_if(object->components_,
                      [](const std::shared_ptr<Component>& c) { return c->destroyed(); });
        if (!object->destroyed_)
            continue;
        const std::uint64_t index = object->creationIndex_;
        oldestEnded = std::min(oldestEnded, index);
        // The tags are views of the strings inside the ended objects, which is one more reason why
        // the object list must be the last to shrink.
        auto tag = std::find_if(endedTags.begin(), endedTags.end(),
                                [&](const auto& e) { return e.first == object->tag_; });
        if (tag == endedTags.end())
            endedTags.emplace_back(object->tag_, index);
        else
            tag->second = std::min(tag->second, index);
    }
    touched_.clear();
    // Destroyed objects leave the tag index and the object list here, all at once. Both stand in
    // creation order, so only the part from the oldest ended object on is walked: the ended ones
    // are mostly spawned copies near the end.
    auto ended = [](const GameObject* o) { return o->destroyed_; };
    for (const auto& [tag, oldest] : endedTags) {
        if (auto it = tagIndex_.find(tag); it != tagIndex_.end())
            eraseFromCreation(it->second, oldest, ended);
    }
    // Drops the world's owning pointers. If nothing ended, the list is not searched at all.
    if (oldestEnded != std::numeric_limits<std::uint64_t>::max())
        eraseFromCreation(objects_, oldestEnded, ended);
}

void World::clearScene() {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        // Only roots are tested, as destroyNow() takes the whole subtree with it. They are
        // gathered first because hooks may add to the object list.
        if (!object->destroyed_ && !object->transform_.parent() && !object->persistent_)
            roots.push_back(object.get());
    }
    for (GameObject* root : roots)
        destroyNow(*root);
    compactLists();
}

void World::clearAll() {
    // With the flags cleared, clearScene() no longer spares the roots that were kept across loads.
    for (const auto& object : objects_)
        object->persistent_ = false;
    clearScene();
    // The keys are raw pointers, so a deadline must not outlive what it points to.
    objectDeadlines_.clear();
    componentDeadlines_.clear();
}

void Destroy(GameObject* object, float delay) {
    if (object)
        object->world().destroy(object, delay);
}

void Destroy(Component* component, float delay) {
    if (component)
        component->gameObject().world().destroy(component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object)
        object->world().keepAcrossLoads(object);
}

GameObject* Instantiate(const Template& templ, const Vec3& position, const Quat& rotation) {
    TemplateSource* source = Engine::current().templateSource();
    // Either lack is logged with the template's name and gives null, so callers have to check the
    // result.
    if (!templ || !source) {
        Log::error("Instantiate: no template \"" + templ.name + "\"");
        return nullptr;
    }
    return source->instantiate(templ.name, position, rotation, nullptr);
}

GameObject* Instantiate(const Template& templ, Transform* parent) {
    TemplateSource* source = Engine::current().templateSource();
    if (!templ || !source) {
        Log::error("Instantiate: no template \"" + templ.name + "\"");
        return nullptr;
    }
    return source->instantiate(templ.name, Vec3(0), Quat(1, 0, 0, 0), parent);
}

}  // namespace engine

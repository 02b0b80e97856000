#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

/// Every live scene object, the hook lists, the tag index, pending destructions and the
/// scheduler of delayed calls and timed sequences.
class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Creates an empty active root object (at the origin).
    GameObject* create(const std::string& name);
    /// Creates an object with parent (null: root), its active flag and tag, for building a scene
    /// or template: hooks of the components added to it wait until awaken() is called on its root.
    GameObject* createInactive(const std::string& name, Transform* parent, bool active,
                               const std::string& tag = "Untagged");
    /// Runs Awake and OnEnable of the objects (and their subtrees) that are active: the step
    /// after a scene or template was built.
    void awaken(const std::vector<GameObject*>& roots);

    /// Requests destruction at the end of the frame, or after delay seconds of game time; of
    /// several requests the earliest deadline wins.
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component, float delay = 0);
    /// Keeps a root object (and its subtree) across scene loads.
    void keepAcrossLoads(GameObject* object);
    /// Destroys every object not kept across loads, at once (scene change).
    void clearScene();
    /// Destroys everything at once.
    void clearAll();

    /// First active object with that name, or that path ("A/B/C" from a root).
    GameObject* find(std::string_view nameOrPath) const;
    /// Object at a path from a root, or with that name when no path, inactive ones included.
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    /// Every active object with the tag, in creation order (costs the tagged objects only).
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    /// Calls visit(object) for every active object with the tag, in creation order, without
    /// building a list; stops at the first call that returns true and gives that object (null
    /// when none did). visit must not create or retag objects.
    template <class Visit>
    GameObject* visitWithTag(std::string_view tag, Visit&& visit) const;
    /// Number of active objects with the tag.
    int countWithTag(std::string_view tag) const;
    /// Every object (active or not) in creation order.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    /// Every tag in use, with its count of active objects.
    std::map<std::string, int> tagCounts() const;
    /// Every tag that at least one active object carries, in no order (valid until the next
    /// object is created or retagged).
    std::vector<std::string_view> activeTags() const;

    /// Frame phases, called by the engine.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runScheduled(double gameTime, double realTime, long long frame);
    void runLateUpdate();
    void runOnGUI(const std::function<void(Component&)>& beforeEach = {});
    void runDestructions(double gameTime);

    /// Calls fn on a component and reports a failure (missing reference or other error) in the
    /// error log instead of letting it escape; the caller goes on with its next call.
    template <class F>
    static void guarded(const Component& c, const char* what, F&& fn);
    /// The error log line of a failed call: prefix, the failure and where it happened.
    static void reportFailure(const Component& c, const char* what, const char* prefix,
                              const std::exception& e);

    /// Scheduler of one component (used by Component).
    int startCoroutine(Component& owner, Task task);
    void stopCoroutine(Component& owner, int id);
    void stopCoroutines(Component& owner);
    void invoke(Component& owner, std::string_view method, float delay, float repeatRate);
    void cancelInvoke(Component& owner, std::string_view method);
    bool isInvoking(const Component& owner, std::string_view method) const;

    /// Bookkeeping hooks used by GameObject.
    void componentActivated(Component& c);
    void componentDeactivated(Component& c);
    void componentAttached(Component& c);
    void tagChanged(GameObject& object, const std::string& oldTag);

  private:
    struct Invocation {
        Component* owner;
        std::string method;
        double due;
        float repeatRate;
        bool cancelled = false;
    };
    struct Sequence {
        Component* owner;
        int id;
        Task::Handle handle;
    };
    void resumeSequence(Sequence& s);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void compactLists();
    friend class Component;

    std::vector<std::shared_ptr<GameObject>> objects_;
    // Looked up by string_view too, without building a string.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const {
            return std::hash<std::string_view>{}(tag);
        }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagIndex_;
    std::vector<Component*> fixedUpdates_, updates_, lateUpdates_, guis_, starts_;
    std::vector<Invocation> invocations_;
    std::vector<Sequence> sequences_;
    std::unordered_map<GameObject*, double> objectDeadlines_;
    std::unordered_map<Component*, double> componentDeadlines_;
    std::uint64_t nextCreationIndex_ = 1;
    int nextSequenceId_ = 1;
    bool listsDirty_ = false;
    // Objects that lost components or ended since the last compaction.
    std::vector<GameObject*> touched_;
    std::vector<int> running_;              // ids of sequences running now (innermost last)
    std::vector<int> stoppedWhileRunning_;  // stopped from inside themselves
};

/// Requests destruction of an object at the end of the frame or after delay seconds.
void Destroy(GameObject* object, float delay = 0);
/// Requests destruction of a component at the end of the frame or after delay seconds.
void Destroy(Component* component, float delay = 0);
/// Keeps a root object across scene loads.
void DontDestroyOnLoad(GameObject* object);
/// Spawns a copy of a template at a position and rotation; the copy is named
/// template name + "(Clone)" and its Awake/OnEnable run at once. Null (logged) when unknown.
GameObject* Instantiate(const Template& templ, const Vec3& position, const Quat& rotation);
/// Spawns a copy of a template under a parent at its local origin.
GameObject* Instantiate(const Template& templ, Transform* parent);

template <class Visit>
GameObject* World::visitWithTag(std::string_view tag, Visit&& visit) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end())
        return nullptr;
    for (GameObject* object : it->second) {
        if (object->activeInHierarchy_ && !object->destroyed_ && visit(*object))
            return object;
    }
    return nullptr;
}

template <class F>
void World::guarded(const Component& c, const char* what, F&& fn) {
    try {
        fn();
    } catch (const MissingReference& e) {
        reportFailure(c, what, "", e);
    } catch (const std::exception& e) {
        reportFailure(c, what, "Error: ", e);
    }
}

}  // namespace engine

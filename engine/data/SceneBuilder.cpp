/*
 * Builds live objects from a checked spec tree in three passes: create makes the inactive objects
 * and their components, fill assigns field values, and World::awaken starts them. built_ and
 * components_ carry the results of the first pass to the second. Neither is cleared, and fill
 * counts components from zero, so each build needs a SceneBuilder of its own.
 */
#include "engine/data/SceneBuilder.h"

#include "engine/data/SpecFieldContext.h"

namespace engine {

SceneBuilder::SceneBuilder(World& world, TemplateProvider& templates)
    : world_(world), templates_(templates) {}

GameObject* SceneBuilder::create(const ObjectSpec& spec, Transform* parent) {
    GameObject* object = world_.createInactive(spec.name, parent, spec.active, spec.tag);
    object->setLayer(spec.layer);
    Transform& transform = object->transform();
    transform.setLocalPosition(spec.position);
    transform.setLocalRotation(math::fromEuler(spec.rotation));
    transform.setLocalScale(spec.scale);
    // Keyed by the spec's address, so the spec tree must stay in place until fill is done.
    built_[&spec] = object;
    // Parents go before children here, as in walkDocument; fill matches components by that order
    // alone.
    for (const ComponentSpec& component : spec.components)
        components_.push_back(object->AddComponent(*component.type));
    for (const ObjectSpec& child : spec.children)
        create(child, &transform);
    return object;
}

void SceneBuilder::fill(const ObjectSpec& documentRoot, bool rootIsObject) {
    SpecFieldContext context(documentRoot, rootIsObject, templates_);
    context.setBuilt(&built_);
    std::size_t next = 0;
    walkDocument(documentRoot, rootIsObject,
                 [&](const ObjectSpec& object, const std::string&,
                     const std::vector<const ObjectSpec*>& roots) {
                     for (const ComponentSpec& spec : object.components) {
                         Component* component = components_[next++];
                         for (const FieldSpec& f : spec.fields) {
                             // The innermost root is last, so scope counts back from the end: with
                             // three roots, scope 0 picks index 2 and scope 1 picks index 1.
                             context.setReferenceRoot(roots[roots.size() - 1 - f.scope]);
                             f.field->assign(*component, f.value, context);
                         }
                         if (!spec.enabled)
                             component->setEnabled(false);
                     }
                 });
}

std::vector<GameObject*> SceneBuilder::buildScene(const ObjectSpec& sceneRoot) {
    std::vector<GameObject*> roots;
    roots.reserve(sceneRoot.children.size());
    for (const ObjectSpec& top : sceneRoot.children)
        roots.push_back(create(top, nullptr));
    // Runs after all top-level objects exist, so a field may refer to an object under a later one.
    fill(sceneRoot, false);
    world_.awaken(roots);
    return roots;
}

GameObject* SceneBuilder::buildTemplate(const ObjectSpec& templateRoot, const std::string& name,
                                        const Vec3& position, const Quat& rotation,
                                        Transform* parent) {
    GameObject* root = create(templateRoot, parent);
    // The caller's name and pose replace those of the template root; its scale stays.
    root->setName(name);
    root->transform().setLocalPosition(position);
    root->transform().setLocalRotation(rotation);
    fill(templateRoot, true);
    world_.awaken({root});
    return root;
}

}  // namespace engine

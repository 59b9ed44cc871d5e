/*
 * Creates scenes and links them into the tree by their own route instead of Entity's attachment
 * steps. The constructor sets the identity and registers the scene; Create then links the parent
 * and makes the scene its own domain.
 */
#include "core/entity/Scene.h"

#include "core/log/Log.h"

namespace Vantrel {

std::shared_ptr<Scene> Scene::Create(std::int64_t instanceId, int zone, SceneType sceneType, std::string name,
                                     Entity* parent) {
    return Create(instanceId, instanceId, zone, sceneType, std::move(name), parent);
}

std::shared_ptr<Scene> Scene::Create(std::int64_t id, std::int64_t instanceId, int zone, SceneType sceneType,
                                     std::string name, Entity* parent) {
    auto scene = std::make_shared<Scene>(Key{}, id, instanceId, zone, sceneType, std::move(name));
    // Cannot move into the constructor: joining a parent calls shared_from_this, which needs
    // make_shared to have finished.
    scene->SetParent(parent);
    scene->SetDomain(scene.get());
    scene->LogLine("scene create: {0} {1} {2} {3} {4}");
    return scene;
}

Scene::Scene(Key, std::int64_t id, std::int64_t instanceId, int zone, SceneType sceneType, std::string name)
    : zone(zone), sceneType(sceneType), name(std::move(name)) {
    Id = id;
    this->instanceId = instanceId;
    SetIsCreated(true);
    SetIsNew(true);
    SetIsRegister(true);
}

Scene* Scene::Get(std::int64_t id) const {
    if (!children) return nullptr;
    const auto found = children->find(id);
    // The exact class test makes the static_cast valid; a class derived from Scene also yields
    // null.
    if (found == children->end() || typeid(*found->second) != typeid(Scene)) return nullptr;
    return static_cast<Scene*>(found->second.get());
}

void Scene::SetParent(Entity* value) {
    if (value == nullptr) {
        parent = this;
        return;
    }
    // Checked before anything is written, so a duplicate Id throws with both the scene's parent
    // and the existing child unchanged.
    if (value->Children().contains(Id))
        throw EntityError("An item with the same key has already been added. Key: " + std::to_string(Id));
    parent = value;
    value->Children().emplace(Id, shared_from_this());
}

void Scene::Dispose() {
    Entity::Dispose();
    LogLine("scene dispose: {0} {1} {2} {3} {4}");
}

void Scene::LogLine(std::string_view what) const {
    Log::I(what, sceneType, name, Id, instanceId, zone);
}

} // namespace Vantrel

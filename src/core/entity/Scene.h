// Scene: the root entity of a domain. A scene is its own domain and, without a parent, its own parent; it is
// registered from its creation. The application has one, named "Process".
#pragma once

#include "core/Format.h"
#include "core/entity/Entity.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel {

enum class SceneType {
    Process = 0,
    Manager = 1,
    Realm = 2,
    Gate = 3,
    Http = 4,
    Location = 5,
    Map = 6,
    Client = 30,
    Zone = 31,
    Login = 32,
    Robot = 33,
};

template <> struct EnumNames<SceneType> {
    static constexpr std::pair<SceneType, std::string_view> entries[] = {
        {SceneType::Process, "Process"}, {SceneType::Manager, "Manager"}, {SceneType::Realm, "Realm"},
        {SceneType::Gate, "Gate"},       {SceneType::Http, "Http"},       {SceneType::Location, "Location"},
        {SceneType::Map, "Map"},         {SceneType::Client, "Client"},   {SceneType::Zone, "Zone"},
        {SceneType::Login, "Login"},     {SceneType::Robot, "Robot"}};
};

class Scene : public Entity {
    struct Key {};

public:
    // A scene whose Id is its instance identifier.
    static std::shared_ptr<Scene> Create(std::int64_t instanceId, int zone, SceneType sceneType,
                                         std::string name, Entity* parent);
    static std::shared_ptr<Scene> Create(std::int64_t id, std::int64_t instanceId, int zone,
                                         SceneType sceneType, std::string name, Entity* parent);

    Scene(Key, std::int64_t id, std::int64_t instanceId, int zone, SceneType sceneType, std::string name);

    int Zone() const { return zone; }
    SceneType GetSceneType() const { return sceneType; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The direct child with that Id when its class is exactly Scene, else null.
    Scene* Get(std::int64_t id) const;

    // A parent joins the scene to its children (no domain change, no removal from an earlier parent);
    // null makes the scene its own parent.
    void SetParent(Entity* value);
    // Stores the domain without any of Entity's steps.
    void SetDomain(Entity* value) { domain = value; }

    void Dispose() override;
    using Entity::Dispose;

private:
    void LogLine(std::string_view what) const;

    int zone;
    SceneType sceneType;
    std::string name;
};

} // namespace Vantrel

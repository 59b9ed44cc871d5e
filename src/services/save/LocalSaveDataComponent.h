#pragma once
// The save service: loads every saved class once when it is added to the root scene and writes the changed
// ones when the application pauses and when it quits. The loaded objects live in SaveDataMap for the run.
#include "core/collections/OrderedMap.h"
#include "core/entity/Entity.h"
#include "core/event/EventSystem.h"
#include "core/system/ObjectSystem.h"
#include "services/save/BaseData.h"
#include "services/save/SaveSetting.h"
#include "services/save/SavedClass.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>

namespace Vantrel {

struct SavedDataEntry {
    SavedClass savedClass;
    std::shared_ptr<BaseData> data;
};

class LocalSaveDataComponent : public Entity {
public:
    // Set on creation; stays set after the component is removed, cleared only when its memory goes.
    static inline LocalSaveDataComponent* S = nullptr;
    ~LocalSaveDataComponent() override {
        if (S == this) S = nullptr;
    }

    std::unique_ptr<SaveSetting> jsonSaveSetting;
    OrderedMap<std::type_index, SavedDataEntry> SaveDataMap;
    // Runs before each saved class's changed flag is tested at a write; the game records the scene to resume
    // there (unless it is only reviewing a stage).
    std::function<void()> beforeWrite;
};

class LocalSaveDataSystem {
public:
    // Loads every class marked with LocalSaveDataAttribute; then listens for pause and quit.
    static void LoadLocalSaveData(LocalSaveDataComponent& self);
    // Writes when the first argument is true.
    static void OnAppPauseCallback(int key, const EventParams& args);
    // Writes every saved class whose changed flag is raised.
    static void OnAppQuitCallback(int key, const EventParams& args);
    // The same write, asked for by the game at a point of progress; nothing before the save service is up.
    static void WriteChanged();

    // The loaded object of class T, or null when T is not a saved class.
    template <class T> static std::shared_ptr<T> GetData(const LocalSaveDataComponent& self) {
        const auto found = self.SaveDataMap.find(std::type_index(typeid(T)));
        return found == self.SaveDataMap.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second.data);
    }

    // The save settings file: "Settings/SaveSettings.json" in the application data folder.
    static std::filesystem::path SettingsFile();
};

// Publishes the component, makes its settings and loads the save.
class LocalSaveDataAwakeSystem : public AwakeSystem<LocalSaveDataComponent> {
public:
    void Awake(LocalSaveDataComponent& self) override;
};

// Does nothing: the loaded data and the pause and quit listeners stay for the run.
class LocalSaveDataDestroySystem : public DestroySystem<LocalSaveDataComponent> {
public:
    void Destroy(LocalSaveDataComponent&) override {}
};

} // namespace Vantrel

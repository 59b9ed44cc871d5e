/*
 * Awake prepares the settings, then the load fills SaveDataMap with one object per marked class.
 * Later writes walk that map and store the entries whose dirty flag is raised. Pause leads to the
 * quit callback and that to WriteChanged, so all three triggers share one write path, which finds
 * the component through the static S.
 */
#include "services/save/LocalSaveDataComponent.h"

#include "core/event/GEID.h"
#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "engine/Paths.h"
#include "services/save/LocalSaveDataAttribute.h"

namespace Vantrel {
namespace {

// Runs one life-cycle hook of a saved object. A failing hook is logged and the load goes on, so that the
// run still saves.
template <class F> void RunHook(F&& hook) {
    try {
        // The catch-all below also takes exceptions not derived from std::exception.
        hook();
    } catch (...) {
        Log::E(std::current_exception());
    }
}

} // namespace

std::filesystem::path LocalSaveDataSystem::SettingsFile() {
    return std::filesystem::path(Engine::Paths::dataPath()) / "Settings" / "SaveSettings.json";
}

void LocalSaveDataAwakeSystem::Awake(LocalSaveDataComponent& self) {
    // Set before the load, so that hooks run during it can already find the component.
    LocalSaveDataComponent::S = &self;
    // Must exist before LoadLocalSaveData, which reads SavePath and BAutoSave from it.
    self.jsonSaveSetting = std::make_unique<SaveSetting>(Engine::Paths::persistentDataPath());
    SaveSetting::LoadKeyTexts(LocalSaveDataSystem::SettingsFile());
    LocalSaveDataSystem::LoadLocalSaveData(self);
}

void LocalSaveDataSystem::LoadLocalSaveData(LocalSaveDataComponent& self) {
    self.SaveDataMap.clear();
    for (const Type* type : AssemblySystem::S().GetTypes<LocalSaveDataAttribute>()) {
        const SavedClass& savedClass = type->GetAttribute<LocalSaveDataAttribute>()->savedClass();
        std::shared_ptr<BaseData> data = savedClass.Create();
        if (!JsonReadWithPW(data, savedClass, self.jsonSaveSetting->SavePath, EncryptType::AES))
            RunHook([&] { data->InitWithEmptyData(); });
        // Attached after the data is read or initialised, so OnDataLoadFinish already runs with
        // this recorder in place.
        data->SetRecorder(std::make_shared<DataDirtyRecorder>());
        RunHook([&] { data->OnDataLoadFinish(); });
        // Keyed by the type that GetData looks up; a class listed twice keeps the later object.
        self.SaveDataMap.insert_or_assign(std::type_index(savedClass.type()),
                                          SavedDataEntry{savedClass, data});
    }
    // Without automatic saving no listener is registered, but WriteChanged still works when called
    // directly.
    if (self.jsonSaveSetting->BAutoSave) {
        EventSystem::S().Register(EngineEventID::OnApplicationPauseChange,
                                  &LocalSaveDataSystem::OnAppPauseCallback);
        EventSystem::S().Register(EngineEventID::OnApplicationQuit, &LocalSaveDataSystem::OnAppQuitCallback);
    }
}

void LocalSaveDataSystem::OnAppPauseCallback(int key, const EventParams& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so such an
    // event is ignored.
    const bool* pausing = std::any_cast<bool>(&args[0]);
    if (pausing != nullptr && *pausing) OnAppQuitCallback(key, args);
}

void LocalSaveDataSystem::OnAppQuitCallback(int, const EventParams&) {
    WriteChanged();
}

void LocalSaveDataSystem::WriteChanged() {
    LocalSaveDataComponent* self = LocalSaveDataComponent::S;
    if (self == nullptr) return;
    for (const auto& [type, entry] : self->SaveDataMap) {
        // Runs before the flag is tested, so a change it makes to this entry is written in the
        // same pass. RunHook keeps a throwing hook from stopping the write.
        if (self->beforeWrite) RunHook(self->beforeWrite);
        if (entry.data->GetDirty())
            JsonWriteWithPW(*entry.data, entry.savedClass, self->jsonSaveSetting->SavePath, EncryptType::AES);
    }
}

} // namespace Vantrel

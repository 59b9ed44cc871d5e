/*
 * Start-up of the script module: the awake system publishes the component, and Init starts a
 * routine that creates the domain, reads both text assets and hands them to LoadModule. The
 * routine holds the component only weakly and looks it up again after its possible wait. A failed
 * load is logged and does not stop the adaptors from being registered.
 */
#include "services/hotfix/HotFixComponent.h"

#include "core/app/ApplicationMgr.h"
#include "core/log/Log.h"
#include "engine/assets/Asset.h"
#include "services/hotfix/InheritanceRegister.h"
#include "services/resources/ResLoader.h"

#include <exception>
#include <optional>
#include <string>

namespace Vantrel {

namespace {

constexpr std::string_view kModuleAsset = "HotFix_Quorvane.dll";
constexpr std::string_view kSymbolsAsset = "HotFix_Quorvane.pdb";

// The bytes of a text asset; nothing when the load gave none.
std::optional<std::string> TextOf(const Engine::AssetPtr& asset) {
    if (!asset) return std::nullopt;
    auto text = asset->As<Engine::TextAsset>();
    if (!text) return std::nullopt;
    return std::string(text->text());
}

} // namespace

void HotFixComponent::Init() {
    resLoader = ResLoader::Allocate();
    ApplicationMgr::S().StartCoroutine(LoadHotFixAssembly(weak_from_this()));
}

void HotFixComponent::Destroy() {
    dllMStream.reset();
    pMStream.reset();
}

Engine::Routine HotFixComponent::LoadHotFixAssembly(std::weak_ptr<Entity> self) {
    std::string dll;
    std::optional<std::string> pdb;
    {
        auto component = std::static_pointer_cast<HotFixComponent>(self.lock());
        if (!component) co_return;
        Appdomain = std::make_shared<HotFixDomain>();
        dll = TextOf(component->resLoader->LoadSync(std::string(kModuleAsset))).value_or(std::string());
        pdb = TextOf(component->resLoader->LoadSync(std::string(kSymbolsAsset)));
    }
    // A missing or empty module costs one frame and is not read again; the empty text then goes to
    // LoadModule, where Load throws and the failure is logged.
    if (dll.empty()) co_await Engine::NextFrame{};
    auto component = std::static_pointer_cast<HotFixComponent>(self.lock());
    if (!component || component->IsDisposed()) co_return;
    component->LoadModule(std::move(dll), std::move(pdb));
}

void HotFixComponent::LoadModule(std::string dll, std::optional<std::string> pdb) {
    dllMStream = std::make_unique<std::istringstream>(std::move(dll));
    // Absent symbols become a null stream, which Load refuses before it runs any of the module.
    pMStream = pdb ? std::make_unique<std::istringstream>(std::move(*pdb)) : nullptr;
    try {
        Appdomain->Load(*dllMStream, pMStream.get());
    } catch (const std::exception& error) {
        Log::E("加载热更DLL失败，请确保已编译过热更DLL");
        Log::E(error);
    } catch (...) {
        Log::E("加载热更DLL失败，请确保已编译过热更DLL");
    }
    InheritanceRegister().Register();
}

void HotFixAwakeSystem::Awake(HotFixComponent& self) {
    // Set before Init, because the load may run to its end inside that call.
    HotFixComponent::S = &self;
    self.Init();
}

void HotFixDestroySystem::Destroy(HotFixComponent& self) {
    // Another component may have published itself since, and its pointer must survive this one's
    // end.
    if (HotFixComponent::S == &self) HotFixComponent::S = nullptr;
}

} // namespace Vantrel

/*
 * Keeps one resource per name, starts posted load tasks and sweeps out resources nobody holds.
 * GetRes puts the same pointer in a dictionary and a list, so both must change together. Awake has
 * to come first: it sets S, creates the factory and loads the asset table. Update sweeps only
 * while isResMapDirty is set.
 */
#include "services/resources/ResComponent.h"

#include "core/app/ApplicationMgr.h"
#include "services/file/FileMgr.h"
#include "services/file/ProjectPathConfig.h"
#include "services/resources/AssetDataTable.h"

namespace Vantrel {

std::shared_ptr<IRes> ResComponent::GetRes(const std::string& name, bool createNew) {
    if (const auto found = resDictionary.find(name); found != resDictionary.end()) return found->second;
    if (!createNew || !resFactory) return nullptr;
    std::shared_ptr<IRes> res = resFactory->Create(name);
    if (!res) return nullptr;
    resDictionary.emplace(name, res);
    resList.push_back(res);
    return res;
}

void ResComponent::PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) {
    if (!task) return;
    IEnumeratorTaskList.push_back(std::move(task));
    TryStartNextIEnumeratorTask();
}

void ResComponent::TryStartNextIEnumeratorTask() {
    if (IEnumeratorTaskList.empty()) return;
    const std::shared_ptr<IEnumeratorTask> task = std::move(IEnumeratorTaskList.front());
    IEnumeratorTaskList.pop_front();
    // The finish callback holds a weak reference, so a running load does not keep the component
    // alive, and a finish after disposal starts nothing.
    std::weak_ptr<Entity> self = weak_from_this();
    auto finish = [self] {
        if (const std::shared_ptr<Entity> live = self.lock(); live && !live->IsDisposed())
            static_cast<ResComponent&>(*live).TryStartNextIEnumeratorTask();
    };
    ApplicationMgr::S().StartCoroutine(task->StartIEnumeratorTask(std::move(finish)));
}

void ResComponent::RemoveUnusedRes() {
    // Walking backwards, an erase shifts only entries already visited: with four entries, erasing
    // index 2 moves 3 to 2 and the loop goes on with 1.
    for (size_t i = resList.size(); i-- > 0;) {
        const std::shared_ptr<IRes> res = resList[i];
        if (res->refCount() > 0 || res->State() == ResState::Loading || !res->ReleaseRes()) continue;
        resList.erase(resList.begin() + static_cast<std::ptrdiff_t>(i));
        // The key is the resource's own name, which OnCacheReset clears, so the entry is erased
        // before recycling. The local res keeps the object alive once both containers have dropped
        // it.
        resDictionary.erase(res->AssetName());
        res->Recycle2Cache();
    }
    isResMapDirty = false;
}

void ResComponent::InitABTable() {
    AssetDataTable::S().Reset();
    std::vector<std::string> files;
    FileMgr::S().GetFileInInner(ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files)
        AssetDataTable::S().LoadPackageFromFile(file);
}

void ResAwakeSystem::Awake(ResComponent& self) {
    ResComponent::S = &self;
    self.resFactory = std::make_unique<ResFactory>();
    self.resDictionary.clear();
    self.IEnumeratorTaskList.clear();
    self.resList.clear();
    self.isResMapDirty = false;
    self.InitABTable();
}

void ResUpdateSystem::Update(ResComponent& self) {
    if (self.isResMapDirty) self.RemoveUnusedRes();
}

void ResDestroySystem::Destroy(ResComponent& self) {
    // A component that woke later may have taken S over, and then it keeps it.
    if (ResComponent::S == &self) ResComponent::S = nullptr;
    self.IEnumeratorTaskList.clear();
    self.resDictionary.clear();
    self.resList.clear();
}

} // namespace Vantrel

// FsmManager: owns the state machines by owner class and name and updates every live one each pass.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/fsm/IFsmManager.h"

namespace Vantrel {

class FsmManager : public IFsmManager {
public:
    using IFsmManager::DestroyFsm;
    using IFsmManager::GetFsm;
    using IFsmManager::HasFsm;

    int Count() const override { return static_cast<int>(m_FsmMap.size()); }
    bool HasFsm(const std::type_info* ownerType) const override;
    bool HasFsm(const std::type_info* ownerType, std::string_view name) const override;
    FsmBase* GetFsm(const std::type_info* ownerType) const override;
    FsmBase* GetFsm(const std::type_info* ownerType, std::string_view name) const override;
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override;
    // Throws ArgumentException "Results is invalid." for a null list.
    void GetAllFsms(std::vector<std::shared_ptr<FsmBase>>* results) const override;
    bool DestroyFsm(const std::type_info* ownerType) override;
    bool DestroyFsm(const std::type_info* ownerType, std::string_view name) override;
    bool DestroyFsm(const FsmBase* fsm) override;
    // Updates, in registration order, every machine registered when the pass began that is not destroyed by
    // the time its turn comes.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Shuts every machine down and forgets them.
    void Shutdown() override;

protected:
    FsmBase* Find(const TypeNamePair& key) const override;
    void Register(const TypeNamePair& key, std::shared_ptr<FsmBase> fsm) override;
    bool Destroy(const TypeNamePair& key) override;

private:
    static const std::type_info& CheckOwnerType(const std::type_info* ownerType);

    OrderedMap<TypeNamePair, std::shared_ptr<FsmBase>, TypeNamePairHash> m_FsmMap;
    std::vector<std::shared_ptr<FsmBase>> m_TempFsmList;
};

} // namespace Vantrel

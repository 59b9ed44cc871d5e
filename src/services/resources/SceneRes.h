// SceneRes: a scene inside a bundle. Loading only checks that its bundle is loaded: the engine opens the
// scene from that bundle by its name.
#pragma once

#include "services/resources/AssetRes.h"

namespace Vantrel {

class SceneRes : public AssetRes {
public:
    // Made by its pool; take one with Allocate().
    SceneRes() = default;
    static std::shared_ptr<SceneRes> Allocate(const std::string& name);

    bool LoadSync() override;
    // The same as LoadSync.
    void LoadAsync() override;
    void Recycle2Cache() override;

private:
};

} // namespace Vantrel

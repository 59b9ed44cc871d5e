#pragma once
// The built-in resources folder ("Resources" under the application data folder): assets load by their
// path inside it without the extension ("Config/SDKConfig"), synchronously or over frames; each is read
// once and shared until unloaded. Names with ".." or an absolute start are refused. Needs a running App.
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    // The folder of the running App.
    static std::string RootPath();

    // Null (logged when the name is unsafe or the file unreadable; silent when simply absent).
    static AssetPtr Load(std::string_view name);
    template <class T> static std::shared_ptr<T> Load(std::string_view name);
    static std::shared_ptr<AssetLoadRequest> LoadAsync(std::string_view name);

    // Unloads one asset (from this folder or a bundle): its content goes, and a later load reads it anew.
    // False for templates, which are only dropped by their holders.
    static bool UnloadAsset(const AssetPtr& asset);

private:
    class Cache;
    static std::vector<std::string> Candidates(std::string_view name);
    static AssetPtr LoadFile(const std::string& relativeFile, std::string_view name);
};

template <class T> std::shared_ptr<T> Resources::Load(std::string_view name) {
    for (const std::string& file : Candidates(name))
        if (AssetPtr asset = LoadFile(file, name))
            if (auto typed = asset->As<T>()) return typed;
    return nullptr;
}

} // namespace Engine

#pragma once
// Asynchronous loads: a request advances one stage per frame (read, then decode) on the main thread and can
// be awaited by routines through isDone().
#include "engine/assets/Asset.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class AssetBundle;

class LoadRequest {
public:
    virtual ~LoadRequest() = default;
    bool isDone() const { return m_Done; }
    // 0 when queued, 1 when done.
    float progress() const { return m_Progress; }

protected:
    friend class AssetLoads;
    // Runs the next stage; true once the request is done.
    virtual bool Step() = 0;
    void Finish() {
        m_Done = true;
        m_Progress = 1.0f;
    }
    void SetProgress(float p) { m_Progress = p; }

private:
    bool m_Done = false;
    float m_Progress = 0.0f;
};

// An asset from the resources folder or a bundle; asset() is null when the load failed.
class AssetLoadRequest final : public LoadRequest {
public:
    using Reader = std::function<std::optional<std::vector<std::uint8_t>>()>;
    using Decoder = std::function<AssetPtr(std::vector<std::uint8_t>)>;

    // Done at once with the given asset (already loaded, or nothing to load).
    static std::shared_ptr<AssetLoadRequest> Completed(AssetPtr asset);
    // Reads on the first frame and decodes on the next.
    static std::shared_ptr<AssetLoadRequest> Start(Reader read, Decoder decode);

    const AssetPtr& asset() const { return m_Asset; }

protected:
    bool Step() override;

private:
    Reader m_Read;
    Decoder m_Decode;
    std::optional<std::vector<std::uint8_t>> m_Bytes;
    bool m_HasRead = false;
    AssetPtr m_Asset;
};

// A bundle opened from a file; assetBundle() is null when it could not be opened.
class BundleLoadRequest final : public LoadRequest {
public:
    using Opener = std::function<std::shared_ptr<AssetBundle>()>;
    static std::shared_ptr<BundleLoadRequest> Start(Opener open);

    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_Bundle; }

protected:
    bool Step() override;

private:
    Opener m_Open;
    std::shared_ptr<AssetBundle> m_Bundle;
};

// The running App's queue of requests, stepped once per frame.
class AssetLoads {
public:
    static AssetLoads& Current();
    void Add(std::shared_ptr<LoadRequest> request) { m_Pending.push_back(std::move(request)); }
    void Tick();
    size_t pending() const { return m_Pending.size(); }

private:
    std::vector<std::shared_ptr<LoadRequest>> m_Pending;
};

} // namespace Engine

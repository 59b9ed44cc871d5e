#pragma once
// One queued web request: its kind, address, form fields (POST only) and the callback that gets the outcome
// and the finished request. Records are pooled and cleared when they go back.
#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "engine/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel {

enum class WebType { Get = 0, Post = 1 };

// `success` is false for an HTTP error status or a network error (time-outs included); the request carries
// the status and the response headers.
using WebCallback = std::function<void(bool success, const Engine::HttpRequest& request)>;

class WebRequestData : public ICacheAble,
                       public ICacheType,
                       public std::enable_shared_from_this<WebRequestData> {
public:
    std::string url;
    WebCallback fun;
    WebType webType = WebType::Get;
    std::optional<Engine::HttpForm> wwwForm;

    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }
    void OnCacheReset() override;

    void SetMsg(WebType type, std::string address, WebCallback callback,
                std::optional<Engine::HttpForm> form);
    // Gives the record back to its pool.
    void Recycle2Cache() override;

private:
    bool m_CacheFlag = false;
};

} // namespace Vantrel

#pragma once
// The web request service: GET and form POST requests, each kind in its own first-in first-out queue with one
// request of each kind in flight. Each request ends in its callback on the main thread before the next of its
// kind is sent. Every request has connect and total time-outs; running out counts as a network error.
#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "engine/net/HttpClient.h"
#include "services/web/WebRequestData.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel {

class WebRequestComponent : public Entity {
public:
    static inline WebRequestComponent* S = nullptr;

    static constexpr long kConnectTimeoutMs = 10000;
    static constexpr long kTotalTimeoutMs = 30000;

    ~WebRequestComponent() override;

    // Queues a request; `wwwForm` is sent by POST only. A kind other than Get or Post is ignored.
    void Send(WebType webType, std::string url, WebCallback fun,
              std::optional<Engine::HttpForm> wwwForm = {});
    // Publishes the component and starts with two empty queues.
    void Init();
    // Time-outs of the requests sent from now on, in milliseconds (at least 1 each).
    void SetTimeouts(long connectTimeoutMs, long totalTimeoutMs);

private:
    void StartGetIEnumerator();
    void StartPostIEnumerator();
    void GetRequest(const std::shared_ptr<WebRequestData>& data);
    void PostRequest(const std::shared_ptr<WebRequestData>& data);
    void HandleNextGet();
    void HandleNextPost();
    void SendRequest(const std::shared_ptr<WebRequestData>& data,
                     std::shared_ptr<Engine::HttpRequest> request, void (WebRequestComponent::*next)());
    static void Finish(WebRequestData& data, const Engine::HttpRequest& request);
    static void RecycleHead(std::list<std::shared_ptr<WebRequestData>>& list);

    std::list<std::shared_ptr<WebRequestData>> getRequestList;
    std::list<std::shared_ptr<WebRequestData>> postRequestList;
    std::shared_ptr<WebRequestData> getWebCurrentData;
    std::shared_ptr<WebRequestData> postWebCurrentData;
    Engine::HttpOptions m_Options{kConnectTimeoutMs, kTotalTimeoutMs, true};
    std::unique_ptr<Engine::HttpClient> m_Client;
};

class WebRequestAwakeSystem : public AwakeSystem<WebRequestComponent> {
public:
    void Awake(WebRequestComponent& self) override { self.Init(); }
};

class WebRequestDestroySystem : public DestroySystem<WebRequestComponent> {
public:
    void Destroy(WebRequestComponent& self) override;
};

} // namespace Vantrel

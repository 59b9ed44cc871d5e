/*
 * Runs GET and POST as two independent queues over one HTTP client. The head of a queue is the
 * request in flight and stays there until its completion, which calls the callback, recycles the
 * head and sends the next. A null current record means that the queue is idle, and this is what
 * lets Send start it. Request records come from a pool and go back to it after use.
 */
#include "services/web/WebRequestComponent.h"

#include "core/log/Log.h"
#include "core/pool/ObjectPool.h"
#include "engine/App.h"

#include <algorithm>

namespace Vantrel {

// Dropping the callback also frees whatever it captured, which a pooled record would otherwise
// hold on to.
void WebRequestData::OnCacheReset() {
    url.clear();
    fun = nullptr;
    wwwForm.reset();
}

void WebRequestData::SetMsg(WebType type, std::string address, WebCallback callback,
                            std::optional<Engine::HttpForm> form) {
    webType = type;
    url = std::move(address);
    fun = std::move(callback);
    wwwForm = std::move(form);
}

void WebRequestData::Recycle2Cache() {
    ObjectPool<WebRequestData>::S().Recycle(shared_from_this());
}

WebRequestComponent::~WebRequestComponent() {
    // The client goes before the records its requests use. Requests still queued are recycled
    // without their callbacks being called.
    m_Client.reset();
    for (auto* list : {&getRequestList, &postRequestList})
        while (!list->empty())
            RecycleHead(*list);
    // Leaves S alone when another component has published itself since.
    if (S == this) S = nullptr;
}

void WebRequestComponent::Init() {
    S = this;
    getRequestList.clear();
    postRequestList.clear();
    m_Client = std::make_unique<Engine::HttpClient>([](std::function<void()> work) {
        // Hands completions to the App's main thread; without an App the work is dropped.
        if (Engine::App* app = Engine::App::Instance()) app->Post(std::move(work));
    });
}

void WebRequestComponent::SetTimeouts(long connectTimeoutMs, long totalTimeoutMs) {
    // Zero and negative values become 1. A queued request takes the time-outs in force when it is
    // sent, not when it was queued.
    m_Options.connectTimeoutMs = std::max(1L, connectTimeoutMs);
    m_Options.totalTimeoutMs = std::max(1L, totalTimeoutMs);
}

void WebRequestComponent::Send(WebType webType, std::string url, WebCallback fun,
                               std::optional<Engine::HttpForm> wwwForm) {
    if (webType != WebType::Get && webType != WebType::Post) return;
    std::shared_ptr<WebRequestData> data = ObjectPool<WebRequestData>::S().Allocate();
    data->SetMsg(webType, std::move(url), std::move(fun), std::move(wwwForm));
    if (webType == WebType::Get) {
        getRequestList.push_back(data);
        // With A in flight, B is only appended and goes out when A completes. The same holds for a
        // Send made from inside A's callback.
        if (getWebCurrentData == nullptr) StartGetIEnumerator();
    } else {
        postRequestList.push_back(data);
        if (postWebCurrentData == nullptr) StartPostIEnumerator();
    }
}

void WebRequestComponent::StartGetIEnumerator() {
    // An empty queue resets the current record to null, so the next Send starts the queue again.
    getWebCurrentData = getRequestList.empty() ? nullptr : getRequestList.front();
    if (getWebCurrentData != nullptr) GetRequest(getWebCurrentData);
}

void WebRequestComponent::StartPostIEnumerator() {
    postWebCurrentData = postRequestList.empty() ? nullptr : postRequestList.front();
    if (postWebCurrentData != nullptr) PostRequest(postWebCurrentData);
}

void WebRequestComponent::GetRequest(const std::shared_ptr<WebRequestData>& data) {
    SendRequest(data, Engine::HttpRequest::Get(data->url, m_Options), &WebRequestComponent::HandleNextGet);
}

void WebRequestComponent::PostRequest(const std::shared_ptr<WebRequestData>& data) {
    // A POST without a form is sent with an empty one.
    SendRequest(data,
                Engine::HttpRequest::Post(data->url, data->wwwForm.value_or(Engine::HttpForm{}), m_Options),
                &WebRequestComponent::HandleNextPost);
}

// The completion runs on the main thread; it does nothing once the component itself is gone.
void WebRequestComponent::SendRequest(const std::shared_ptr<WebRequestData>& data,
                                      std::shared_ptr<Engine::HttpRequest> request,
                                      void (WebRequestComponent::*next)()) {
    // Held weakly so that a pending request does not keep the component alive; the lock inside
    // then keeps it alive through the callback and the next send.
    std::weak_ptr<Entity> self = weak_from_this();
    m_Client->Send(request, [self, data, next](Engine::HttpRequest& finished) {
        const std::shared_ptr<Entity> alive = self.lock();
        if (!alive) return;
        auto& component = static_cast<WebRequestComponent&>(*alive);
        // Has to come before the next step, which recycles the record and so clears its callback.
        Finish(*data, finished);
        (component.*next)();
    });
}

void WebRequestComponent::Finish(WebRequestData& data, const Engine::HttpRequest& request) {
    const bool success = request.result() == Engine::HttpResult::Success;
    if (!success)
        Log::I(data.webType == WebType::Get ? "webRequest Get Failed:{0}" : "webRequest Post Failed:{0}",
               request.ToString());
    // A throwing callback must not stall the queue behind it.
    try {
        // Failures reach the callback too, with success false.
        if (data.fun) data.fun(success, request);
    } catch (...) {
        Log::E(std::current_exception());
    }
}

void WebRequestComponent::HandleNextGet() {
    RecycleHead(getRequestList);
    StartGetIEnumerator();
}

void WebRequestComponent::HandleNextPost() {
    RecycleHead(postRequestList);
    StartPostIEnumerator();
}

// The list must not be empty. The local pointer keeps the record alive between the pop and its
// return to the pool.
void WebRequestComponent::RecycleHead(std::list<std::shared_ptr<WebRequestData>>& list) {
    std::shared_ptr<WebRequestData> head = list.front();
    list.pop_front();
    head->Recycle2Cache();
}

// Only unpublishes; the queues and the client are released by the destructor.
void WebRequestDestroySystem::Destroy(WebRequestComponent&) {
    WebRequestComponent::S = nullptr;
}

} // namespace Vantrel

/*
 * Runs queued loads in stages: Start puts a request in the queue, and each Tick calls Step once on
 * every request in its batch, requeueing those that are not done.
 */
#include "engine/assets/AssetRequest.h"

#include "engine/assets/AppService.h"

namespace Engine {

std::shared_ptr<AssetLoadRequest> AssetLoadRequest::Completed(AssetPtr asset) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->m_Asset = std::move(asset);
    request->Finish();
    return request;
}

std::shared_ptr<AssetLoadRequest> AssetLoadRequest::Start(Reader read, Decoder decode) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->m_Read = std::move(read);
    request->m_Decode = std::move(decode);
    AssetLoads::Current().Add(request);
    return request;
}

bool AssetLoadRequest::Step() {
    if (!m_HasRead) {
        m_HasRead = true;
        m_Bytes = m_Read();
        // A failed read finishes the request at once with a null asset, and the decoder is not
        // called.
        if (!m_Bytes) {
            Finish();
            return true;
        }
        SetProgress(0.5f);
        return false;
    }
    m_Asset = m_Decode(std::move(*m_Bytes));
    // Leaves no buffer behind in a request that callers may go on holding.
    m_Bytes.reset();
    Finish();
    return true;
}

std::shared_ptr<BundleLoadRequest> BundleLoadRequest::Start(Opener open) {
    auto request = std::make_shared<BundleLoadRequest>();
    request->m_Open = std::move(open);
    AssetLoads::Current().Add(request);
    return request;
}

bool BundleLoadRequest::Step() {
    m_Bundle = m_Open();
    Finish();
    return true;
}

AssetLoads& AssetLoads::Current() {
    return AppService<AssetLoads>();
}

void AssetLoads::Tick() {
    // Requests started by a completion wait for the next frame.
    auto batch = std::move(m_Pending);
    // A moved-from vector has no guaranteed content, so it is emptied before steps add to it.
    m_Pending.clear();
    for (auto& request : batch)
        if (!request->Step()) m_Pending.push_back(std::move(request));
}

} // namespace Engine

/*
 * Gives each request or launch its own shared operation, with the outcome fixed at creation, and
 * queues it until Tick marks it done. Callers poll the pointer they got, so no operation finishes
 * unless Tick is run.
 */
#include "engine/sdk/StoreReview.h"

#include "engine/assets/AppService.h"

namespace Engine {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

StoreReview& StoreReview::Current() {
    return AppService<StoreReview>();
}

std::shared_ptr<ReviewOperation> StoreReview::Pending(ReviewErrorCode error) {
    auto op = std::make_shared<ReviewOperation>();
    op->m_Error = error;
    m_Pending.push_back(op);
    return op;
}

std::shared_ptr<ReviewOperation> StoreReview::RequestReviewFlow() {
    return Pending(m_RequestError);
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(const ReviewInfo&) {
    ++m_Launches;
    return Pending(m_LaunchError);
}

void StoreReview::Tick() {
    // Moves the batch out first; clear() then puts the moved-from vector into a known empty state,
    // ready for new operations.
    auto due = std::move(m_Pending);
    m_Pending.clear();
    for (auto& op : due)
        op->m_Done = true;
}

} // namespace Engine

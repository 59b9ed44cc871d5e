#pragma once
// Stand-in for the store's in-app review service: requesting the review flow and launching it each complete
// on the next frame without error (the error a test sets otherwise); no review sheet is shown.
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
std::string_view ToString(ReviewErrorCode code);

struct ReviewInfo {};

class ReviewOperation {
public:
    bool isDone() const { return m_Done; }
    ReviewErrorCode error() const { return m_Error; }
    const ReviewInfo& result() const { return m_Info; }

private:
    friend class StoreReview;
    bool m_Done = false;
    ReviewErrorCode m_Error = ReviewErrorCode::NoError;
    ReviewInfo m_Info;
};

class StoreReview {
public:
    static StoreReview& Current();

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    // What the next request and launch end with.
    void SetNextErrors(ReviewErrorCode request, ReviewErrorCode launch) {
        m_RequestError = request;
        m_LaunchError = launch;
    }
    int launches() const { return m_Launches; }

    void Tick();

private:
    std::shared_ptr<ReviewOperation> Pending(ReviewErrorCode error);

    ReviewErrorCode m_RequestError = ReviewErrorCode::NoError;
    ReviewErrorCode m_LaunchError = ReviewErrorCode::NoError;
    int m_Launches = 0;
    std::vector<std::shared_ptr<ReviewOperation>> m_Pending;
};

} // namespace Engine

/*
 * Runs the review as two waits in a row, the request for the flow and then its launch with what
 * the request returned. Each result is checked before going on, so a failed request launches
 * nothing. PostReview only starts the routine, so its caller learns nothing of the outcome.
 */
#include "frontend/AppReview.h"

#include "core/app/ApplicationMgr.h"
#include "core/log/Log.h"
#include "engine/assets/AppService.h"
#include "engine/sdk/StoreReview.h"

#include <memory>

void AppReview::PostReview() {
    Vantrel::ApplicationMgr::S().StartCoroutine(OpenAndroidReview());
}

Engine::Routine AppReview::OpenAndroidReview() {
    Vantrel::Log::I("OpenAndroidReview Start!");
    // The routine's frame holds these pointers, so the service and both operations stay alive
    // across the waits.
    const std::shared_ptr<Engine::StoreReview> reviewManager =
        Engine::SharedAppService<Engine::StoreReview>();
    const std::shared_ptr<Engine::ReviewOperation> requestFlowOperation = reviewManager->RequestReviewFlow();
    co_await requestFlowOperation;
    if (requestFlowOperation->error() != Engine::ReviewErrorCode::NoError) {
        Vantrel::Log::I("requestFlowOperation Error:{0}", Engine::ToString(requestFlowOperation->error()));
        co_return;
    }
    const std::shared_ptr<Engine::ReviewOperation> launchFlowOperation =
        reviewManager->LaunchReviewFlow(requestFlowOperation->result());
    co_await launchFlowOperation;
    if (launchFlowOperation->error() != Engine::ReviewErrorCode::NoError) {
        Vantrel::Log::E(std::string(Engine::ToString(launchFlowOperation->error())));
        co_return;
    }
    Vantrel::Log::I("OpenAndroidReview End!");
}

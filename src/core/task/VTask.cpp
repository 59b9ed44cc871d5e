/*
 * Carries errors out of finished routines: RaiseFromFinish leaves an error with the Run that is
 * resuming that very routine, which rethrows it; otherwise it goes to ReportException.
 */
#include "core/task/VTask.h"

#include "core/log/Log.h"

namespace Vantrel {

namespace {

// The routine a continuation is resuming right now, and the error its completion raised.
struct ResumeSite {
    void* frame;
    std::exception_ptr error;
};

thread_local ResumeSite* t_Site = nullptr;

} // namespace

void VTaskBase::ReportException(std::exception_ptr error) noexcept {
    try {
        if (ExceptionHandler) {
            ExceptionHandler(error);
            return;
        }
    } catch (...) {
        error = std::current_exception();
    }
    try {
        Log::E(error);
    } catch (...) {
    }
}

namespace VTaskDetail {

void Continuation::Run() {
    if (!m_Routine) {
        m_Action();
        return;
    }
    ResumeSite site{m_Routine.address(), nullptr};
    // Runs nest, as completing one task can resume another routine; the outer site is put back
    // however this call ends.
    struct Restore {
        ResumeSite* outer;
        ~Restore() { t_Site = outer; }
    } restore{std::exchange(t_Site, &site)};
    m_Routine.resume();
    if (site.error) std::rethrow_exception(site.error);
}

void RaiseFromFinish(void* frame, std::exception_ptr error) noexcept {
    // The frame is already destroyed when a finished routine gets here, so its address is compared
    // but never followed.
    if (t_Site != nullptr && t_Site->frame == frame && !t_Site->error) {
        t_Site->error = std::move(error);
        return;
    }
    VTaskBase::ReportException(std::move(error));
}

} // namespace VTaskDetail

} // namespace Vantrel

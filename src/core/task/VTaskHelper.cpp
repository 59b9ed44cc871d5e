/*
 * Parks each early arrival as an unfinished task until the countdown reaches zero.
 */
#include "core/task/VTaskHelper.h"

namespace Vantrel::VTaskDetail {

VTask<> CountdownLatch::Wait() {
    VTask<> done = VTask<>::Create(true);
    --m_Count;
    if (m_Count < 0) {
        done.SetResult();
        return done;
    }
    if (m_Count == 0) {
        // Moved out first, so a continuation that calls Wait cannot alter the list being walked.
        std::vector<VTask<>> waiting = std::exchange(m_Waiting, {});
        for (VTask<>& task : waiting)
            task.SetResult();
        done.SetResult();
        return done;
    }
    m_Waiting.push_back(done);
    return done;
}

} // namespace Vantrel::VTaskDetail

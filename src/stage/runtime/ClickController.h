#pragma once
// ClickController: turns the object on taps. A single tap executes the first entry of the state; a quick
// series of taps, each within limitTime of the previous one, selects the Quick entries by tap count; a tap on
// an item to find ends the object and reports the find.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

#include <cstdint>
#include <vector>

class ClickController : public Controller<AllClickData> {
public:
    // Ticks (100 ns) per millisecond.
    static constexpr std::int64_t kTicksPerMs = 10000;

    // The Quick entries of CurrentDataList, in order.
    std::vector<CLickData> QuickDataList() const;

    // The release of a tap on the object.
    void OnSelected();
    // Clears both counts and the series, without touching a pending timer.
    void DataReset();

    void OnInit() override;
    void HandleData() override;
    void Turn2AppointState(int stateIndex) override;
    void OnCacheReset() override;

    // The tap entries of the current state.
    std::vector<CLickData> CurrentDataList;
    int m_CurrentTime4Single = 0;
    int m_CurrentTime4Quick = 0;
    // Real-time clock ticks of the last tap of the series; 0 when no series is under way.
    std::int64_t lastClickTime = 0;
    // The longest gap in milliseconds between two taps of one series.
    std::int64_t limitTime = 800;
    // The pending real-time timer, -1 when none.
    int timeIndex = -1;

protected:
    void OnDestroy() override;

private:
    // The real-time clock in ticks, never 0 so that 0 keeps meaning "no series".
    static std::int64_t NowTicks();
    void CancelPending();
    int PostStep(void (ClickController::*step)());
    void QuickStep();
    void SingleStep();
    void ExecuteEntry(CLickData entry);
    // The found item: ended, reported and hidden.
    void FindAnswer(const std::string& imageName);
};

/*
 * Turns the runner's arrival into a delayed win.
 */
#include "minigames/wallrun/WallRunEnd.h"

#include "core/event/EventSystem.h"
#include "minigames/frame/MiniGameEnd.h"
#include "minigames/frame/TimerIds.h"
#include "minigames/wallrun/WallRunObject.h"

void WallRunEnd::Init() {
    CancelTimer(m_OverIndex);
}

void WallRunEnd::Reset() {
    CancelTimer(m_OverIndex);
}

void WallRunEnd::OnTriggerEnter2D(Engine::Collider2D& other) {
    // A game already won or lost is not won again.
    if (!WallRunObject::Of(other) || !MiniGameEnd::Playing()) return;
    // This sets bPass, so a second entry fails the Playing() test above. The systems are not
    // paused: at 900 units a second the cat climbs about 1350 more in the 1.5 seconds.
    m_OverIndex = MiniGameEnd::WinAfter(kWinDelay);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::MapMoveStop);
}

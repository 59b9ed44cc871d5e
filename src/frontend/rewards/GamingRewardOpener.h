// GamingRewardOpener: opens the in-stage reward offer during play. Each GameStart of a main stage that is not
// a review arms GameMgr::gamingADTimeIndex for kOfferDelay seconds of scaled play; the game's Reset and Over
// cancel it.
#pragma once

#include "core/event/EventSystem.h"

namespace GamingRewardOpener {

// Seconds of scaled play from a stage's start to the offer.
inline constexpr float kOfferDelay = 40.0f;

// Follows GameStart until UnRegister.
void Register();
void UnRegister();

void OnGameStart(int key, const Vantrel::EventParams& param);

} // namespace GamingRewardOpener

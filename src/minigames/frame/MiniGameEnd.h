#pragma once
// How a running side mission ends, once: the lose rules and the goal's delay end it through here, so a game
// already over, left or not yet started is not ended again.
namespace MiniGameEnd {

// Sets GameState Over (a loss unless the goal set bPass) while the game is being played; false, changing
// nothing, otherwise.
bool Over();

// The goal reached: SubGamingData.bPass, the systems paused, and Over after `delay` seconds of real time.
// Returns the id of that timer, for a restart to cancel.
int Win(float delay);

} // namespace MiniGameEnd

#pragma once
// How a running side mission ends, once: the lose rules and the goal's delay end it through here, so a game
// already over, won, left or not yet started is not ended again.
namespace MiniGameEnd {

// The game is being played and its goal not reached: a rule may still win or lose it.
bool Playing();

// Sets GameState Over (a loss unless the goal set bPass) while the game is being played; false, changing
// nothing, otherwise.
bool Over();

// The goal reached: SubGamingData.bPass, and Over after `delay` seconds of real time. Returns the id of that
// timer, for a restart to cancel.
int WinAfter(float delay);

// The same with the systems paused at once.
int Win(float delay);

} // namespace MiniGameEnd

#pragma once
// Timer ids the mini-games keep for their pending callbacks, -1 meaning none.

// Cancels the timer of `id` unless it is -1; `id` becomes -1.
void CancelTimer(int& id);

// HPAdBudget: the daily HP-by-advert budget, the save's shop count of the shop row with Index 3, shared by
// the shop, the in-stage reward offer and the saving pot. The save model's daily reset refills it.
#pragma once

namespace HPAdBudget {

// The shop row whose count is the budget.
inline constexpr int kShopIndex = 3;

// HP grants by advert left today; -1 is unlimited for the shop. No save or no count reads as 0.
int Count();
// Whether a weighted draw may include HP rows: the count is above 0 and base HP is below CommonMaxHP
// (at the cap a non-purchase grant adds nothing).
bool AllowsHPDraw();
// Takes one grant off today's count; nothing without a save or when the count is 0 or unlimited (a spent
// budget never wraps round to unlimited).
void Spend();

} // namespace HPAdBudget

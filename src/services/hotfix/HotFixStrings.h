// The hot-fix sandbox's own string.find, string.match, string.gmatch and string.gsub: they behave as the
// library's, but match through HotFixPatterns, whose steps count against the running call's instruction
// budget, so that a pattern that backtracks inside one of them cannot hang the game.
#pragma once

#include <cstdint>

struct lua_State;

namespace Vantrel::HotFixStrings {

// The budget the string functions take their steps from.
struct Budget {
    // Instructions left to the running call; below zero once spent.
    std::int64_t* left = nullptr;
    // The whole budget of a call, for the message.
    std::int64_t instructions = 0;
};

// Raises the error of a call that ran past its budget of `instructions`.
[[noreturn]] void RaiseOutOfBudget(lua_State* L, std::int64_t instructions);

// Replaces the four functions in the string library table at the top of the stack. `budget` must outlive
// the state.
void Install(lua_State* L, const Budget* budget);

} // namespace Vantrel::HotFixStrings

/*
 * Provides find, match, gmatch and gsub for Lua with matching that draws on a shared instruction
 * budget. Install binds the functions to the budget as their first upvalue; before matching, they
 * refuse a spent budget, point a Match at the Lua strings and try one offset after another.
 * Offsets are 0-based in here and become 1-based positions on the way out. The Match only points
 * into strings held by the Lua stack or by upvalues, so these must stay in place while it is used.
 */
#include "services/hotfix/HotFixStrings.h"

#include "services/hotfix/HotFixPatterns.h"

#include <lua.hpp>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace Vantrel::HotFixStrings {

namespace {

namespace Patterns = HotFixPatterns;

// No C++ object with a destructor lives in these functions: the interpreter raises errors by unwinding
// straight through them.

const Budget& BudgetOf(lua_State* L) {
    return *static_cast<const Budget*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Leaves the budget negative, so if the error is caught, the next CheckBudget raises it again.
[[noreturn]] void RaiseOutOfSteps(lua_State* L, const Budget& budget) {
    *budget.left = -1;
    RaiseOutOfBudget(L, budget.instructions);
}

void CheckBudget(lua_State* L, const Budget& budget) {
    if (*budget.left < 0) RaiseOutOfSteps(L, budget);
}

// A 1-based position that may count from the end, as a 0-based offset (which may lie past the end).
std::size_t Offset(lua_Integer position, std::size_t length) {
    // With length 10, position 1 gives 0, -3 gives 7 and -20 gives 0, while 15 gives 14, past the
    // end, which the callers test for.
    if (position > 0) return static_cast<std::size_t>(position) - 1;
    if (position == 0 || position < -static_cast<lua_Integer>(length)) return 0;
    return length - static_cast<std::size_t>(-position);
}

// Raises the match's error, or the budget's; returns when the match did not stop.
void RaiseIfStopped(lua_State* L, const Budget& budget, const Patterns::Match& match) {
    if (match.status == Patterns::Status::OutOfSteps) RaiseOutOfSteps(L, budget);
    // The text goes through "%s" because a message may hold a % of its own.
    if (match.status == Patterns::Status::Error) luaL_error(L, "%s", match.error);
}

// Pushes capture `index`, or the whole match [start, end) when the pattern has no captures and index is 0.
void PushCapture(lua_State* L, const Patterns::Match& match, int index, std::size_t start, std::size_t end) {
    // Without captures, index 0 stands for the whole match, so %1 in a replacement works without
    // parentheses; a higher index is an error.
    if (index >= match.level) {
        if (index != 0) luaL_error(L, "invalid capture index %%%d", index + 1);
        lua_pushlstring(L, match.subject + start, end - start);
        return;
    }
    const Patterns::Capture& capture = match.captures[index];
    // A pattern such as "(a" can match with its capture never closed, which shows only here.
    if (capture.length == Patterns::kUnfinished) luaL_error(L, "unfinished capture");
    if (capture.length == Patterns::kPosition)
        lua_pushinteger(L, static_cast<lua_Integer>(capture.start) + 1);
    else
        lua_pushlstring(L, match.subject + capture.start, static_cast<std::size_t>(capture.length));
}

// Pushes every capture (the whole match when there are none and `whole`); their count.
int PushCaptures(lua_State* L, const Patterns::Match& match, std::size_t start, std::size_t end, bool whole) {
    const int count = match.level == 0 && whole ? 1 : match.level;
    // A match may hold 32 captures, more than the 20 free slots Lua guarantees a C function.
    luaL_checkstack(L, count, "too many captures");
    for (int i = 0; i < count; ++i)
        PushCapture(L, match, i, start, end);
    return count;
}

// Checks the budget and reads the subject (argument 1) and the pattern (argument 2) into a match.
Patterns::Match Arguments(lua_State* L, const Budget& budget) {
    CheckBudget(L, budget);
    Patterns::Match match;
    // A number argument is turned into a string in its own stack slot, so the pointer holds as
    // long as the slot does.
    match.subject = luaL_checklstring(L, 1, &match.subjectLength);
    match.pattern = luaL_checklstring(L, 2, &match.patternLength);
    match.steps = budget.left;
    return match;
}

int FindOrMatch(lua_State* L, bool find) {
    const Budget& budget = BudgetOf(L);
    Patterns::Match match = Arguments(L, budget);
    const char* const subject = match.subject;
    const char* const pattern = match.pattern;
    const std::size_t length = match.subjectLength;
    const std::size_t patternLength = match.patternLength;
    const std::size_t init = Offset(luaL_optinteger(L, 3, 1), length);
    // A start equal to the length is allowed, since an empty match can lie at the very end.
    if (init > length) {
        luaL_pushfail(L);
        return 1;
    }
    // A true fourth argument asks for a literal search; a pattern without special characters gives
    // the same result that way.
    if (find && (lua_toboolean(L, 4) || Patterns::IsPlain(pattern, patternLength))) {
        bool outOfSteps = false;
        const std::size_t at =
            Patterns::FindPlain(subject, length, pattern, patternLength, init, budget.left, outOfSteps);
        if (outOfSteps) RaiseOutOfSteps(L, budget);
        if (at == SIZE_MAX) {
            luaL_pushfail(L);
            return 1;
        }
        lua_pushinteger(L, static_cast<lua_Integer>(at) + 1);
        // The 0-based offset past the match equals the 1-based position of its last byte: "lo" in
        // "hello" is found at 3 and gives 4 and 5.
        lua_pushinteger(L, static_cast<lua_Integer>(at + patternLength));
        return 2;
    }
    // A leading '^' is skipped by starting at pattern offset 1, and limits the search to the one
    // offset init.
    const bool anchored = patternLength > 0 && pattern[0] == '^';
    for (std::size_t at = init;; ++at) {
        std::size_t end = 0;
        if (Patterns::MatchAt(match, anchored ? 1 : 0, at, end) == Patterns::Status::Matched) {
            if (!find) return PushCaptures(L, match, at, end, true);
            lua_pushinteger(L, static_cast<lua_Integer>(at) + 1);
            lua_pushinteger(L, static_cast<lua_Integer>(end));
            return PushCaptures(L, match, at, end, false) + 2;
        }
        // Has to come before the next offset, where MatchAt would clear the status.
        RaiseIfStopped(L, budget, match);
        if (anchored || at >= length) break;
    }
    luaL_pushfail(L);
    return 1;
}

int Find(lua_State* L) {
    return FindOrMatch(L, true);
}

int MatchText(lua_State* L) {
    return FindOrMatch(L, false);
}

// The iterator of gmatch; upvalues: the budget, the subject, the pattern, the next offset and the end of
// the last match (-1 before the first).
int GmatchNext(lua_State* L) {
    const Budget& budget = BudgetOf(L);
    // Checked on each iteration, since the module may have spent the budget between two calls.
    CheckBudget(L, budget);
    Patterns::Match match;
    match.subject = lua_tolstring(L, lua_upvalueindex(2), &match.subjectLength);
    match.pattern = lua_tolstring(L, lua_upvalueindex(3), &match.patternLength);
    match.steps = budget.left;
    const std::size_t length = match.subjectLength;
    const auto from = static_cast<std::size_t>(lua_tointeger(L, lua_upvalueindex(4)));
    const lua_Integer last = lua_tointeger(L, lua_upvalueindex(5));
    // The pattern runs from its first byte, so a leading '^' is matched as text here.
    for (std::size_t at = from; at <= length; ++at) {
        std::size_t end = 0;
        // A match ending where the last one ended is refused. With %a* on "abc", the first call
        // gives "abc" and ends at 3; the next finds an empty match at 3, refuses it and finishes.
        if (Patterns::MatchAt(match, 0, at, end) == Patterns::Status::Matched &&
            static_cast<lua_Integer>(end) != last) {
            lua_pushinteger(L, static_cast<lua_Integer>(end));
            lua_replace(L, lua_upvalueindex(4));
            lua_pushinteger(L, static_cast<lua_Integer>(end));
            lua_replace(L, lua_upvalueindex(5));
            return PushCaptures(L, match, at, end, true);
        }
        RaiseIfStopped(L, budget, match);
    }
    // Keeps a finished iterator finished: a further call starts past the end and skips the loop.
    lua_pushinteger(L, static_cast<lua_Integer>(length) + 1);
    lua_replace(L, lua_upvalueindex(4));
    return 0;
}

int Gmatch(lua_State* L) {
    std::size_t length = 0;
    // Checked here so that a bad argument fails in gmatch itself and the iterator finds strings in
    // its upvalues.
    luaL_checklstring(L, 1, &length);
    luaL_checkstring(L, 2);
    std::size_t init = Offset(luaL_optinteger(L, 3, 1), length);
    if (init > length) init = length + 1;
    // The stack order becomes the upvalue order, so the budget is moved to the bottom, where
    // BudgetOf expects it.
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_pushinteger(L, static_cast<lua_Integer>(init));
    lua_pushinteger(L, -1);
    lua_pushcclosure(L, GmatchNext, 5);
    return 1;
}

// Adds the replacement text with its "%0".."%9" and "%%" filled.
void AddReplacementText(lua_State* L, luaL_Buffer& buffer, const Patterns::Match& match, std::size_t start,
                        std::size_t end) {
    std::size_t length = 0;
    const char* text = lua_tolstring(L, 3, &length);
    const char* const textEnd = text + length;
    for (const char* escape; (escape = static_cast<const char*>(std::memchr(
                                  text, '%', static_cast<std::size_t>(textEnd - text)))) != nullptr;) {
        luaL_addlstring(&buffer, text, static_cast<std::size_t>(escape - text));
        // A % that ends the text reads as a zero byte and falls through to the error below.
        const char code = escape + 1 < textEnd ? escape[1] : '\0';
        if (code == '%') {
            luaL_addchar(&buffer, '%');
        } else if (code == '0') {
            luaL_addlstring(&buffer, match.subject + start, end - start);
        } else if (std::isdigit(static_cast<unsigned char>(code))) {
            PushCapture(L, match, code - '1', start, end);
            // Makes text of a position capture too, then drops the original, so that a single
            // value lies on top for luaL_addvalue.
            luaL_tolstring(L, -1, nullptr);
            lua_remove(L, -2);
            luaL_addvalue(&buffer);
        } else {
            luaL_error(L, "invalid use of '%%' in replacement string");
        }
        // The error branch does not return, so both bytes of the escape exist and text stays
        // within textEnd.
        text = escape + 2;
    }
    luaL_addlstring(&buffer, text, static_cast<std::size_t>(textEnd - text));
}

// Adds what replaces the match [start, end): the replacement text, or the table's or function's value (the
// match itself when that is false or nil).
void AddReplacement(lua_State* L, luaL_Buffer& buffer, const Patterns::Match& match, std::size_t start,
                    std::size_t end, int replacementType) {
    if (replacementType == LUA_TFUNCTION) {
        lua_pushvalue(L, 3);
        const int count = PushCaptures(L, match, start, end, true);
        // An error in the function unwinds through here; the buffer's memory belongs to the Lua
        // state, which collects it.
        lua_call(L, count, 1);
    } else if (replacementType == LUA_TTABLE) {
        // The first capture is the key, or the whole match when there is none; lua_gettable
        // honours metamethods.
        PushCapture(L, match, 0, start, end);
        lua_gettable(L, 3);
    } else {
        AddReplacementText(L, buffer, match, start, end);
        return;
    }
    if (!lua_toboolean(L, -1)) {
        // Popped before the match is added, because a buffer in use expects the stack top as it
        // left it.
        lua_pop(L, 1);
        luaL_addlstring(&buffer, match.subject + start, end - start);
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    } else {
        luaL_addvalue(&buffer);
    }
}

int Gsub(lua_State* L) {
    const Budget& budget = BudgetOf(L);
    Patterns::Match match = Arguments(L, budget);
    const char* const subject = match.subject;
    const std::size_t length = match.subjectLength;
    const int replacementType = lua_type(L, 3);
    // An empty match can occur before each byte and at the end, so length + 1 is the highest
    // count: "ab" with an empty pattern gives 3.
    const lua_Integer most = luaL_optinteger(L, 4, static_cast<lua_Integer>(length) + 1);
    luaL_argexpected(L,
                     replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                         replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                     3, "string/function/table");
    const bool anchored = match.patternLength > 0 && match.pattern[0] == '^';
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    std::size_t at = 0;
    std::size_t last = SIZE_MAX;
    lua_Integer replaced = 0;
    while (replaced < most) {
        std::size_t end = 0;
        const Patterns::Status status = Patterns::MatchAt(match, anchored ? 1 : 0, at, end);
        RaiseIfStopped(L, budget, match);
        // An empty match right after a replacement is refused and a byte is copied instead, if one
        // is left. Replacing %w* in "abc" by "x" thus gives "x" with count 1, not "xx".
        if (status == Patterns::Status::Matched && end != last) {
            ++replaced;
            AddReplacement(L, buffer, match, at, end, replacementType);
            at = last = end;
        } else if (at < length) {
            luaL_addchar(&buffer, subject[at++]);
        } else {
            break;
        }
        if (anchored) break;
    }
    // Copies what the limit or the anchor left unread; a limit of 0 or less gives the whole
    // subject with count 0.
    luaL_addlstring(&buffer, subject + at, length - at);
    luaL_pushresult(&buffer);
    lua_pushinteger(L, replaced);
    return 2;
}

} // namespace

void RaiseOutOfBudget(lua_State* L, std::int64_t instructions) {
    luaL_error(L, "the hot-fix module ran past its budget of %I instructions",
               static_cast<lua_Integer>(instructions));
    // luaL_error does not return but is not declared so; this tells the compiler that control ends
    // here.
    std::abort();
}

void Install(lua_State* L, const Budget* budget) {
    static constexpr luaL_Reg kFunctions[] = {
        {"find", Find}, {"match", MatchText}, {"gmatch", Gmatch}, {"gsub", Gsub}, {nullptr, nullptr}};
    // Only the address is stored, so the budget must outlive the functions.
    lua_pushlightuserdata(L, const_cast<Budget*>(budget));
    // Expects the table to fill just below the upvalue; the upvalue is popped and the table stays
    // on top.
    luaL_setfuncs(L, kFunctions, 1);
}

} // namespace Vantrel::HotFixStrings

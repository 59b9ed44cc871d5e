/*
 * Lua module text runs here in a private state with a limited library set, an instruction budget
 * and a memory ceiling. Load copies the module's classes into a table in the registry; NewObject,
 * HasMethod and both Invoke overloads reach them through helper functions called by ProtectedCall.
 * One Budget is shared by the allocator, the count hook and ProtectedCall, which refills it for
 * each outermost call. Load reports failure by throwing, NewObject and Invoke by a log line and
 * nullopt, HasMethod by false alone.
 */
#include "services/hotfix/HotFixDomain.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>

namespace Vantrel {

namespace {

// Instructions between two calls of the count hook.
constexpr int kHookSteps = 1000;

// The domain's own functions, run before the module so that it cannot replace what they use. Every lookup
// on module tables goes through them and so runs in protected mode.
constexpr std::string_view kHelpers = R"lua(
local classes = ...
local error, setmetatable, tostring, type = error, setmetatable, tostring, type

local function class(name)
  local found = classes[name]
  if type(found) ~= "table" then error("no class " .. name, 0) end
  return found
end

local function method(owner, name, what)
  local found = owner[name]
  if type(found) ~= "function" then error(what .. " has no method " .. name, 0) end
  return found
end

local function text(result)
  if result == nil then return "" end
  return tostring(result)
end

return {
  new = function(name, base)
    local found = class(name)
    if found.base ~= base then error(name .. " does not derive from " .. base, 0) end
    return setmetatable({}, { __index = found })
  end,
  has = function(object, name)
    return type(object[name]) == "function"
  end,
  call = function(object, name, what)
    return text((method(object, name, what)(object)))
  end,
  static = function(name, member)
    return text((method(class(name), member, name)()))
  end,
}
)lua";

// An error value may be a table or nil, for which Lua gives no text. The result is copied, so it
// outlives the stack slot.
std::string TopMessage(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    return message ? message : "(error object is not a string)";
}

// print: the arguments as text, tab-separated, on one information line.
int SandboxPrint(lua_State* L) {
    const int count = lua_gettop(L);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) luaL_addchar(&buffer, '\t');
        // Pushes the text form, honouring __tostring, and luaL_addvalue pops it again; the
        // arguments keep their indices below the buffer.
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    try {
        Log::I(std::string(text, length));
    } catch (...) {
        // A failing log sink must not unwind through the interpreter.
    }
    return 0;
}

// load, with the mode forced to text: binary chunks are refused.
int SandboxLoad(lua_State* L) {
    // The fourth argument is the environment, and passing nil there differs from leaving it out,
    // so its presence is preserved. Shorter calls are padded to three to give the mode a slot.
    const int arguments = lua_gettop(L) >= 4 ? 4 : 3;
    lua_settop(L, arguments);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    // The upvalue is the library's own load, captured when this closure was made.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, arguments, LUA_MULTRET);
    return lua_gettop(L);
}

// string.rep, answering an empty text repeated at once: the library's own copies it once per count inside
// one C call, where the instruction budget cannot stop it, so a huge count would hang the game.
int SandboxRep(lua_State* L) {
    size_t length = 0;
    size_t separatorLength = 0;
    // Arguments are checked before the shortcut, so a wrong type raises an error even for an empty
    // text.
    luaL_checklstring(L, 1, &length);
    luaL_checkinteger(L, 2);
    luaL_optlstring(L, 3, "", &separatorLength);
    if (length == 0 && separatorLength == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// The result becomes the chunk name, where a trailing line break would end up in every error
// message.
std::string Trimmed(std::string text) {
    const auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

} // namespace

// The Budget sits on the heap because Lua and the string functions keep its address. m_Budget has
// to be declared before m_State, whose initialiser already uses it.
HotFixDomain::HotFixDomain(HotFixLimits limits)
    : m_Budget(std::make_unique<Budget>(Budget{limits})), m_State(lua_newstate(&Allocate, m_Budget.get())) {
    if (m_State == nullptr) throw std::bad_alloc();
    m_Budget->state = m_State;
    lua_State* L = m_State;
    // Lua aborts the program once a panic handler returns, so this one only leaves the reason in
    // the log.
    lua_atpanic(L, [](lua_State* state) -> int {
        Log::E("HotFix: unprotected interpreter error: {0}", TopMessage(state));
        return 0;
    });
    // Coroutines inherit the hook of the thread that creates them, so they are counted too.
    lua_sethook(L, &CountHook, LUA_MASKCOUNT, kHookSteps);
    static constexpr luaL_Reg kLibraries[] = {
        {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
        {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
    };
    // The io, os, package and debug libraries are not opened, so a module finds none of them.
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }
    // These two come with the base library and would read files by name.
    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    lua_getglobal(L, "load");
    lua_pushcclosure(L, SandboxLoad, 1);
    lua_setglobal(L, "load");
    lua_pushcfunction(L, SandboxPrint);
    lua_setglobal(L, "print");
    // Replaced in the library table itself, which is also where text values find their methods.
    lua_getglobal(L, LUA_STRLIBNAME);
    lua_getfield(L, -1, "rep");
    lua_pushcclosure(L, SandboxRep, 1);
    lua_setfield(L, -2, "rep");
    // Points at the same counter that the hook lowers and ProtectedCall refills.
    m_StringBudget = {&m_Budget->left, m_Budget->limits.instructions};
    HotFixStrings::Install(L, &m_StringBudget);
    lua_pop(L, 1);

    lua_newtable(L);
    // luaL_ref pops one copy for the registry; the other stays as the argument for the helper
    // chunk.
    lua_pushvalue(L, -1);
    m_Classes = luaL_ref(L, LUA_REGISTRYINDEX);
    if (luaL_loadbufferx(L, kHelpers.data(), kHelpers.size(), "=HotFixDomain", "t") != LUA_OK) {
        const std::string why = TopMessage(L);
        // The destructor does not run when a constructor throws, so the state is closed here,
        // after the message has been copied out of it.
        lua_close(L);
        throw std::logic_error("HotFixDomain helpers: " + why);
    }
    // Moves the compiled chunk below the class table, the order a call with one argument needs.
    lua_insert(L, -2);
    if (ProtectedCall(1, 1) != LUA_OK) {
        const std::string why = TopMessage(L);
        lua_close(L);
        throw std::logic_error("HotFixDomain helpers: " + why);
    }
    m_Helpers = luaL_ref(L, LUA_REGISTRYINDEX);
}

HotFixDomain::~HotFixDomain() {
    // Closing frees every block through Allocate, which still needs m_Budget; members are
    // destroyed only after this body.
    lua_close(m_State);
}

// Both streams are read to their end, and the checks come before anything is compiled. Classes are
// taken over only after the module has run and returned a table.
void HotFixDomain::Load(std::istream& dll, std::istream* pdb) {
    const std::string text{std::istreambuf_iterator<char>(dll), std::istreambuf_iterator<char>()};
    if (text.empty()) throw HotFixLoadError("the hot-fix module is empty");
    if (pdb == nullptr) throw HotFixLoadError("the hot-fix module has no symbols");
    const std::string symbols =
        Trimmed(std::string{std::istreambuf_iterator<char>(*pdb), std::istreambuf_iterator<char>()});
    if (symbols.empty()) throw HotFixLoadError("the hot-fix module's symbols are empty");

    lua_State* L = m_State;
    const int top = lua_gettop(L);
    // The leading "=" makes Lua show the name as it stands: symbols "Shop" give messages such as
    // "Shop:12: ...".
    const std::string chunkName = "=" + symbols;
    // Either step leaves exactly one error value on the stack, so both share the handling below.
    if (luaL_loadbufferx(L, text.data(), text.size(), chunkName.c_str(), "t") != LUA_OK ||
        ProtectedCall(0, 1) != LUA_OK) {
        const std::string why = TopMessage(L);
        lua_settop(L, top);
        // What the failed module left behind is garbage now.
        lua_gc(L, LUA_GCCOLLECT);
        throw HotFixLoadError(why);
    }
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        throw HotFixLoadError(symbols + " returns no class table");
    }
    const int module = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_Classes);
    const int classes = lua_gettop(L);
    lua_pushnil(L);
    // Only string keys with table values are copied. A later Load replaces classes of the same
    // name and keeps the rest, and the helpers see the change at once because they hold this same
    // table.
    while (lua_next(L, module) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TTABLE) {
            lua_pushvalue(L, -2);
            lua_pushvalue(L, -2);
            lua_rawset(L, classes);
        }
        // Drops the value but leaves the key, from which lua_next continues.
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    m_SymbolName = symbols;
    m_Loaded = true;
}

void HotFixDomain::RegisterAdaptor(std::shared_ptr<HotFixAdaptor> adaptor) {
    if (!adaptor) return;
    // The last registration for a game class wins, and pointers FindAdaptor gave out for the
    // replaced one no longer count as owned here.
    std::erase_if(m_Adaptors, [&](const auto& known) { return known->BaseType() == adaptor->BaseType(); });
    m_Adaptors.push_back(std::move(adaptor));
}

HotFixAdaptor* HotFixDomain::FindAdaptor(std::type_index baseType) const {
    for (const auto& adaptor : m_Adaptors)
        if (adaptor->BaseType() == baseType) return adaptor.get();
    return nullptr;
}

// Leaves just the function on the stack; callers push its arguments on top and then make the call.
void HotFixDomain::PushHelper(const char* name) const {
    lua_rawgeti(m_State, LUA_REGISTRYINDEX, m_Helpers);
    lua_getfield(m_State, -1, name);
    lua_remove(m_State, -2);
}

std::optional<std::string> HotFixDomain::CallHelper(int arguments) {
    lua_State* L = m_State;
    // The height below the function: with an empty stack, the static Invoke pushes three values,
    // and 3 - 2 - 1 gives 0. Both exits return to it.
    const int top = lua_gettop(L) - arguments - 1;
    if (ProtectedCall(arguments, 1) != LUA_OK) {
        const std::string why = TopMessage(L);
        lua_settop(L, top);
        Log::E("HotFix: {0}", why);
        return std::nullopt;
    }
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    // Copied before the stack is cut, since Lua may collect the text afterwards. A method
    // returning nil gives "", which stays distinct from the nullopt of a failure.
    std::string result = text ? std::string(text, length) : std::string();
    lua_settop(L, top);
    return result;
}

std::optional<HotFixObject> HotFixDomain::NewObject(std::string_view fullName, const std::string& baseName) {
    lua_State* L = m_State;
    const int top = lua_gettop(L);
    PushHelper("new");
    lua_pushlstring(L, fullName.data(), fullName.size());
    lua_pushlstring(L, baseName.data(), baseName.size());
    if (ProtectedCall(2, 1) != LUA_OK) {
        const std::string why = TopMessage(L);
        lua_settop(L, top);
        Log::E("HotFix: {0}", why);
        return std::nullopt;
    }
    // The registry reference keeps the object from being collected until Unref. shared_from_this
    // requires the domain to be owned by a shared_ptr.
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return HotFixObject(shared_from_this(), ref, std::string(fullName));
}

std::optional<std::string> HotFixDomain::Invoke(std::string_view type, std::string_view method) {
    PushHelper("static");
    lua_pushlstring(m_State, type.data(), type.size());
    lua_pushlstring(m_State, method.data(), method.size());
    return CallHelper(2);
}

bool HotFixDomain::HasMethod(const HotFixObject& instance, std::string_view method) const {
    lua_State* L = m_State;
    const int top = lua_gettop(L);
    PushHelper("has");
    lua_rawgeti(L, LUA_REGISTRYINDEX, instance.ref());
    lua_pushlstring(L, method.data(), method.size());
    // An error raised during the lookup, for instance by an __index function, counts as not found
    // and is not logged.
    const bool found = ProtectedCall(2, 1) == LUA_OK && lua_toboolean(L, -1);
    lua_settop(L, top);
    return found;
}

std::optional<std::string> HotFixDomain::Invoke(const HotFixObject& instance, std::string_view method) {
    PushHelper("call");
    lua_rawgeti(m_State, LUA_REGISTRYINDEX, instance.ref());
    lua_pushlstring(m_State, method.data(), method.size());
    // The type name serves only the helper's message about a missing method.
    lua_pushlstring(m_State, instance.typeName().data(), instance.typeName().size());
    return CallHelper(3);
}

// Lua's allocator callback: size 0 frees, otherwise the block is created or resized. `used`
// follows the sizes Lua reports.
void* HotFixDomain::Allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& self = *static_cast<Budget*>(budget);
    // Without a block, oldSize tells the kind of object, not a size.
    const std::size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        self.used -= held;
        return nullptr;
    }
    // The ceiling holds only inside a protected call, where the error can be caught, and never
    // refuses a shrink. With a ceiling of 1000 and 900 in use, growing a block from 100 to 250
    // would reach 1050 and is refused.
    if (newSize > held && self.calls > 0 && self.used - held + newSize > self.limits.memoryBytes) {
        // A module that catches the memory error would otherwise go on, each step paying a full collection:
        // the next instruction raises instead (setting a hook is safe from anywhere).
        self.outOfMemory = true;
        self.left = -1;
        if (self.state != nullptr) lua_sethook(self.state, &CountHook, LUA_MASKCOUNT, 1);
        return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    // When realloc fails the old block stays valid, so the count stays as it was.
    if (grown != nullptr) self.used = self.used - held + newSize;
    return grown;
}

void HotFixDomain::CountHook(lua_State* L, lua_Debug*) {
    void* budget = nullptr;
    // A hook receives no user pointer, so the budget is fetched from the allocator's registration.
    lua_getallocf(L, &budget);
    auto& self = *static_cast<Budget*>(budget);
    // Charged in whole steps: a budget of 2500 goes to 1500, 500 and then -500, so the error comes
    // after 3000 instructions.
    self.left -= lua_gethookcount(L);
    if (self.left >= 0) {
        // A coroutine stopped earlier by the budget counts in steps again.
        if (lua_gethookcount(L) != kHookSteps) lua_sethook(L, &CountHook, LUA_MASKCOUNT, kHookSteps);
        return;
    }
    // Past the budget every instruction raises again, so a module that catches the error cannot go on.
    lua_sethook(L, &CountHook, LUA_MASKCOUNT, 1);
    HotFixStrings::RaiseOutOfBudget(L, self.limits.instructions);
}

int HotFixDomain::ProtectedCall(int arguments, int results) const {
    Budget& budget = *m_Budget;
    // Only the outermost call refills the budget; a call made from within a running one spends
    // what is left. The hook is set anew because an exhausted run leaves it firing on every
    // instruction.
    if (budget.calls == 0) {
        budget.left = budget.limits.instructions;
        budget.outOfMemory = false;
        lua_sethook(m_State, &CountHook, LUA_MASKCOUNT, kHookSteps);
    }
    ++budget.calls;
    const int status = lua_pcall(m_State, arguments, results, 0);
    // Lowered before the message below is built, so after an outermost call the ceiling no longer
    // blocks that allocation.
    --budget.calls;
    if (status != LUA_OK && budget.outOfMemory) {
        // Replaces whatever error surfaced, keeping one value on the stack as callers expect.
        lua_pop(m_State, 1);
        lua_pushfstring(m_State, "the hot-fix module ran past its memory ceiling of %I bytes",
                        static_cast<lua_Integer>(budget.limits.memoryBytes));
    }
    return status;
}

void HotFixDomain::Unref(int ref) {
    // The freed number can be handed out again by luaL_ref, so a reference must be released only
    // once.
    luaL_unref(m_State, LUA_REGISTRYINDEX, ref);
}

} // namespace Vantrel

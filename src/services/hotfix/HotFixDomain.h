// HotFixDomain: the interpreter domain of the hot-fix module. It runs the module's Lua text in a sandbox
// (text chunks only; no io, os, package or debug; print goes to the log) and keeps the classes the module
// returns, a table from full class name to class table:
//     return { ["HotFix_Quorvane.GameShopLogic"] = GameShopLogic, ... }
// A class that derives from a game class names it in its field `base` ("ShopLogic"); instances are made
// through the cross-binding adaptor registered for that game class. Main thread only.
//
// The module runs within limits: every call into it (its load included) has an instruction budget, which
// the steps of pattern matching in the string functions count against too, and the state has a memory
// ceiling. Going past either fails that call (a load then throws HotFixLoadError).
#pragma once

#include "core/log/Log.h"
#include "core/system/TypeName.h"
#include "core/utility/Exceptions.h"
#include "services/hotfix/HotFixAdaptor.h"
#include "services/hotfix/HotFixObject.h"
#include "services/hotfix/HotFixStrings.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

struct lua_State;
struct lua_Debug;

namespace Vantrel {

// The module could not be loaded into the domain.
class HotFixLoadError : public TracedError {
public:
    using TracedError::TracedError;
};

// What one domain may use.
struct HotFixLimits {
    // The interpreter's heap, in bytes.
    std::size_t memoryBytes = 64u << 20;
    // Interpreted instructions per call into the module (counted in steps of a thousand); the shipped
    // module's load and calls take a few thousand.
    std::int64_t instructions = 20'000'000;
};

class HotFixDomain : public std::enable_shared_from_this<HotFixDomain> {
public:
    explicit HotFixDomain(HotFixLimits limits = {});
    ~HotFixDomain();
    HotFixDomain(const HotFixDomain&) = delete;
    HotFixDomain& operator=(const HotFixDomain&) = delete;

    // Runs the module text from `dll` and records its classes; `pdb` holds the module's symbol name, which
    // names the code in error messages. Throws HotFixLoadError when the module is empty, the symbols are
    // missing or empty, the text does not compile or fails while it runs, or it returns no class table.
    void Load(std::istream& dll, std::istream* pdb);
    // True once a module has loaded.
    bool loaded() const { return m_Loaded; }
    // The module's symbol name ("" before a load).
    const std::string& symbolName() const { return m_SymbolName; }

    // The adaptor serves its game class from now on (replacing one registered for the same class).
    void RegisterAdaptor(std::shared_ptr<HotFixAdaptor> adaptor);
    // The adaptor registered for that game class, or null.
    HotFixAdaptor* FindAdaptor(std::type_index baseType) const;

    // A new instance of the interpreted class `fullName` as a T, through the adaptor registered for T. Null
    // (logged) when no adaptor stands for T, the class is missing or does not derive from T.
    template <class T> std::shared_ptr<T> Instantiate(std::string_view fullName) {
        HotFixAdaptor* adaptor = FindAdaptor(std::type_index(typeid(T)));
        if (adaptor == nullptr) {
            Log::E("HotFix: no cross-binding adaptor for {0}", ShortTypeName<T>());
            return nullptr;
        }
        std::optional<HotFixObject> object = NewObject(fullName, adaptor->BaseTypeName());
        if (!object) return nullptr;
        return std::static_pointer_cast<T>(adaptor->CreateInstance(shared_from_this(), std::move(*object)));
    }

    // Calls the static method `method` of the interpreted type `type` with no arguments. Its first result as
    // text ("" when it returns nothing); nothing (logged) when the type or method is missing or it fails.
    std::optional<std::string> Invoke(std::string_view type, std::string_view method);

    // Whether the object's class has a method of that name.
    bool HasMethod(const HotFixObject& instance, std::string_view method) const;
    // Calls the object's method with the object as `self` and no other argument; as Invoke.
    std::optional<std::string> Invoke(const HotFixObject& instance, std::string_view method);

private:
    friend class HotFixObject;

    // A new instance of the class, which must name `baseName` as its base; nothing (logged) otherwise.
    std::optional<HotFixObject> NewObject(std::string_view fullName, const std::string& baseName);
    // Pushes the domain's own helper function of that name.
    void PushHelper(const char* name) const;
    // Calls the helper pushed below its `arguments` in protected mode: its result as text, or nothing
    // (logged) when it raised.
    std::optional<std::string> CallHelper(int arguments);
    // lua_pcall within the budget and the ceiling; the error message of a call stopped by them says so.
    int ProtectedCall(int arguments, int results) const;
    void Unref(int ref);

    // The state's bookkeeping, reached from the allocator and the count hook.
    struct Budget {
        HotFixLimits limits;
        std::size_t used = 0;
        // Instructions left to the running call.
        std::int64_t left = 0;
        // Calls into the module now running; the ceiling holds only inside one, so that the domain's own
        // small allocations between calls never fail.
        int calls = 0;
        // Set when the ceiling refused an allocation; the running call is then stopped.
        bool outOfMemory = false;
        lua_State* state = nullptr;
    };
    static void* Allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize);
    static void CountHook(lua_State* L, lua_Debug* debug);

    std::unique_ptr<Budget> m_Budget;
    // The string functions' view of m_Budget.
    HotFixStrings::Budget m_StringBudget;
    lua_State* m_State;
    int m_Classes;
    int m_Helpers;
    bool m_Loaded = false;
    std::string m_SymbolName;
    std::vector<std::shared_ptr<HotFixAdaptor>> m_Adaptors;
};

} // namespace Vantrel

// The interpreter domain on its own: what a module may do in the sandbox, how loading fails, static calls,
// and interpreted classes made and driven as the game's shop logic through ShopLogicAdapter.
#include "HotFixTestApp.h"

#include "services/hotfix/HotFixDomain.h"
#include "services/hotfix/ShopLogicAdapter.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <sstream>
#include <string>

using namespace Vantrel;
using HotFixTest::ShopLogic;

namespace {

using Adapter = ShopLogicAdapter<ShopLogic>::Adapter;

// The streams end with this function, so the returned domain must work without them. A failed load
// throws from here and fails the calling test.
std::shared_ptr<HotFixDomain> Loaded(const std::string& module,
                                     const std::string& symbols = "HotFix_Quorvane") {
    auto domain = std::make_shared<HotFixDomain>();
    std::istringstream dll(module);
    std::istringstream pdb(symbols);
    domain->Load(dll, &pdb);
    return domain;
}

// A module with one class "T" whose static method "Probe" returns the text of `expression`.
std::string Probing(const std::string& expression) {
    // The expression is placed in the source of the method, so it runs in the sandbox when Probe
    // is invoked and not while the module loads.
    return "local T = {}\nfunction T.Probe() return " + expression + " end\nreturn { T = T }\n";
}

// The bytes of a compiled (binary) chunk.
std::string BinaryChunk() {
    // A plain Lua state makes the chunk, independent of the domain under test. The compiled
    // function stays on top of the stack, where lua_dump expects it.
    lua_State* L = luaL_newstate();
    std::string bytes;
    luaL_loadstring(L, "return {}");
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t size, void* out) {
            // lua_dump may deliver the chunk in several pieces, so each is appended; returning 0
            // tells it to go on.
            static_cast<std::string*>(out)->append(static_cast<const char*>(p), size);
            return 0;
        },
        &bytes, 0);
    lua_close(L);
    return bytes;
}

TEST(HotFixSandbox, LeavesOutEverythingThatReachesTheSystem) {
    // Results arrive as text, so math.floor(2.5) is compared with "2". For a refused load,
    // select(2, ...) picks the second result, the message. The last case asks for binary mode
    // itself and must still be held to text mode.
    struct Case {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"type(io)", "nil"},
        {"type(os)", "nil"},
        {"type(package)", "nil"},
        {"type(debug)", "nil"},
        {"type(require)", "nil"},
        {"type(dofile)", "nil"},
        {"type(loadfile)", "nil"},
        {"type(string.format)", "function"},
        {"type(table.concat)", "function"},
        {"math.floor(2.5)", "2"},
        {"utf8.len('é')", "1"},
        {"coroutine.wrap(function() coroutine.yield(7) end)()", "7"},
        {"load('return 6 * 7')()", "42"},
        {"select(2, load(string.dump(function() end)))", "attempt to load a binary chunk (mode is 't')"},
        {"select(2, load(string.dump(function() end), 'x', 'b'))",
         "attempt to load a binary chunk (mode is 't')"},
    };
    for (const Case& c : cases) {
        // Each expression gets a new domain, so none can change the globals for the next.
        auto domain = Loaded(Probing(c.expression));
        EXPECT_EQ(domain->Invoke("T", "Probe"), std::optional<std::string>(c.expected)) << c.expression;
    }
}

TEST(HotFixSandbox, SystemCallsFailInsideTheModuleAndInsideItsMethods) {
    struct Case {
        const char* code;
    } cases[] = {
        {"os.execute('touch /tmp/hotfix-escaped')"},
        {"io.open('/etc/passwd')"},
        {"require('os')"},
        {"debug.getregistry()"},
    };
    for (const Case& c : cases) {
        // First the call stands at the top level of the module, where its failure makes Load
        // throw.
        auto domain = std::make_shared<HotFixDomain>();
        std::istringstream dll(std::string(c.code) + "\nreturn {}");
        std::istringstream pdb("HotFix_Quorvane");
        EXPECT_THROW(domain->Load(dll, &pdb), HotFixLoadError) << c.code;
        EXPECT_FALSE(domain->loaded()) << c.code;

        TestSupport::ConsoleCapture console;
        // Then it stands in a method: the module loads, and the error comes up only in Invoke, as
        // nullopt and a logged line. The method is on the second line of the source, hence ":2:"
        // in the message.
        auto later =
            Loaded("local T = {}\nfunction T.Run() " + std::string(c.code) + " end\nreturn { T = T }");
        EXPECT_EQ(later->Invoke("T", "Run"), std::nullopt) << c.code;
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "HotFix_Quorvane:2:")) << c.code;
    }
}

TEST(HotFixLoad, RefusesModulesThatCannotBeRun) {
    struct Case {
        const char* what;
        std::string module;
        // nullopt means that no symbol stream is passed at all, a different case from a stream
        // holding only blanks.
        std::optional<std::string> symbols;
    } cases[] = {
        {"empty module", "", "HotFix_Quorvane"},
        {"no symbols", "return {}", std::nullopt},
        {"empty symbols", "return {}", " \n"},
        {"syntax error", "return {", "HotFix_Quorvane"},
        {"error while running", "error('boom')", "HotFix_Quorvane"},
        {"no class table", "return 5", "HotFix_Quorvane"},
        {"binary chunk", BinaryChunk(), "HotFix_Quorvane"},
    };
    for (const Case& c : cases) {
        auto domain = std::make_shared<HotFixDomain>();
        std::istringstream dll(c.module);
        // Always built, but passed only when the case has symbols; otherwise value_or would turn
        // "none" into an empty stream.
        std::istringstream pdb(c.symbols.value_or(""));
        EXPECT_THROW(domain->Load(dll, c.symbols ? &pdb : nullptr), HotFixLoadError) << c.what;
        EXPECT_FALSE(domain->loaded()) << c.what;
    }
}

TEST(HotFixLimits, AModuleThatLoopsOrAllocatesWithoutEndFailsItsLoad) {
    // Some modules wrap the endless part in pcall. If catching the stop were enough, their outer
    // loop would go on for ever, so the load has to end in spite of it. A coroutine runs on a Lua
    // thread of its own and must fall under the same limit.
    struct Case {
        const char* what;
        const char* module;
        // A word the error must contain, so that a module stopped by the wrong limit fails the
        // test.
        const char* reason;
    } cases[] = {
        {"endless loop", "while true do end", "instructions"},
        {"loop that catches its stop", "while true do pcall(function() while true do end end) end",
         "instructions"},
        {"endless loop in a coroutine", "coroutine.wrap(function() while true do end end)()", "instructions"},
        {"endless allocation", "local t = {}\nwhile true do t[#t + 1] = string.rep('x', 512) .. #t end",
         "memory"},
        {"allocation that catches its failure",
         "local t = {}\nwhile true do pcall(function() t[#t + 1] = {} end) end", "memory"},
        {"one huge string", "local s = string.rep('x', 1 << 30)", "memory"},
    };
    for (const Case& c : cases) {
        // Small limits, 4u << 20 (4,194,304) and 2,000,000, so that the runaway modules end soon.
        auto domain = std::make_shared<HotFixDomain>(HotFixLimits{4u << 20, 2'000'000});
        // The closing return makes the module otherwise valid, so a failure comes from the limit
        // and not from a missing class table.
        std::istringstream dll(std::string(c.module) + "\nreturn {}");
        std::istringstream pdb("HotFix_Quorvane");
        try {
            domain->Load(dll, &pdb);
            // Reached only when Load did not throw. ADD_FAILURE goes on with the next case, where
            // FAIL would leave the test.
            ADD_FAILURE() << c.what << " loaded";
        } catch (const HotFixLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_FALSE(domain->loaded()) << c.what;

        // The domain stays usable: a sound module loads into it afterwards.
        std::istringstream sound(Probing("'fine'"));
        std::istringstream symbols("HotFix_Quorvane");
        domain->Load(sound, &symbols);
        EXPECT_EQ(domain->Invoke("T", "Probe"), std::optional<std::string>("fine")) << c.what;
    }
}

// The library repeats inside one call, out of the budget's reach; an empty text repeated is answered at once.
TEST(HotFixLimits, RepeatingAnEmptyTextAnyNumberOfTimesEndsAtOnce) {
    // The first two cases would never finish if each repeat were carried out. The others show that
    // the usual behaviour is kept: a separator between the parts, a number taken as text, and
    // nothing for a negative count. The last catches the error for a count that is no number and
    // searches its message.
    struct Case {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"string.rep('', 1 << 62)", ""},
        {"(''):rep(math.maxinteger, '')", ""},
        {"string.rep('ab', 3, '-')", "ab-ab-ab"},
        {"string.rep(12, 2)", "1212"},
        {"string.rep('', -1, ',')", ""},
        {"tostring(select(2, pcall(string.rep, '', {})):find('number expected') ~= nil)", "true"},
    };
    for (const Case& c : cases) {
        auto domain = Loaded(Probing(c.expression));
        EXPECT_EQ(domain->Invoke("T", "Probe"), std::optional<std::string>(c.expected)) << c.expression;
    }
}

TEST(HotFixLimits, EachCallIntoTheModuleHasItsOwnBudget) {
    auto domain = std::make_shared<HotFixDomain>(HotFixLimits{4u << 20, 2'000'000});
    std::istringstream dll("local T = {}\n"
                           "function T.Spin() while true do end end\n"
                           "function T.Count() local n = 0 for i = 1, 150000 do n = n + i end return n end\n"
                           "return { T = T }");
    std::istringstream pdb("HotFix_Quorvane");
    domain->Load(dll, &pdb);
    TestSupport::ConsoleCapture console;
    // Spin is cut off, giving nullopt and a logged line, and the same domain must still answer the
    // Count calls that follow. Count adds 1 to 150000, and 150000 * 150001 / 2 is 11250075000, so
    // that text proves the loop ran to its end.
    EXPECT_EQ(domain->Invoke("T", "Spin"), std::nullopt);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "budget"));
    // Six counts in a row would exceed one budget; each call starts afresh.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(domain->Invoke("T", "Count"), std::optional<std::string>("11250075000"));
}

TEST(HotFixLoad, TheSymbolNameNamesTheModuleInErrors) {
    auto domain = std::make_shared<HotFixDomain>();
    std::istringstream dll("local x = nil\nreturn x.field");
    std::istringstream pdb("HotFix_Quorvane\n");
    try {
        domain->Load(dll, &pdb);
        FAIL() << "loaded";
    } catch (const HotFixLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("HotFix_Quorvane:2:"), std::string::npos) << e.what();
    }
}

TEST(HotFixLoad, PrintWritesInformationLines) {
    TestSupport::ConsoleCapture console;
    // The module's body runs during the load, so the capture has to exist already. The arguments
    // are joined by tabs, and nil is written as a word.
    Loaded("print('hello', 42, nil)\nreturn {}");
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Info, "hello\t42\tnil"));
}

TEST(HotFixInvoke, CallsStaticMethodsByTypeAndMethodName) {
    // Broken is a number where a class is expected. The load accepts it, and only a call on it
    // fails.
    auto domain = Loaded(R"lua(
local Test = {}
function Test.StaticFunTest() return "ran" end
function Test.Nothing() end
return { ["HotFix_Quorvane.FormalTest.InstanceClass"] = Test, Broken = 3 }
)lua");
    TestSupport::ConsoleCapture console;
    struct Case {
        const char* type;
        const char* method;
        // A method that returns nothing gives an empty text; nullopt is kept for a call that could
        // not be made.
        std::optional<std::string> expected;
    } cases[] = {
        {"HotFix_Quorvane.FormalTest.InstanceClass", "StaticFunTest", "ran"},
        {"HotFix_Quorvane.FormalTest.InstanceClass", "Nothing", ""},
        {"HotFix_Quorvane.FormalTest.InstanceClass", "Missing", std::nullopt},
        {"HotFix_Quorvane.FormalTest.Other", "StaticFunTest", std::nullopt},
        {"Broken", "StaticFunTest", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(domain->Invoke(c.type, c.method), c.expected) << c.type << "." << c.method;
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "has no method Missing"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "no class HotFix_Quorvane.FormalTest.Other"));
}

const char* kShopModule = R"lua(
local calls = {}
local Shop = { base = "ShopLogic" }
function Shop:PanelInit() calls[#calls + 1] = "PanelInit" end
function Shop:PanelOpen() calls[#calls + 1] = "PanelOpen" end
function Shop:PanelClose() calls[#calls + 1] = "PanelClose"; os.exit(1) end
function Shop:ToString() return "shop with " .. #calls .. " calls" end

local Plain = { base = "ShopLogic" }
function Plain:PanelInit() end

local NotAShop = {}

local Calls = {}
function Calls.Joined() return table.concat(calls, ",") end

return {
  ["HotFix_Quorvane.GameShopLogic"] = Shop,
  ["HotFix_Quorvane.Plain"] = Plain,
  ["HotFix_Quorvane.NotAShop"] = NotAShop,
  Calls = Calls,
}
)lua";

class ShopLogicAdapterTest : public ::testing::Test {
protected:
    // The console member is built before SetUp runs, so it also catches what the load logs.
    void SetUp() override {
        domain = Loaded(kShopModule);
        // Needed before Instantiate, which otherwise logs an error and gives null.
        domain->RegisterAdaptor(std::make_shared<ShopLogicAdapter<ShopLogic>>());
    }

    std::shared_ptr<HotFixDomain> domain;
    TestSupport::ConsoleCapture console;
};

TEST_F(ShopLogicAdapterTest, TheHooksReachTheInterpretedMethodsOfTheSameName) {
    std::shared_ptr<ShopLogic> shop = domain->Instantiate<ShopLogic>("HotFix_Quorvane.GameShopLogic");
    ASSERT_NE(shop, nullptr);
    // The object behind the game's type must be the adapter, as it carries the hooks over to the
    // script.
    ASSERT_NE(dynamic_cast<Adapter*>(shop.get()), nullptr);
    shop->PanelInit();
    shop->PanelOpen();
    shop->PanelOpen();
    EXPECT_EQ(domain->Invoke("Calls", "Joined"), "PanelInit,PanelOpen,PanelOpen");
    // The script fails partway through; the error is logged and must not leave the hook as an
    // exception.
    shop->PanelClose();
    EXPECT_EQ(domain->Invoke("Calls", "Joined"), "PanelInit,PanelOpen,PanelOpen,PanelClose")
        << "the call ran up to the sandbox's refusal";
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "HotFix_Quorvane:6:"));
}

TEST_F(ShopLogicAdapterTest, EachInstanceIsItsOwnObject) {
    auto first = domain->Instantiate<ShopLogic>("HotFix_Quorvane.GameShopLogic");
    auto second = domain->Instantiate<ShopLogic>("HotFix_Quorvane.GameShopLogic");
    ASSERT_TRUE(first && second);
    // Both come from one class and have the same type name; different references show that each
    // has its own script object.
    EXPECT_NE(dynamic_cast<Adapter&>(*first).ScriptInstance().ref(),
              dynamic_cast<Adapter&>(*second).ScriptInstance().ref());
    EXPECT_EQ(dynamic_cast<Adapter&>(*first).ScriptInstance().typeName(), "HotFix_Quorvane.GameShopLogic");
}

TEST_F(ShopLogicAdapterTest, TheTextIsTheInterpretedToStringOrElseTheFullName) {
    auto shop = domain->Instantiate<ShopLogic>("HotFix_Quorvane.GameShopLogic");
    auto plain = domain->Instantiate<ShopLogic>("HotFix_Quorvane.Plain");
    ASSERT_TRUE(shop && plain);
    shop->PanelInit();
    // The count is the one PanelInit call above. Plain has no ToString, so its text falls back to
    // the type name.
    EXPECT_EQ(dynamic_cast<Adapter&>(*shop).ToString(), "shop with 1 calls");
    EXPECT_EQ(dynamic_cast<Adapter&>(*plain).ToString(), "HotFix_Quorvane.Plain");
}

TEST_F(ShopLogicAdapterTest, AMissingHookIsLoggedAndSkipped) {
    auto plain = domain->Instantiate<ShopLogic>("HotFix_Quorvane.Plain");
    ASSERT_NE(plain, nullptr);
    plain->PanelInit();
    // Plain defines only PanelInit, so this hook has no script method; the call must return
    // normally and leave a log line.
    plain->PanelOpen();
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "HotFix_Quorvane.Plain has no method PanelOpen"));
}

TEST_F(ShopLogicAdapterTest, ClassesThatCannotBeAShopLogicGiveNothing) {
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {
        {"HotFix_Quorvane.NotAShop", "HotFix_Quorvane.NotAShop does not derive from ShopLogic"},
        {"HotFix_Quorvane.Missing", "no class HotFix_Quorvane.Missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(domain->Instantiate<ShopLogic>(c.name), nullptr) << c.name;
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, c.logged)) << c.name;
    }
    // A second domain with the same module and a valid class, so the missing adaptor is the only
    // reason for the null result.
    auto bare = Loaded(kShopModule);
    EXPECT_EQ(bare->Instantiate<ShopLogic>("HotFix_Quorvane.GameShopLogic"), nullptr)
        << "no adaptor registered";
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "no cross-binding adaptor for ShopLogic"));
}

TEST_F(ShopLogicAdapterTest, AnInstanceKeepsItsDomainAlive) {
    std::shared_ptr<ShopLogic> shop = domain->Instantiate<ShopLogic>("HotFix_Quorvane.GameShopLogic");
    // Watches the domain without owning it. After the reset below the shop holds the last
    // reference, so its hooks still have an interpreter to call. The domain must then go with the
    // shop, which also rules out the two keeping each other alive.
    std::weak_ptr<HotFixDomain> watch = domain;
    domain.reset();
    ASSERT_FALSE(watch.expired());
    shop->PanelInit();
    shop.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace

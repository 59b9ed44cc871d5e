// The sandbox's pattern functions: they answer as the interpreter's own library does, and a pattern that
// backtracks without end is stopped by the call's budget.
#include "services/hotfix/HotFixDomain.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

using namespace Vantrel;

namespace {

// A Lua function that gives every result of its call as text, comma-separated.
constexpr const char* kAll = "local function all(...)\n"
                             "  local t = table.pack(...)\n"
                             "  for i = 1, t.n do t[i] = tostring(t[i]) end\n"
                             "  return table.concat(t, ',', 1, t.n)\n"
                             "end\n";

// What the interpreter's own library makes of `expression`.
std::string Library(const std::string& expression) {
    // A new interpreter for each call keeps globals and other leftovers of one expression from
    // reaching the next. With luaL_openlibs it has the standard string functions, which give the
    // expected answers.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // The helper joins all results into one text, so one string comparison covers the number of
    // results as well as their values. For example ('hello world'):find('(l)(l)') gives positions
    // 3 and 4 and both captures, which become "3,4,l,l". A nil result is kept as the word "nil",
    // because table.pack records the count in n.
    const std::string chunk = std::string(kAll) + "return all(" + expression + ")";
    // Loading or running can fail, and in both cases the message is on top of the stack where the
    // result would have been. The text belongs to the Lua state, so it is copied into a
    // std::string before lua_close frees it. Expressions that are meant to raise an error go
    // through pcall and so still take the success branch.
    std::string result = luaL_dostring(L, chunk.c_str()) == LUA_OK
                             ? lua_tostring(L, -1)
                             : std::string("error: ") + lua_tostring(L, -1);
    lua_close(L);
    return result;
}

// Builds a domain from module text held in memory. Both streams are locals that end with this
// function, so the domain has to be done reading them when its Load returns; the caller gets a
// domain ready for Invoke.
std::shared_ptr<HotFixDomain> Load(const std::string& module, HotFixLimits limits = {}) {
    auto domain = std::make_shared<HotFixDomain>(limits);
    std::istringstream dll(module);
    std::istringstream pdb("HotFix_Quorvane");
    domain->Load(dll, &pdb);
    return domain;
}

// What the sandbox makes of `expression`, through a static method of a module.
std::optional<std::string> Sandbox(const std::string& expression) {
    // The module carries the same helper as Library, so both sides turn results into text in the
    // same way and a difference comes from the string functions. The expression sits inside Probe
    // and is evaluated by Invoke, not while the module loads. The returned table makes the class
    // known under the name "T".
    auto domain = Load(std::string(kAll) + "local T = {}\nfunction T.Probe() return all(" + expression +
                       ") end\nreturn { T = T }\n");
    return domain->Invoke("T", "Probe");
}

TEST(HotFixStrings, PatternFunctionsAnswerAsTheLibraryDoes) {
    // The entries are Lua source, so a backslash meant for Lua is doubled here. Start offsets: -3
    // in the 11 letters of 'hello world' means position 9, after the last 'o', so the answer is
    // nil, while -30 is clamped to 1 and finds 5,5. Position 6 in 'hello' is just past the end and
    // still matches the empty pattern; 7 does not. Replacing 'b*' in 'abc' gives XaXcX with 3
    // replacements, since no empty match is taken right where the last match ended.
    const char* const expressions[] = {
        // find: positions, captures, start offsets, plain search.
        "('hello world'):find('o w')",
        "('hello world'):find('l+')",
        "('hello world'):find('(l)(l)')",
        "('hello world'):find('()ll()')",
        "('hello world'):find('o', 6)",
        "('hello world'):find('o', -3)",
        "('hello world'):find('o', -30)",
        "('hello world'):find('x')",
        "('hello'):find('', 6)",
        "('hello'):find('', 7)",
        "('a.b'):find('.', 1, true)",
        "('a+b'):find('+', 1)",
        "('hello'):find('^h')",
        "('hello'):find('^e')",
        "('aXbXc'):find('X', 3)",
        // match: classes, sets, quantifiers, anchors.
        "('key = value'):match('^(%w+)%s*=%s*(%w+)$')",
        "('  trim me  '):match('^%s*(.-)%s*$')",
        "('hello'):match('%a+', 3)",
        "('x1_y2 z'):match('[%a_][%w_]*')",
        "('2026-12-28'):match('(%d+)-(%d+)-(%d+)')",
        "('a.b'):match('%.')",
        "('hello'):match('.-l')",
        "('hello'):match('l?lo')",
        "('hello'):match('x?h')",
        "('abc'):match('$')",
        "('a$b'):match('a$b')",
        "('aaa'):match('a-$')",
        "('x'):match('()')",
        "(']'):match('[]]')",
        "('a]'):match('[^]]')",
        "('a-b'):match('[a%-]+')",
        "('-'):match('[a-]')",
        "('m'):match('[a-z]')",
        "('M'):match('[^a-z]')",
        "('A1 !'):match('%u%d%s%p')",
        "('tab\\t'):match('%S+%c')",
        "('0x1F'):match('0x(%x+)')",
        "('caf\\xc3\\xa9'):match('[\\x80-\\xff]+')",
        // Balances, frontiers and back-references.
        "('call(a(b)c) end'):match('%b()')",
        "('THE (quick) fox'):find('%f[%a]%a+', 5)",
        "('THE quick'):match('%f[%l]%a+')",
        "('abcabc'):match('(abc)%1')",
        "('say \"hi\" now'):match('([\"\\'])(.-)%1')",
        "('(x'):match('%b()')",
        // gmatch: every match, captures, empty matches, a start offset.
        "(function() local t = {} for k, v in ('a=1, b=2'):gmatch('(%w+)=(%w+)') do t[#t + 1] = k .. v end "
        "return table.concat(t, ';') end)()",
        "(function() local t = {} for w in ('one two  three'):gmatch('%a+') do t[#t + 1] = w end "
        "return table.concat(t, ';') end)()",
        "(function() local n = 0 for _ in ('abc'):gmatch('') do n = n + 1 end return n end)()",
        "(function() local t = {} for w in ('abcabc'):gmatch('a.', 2) do t[#t + 1] = w end "
        "return table.concat(t, ';') end)()",
        "(function() local t = {} for p in ('abc'):gmatch('()') do t[#t + 1] = p end "
        "return table.concat(t, ';') end)()",
        // gsub: texts, captures, counts, tables, functions, anchors and empty matches.
        "('hello world'):gsub('o', '0')",
        "('hello world'):gsub('(%w+)', '<%1>')",
        "('hello world'):gsub('%w+', '%0 %0', 1)",
        "('hello'):gsub('', '-')",
        "('hello'):gsub('(h)(e)', '%2%1')",
        "('a b'):gsub('%s', '%%')",
        "('hello world'):gsub('%w+', { hello = 'HI', world = false })",
        "('hello world'):gsub('%w+', function(w) if w == 'world' then return nil end return w:upper() end)",
        "('abc'):gsub('^a', 'x')",
        "('aaa'):gsub('^a', 'x')",
        "('abc'):gsub('x*', '-')",
        "('abc'):gsub('b*', 'X')",
        "('abc'):gsub('b', 5)",
        "('abc'):gsub('.', { a = 1 })",
        "('a,b,,c'):gsub(',', ';', 2)",
        "('x = 1'):gsub('(%w+) = (%w+)', '%2 = %1')",
        // Errors.
        "pcall(string.find, 'a', '[a')",
        "pcall(string.find, 'a', 'a%')",
        "pcall(string.match, 'a', '(()')",
        "pcall(string.match, 'a', 'a)')",
        "pcall(string.match, 'a', '%f')",
        "pcall(string.match, 'a', '%b')",
        "pcall(string.match, 'aa', '(a)%2')",
        "pcall(string.gsub, 'a', 'a', '%2')",
        "pcall(string.gsub, 'abc', 'b', '%x')",
        "pcall(string.gsub, 'abc', 'b', 'x%')",
        "pcall(string.gsub, 'abc', 'b', function() return {} end)",
        "pcall(string.match, string.rep('a', 300), string.rep('(', 40) .. 'a' .. string.rep(')', 40))",
        "pcall(string.match, string.rep('a', 300), string.rep('a?', 300))",
    };
    // The errors are compared by text too: pcall turns a failure into "false" and the message. In
    // the last two entries 40 captures exceed the library's usual limit of 32, and 300 optional
    // items exceed its matching depth, so the error itself is the expected answer. A call without
    // a result gives nullopt, which cannot equal the library's text.
    for (const char* expression : expressions)
        EXPECT_EQ(Sandbox(expression), std::optional<std::string>(Library(expression))) << expression;
}

// The subject has no 'b', so a match must fail, but a backtracking matcher finds that out only
// after trying each way to share the letters. From the first start position alone that is 70 over
// 30, about 5.5e19 ways.
TEST(HotFixStrings, BacktrackingWithoutEndIsStoppedByTheBudget) {
    // Each of these would take the library years: thirty greedy items share forty letters before failing.
    const char* const calls[] = {
        "string.find(s, p)",
        "string.match(s, p)",
        "string.gsub(s, p, '')",
        "(function() for _ in s:gmatch(p) do end end)()",
        // Catching the stop does not let the module go on matching.
        "(function() while true do pcall(string.find, s, p) end end)()",
    };
    for (const char* call : calls) {
        // A new capture in each round keeps the message of an earlier call from satisfying the
        // check for this one.
        TestSupport::ConsoleCapture console;
        // The strings are built while the module loads, and the costly call waits inside Stuck.
        // That way loading succeeds and the stop falls on the Invoke below.
        auto domain = Load(std::string("local T = {}\n"
                                       "local s, p = string.rep('a', 40), string.rep('a*', 30) .. 'b'\n"
                                       "function T.Stuck() return ") +
                               call +
                               " end\n"
                               "function T.Ordinary() return (('id=42'):match('^(%a+)=(%d+)$')) end\n"
                               "return { T = T }",
                           HotFixLimits{4u << 20, 2'000'000});
        EXPECT_EQ(domain->Invoke("T", "Stuck"), std::nullopt) << call;
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "budget")) << call;
        // The domain must stay usable after a stop, with the budget of the stopped call not held
        // against the next one. The extra parentheses in Ordinary cut the two captures, "id" and
        // "42", down to the first.
        EXPECT_EQ(domain->Invoke("T", "Ordinary"), std::optional<std::string>("id")) << call;
    }
}

// A plain search does not backtrack, yet it can be just as slow. Comparing letter by letter, each
// of the 983,040 possible starts agrees for 65,536 letters before the final 'b' fails, about
// 6.4e10 comparisons, so this path has to be charged to the budget as well.
TEST(HotFixStrings, ALongPlainSearchIsStoppedByTheBudget) {
    TestSupport::ConsoleCapture console;
    auto domain = Load("local T = {}\n"
                       "local s, p = string.rep('a', 1 << 20), string.rep('a', 1 << 16) .. 'b'\n"
                       "function T.Stuck() return s:find(p, 1, true) end\n"
                       "return { T = T }",
                       HotFixLimits{8u << 20, 2'000'000});
    EXPECT_EQ(domain->Invoke("T", "Stuck"), std::nullopt);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "budget"));
}

} // namespace

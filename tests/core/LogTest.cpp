#include "core/log/Log.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::ConsoleLevel;
using Vantrel::Log;

namespace {

class BadThing : public std::runtime_error {
public:
    BadThing() : std::runtime_error("it broke") {}
};

TEST(LogTest, LevelsAndPlaceholders) {
    const struct {
        const char* name;
        void (*write)();
        LogLine expected;
    } cases[] = {
        {"I fills placeholders", [] { Log::I("Init[{0}]", "Game"); }, {ConsoleLevel::Info, "Init[Game]"}},
        {"I without arguments is unchanged", [] { Log::I("Init[{0}]"); }, {ConsoleLevel::Info, "Init[{0}]"}},
        {"I of any object", [] { Log::I(42); }, {ConsoleLevel::Info, "42"}},
        {"I of an object used as a format", [] { Log::I(7, "x"); }, {ConsoleLevel::Info, "7"}},
        {"E without arguments is unchanged",
         [] { Log::E("a {0} {{b}}"); },
         {ConsoleLevel::Error, "a {0} {{b}}"}},
        {"E fills placeholders", [] { Log::E("{0}-{1}", 1, true); }, {ConsoleLevel::Error, "1-True"}},
        {"W always formats", [] { Log::W("a {{b}}"); }, {ConsoleLevel::Warning, "a {b}"}},
        {"W fills placeholders",
         [] { Log::W("lastIdTime less than 0: {0}", 0); },
         {ConsoleLevel::Warning, "lastIdTime less than 0: 0"}},
        {"malformed W is written as it stands",
         [] { Log::W("bad {0}"); },
         {ConsoleLevel::Warning, "bad {0}"}},
        {"malformed I is written as it stands",
         [] { Log::I("bad { {0}", 1); },
         {ConsoleLevel::Info, "bad { {0}"}},
        {"malformed E is written as it stands", [] { Log::E("{0:Z}", 1); }, {ConsoleLevel::Error, "{0:Z}"}},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_NO_THROW(c.write()) << c.name;
        EXPECT_EQ(capture.Lines(), std::vector<LogLine>{c.expected}) << c.name;
    }
}

TEST(LogTest, ExceptionsShowTypeAndMessage) {
    LogCapture capture;
    Log::E(std::runtime_error("boom"));
    Log::E(std::make_exception_ptr(BadThing()));
    Log::E(std::make_exception_ptr(17));
    EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{ConsoleLevel::Error, "std.runtime_error: boom"},
                                                     {ConsoleLevel::Error, "BadThing: it broke"},
                                                     {ConsoleLevel::Error, "unknown exception"}}));
}

} // namespace

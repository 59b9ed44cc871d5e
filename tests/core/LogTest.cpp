/*
 * Checks the level and text that log calls send to the engine console. Each test creates a
 * LogCapture first, since it records only while it lives, then logs and compares the lines. Plain
 * messages are compared whole; for exceptions the first line gives type and message, and the lines
 * after it tell where the error was thrown or caught.
 */
#include "core/log/Log.h"

#include "LogCapture.h"
#include "core/utility/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::ConsoleLevel;
using Vantrel::Log;

namespace {

// Deriving from std::runtime_error shows that the log names the thrown type and not its base.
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

// The first line of each exception written, with its level.
std::vector<LogLine> Heads(const LogCapture& capture) {
    std::vector<LogLine> heads;
    // Texts follows the order of Lines, so the same index pairs a first line with its level.
    const std::vector<std::string> texts = capture.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        heads.emplace_back(capture.Lines()[i].first, texts[i]);
    return heads;
}

TEST(LogTest, ExceptionsShowTypeAndMessageAtTheirOwnLevel) {
    LogCapture capture;
    Log::E(std::runtime_error("boom"));
    Log::E(std::make_exception_ptr(BadThing()));
    // An int is no std::exception and has no message to show, so a fixed text stands in.
    Log::E(std::make_exception_ptr(17));
    EXPECT_EQ(Heads(capture), (std::vector<LogLine>{{ConsoleLevel::Exception, "std.runtime_error: boom"},
                                                    {ConsoleLevel::Exception, "BadThing: it broke"},
                                                    {ConsoleLevel::Exception, "unknown exception"}}));
}

// The next test expects both this function's name and the place of its throw in the log. It finds
// the throw by counting back from its own __LINE__, so adding or removing a line between the two
// breaks it.
void RaiseFrameworkError() {
    throw Vantrel::InvalidOperationException("state broke");
}

TEST(LogTest, AFrameworkErrorIsWrittenWithTheLineThatRaisedIt) {
    LogCapture capture;
    const int line = __LINE__ - 5;
    try {
        RaiseFrameworkError();
    } catch (const std::exception& e) {
        Log::E(e);
    }
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string text = capture.Lines()[0].second;
    EXPECT_EQ(capture.Lines()[0].first, ConsoleLevel::Exception);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Vantrel.InvalidOperationException: state broke");
    EXPECT_NE(text.find("thrown at "), std::string::npos) << text;
    // The space after the number stops a longer number with the same leading digits from matching.
    EXPECT_NE(text.find("LogTest.cpp:" + std::to_string(line) + " "), std::string::npos) << text;
    EXPECT_NE(text.find("RaiseFrameworkError"), std::string::npos) << text;
}

TEST(LogTest, AnyOtherErrorIsWrittenWithTheStackWhereItWasCaught) {
    LogCapture capture;
    Log::E(std::runtime_error("boom"));
    const std::string text = capture.Lines().at(0).second;
    // A single line means no stack was recorded, so there is nothing more to check.
    if (text.find('\n') == std::string::npos) GTEST_SKIP() << "this build has no stack unwinder";
    const size_t caught = text.find("caught at:");
    ASSERT_NE(caught, std::string::npos) << text;
    // Searching from the heading onward makes sure the file name belongs to the stack of the
    // catch.
    EXPECT_NE(text.find("LogTest.cpp:", caught), std::string::npos) << text;
}

} // namespace

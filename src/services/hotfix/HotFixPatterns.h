// HotFixPatterns: the text pattern matcher of the hot-fix sandbox's string functions (classes such as %a
// and [set], the items * + - ?, anchors, captures, %b, %f and back-references), which takes a step from a
// shared budget for every attempt and backtrack, so a pattern that backtracks without end is stopped.
// A Match holds no resources, so the interpreter may raise errors past one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantrel::HotFixPatterns {

constexpr int kMaxCaptures = 32;
// Nesting of the matcher's own calls (captures and quantified items) before a pattern is too complex.
constexpr int kMaxDepth = 200;
// Capture lengths that are not lengths.
constexpr std::ptrdiff_t kUnfinished = -1;
constexpr std::ptrdiff_t kPosition = -2;

enum class Status { Matched, NoMatch, Error, OutOfSteps };

struct Capture {
    // Offset into the subject.
    std::size_t start = 0;
    // Bytes, or kUnfinished / kPosition.
    std::ptrdiff_t length = kUnfinished;
};

struct Match {
    const char* subject = nullptr;
    std::size_t subjectLength = 0;
    const char* pattern = nullptr;
    std::size_t patternLength = 0;
    // Steps left; shared with the caller's budget and taken from as the match runs.
    std::int64_t* steps = nullptr;

    int level = 0;
    Capture captures[kMaxCaptures];
    // The first error met, with its text (when status is Error).
    Status status = Status::NoMatch;
    char error[96] = {};
    int depth = 0;
};

// Matches the pattern from pattern offset `from` (past a leading '^' for the callers that anchor) at
// subject offset `at`, clearing the captures first. Matched: `end` is the offset past the match. Error
// and OutOfSteps leave the match's status and error text set.
Status MatchAt(Match& match, std::size_t from, std::size_t at, std::size_t& end);

// Offset of `needle` in `haystack` from `at`, or SIZE_MAX; takes a step per candidate position.
std::size_t FindPlain(const char* haystack, std::size_t haystackLength, const char* needle,
                      std::size_t needleLength, std::size_t at, std::int64_t* steps, bool& outOfSteps);

// Whether the pattern has none of the special characters, so that it can be searched for as it stands.
bool IsPlain(const char* pattern, std::size_t length);

} // namespace Vantrel::HotFixPatterns

/*
 * Matches a pattern by recursive backtracking: MatchAt resets the Match and starts a Matcher,
 * whose Run guards the nesting depth and hands over to Items. Items takes simple items in a loop,
 * while captures and quantified items call Run on what follows them, so a returned offset means
 * that the whole rest of the pattern matched. A mismatch and a stop both come back as kFail and
 * only the status tells them apart, so code that retries must test Stopped first. FindPlain and
 * IsPlain are the shortcut for text without special characters.
 */
#include "services/hotfix/HotFixPatterns.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace Vantrel::HotFixPatterns {

namespace {

constexpr std::size_t kFail = SIZE_MAX;
// Bytes a back-reference or a plain search compares per step.
constexpr std::size_t kBytesPerStep = 32;

// The letter's case picks the sense: for '7', %d gives true and %D false. A byte that names no
// class stands for itself, which is how %. matches a real dot. Bytes are unsigned because the
// ctype functions are undefined for most negative values.
bool ClassHas(unsigned char c, unsigned char cls) {
    bool has = false;
    switch (std::tolower(cls)) {
    case 'a':
        has = std::isalpha(c);
        break;
    case 'c':
        has = std::iscntrl(c);
        break;
    case 'd':
        has = std::isdigit(c);
        break;
    case 'g':
        has = std::isgraph(c);
        break;
    case 'l':
        has = std::islower(c);
        break;
    case 'p':
        has = std::ispunct(c);
        break;
    case 's':
        has = std::isspace(c);
        break;
    case 'u':
        has = std::isupper(c);
        break;
    case 'w':
        has = std::isalnum(c);
        break;
    case 'x':
        has = std::isxdigit(c);
        break;
    default:
        return cls == c;
    }
    return std::isupper(cls) ? !has : has;
}

// One run of the backtracking matcher over a Match; every function returns a subject offset or kFail.
class Matcher {
public:
    explicit Matcher(Match& match) : m(match) {}

    std::size_t Run(std::size_t s, std::size_t p) {
        // Quantified items and captures nest another Run, so the limit also bounds the native
        // stack. The early return leaves depth raised; the error ends the match and MatchAt resets
        // it.
        if (++m.depth > kMaxDepth) return Fail("pattern too complex");
        const std::size_t end = Items(s, p);
        --m.depth;
        return end;
    }

private:
    bool Stopped() const { return m.status == Status::Error || m.status == Status::OutOfSteps; }

    // Spending the last step is still allowed; going below zero stops the run. Once stopped, a
    // call takes nothing more from the budget.
    bool Step(std::int64_t cost = 1) {
        if (Stopped()) return false;
        *m.steps -= cost;
        if (*m.steps >= 0) return true;
        m.status = Status::OutOfSteps;
        return false;
    }

    std::size_t Fail(const char* text) {
        // The first stop wins, so an error met later cannot overwrite the reason already recorded.
        if (!Stopped()) {
            m.status = Status::Error;
            std::snprintf(m.error, sizeof m.error, "%s", text);
        }
        return kFail;
    }

    unsigned char P(std::size_t p) const { return static_cast<unsigned char>(m.pattern[p]); }
    unsigned char S(std::size_t s) const { return static_cast<unsigned char>(m.subject[s]); }

    // Offset past the single-character class at p.
    std::size_t ClassEnd(std::size_t p) {
        const unsigned char first = P(p++);
        if (first == '%') {
            if (p >= m.patternLength) return Fail("malformed pattern (ends with '%')");
            return p + 1;
        }
        if (first != '[') return p;
        if (p < m.patternLength && P(p) == '^') ++p;
        // The set's first character is itself even when it is ']'.
        do {
            if (p >= m.patternLength) return Fail("malformed pattern (missing ']')");
            // An escaped byte is skipped along with its %, so the first ] in [%]] does not close
            // the set.
            if (P(p++) == '%' && p < m.patternLength) ++p;
        } while (p >= m.patternLength || P(p) != ']');
        return p + 1;
    }

    // Whether c is in the set from '[' at p to its ']' at close.
    bool SetHas(unsigned char c, std::size_t p, std::size_t close) const {
        // The answer to give on a hit; running out of members gives its opposite. For [^0-9] it is
        // false: '7' falls in the range and returns false, 'x' passes through and returns true.
        bool in = true;
        if (P(p + 1) == '^') {
            in = false;
            ++p;
        }
        while (++p < close) {
            if (P(p) == '%') {
                ++p;
                if (ClassHas(c, P(p))) return in;
            } else if (p + 2 < close && P(p + 1) == '-') {
                // A range needs a byte between '-' and the closing bracket, so the '-' in [a-] is
                // an ordinary member.
                if (P(p) <= c && c <= P(p + 2)) return in;
                p += 2;
            } else if (P(p) == c) {
                return in;
            }
        }
        return !in;
    }

    bool SingleMatches(std::size_t s, std::size_t p, std::size_t classEnd) const {
        // The end of the subject matches no class, not even '.', which also keeps the repetition
        // loops within the text.
        if (s >= m.subjectLength) return false;
        const unsigned char c = S(s);
        switch (P(p)) {
        case '.':
            return true;
        case '%':
            return ClassHas(c, P(p + 1));
        case '[':
            return SetHas(c, p, classEnd - 1);
        default:
            return P(p) == c;
        }
    }

    std::size_t Items(std::size_t s, std::size_t p) {
        while (true) {
            // Charged per item, so a retry made through Run costs at least one step.
            if (!Step()) return kFail;
            if (p == m.patternLength) return s;
            switch (P(p)) {
            case '(':
                if (p + 1 < m.patternLength && P(p + 1) == ')') return StartCapture(s, p + 2, kPosition);
                return StartCapture(s, p + 1, kUnfinished);
            case ')':
                return EndCapture(s, p + 1);
            case '$':
                // '$' is an anchor only as the pattern's last byte; elsewhere it leaves the switch
                // and is matched as text.
                if (p + 1 == m.patternLength) return s == m.subjectLength ? s : kFail;
                break;
            case '%':
                // A lone % at the end is left to ClassEnd, which raises the error.
                if (p + 1 >= m.patternLength) break;
                if (P(p + 1) == 'b') {
                    s = Balance(s, p + 2);
                    if (s == kFail) return kFail;
                    p += 4;
                    continue;
                }
                if (P(p + 1) == 'f') {
                    p += 2;
                    if (p >= m.patternLength || P(p) != '[') return Fail("missing '[' after '%f' in pattern");
                    const std::size_t end = ClassEnd(p);
                    if (end == kFail) return kFail;
                    // The frontier takes no text: the byte before must be outside the set and the
                    // byte here inside. The subject's edges count as a zero byte, so %f[%a]
                    // matches at offset 0 of "cat" and at offset 1 of "(cat)".
                    const unsigned char before = s == 0 ? 0 : S(s - 1);
                    const unsigned char at = s < m.subjectLength ? S(s) : 0;
                    if (SetHas(before, p, end - 1) || !SetHas(at, p, end - 1)) return kFail;
                    p = end;
                    continue;
                }
                if (std::isdigit(P(p + 1))) {
                    s = BackReference(s, P(p + 1));
                    if (s == kFail) return kFail;
                    p += 2;
                    continue;
                }
                break;
            default:
                break;
            }
            const std::size_t end = ClassEnd(p);
            if (end == kFail) return kFail;
            const bool matches = SingleMatches(s, p, end);
            const unsigned char suffix = end < m.patternLength ? P(end) : 0;
            if (suffix == '?') {
                if (matches) {
                    // Tries with the item first; if the rest then fails, the loop goes on without
                    // it from the same s. A stop has to return here, or the matcher would carry on
                    // after an error.
                    const std::size_t rest = Run(s + 1, end + 1);
                    if (rest != kFail || Stopped()) return rest;
                }
                p = end + 1;
                continue;
            }
            // One match is required, so Longest starts past it and may add none.
            if (suffix == '+') return matches ? Longest(s + 1, p, end) : kFail;
            if (suffix == '*') return Longest(s, p, end);
            if (suffix == '-') return Shortest(s, p, end);
            if (!matches) return kFail;
            ++s;
            p = end;
        }
    }

    // As many repetitions of the class as match, then fewer until the rest of the pattern matches.
    std::size_t Longest(std::size_t s, std::size_t p, std::size_t classEnd) {
        // For %a*b on "aab" the count reaches 3, the b fails at offset 3, and with count 2 it
        // matches at offset 2, giving end 3.
        std::size_t count = 0;
        while (SingleMatches(s + count, p, classEnd)) {
            if (!Step()) return kFail;
            ++count;
        }
        while (true) {
            const std::size_t end = Run(s + count, classEnd + 1);
            if (end != kFail) return end;
            if (Stopped() || count == 0) return kFail;
            --count;
        }
    }

    // As few repetitions as let the rest of the pattern match.
    std::size_t Shortest(std::size_t s, std::size_t p, std::size_t classEnd) {
        while (true) {
            const std::size_t end = Run(s, classEnd + 1);
            if (end != kFail) return end;
            // The class is tested after the rest has failed, so zero repetitions are tried first;
            // each round pays its step inside Run.
            if (Stopped() || !SingleMatches(s, p, classEnd)) return kFail;
            ++s;
        }
    }

    std::size_t StartCapture(std::size_t s, std::size_t p, std::ptrdiff_t what) {
        if (m.level >= kMaxCaptures) return Fail("too many captures");
        // Recorded before the rest runs, because a ')' or a back-reference there looks it up. On
        // failure the level drops again, so the next attempt starts with the captures it had.
        m.captures[m.level] = {s, what};
        ++m.level;
        const std::size_t end = Run(s, p);
        if (end == kFail) --m.level;
        return end;
    }

    std::size_t EndCapture(std::size_t s, std::size_t p) {
        int open = m.level - 1;
        // Pairs ')' with the innermost capture still open; closed and position captures are passed
        // over.
        while (open >= 0 && m.captures[open].length != kUnfinished)
            --open;
        if (open < 0) return Fail("invalid pattern capture");
        Capture& capture = m.captures[open];
        capture.length = static_cast<std::ptrdiff_t>(s - capture.start);
        const std::size_t end = Run(s, p);
        // Reopened so that a different repetition inside the capture can close it at another
        // offset.
        if (end == kFail) capture.length = kUnfinished;
        return end;
    }

    std::size_t Balance(std::size_t s, std::size_t p) {
        if (p + 1 >= m.patternLength) return Fail("malformed pattern (missing arguments to '%b')");
        if (s >= m.subjectLength || S(s) != P(p)) return kFail;
        const unsigned char open = P(p);
        const unsigned char close = P(p + 1);
        int depth = 1;
        for (std::size_t at = s + 1; at < m.subjectLength; ++at) {
            if (!Step()) return kFail;
            const unsigned char c = S(at);
            // The closing byte is tested first, so with equal delimiters, as in %b||, the next one
            // ends the match. For %b() on "(a(b))" the depth goes 1, 2, 1, 0 and the result is
            // offset 6.
            if (c == close) {
                if (--depth == 0) return at + 1;
            } else if (c == open) {
                ++depth;
            }
        }
        return kFail;
    }

    std::size_t BackReference(std::size_t s, unsigned char digit) {
        // %1 becomes index 0; %0 becomes -1 and is an error, as is a capture still open.
        const int index = digit - '1';
        if (index < 0 || index >= m.level || m.captures[index].length == kUnfinished) {
            if (!Stopped()) {
                m.status = Status::Error;
                std::snprintf(m.error, sizeof m.error, "invalid capture index %%%d", index + 1);
            }
            return kFail;
        }
        const Capture& capture = m.captures[index];
        // A position capture has no text to repeat.
        if (capture.length < 0) return kFail;
        const auto length = static_cast<std::size_t>(capture.length);
        // Items has already charged one step, so text under 32 bytes costs nothing more, while 100
        // bytes cost 3.
        if (!Step(static_cast<std::int64_t>(length / kBytesPerStep))) return kFail;
        if (m.subjectLength - s < length ||
            std::memcmp(m.subject + capture.start, m.subject + s, length) != 0)
            return kFail;
        return s + length;
    }

    Match& m;
};

} // namespace

Status MatchAt(Match& match, std::size_t from, std::size_t at, std::size_t& end) {
    // The steps pointer is left alone, so one Match can serve successive offsets while the budget
    // keeps falling.
    match.level = 0;
    match.depth = 0;
    match.status = Status::NoMatch;
    // Run takes the subject offset first, the reverse of this function's order.
    end = Matcher(match).Run(at, from);
    if (end != kFail) match.status = Status::Matched;
    return match.status;
}

std::size_t FindPlain(const char* haystack, std::size_t haystackLength, const char* needle,
                      std::size_t needleLength, std::size_t at, std::int64_t* steps, bool& outOfSteps) {
    outOfSteps = false;
    if (at > haystackLength) return SIZE_MAX;
    if (needleLength == 0) return at;
    // The start is within the haystack here, so the subtraction cannot wrap.
    if (needleLength > haystackLength - at) return SIZE_MAX;
    const std::size_t last = haystackLength - needleLength;
    // A needle of 70 bytes costs 3 steps per candidate: 1 plus 70 / 32.
    const auto cost = static_cast<std::int64_t>(1 + needleLength / kBytesPerStep);
    while (at <= last) {
        const void* hit = std::memchr(haystack + at, needle[0], last - at + 1);
        if (hit == nullptr) return SIZE_MAX;
        at = static_cast<std::size_t>(static_cast<const char*>(hit) - haystack);
        *steps -= cost;
        if (*steps < 0) {
            outOfSteps = true;
            return SIZE_MAX;
        }
        if (std::memcmp(haystack + at + 1, needle + 1, needleLength - 1) == 0) return at;
        ++at;
    }
    return SIZE_MAX;
}

// strchr also finds its string's terminator, so a zero byte has to be ruled out separately and
// counts as ordinary text. ']' is not listed because it is special only after a '['.
bool IsPlain(const char* pattern, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (std::strchr("^$*+?.([%-", pattern[i]) != nullptr && pattern[i] != '\0') return false;
    return true;
}

} // namespace Vantrel::HotFixPatterns

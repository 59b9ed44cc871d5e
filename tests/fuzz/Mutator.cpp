/*
 * Turns one input into a mutant by stacking random edits on a copy of it. Mutate picks how many
 * edits to make and calls MutateOnce for each, so later edits work on the result of earlier ones.
 * Every choice draws from the one generator through Below, so the same seed, dictionary, size
 * limit and sequence of calls give the same mutants.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Fuzz {
namespace {

constexpr std::array<std::uint8_t, 12> Interesting = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xfe,
                                                      '0',  '9',  '-',  '"',  '\\', '\n'};

} // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> dictionary, std::size_t maxSize)
    : m_Random(seed), m_Dictionary(std::move(dictionary)), m_MaxSize(maxSize) {
}

Bytes Mutator::Mutate(const Bytes& input, const Bytes& other) {
    Bytes bytes = input;
    const std::size_t edits = 1 + Below(8);
    for (std::size_t i = 0; i < edits; ++i)
        MutateOnce(bytes, other);
    // The limit is enforced only here, once all edits are done: a single edit may overshoot it,
    // and an input already too long is cut as well.
    if (bytes.size() > m_MaxSize) bytes.resize(m_MaxSize);
    return bytes;
}

void Mutator::MutateOnce(Bytes& bytes, const Bytes& other) {
    // The position may equal the size, so inserts can append and work on an empty input; edits
    // that touch an existing byte must check for that first.
    const std::size_t at = Below(bytes.size() + 1);
    switch (Below(9)) {
    case 0:
        if (at < bytes.size()) bytes[at] ^= static_cast<std::uint8_t>(1u << Below(8));
        break;
    case 1:
        if (at < bytes.size()) bytes[at] = Interesting[Below(Interesting.size())];
        break;
    case 2:
        if (at < bytes.size()) bytes[at] = static_cast<std::uint8_t>(Below(256));
        break;
    case 3:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(Below(256)));
        break;
    case 4: {
        // At the very end the count becomes 0 and nothing is erased.
        const std::size_t count = std::min(bytes.size() - std::min(at, bytes.size()), 1 + Below(16));
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
    }
    case 5: {
        if (bytes.empty()) break;
        const std::size_t from = Below(bytes.size());
        const std::size_t count = std::min(bytes.size() - from, 1 + Below(32));
        // Copied out first, because a vector must not insert a range of its own elements.
        const Bytes copy(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                         bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
        break;
    }
    case 6: {
        if (other.empty()) break;
        const std::size_t from = Below(other.size());
        // Keeps the bytes before the position and replaces the rest with a tail of the other
        // input.
        bytes.resize(std::min(at, bytes.size()));
        bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
    }
    case 7: {
        // A span repeated back to back, so that inputs reach sizes far beyond their seeds'.
        if (bytes.empty() || bytes.size() >= m_MaxSize) break;
        const std::size_t from = Below(bytes.size());
        // With a limit of 4096, 96 bytes and a span of 10, up to 400 repeats fit. That allows 0 to
        // 8 doublings, so at most 256, and the random addition below raises it to 511 at most.
        const std::size_t count = std::min(bytes.size() - from, 1 + Below(64));
        // Log-uniform: most runs are short, a few fill the input up to its maximum size.
        const std::size_t most = std::max<std::size_t>(1, (m_MaxSize - bytes.size()) / count);
        std::size_t times = 1;
        for (std::size_t doublings = Below(std::bit_width(most)); doublings > 0 && times * 2 <= most;
             --doublings)
            times *= 2;
        times += Below(times);
        Bytes run;
        run.reserve(count * times);
        for (std::size_t i = 0; i < times; ++i)
            run.insert(run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        break;
    }
    default: {
        if (m_Dictionary.empty()) break;
        const std::string& token = m_Dictionary[Below(m_Dictionary.size())];
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
        break;
    }
    }
}

} // namespace Fuzz

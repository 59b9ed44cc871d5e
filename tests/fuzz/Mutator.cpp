#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>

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
    if (bytes.size() > m_MaxSize) bytes.resize(m_MaxSize);
    return bytes;
}

void Mutator::MutateOnce(Bytes& bytes, const Bytes& other) {
    const std::size_t at = Below(bytes.size() + 1);
    switch (Below(8)) {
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
        const std::size_t count = std::min(bytes.size() - std::min(at, bytes.size()), 1 + Below(16));
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
    }
    case 5: {
        if (bytes.empty()) break;
        const std::size_t from = Below(bytes.size());
        const std::size_t count = std::min(bytes.size() - from, 1 + Below(32));
        const Bytes copy(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                         bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
        break;
    }
    case 6: {
        if (other.empty()) break;
        const std::size_t from = Below(other.size());
        bytes.resize(std::min(at, bytes.size()));
        bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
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

#pragma once
// A deterministic byte mutator: stacks a few random edits (bit flips, interesting values, inserts,
// erases, copies, runs of one span repeated, splices with another input, dictionary tokens) onto an input,
// keeping it within the maximum size.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Fuzz {

using Bytes = std::vector<std::uint8_t>;

class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> dictionary, std::size_t maxSize);

    // A mutant of `input`; `other` is a second corpus input for splicing.
    Bytes Mutate(const Bytes& input, const Bytes& other);
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : m_Random() % bound; }

private:
    void MutateOnce(Bytes& bytes, const Bytes& other);

    std::mt19937_64 m_Random;
    std::vector<std::string> m_Dictionary;
    std::size_t m_MaxSize;
};

} // namespace Fuzz

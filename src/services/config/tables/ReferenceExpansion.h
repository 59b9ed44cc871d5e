#pragma once
// Expansion of "{key}" references in a text, bounded so that a text that refers to itself ends.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace TextReferences {

constexpr int kMaxExpansions = 1000;
constexpr std::size_t kMaxExpandedLength = 1 << 16;

struct Expanded {
    std::string text;
    // True when a bound stopped the expansion with references left in `text`.
    bool stopped = false;
};

// Replaces the first "{key}" (from the first '{' to the next '}') by lookup(key) and again from there,
// so references inside a key's text expand too, until none is left, kMaxExpansions were made or the text
// outgrew kMaxExpandedLength bytes. Takes time in proportion to the text made, however many references.
Expanded Expand(std::string_view text, const std::function<std::string(const std::string& key)>& lookup);

} // namespace TextReferences

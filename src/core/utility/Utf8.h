#pragma once
// UTF-8 encoding of single code points, shared by the text readers.
#include <cstdint>
#include <string>

namespace Vantrel {

// Appends the code point's UTF-8 bytes; a surrogate or a value past U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, std::uint32_t codePoint);

} // namespace Vantrel

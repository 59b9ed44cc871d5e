// Whole text files: reading with the encoding told by a byte-order mark, and writes that never leave a
// half-written file (the bytes go to a temporary file beside the target, are flushed to disk, and the
// temporary then replaces the target in one rename).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantrel {

// The text of `bytes` as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 and UTF-32 (told by their marks)
// are converted; anything else is taken as UTF-8.
std::string DecodeText(std::string_view bytes);

// DecodeText of the whole file. Throws std::system_error when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

// Replaces the content of `path` with `bytes` (creating the file; the folder must exist). Throws
// std::system_error with the failing step and path; the target is then unchanged.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace Vantrel

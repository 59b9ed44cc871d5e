/*
 * Loads text files as UTF-8 and replaces files through a temporary sibling. Reading takes in the
 * raw bytes, then picks a decoder from the byte-order mark; without a mark the bytes pass through
 * unchanged. Writing fills and flushes the temporary file before renaming it over the target, so a
 * failure up to that point leaves the old content in place. Operating system failures surface as
 * std::system_error with the step and path.
 */
#include "core/utility/TextFile.h"

#include "core/utility/Utf8.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace Vantrel {

namespace {

[[noreturn]] void Fail(const std::string& step, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), step + " " + path.string());
}

// Assembles the value from the most significant byte down, whichever end comes first in memory.
// The little-endian bytes AC 20 are read as 20 then AC, giving 0x20AC. The caller guarantees that
// the whole unit lies within the bytes.
std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t size, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t unit = Unit(bytes, i, 2, bigEndian);
        // The bound makes sure a complete second unit exists before it is read.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                // Steps over the low half; the loop's own increment accounts for the high one.
                i += 2;
            }
        }
        AppendUtf8(out, unit);
    }
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        AppendUtf8(out, Unit(bytes, i, 4, bigEndian));
    return out;
}

} // namespace

std::string DecodeText(std::string_view bytes) {
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
    // Must come before the two-byte test, because the UTF-16 little-endian mark FF FE is a prefix
    // of this one. The sv suffix keeps the embedded zero bytes, where a plain C string would be
    // cut at the first.
    if (starts("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes.substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (starts("\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (starts("\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

std::string ReadTextFile(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) Fail("cannot read", path, EISDIR);
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open", path, errno);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read", path, errno);
    return DecodeText(bytes);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", temporary, errno);

    const auto abandon = [&](const std::string& step) {
        // Saved first, since close and unlink can overwrite errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail(step, temporary, error);
    };
    std::size_t written = 0;
    // A write may accept only part of the data, so the loop resumes from the count so far; an
    // interrupted call is simply retried.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so the new name does not reach the disk ahead of its content.
    if (::fsync(fd) != 0) abandon("cannot flush");
    // Handled apart from the helper above, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot close", temporary, error);
    }
    // The temporary file sits in the target's directory, which lets rename swap it in as one step:
    // a reader opening the path gets the old file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", path, error);
    }
}

} // namespace Vantrel

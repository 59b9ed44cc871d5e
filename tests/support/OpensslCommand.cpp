/*
 * Hands the key and IV in hex to the openssl program through a shell, collects what it prints and
 * judges success by its exit status.
 */
#include "support/OpensslCommand.h"

#include <cstdio>
#include <cstdlib>

namespace TestSupport {

namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    char digits[3];
    for (std::uint8_t byte : bytes) {
        // Two padded digits and the NUL fill the buffer: 10 gives "0a".
        std::snprintf(digits, sizeof digits, "%02x", byte);
        out += digits;
    }
    return out;
}

} // namespace

bool OpensslAvailable() {
    return std::system("openssl version >/dev/null 2>&1") == 0;
}

std::optional<std::string> OpensslDecipher(const std::filesystem::path& file,
                                           std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv) {
    // -A reads the Base64 as one unbroken line.
    const std::string command = "openssl enc -d -aes-128-cbc -base64 -A -K " + Hex(key) + " -iv " + Hex(iv) +
                                " -in '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string plain;
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        plain.append(buffer, n);
    // A wrong key may show only at the final padding, after text has been printed, so that text is
    // dropped on failure.
    if (pclose(pipe) != 0) return std::nullopt;
    return plain;
}

} // namespace TestSupport

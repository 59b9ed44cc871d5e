#pragma once
// Deciphers a Base64 AES-128-CBC file with the openssl command line, as a person checking a save would.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace TestSupport {

bool OpensslAvailable();
// The plain text, or nothing when the command fails.
std::optional<std::string> OpensslDecipher(const std::filesystem::path& file,
                                           std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv);

} // namespace TestSupport

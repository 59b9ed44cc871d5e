#pragma once
// Writes small zip archives with libzip for the asset tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace AssetTests {

using ZipContent = std::vector<std::pair<std::string, std::string>>; // entry name, bytes ("" name/ = folder)

// Writes the entries in order; a name ending with "/" becomes a folder entry.
void WriteZip(const std::string& path, const ZipContent& entries);
std::vector<unsigned char> ReadFileBytes(const std::string& path);
// A 2 x 1 PNG: a red pixel, then a blue one.
std::string TinyPng();
// A mono 8-bit WAV of `frames` samples at 8000 Hz.
std::string TinyWav(uint32_t frames);

} // namespace AssetTests

/*
 * Produces the files and bytes the asset and audio tests feed to the engine: zips through libzip,
 * a PNG through SDL_image and a WAV assembled by hand. Binary data travels in std::string, zeros
 * included, and an archive that cannot be written throws, which ends the calling test.
 */
#include "ZipTestUtil.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <zip.h>

namespace AssetTests {

void WriteZip(const std::string& path, const ZipContent& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("cannot create " + path);
    for (const auto& [name, data] : entries) {
        if (!name.empty() && name.back() == '/') {
            // libzip adds the trailing slash itself.
            zip_dir_add(archive, name.substr(0, name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // libzip takes over the source only when the add succeeds, so here it must still be
            // freed.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name);
        }
    }
    // The sources point into `entries`, which outlives the close that writes them.
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it has to be discarded.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TinyPng() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    pixels[0] = SDL_MapRGBA(surface->format, 255, 0, 0, 255);
    pixels[1] = SDL_MapRGBA(surface->format, 0, 0, 255, 255);
    std::vector<char> buffer(4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument keeps the stream open, because its position gives the PNG's size.
    IMG_SavePNG_RW(surface, rw, 0);
    auto size = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), size);
}

std::string TinyWav(uint32_t frames) {
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Unsigned 8-bit samples are silent at 128, not at 0.
    std::string data(frames, char(128));
    // 36 is the header after the first 8 bytes: 4 + 24 + 8.
    return "RIFF" + le32(36 + frames) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
           le32(8000) + le16(1) + le16(8) + "data" + le32(frames) + data;
}

} // namespace AssetTests

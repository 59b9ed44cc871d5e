#pragma once
// VideoClip: a compressed clip (WebM or another container the system's decoders read) kept as its bytes,
// with the picture size and length found when it was read. Players decode it from memory.
#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class VideoClip final : public Asset {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // Null, with the reason in *why, when the bytes hold no video stream that can be decoded.
    static std::shared_ptr<VideoClip> FromMemory(std::string name, std::vector<std::uint8_t> bytes,
                                                 std::string* why = nullptr);

    // Empty once unloaded.
    const Bytes& bytes() const { return m_Bytes; }
    // Pixels.
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Seconds; 0 when the container does not tell.
    double length() const { return m_Length; }

protected:
    void ReleaseContent() override { m_Bytes.reset(); }

private:
    VideoClip(std::string name, Bytes bytes, int width, int height, double length)
        : Asset(std::move(name)), m_Bytes(std::move(bytes)), m_Width(width), m_Height(height),
          m_Length(length) {}

    Bytes m_Bytes;
    int m_Width;
    int m_Height;
    double m_Length;
};

using VideoClipPtr = std::shared_ptr<VideoClip>;

} // namespace Engine

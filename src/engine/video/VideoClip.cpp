/*
 * Creates a clip only after a temporary decoder has opened its bytes, and takes the picture size
 * and length from that decoder.
 */
#include "engine/video/VideoClip.h"

#include "engine/video/VideoDecoder.h"

namespace Engine {

std::shared_ptr<VideoClip> VideoClip::FromMemory(std::string name, std::vector<std::uint8_t> bytes,
                                                 std::string* why) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    std::unique_ptr<VideoDecoder> probe = VideoDecoder::Open(shared, why);
    if (!probe) return nullptr;
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<VideoClip>(
        new VideoClip(std::move(name), std::move(shared), probe->width(), probe->height(), probe->length()));
}

} // namespace Engine

#pragma once
// VideoDecoder: reads the video stream of a clip held in memory frame by frame (libavformat, libavcodec) and
// converts the current frame to RGBA (libswscale). Other streams are ignored. One frame is decoded ahead so a
// player can tell when it is due before showing it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwsContext;

namespace Engine {

class VideoDecoder {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // Largest picture side accepted, pixels.
    static constexpr int kMaxSide = 4096;
    // Pixels the rows of the converted picture are padded to a multiple of.
    static constexpr int kConvertAlign = 64;

    // Null, with the reason in *why, when the bytes hold no decodable video stream.
    static std::unique_ptr<VideoDecoder> Open(Bytes bytes, std::string* why = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Seconds; 0 when the container does not tell.
    double length() const { return m_Length; }
    // Seconds each frame shows, from the stream's frame rate (1/30 when it gives none).
    double frameDuration() const { return m_FrameDuration; }

    // Decodes the frame after the current one and holds it back; false at the end of the stream (a decoding
    // fault is logged and ends it too).
    bool DecodeAhead();
    bool hasAhead() const { return m_HasAhead; }
    // Seconds from the start of the clip at which the held-back frame shows.
    double aheadTime() const { return m_AheadTime; }
    // The held-back frame becomes the current one.
    void TakeAhead();
    bool hasCurrent() const { return m_HasCurrent; }
    // Writes the current frame as width() x height() RGBA pixels, rows top to bottom, `pitch` bytes apart.
    bool ConvertCurrent(std::uint8_t* rgba, int pitch);

private:
    struct MemoryInput {
        Bytes bytes;
        std::int64_t position = 0;
    };

    VideoDecoder() = default;
    bool Start(Bytes bytes, std::string& why);
    // Next decoded picture of the stream into m_Ahead; false at its end.
    bool ReceiveFrame();
    static int Read(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    MemoryInput m_Input;
    AVIOContext* m_Io = nullptr;
    AVFormatContext* m_Format = nullptr;
    AVCodecContext* m_Codec = nullptr;
    AVPacket* m_Packet = nullptr;
    AVFrame* m_Current = nullptr;
    AVFrame* m_Ahead = nullptr;
    SwsContext* m_Scaler = nullptr;
    std::vector<std::uint8_t> m_Converted; // RGBA rows of the current frame, padded to kConvertAlign pixels
    int m_Stream = -1;
    int m_Width = 0;
    int m_Height = 0;
    double m_Length = 0.0;
    double m_FrameDuration = 1.0 / 30.0;
    double m_TimeBase = 0.0;     // seconds per stream time unit
    std::int64_t m_StartPts = 0; // the stream's first timestamp
    double m_AheadTime = 0.0;
    bool m_HasAhead = false;
    bool m_HasCurrent = false;
    bool m_Flushing = false; // every packet sent; the decoder is being drained
    bool m_Ended = false;
};

} // namespace Engine

/*
 * Decodes video from a byte buffer through FFmpeg. Open runs Start, which sets up the input,
 * demuxer, codec and scaler in that order. Then DecodeAhead pulls one picture through ReceiveFrame
 * into m_Ahead, TakeAhead moves it to m_Current, and ConvertCurrent writes that as RGBA. Callers
 * alternate DecodeAhead and TakeAhead, since a second DecodeAhead replaces the held-back frame.
 * Once m_Ended is set, no more frames come.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/Console.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Engine {
namespace {

constexpr int kIoBufferSize = 64 * 1024;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The libraries' own messages stay quiet: failures are reported through the console by this class.
void QuietLibraries() {
    // The log level is global to the process, so setting it once serves every decoder.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(Bytes bytes, std::string* why) {
    std::string reason;
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    // When Start fails halfway, the destructor releases whatever had been set up by then.
    if (!decoder->Start(std::move(bytes), reason)) {
        if (why) *why = reason;
        return nullptr;
    }
    return decoder;
}

bool VideoDecoder::Start(Bytes bytes, std::string& why) {
    QuietLibraries();
    if (!bytes || bytes->empty()) {
        why = "no data";
        return false;
    }
    m_Input.bytes = std::move(bytes);
    // The buffer has to come from av_malloc because libavformat may free or replace it. Once the
    // context exists, it is reached only through m_Io->buffer.
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    // The context keeps the address of m_Input, which stays valid because the decoder cannot be
    // copied and lives on the heap.
    if (buffer) m_Io = avio_alloc_context(buffer, kIoBufferSize, 0, &m_Input, &Read, nullptr, &Seek);
    if (!m_Io) {
        av_free(buffer);
        why = "out of memory";
        return false;
    }
    m_Format = avformat_alloc_context();
    if (!m_Format) {
        why = "out of memory";
        return false;
    }
    m_Format->pb = m_Io;
    // Tells libavformat that the I/O context is ours, so closing the input leaves it for the
    // destructor to free.
    m_Format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (const int error = avformat_open_input(&m_Format, nullptr, nullptr, nullptr); error < 0) {
        // A failed open frees the context.
        m_Format = nullptr;
        why = "not a video container (" + AvError(error) + ")";
        return false;
    }
    if (const int error = avformat_find_stream_info(m_Format, nullptr); error < 0) {
        why = "unreadable streams (" + AvError(error) + ")";
        return false;
    }
    const AVCodec* codec = nullptr;
    m_Stream = av_find_best_stream(m_Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_Stream < 0 || !codec) {
        why = "no video stream that can be decoded";
        return false;
    }
    const AVStream* stream = m_Format->streams[m_Stream];
    m_Codec = avcodec_alloc_context3(codec);
    if (!m_Codec || avcodec_parameters_to_context(m_Codec, stream->codecpar) < 0) {
        why = "the video stream's settings cannot be used";
        return false;
    }
    m_Codec->thread_count = 1;
    if (const int error = avcodec_open2(m_Codec, codec, nullptr); error < 0) {
        why = "the decoder cannot start (" + AvError(error) + ")";
        return false;
    }
    m_Width = m_Codec->width;
    m_Height = m_Codec->height;
    if (m_Width <= 0 || m_Height <= 0 || m_Width > kMaxSide || m_Height > kMaxSide) {
        why = "a picture size of " + std::to_string(m_Width) + " x " + std::to_string(m_Height);
        return false;
    }
    // Source and target sizes are equal, so only the pixel format changes.
    m_Scaler = sws_getContext(m_Width, m_Height, m_Codec->pix_fmt, m_Width, m_Height, AV_PIX_FMT_RGBA,
                              SWS_BILINEAR, nullptr, nullptr, nullptr);
    m_Packet = av_packet_alloc();
    m_Current = av_frame_alloc();
    m_Ahead = av_frame_alloc();
    if (!m_Scaler || !m_Packet || !m_Current || !m_Ahead) {
        why = "the picture cannot be converted";
        return false;
    }
    m_TimeBase = av_q2d(stream->time_base);
    // Streams may start at a timestamp other than zero; this is subtracted later so that clip time
    // starts near 0.
    m_StartPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational rate = av_guess_frame_rate(m_Format, const_cast<AVStream*>(stream), nullptr);
    // The duration is the inverse of the rate: 25/1 frames per second gives 0.04 s.
    if (rate.num > 0 && rate.den > 0) m_FrameDuration = av_q2d(av_inv_q(rate));
    // The container's duration counts microseconds (2500000 is 2.5 s), while the stream's own,
    // used as a fallback, counts time base units.
    if (m_Format->duration != AV_NOPTS_VALUE && m_Format->duration > 0)
        m_Length = static_cast<double>(m_Format->duration) / AV_TIME_BASE;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m_Length = static_cast<double>(stream->duration) * m_TimeBase;
    return true;
}

// The free functions accept null, so a partly started decoder can be destroyed too. The format
// context goes before the I/O context it reads through.
VideoDecoder::~VideoDecoder() {
    sws_freeContext(m_Scaler);
    av_frame_free(&m_Ahead);
    av_frame_free(&m_Current);
    av_packet_free(&m_Packet);
    avcodec_free_context(&m_Codec);
    avformat_close_input(&m_Format);
    if (m_Io) av_freep(&m_Io->buffer);
    avio_context_free(&m_Io);
}

// Copies what is left, up to `size`: with 100 bytes and position 90, a request for 64 returns 10.
// The next call reports the end with AVERROR_EOF, as libavformat expects, rather than 0.
int VideoDecoder::Read(void* opaque, std::uint8_t* buffer, int size) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const auto total = static_cast<std::int64_t>(input->bytes->size());
    const std::int64_t left = total - input->position;
    if (left <= 0) return AVERROR_EOF;
    const int count = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, input->bytes->data() + input->position, static_cast<std::size_t>(count));
    input->position += count;
    return count;
}

std::int64_t VideoDecoder::Seek(void* opaque, std::int64_t offset, int whence) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const auto total = static_cast<std::int64_t>(input->bytes->size());
    // AVSEEK_FORCE is a flag that may be added to the mode, so it is masked off first. AVSEEK_SIZE
    // only asks for the total and moves nothing.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return total;
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += input->position;
        break;
    case SEEK_END:
        offset += total;
        break;
    default:
        return -1;
    }
    // Seeking exactly to the end is valid, and the next Read then reports the end. A refused seek
    // leaves the position as it was.
    if (offset < 0 || offset > total) return -1;
    input->position = offset;
    return offset;
}

// Asks the codec for a picture first and feeds it a packet only when it answers EAGAIN. One
// picture may take several packets, and packets of other streams are read and dropped on the way.
bool VideoDecoder::ReceiveFrame() {
    while (!m_Ended) {
        const int received = avcodec_receive_frame(m_Codec, m_Ahead);
        if (received == 0) return true;
        if (received == AVERROR_EOF) break;
        if (received != AVERROR(EAGAIN)) {
            ConsoleWrite(ConsoleLevel::Error, "Video: a frame cannot be decoded (" + AvError(received) + ")");
            break;
        }
        // A draining decoder gets no more input, so asking again would never end.
        if (m_Flushing) break;
        const int read = av_read_frame(m_Format, m_Packet);
        if (read < 0) {
            if (read != AVERROR_EOF)
                ConsoleWrite(ConsoleLevel::Error, "Video: the clip breaks off (" + AvError(read) + ")");
            m_Flushing = true;
            // A null packet starts draining: the codec may still hold delayed pictures, which the
            // next rounds of the loop collect. A read error takes the same path, so pictures sent
            // before the break are still shown.
            avcodec_send_packet(m_Codec, nullptr);
            continue;
        }
        if (m_Packet->stream_index == m_Stream) {
            const int sent = avcodec_send_packet(m_Codec, m_Packet);
            if (sent < 0 && sent != AVERROR(EAGAIN))
                ConsoleWrite(ConsoleLevel::Warning,
                             "Video: a damaged packet is skipped (" + AvError(sent) + ")");
        }
        // Releases the packet's data before the next read, whether or not it was sent.
        av_packet_unref(m_Packet);
    }
    m_Ended = true;
    return false;
}

bool VideoDecoder::DecodeAhead() {
    m_HasAhead = false;
    if (!ReceiveFrame()) return false;
    // The scaler and the copying in ConvertCurrent rely on the size found in Start, so a frame of
    // another size cannot be used.
    if (m_Ahead->width != m_Width || m_Ahead->height != m_Height ||
        m_Ahead->format != static_cast<int>(m_Codec->pix_fmt)) {
        ConsoleWrite(ConsoleLevel::Error,
                     "Video: the picture changes size or kind within the clip; it ends here");
        av_frame_unref(m_Ahead);
        m_Ended = true;
        return false;
    }
    const std::int64_t pts = m_Ahead->best_effort_timestamp;
    // m_AheadTime still holds the time of the frame last taken. Without timestamps and at 0.04 s
    // per frame, the first lands at -0.04 + 0.04 = 0 and the next at 0.04.
    const double previous = m_HasCurrent ? m_AheadTime : -m_FrameDuration;
    // With a time base of 1/90000 and a start of 900, timestamp 4500 becomes 3600 / 90000 = 0.04
    // s.
    m_AheadTime = pts == AV_NOPTS_VALUE ? previous + m_FrameDuration
                                        : static_cast<double>(pts - m_StartPts) * m_TimeBase;
    m_HasAhead = true;
    return true;
}

void VideoDecoder::TakeAhead() {
    if (!m_HasAhead) return;
    // av_frame_move_ref overwrites its target without releasing it, so the old picture must be let
    // go first or it leaks.
    av_frame_unref(m_Current);
    av_frame_move_ref(m_Current, m_Ahead);
    m_HasAhead = false;
    m_HasCurrent = true;
}

bool VideoDecoder::ConvertCurrent(std::uint8_t* rgba, int pitch) {
    if (!m_HasCurrent || !rgba) return false;
    // The converter writes whole vector blocks, past a row's last pixel and past the last row: it converts
    // into rows padded for that, and only the picture is copied out.
    const std::size_t row = static_cast<std::size_t>(m_Width) * 4;
    // A width of 100 is padded to 128 pixels, so rows lie 512 bytes apart of which 400 are
    // picture. The extra row below takes writes past the last one.
    const int padded = FFALIGN(m_Width, kConvertAlign) * 4;
    m_Converted.resize(static_cast<std::size_t>(padded) * (m_Height + 1));
    std::uint8_t* planes[4] = {m_Converted.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {padded, 0, 0, 0};
    if (sws_scale(m_Scaler, m_Current->data, m_Current->linesize, 0, m_Height, planes, strides) != m_Height)
        return false;
    // Copied row by row because `pitch` may differ from the padded stride.
    for (int y = 0; y < m_Height; ++y)
        std::memcpy(rgba + static_cast<std::size_t>(y) * pitch, m_Converted.data() + std::size_t(y) * padded,
                    row);
    return true;
}

} // namespace Engine

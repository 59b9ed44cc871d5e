/*
 * Plays a clip into a texture shown by the target image. Play opens a decoder through Begin and
 * shows the first due frame; each Update then advances the clock and lets ShowDue catch up, and
 * End drops the decoder and tells the listeners. The decoder exists only during playback, while
 * the texture outlives it and keeps the last picture.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/video/VideoDecoder.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

VideoPlayer::VideoPlayer() = default;

// A copy takes over the clip and target but not the running playback.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other), m_Clip(other.m_Clip), m_Target(other.m_Target) {
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnCloned(const CloneMap& map) {
    m_Target = map.Map(m_Target.get());
}

void VideoPlayer::SetClip(VideoClipPtr clip) {
    Stop();
    m_Clip = std::move(clip);
}

void VideoPlayer::Play() {
    Stop();
    m_Playing = true;
    if (!Begin()) {
        // m_Playing stays true on purpose of the flow: the next Update finds no decoder and calls
        // End, so listeners hear of the end even when a clip cannot start.
        m_Decoder.reset();
        return;
    }
    ShowDue();
}

void VideoPlayer::Stop() {
    m_Decoder.reset();
    m_Playing = false;
    m_Time = 0.0;
    m_EndTime = 0.0;
    m_ShownTime = 0.0;
    m_FramesShown = 0;
}

bool VideoPlayer::Begin() {
    const std::string where = gameObject() ? gameObject()->name() : std::string("?");
    if (!m_Clip || !m_Clip->bytes()) {
        ConsoleWrite(ConsoleLevel::Warning, "VideoPlayer on " + where + ": no clip to play");
        return false;
    }
    std::string why;
    m_Decoder = VideoDecoder::Open(m_Clip->bytes(), &why);
    if (!m_Decoder) {
        ConsoleWrite(ConsoleLevel::Error,
                     "VideoPlayer on " + where + ": clip " + m_Clip->name() + " cannot be played: " + why);
        return false;
    }
    // A texture of the right size is reused when playing again.
    if (!m_Texture || m_Texture->width() != m_Decoder->width() || m_Texture->height() != m_Decoder->height())
        m_Texture = Texture::Solid(m_Decoder->width(), m_Decoder->height(), Color::black(), m_Clip->name());
    if (!m_Texture) return false;
    if (Image* image = m_Target.get()) image->SetSprite(Sprite::Create(m_Texture));
    // If no frame comes, m_EndTime stays 0 and the next Update ends playback.
    m_Decoder->DecodeAhead();
    return true;
}

bool VideoPlayer::ShowDue() {
    // A picture is due a little early rather than a frame late.
    constexpr double kSlack = 1e-4;
    bool taken = false;
    // Late frames are passed over: a step from 0 to 0.1 s at 0.04 s per frame takes 0.04 and 0.08,
    // and only the latter is converted.
    while (m_Decoder->hasAhead() && m_Decoder->aheadTime() <= m_Time + kSlack) {
        m_ShownTime = m_Decoder->aheadTime();
        m_Decoder->TakeAhead();
        taken = true;
        if (!m_Decoder->DecodeAhead())
            m_EndTime = std::max(m_Decoder->length(), m_ShownTime + m_Decoder->frameDuration());
    }
    if (!taken) return false;
    SDL_Surface* surface = m_Texture->surface();
    if (!m_Decoder->ConvertCurrent(static_cast<std::uint8_t*>(surface->pixels), surface->pitch)) return false;
    m_Texture->MarkPixelsChanged();
    ++m_FramesShown;
    return true;
}

void VideoPlayer::Update() {
    if (!m_Playing) return;
    if (!m_Decoder) {
        End();
        return;
    }
    m_Time += Time::unscaledDeltaTime();
    ShowDue();
    if (!m_Decoder->hasAhead() && m_Time >= m_EndTime) End();
}

void VideoPlayer::End() {
    m_Playing = false;
    m_Decoder.reset();
    // Comes last, after the state is cleared, so a listener can call Play again to loop.
    m_LoopPointReached.Invoke(*this);
}

} // namespace Engine

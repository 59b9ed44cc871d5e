#pragma once
// VideoPlayer: plays a clip into a texture that its target image shows. Playback follows real time (the time
// scale does not slow it): each frame shows the clip's picture due at the time played so far, passing over
// those a long frame step skips. The end of the clip is reported once per play, and playback stops there. A
// clip that cannot be played is logged and ends on the next frame. Silent; runs headless.
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/video/VideoClip.h"

#include <memory>

namespace Engine {

class VideoDecoder;

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    // Copies the clip and the target; a copy starts stopped.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    const VideoClipPtr& clip() const { return m_Clip; }
    // Stops what plays.
    void SetClip(VideoClipPtr clip);
    Image* targetImage() const { return m_Target.get(); }
    // Takes the player's texture from the next Play on.
    void SetTargetImage(Image* image) { m_Target = image; }

    // Plays from the start (again, when it plays already).
    void Play();
    // Stops and goes back to the start; the picture last shown stays.
    void Stop();
    bool isPlaying() const { return m_Playing; }
    // Seconds played since Play.
    double time() const { return m_Time; }
    // Pictures drawn into the texture since Play; those passed over are not counted.
    int framesShown() const { return m_FramesShown; }
    // What the pictures are drawn into: the clip's size, made by the first Play.
    const TexturePtr& texture() const { return m_Texture; }

    // The clip has played to its end (or cannot be played).
    UiEvent<VideoPlayer&>& loopPointReached() { return m_LoopPointReached; }

    void OnCloned(const CloneMap& map) override;

protected:
    void Update() override;

private:
    bool Begin();
    // Shows the last picture due by `m_Time`; true when one was drawn.
    bool ShowDue();
    void End();

    VideoClipPtr m_Clip;
    Ref<Image> m_Target;
    std::unique_ptr<VideoDecoder> m_Decoder;
    TexturePtr m_Texture;
    UiEvent<VideoPlayer&> m_LoopPointReached;
    double m_Time = 0.0;      // seconds
    double m_EndTime = 0.0;   // seconds; known once the last picture is decoded
    double m_ShownTime = 0.0; // seconds at which the current picture began
    int m_FramesShown = 0;
    bool m_Playing = false;
};

} // namespace Engine

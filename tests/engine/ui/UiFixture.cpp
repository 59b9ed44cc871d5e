/*
 * Builds the canvas, UI objects and PNG bytes that the UI tests work with, and captures frames for
 * them. SetUp has to run before MakeRect or MakeImage gets a null parent, since null stands for
 * the root canvas it creates. MakeImage places its object through MakeRect. Frame advances the app
 * once before it captures, so a picture includes a newly run frame.
 */
#include "engine/ui/UiFixture.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace Engine;

namespace UiTest {

std::vector<std::uint8_t> MakePng(int width, int height, const std::vector<Color>& fills) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const int n = static_cast<int>(fills.size());
    for (int i = 0; i < n; ++i) {
        const Color& c = fills[i];
        // Each width is the difference of two rounded edges, so the bands meet without gaps. A
        // width of 10 with 3 fills gives edges 0, 3, 6 and 10.
        SDL_Rect r{i * width / n, 0, (i + 1) * width / n - i * width / n, height};
        SDL_FillRect(surface, &r,
                     SDL_MapRGBA(surface->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                                 Uint8(c.a * 255)));
    }
    std::vector<std::uint8_t> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, because its position is then read as the PNG's
    // length. The encoded image has to fit the buffer of 1 << 20 bytes.
    IMG_SavePNG_RW(surface, rw, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

void UiFixture::SetUp() {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
}

GameObject* UiFixture::MakeRect(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
    GameObject* object = GameObject::CreateUI(name, parent ? parent : canvas->transform());
    object->rectTransform()->SetAnchoredPosition(centre);
    object->rectTransform()->SetSizeDelta(size);
    return object;
}

Image* UiFixture::MakeImage(const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color color) {
    Image* image = MakeRect(name, parent, centre, size)->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Vec2 UiFixture::CentreOf(const GameObject* object) {
    const auto corners = object->rectTransform()->GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();
}

FramePixels UiFixture::Frame() {
    app.Step();
    return app->CaptureFrame();
}

} // namespace UiTest

#pragma once
// The camera that draws the panels (the scene UI root's), through which screen points and panel coordinates
// are converted; null (the canvas's own mapping) when the scene has no UI root.
namespace Engine {
class Camera;
}

Engine::Camera* UiCamera();

#pragma once

namespace quorvik {

class Camera;
class GraphicsDevice;
class RenderTexture;

// A component that works on its camera's picture: once per frame that the camera on its object
// renders, the renderer hands it what the camera drew (`source`) and where the result goes
// (`destination`; nullptr for the screen). An effect that draws nothing into the destination
// leaves the picture to pass through unchanged.
class PostEffect {
  public:
    virtual ~PostEffect() = default;
    virtual void renderImage(GraphicsDevice& device, const Camera& camera, RenderTexture& source,
                             RenderTexture* destination) = 0;
};

}  // namespace quorvik

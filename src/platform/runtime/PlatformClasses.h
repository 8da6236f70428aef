#pragma once

namespace quorvik {

// Enters the platform's own components in the registry, so that tools and scripted runs can
// name them (a text label's text, a renderer's enabled flag).
class PlatformClasses {
  public:
    static void registerAll();
};

}  // namespace quorvik

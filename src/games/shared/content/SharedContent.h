#pragma once

namespace quorvik {

class ContentCatalog;

// Enters the pictures and sounds both games use in the content catalogue: the glow band, the
// heart, the rating stars, the button click and the crash.
class SharedContent {
  public:
    static void enterInto(ContentCatalog& catalog);
};

}  // namespace quorvik

#pragma once

namespace quorvik {

class ContentCatalog;

// Enters the hub's pictures in the content catalogue: the games' tiles.
class HubContent {
  public:
    static void enterInto(ContentCatalog& catalog);
};

}  // namespace quorvik

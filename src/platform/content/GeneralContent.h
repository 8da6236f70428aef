#pragma once

namespace quorvik {

class ContentCatalog;

// The content that belongs to no game: the plain meshes (quad, plane, box, sphere, cylinder,
// tube) and the pictures the platform's own drawing uses ("button", the face of every button
// and of a test ad's close button; "soft_dot", every particle).
class GeneralContent {
  public:
    static void enterInto(ContentCatalog& catalog);
};

}  // namespace quorvik

#pragma once

namespace quorvik {

// What the primary network loads an ad with. The app builds only plain requests, without
// targeting options.
struct AdRequest {
    static AdRequest plain() { return {}; }
};

}  // namespace quorvik

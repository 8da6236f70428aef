#pragma once

namespace quorvik {

enum class ShowResult;

// The video network's result line for a rewarded video shown without a scene reload, the same
// for both games, whatever each then pays.
class VideoResultLine {
  public:
    // Logs the result; true when the video was watched to the end.
    static bool log(ShowResult result);
};

}  // namespace quorvik

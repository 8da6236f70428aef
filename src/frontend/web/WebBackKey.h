#pragma once

// The phone's back gesture as the page sees it (a step back in the tab's history): the page
// calls quorvik_web_back(), and the input source turns each call into a press of "back".
extern "C" void quorvik_web_back();

namespace quorvik {

class WebBackKey {
  public:
    // Presses since the last call.
    static int takePresses();

  private:
    friend void ::quorvik_web_back();
    static int pending_;
};

}  // namespace quorvik

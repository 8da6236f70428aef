#pragma once

#include <string>

#include "platform/schedule/AsyncOperation.h"

namespace quorvik {

// One web request. It finishes at a later frame boundary, never inside the call that made it;
// a routine waits for it with waitFor(). Once done, error() is empty on success.
class WebRequest : public AsyncOperation {
  public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    const std::string& error() const { return error_; }
    const std::string& text() const { return text_; }
    bool succeeded() const { return isDone() && error_.empty(); }

    // Called by WebRequests when the request ends.
    void complete(std::string error, std::string text = {}) {
        error_ = std::move(error);
        text_ = std::move(text);
        finish();
    }

  private:
    std::string url_;
    std::string error_;
    std::string text_;
};

}  // namespace quorvik

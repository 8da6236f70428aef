/*
 * Keeps a queue of requests and ends them with an error text at the next completePending(). The
 * caller of get() shares ownership with the queue, so the result can still be read after the queue
 * has let go of the request.
 */
#include "platform/device/WebRequests.h"

#include <cctype>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool WebRequests::isWebAddress(std::string_view url) {
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<WebRequest> WebRequests::get(std::string url) {
    requested_.push_back(url);
    auto request = std::make_shared<WebRequest>(std::move(url));
    pending_.push_back(request);
    return request;
}

void WebRequests::completePending(bool internetReachable) {
    std::vector<std::shared_ptr<WebRequest>> ending;
    // Swapped out first, so a request made while these complete joins the emptied queue and waits
    // for the next call.
    ending.swap(pending_);
    for (const auto& request : ending) {
        std::string error;
        if (!isWebAddress(request->url())) {
            error = "Malformed address: \"" + request->url() + "\"";
        } else {
            error = internetReachable ? kNoClient : kNoConnection;
        }
        Log::debugf("Web request \"{}\" failed: {}", request->url(), error);
        request->complete(std::move(error));
    }
}

}  // namespace quorvik

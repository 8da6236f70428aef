#pragma once

#include <map>
#include <string>

namespace quorvik {

// A message from the push-messaging service.
struct PushMessage {
    // Who sent it (the sender id or topic the service reports).
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

}  // namespace quorvik

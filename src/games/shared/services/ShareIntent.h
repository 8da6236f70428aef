#pragma once

#include <string>

namespace quorvik {

class Runtime;

// The phone's share sheet for a plain text with a subject, through the phone's system classes.
// Nothing is reported back. The hub shares the app's store page, the drop menu the drop game's.
class ShareIntent {
  public:
    static constexpr const char* kHubSubject = "Quorvik";
    static constexpr const char* kDropMenuSubject = "Orvanta";

    static void share(Runtime& runtime, const std::string& subject, const std::string& body);
    // The hub's share button: "Quorvik" and the app's store page.
    static void shareFromHub(Runtime& runtime);
    // The drop menu's share button: "Orvanta" and the drop game's store page.
    static void shareFromDropMenu(Runtime& runtime);
};

}  // namespace quorvik

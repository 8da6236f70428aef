#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A developer's test component: the shares and store pages that the hub and the drop menu
// offer, on request, so that a scripted run can check what reaches the phone.
class DeviceProbe : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void ShareFromHub();
    void ShareFromDropMenu();
    // "app", "drop", "publisher", "racerPublisher", "plimsor" or "drellik".
    void OpenStorePage(std::string page);
    void OpenHouseAd(int no);
};

}  // namespace quorvik

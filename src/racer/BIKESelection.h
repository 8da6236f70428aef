#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The bike catalogue's choice. The race reads only the class-wide index of the chosen bike;
// the catalogue's pages and purchases live with the racer's menus.
class BIKESelection : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The chosen bike's catalogue position, 0 to 5; 0 at app start.
    static inline int BIKEIndex = 0;
};

}  // namespace quorvik

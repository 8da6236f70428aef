/*
 * Registers the chosen bike's index as a class-wide field.
 */
#include "racer/BIKESelection.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void BIKESelection::describe(ClassInfo& c) {
    c.staticField("BIKEIndex", &BIKESelection::BIKEIndex);
}

}  // namespace quorvik

#include "racer/menu/store.h"

namespace quorvik {

void store::describe(ClassInfo&) {}

}  // namespace quorvik

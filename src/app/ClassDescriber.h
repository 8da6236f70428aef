#pragma once

#include <iosfwd>
#include <string>

namespace quorvik {

// Prints what the registry knows: the described classes, or one class's fields and operations
// with their types.
class ClassDescriber {
  public:
    // Exit status: 0, or 2 for an unknown class.
    static int print(const std::string& className, std::ostream& out);
};

}  // namespace quorvik

#pragma once

#include <iosfwd>
#include <string>

namespace quorvik {

// Prints what the registry knows: the described classes, or one class's fields and operations
// with their types.
class ClassInfo;

class ClassDescriber {
  public:
    // Exit status: 0, or 2 for an unknown class.
    static int print(const std::string& className, std::ostream& out);
    // Every class as print(CLASS) shows it, in name order: the schema scene files are checked
    // against (tests/schema/describe.txt).
    static int printAll(std::ostream& out);

  private:
    static void printClass(const ClassInfo& info, std::ostream& out);
};

}  // namespace quorvik

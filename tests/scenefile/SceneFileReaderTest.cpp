/*
 * Feeds the scene file reader documents that sit exactly at its limits for depth, number of values
 * and file size, then ones that go a single step beyond, and checks that only the latter are
 * refused.
 */
#include "platform/scenefile/SceneFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace quorvik::test {
namespace {

// nested(3) gives "[[[]]]": the depth is the number of opening brackets.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A list of `count` values in all, itself included.
std::string values(std::size_t count) {
    // Needs a count of at least 2, for the list and its first item. values(4) starts with one x
    // and adds two, giving "[x,x,x]".
    std::string out = "[x";
    for (std::size_t i = 2; i < count; ++i) {
        out += ",x";
    }
    return out + "]";
}

TEST(SceneFileReaderTest, EachBoundHoldsUpToItsLimitAndNoFurther) {
    SceneNode root;
    SceneFileError error;
    EXPECT_TRUE(SceneFileReader::read(nested(SceneFileReader::kMaxDepth), root, error));
    EXPECT_FALSE(SceneFileReader::read(nested(SceneFileReader::kMaxDepth + 1), root, error));
    EXPECT_EQ(error.line, 1);
    // The bracket in column 1 opens the first level, so the first one too deep stands in column
    // kMaxDepth + 1.
    EXPECT_EQ(error.column, SceneFileReader::kMaxDepth + 1);

    ASSERT_TRUE(SceneFileReader::read(values(SceneFileReader::kMaxNodes), root, error));
    // One less than the limit, because the list itself counts as a value.
    EXPECT_EQ(root.items.size(), SceneFileReader::kMaxNodes - 1);
    EXPECT_FALSE(SceneFileReader::read(values(SceneFileReader::kMaxNodes + 1), root, error));
    // A refused document leaves nothing of itself behind.
    EXPECT_FALSE(root.present());

    TempFolder folder;
    const auto file = folder.path() / "big.yaml";
    for (std::uintmax_t bytes : {SceneFileReader::kMaxBytes, SceneFileReader::kMaxBytes + 1}) {
        // The "# ", the dashes and the newline add up to exactly `bytes`. The text is a single
        // comment, so nothing but its size can get it refused.
        std::ofstream(file, std::ios::trunc)
            << "# " << std::string(static_cast<std::size_t>(bytes) - 3, '-') << "\n";
        EXPECT_EQ(SceneFileReader::readFile(file, root, error), bytes == SceneFileReader::kMaxBytes)
            << bytes;
    }
    // The error left over is that of the second pass, one byte beyond the limit.
    EXPECT_EQ(error.text(), file.string() +
                                ": the file is 2097153 bytes, more than the 2097152 "
                                "a scene file may have");
}

}  // namespace
}  // namespace quorvik::test

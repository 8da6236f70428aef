// Writes the app's icon as a PNG for the web build's manifest: quorvik-icon SIZE FILE.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "frontend/gl/AppIcon.h"
#include "platform/device/PngFile.h"
#include "scenes/GameContent.h"

// Parses the size and the path, paints the icon at that size and saves it. Exit status 2 means the
// arguments were refused, 1 that the PNG could not be saved.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvik-icon SIZE FILE\n";
        return 2;
    }
    const std::string_view sizeText = argv[1];
    int size = 0;
    const auto parsed = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // The parse must end where the text ends, so "64px" is refused although from_chars reads 64
    // from it.
    if (parsed.ec != std::errc() || parsed.ptr != sizeText.data() + sizeText.size() || size < 16 ||
        size > 4096) {
        std::cerr << "quorvik-icon: the size must be a whole number from 16 to 4096\n";
        return 2;
    }
    quorvik::GameContent::registerAll();
    std::string error;
    if (!quorvik::PngFile::save(argv[2], quorvik::AppIcon::paint(size), &error)) {
        std::cerr << "quorvik-icon: " << argv[2] << ": " << error << "\n";
        return 1;
    }
    return 0;
}

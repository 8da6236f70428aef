/*
 * Loads a whole log into memory and looks for commits that a replay would miss. Once findDamage
 * has a log at least as long as a header, Scan checks that header and follows the checksum chain
 * to the first frame that fails. It then tests each later frame against the checksum stored in its
 * predecessor and counts the commits that still hold. Without such commits, a damaged frame
 * produces no message.
 */
#include "platform/store/WriteAheadLog.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace quorvik {

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kFormatVersion = 3007000;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

std::uint32_t littleEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[0]};
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool operator==(const Checksum&) const = default;
};

// The log's own running checksum; the magic number says in which byte order it reads words.
Checksum extend(Checksum sum, const unsigned char* bytes, std::size_t size, bool bigEndianWords) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t a = bigEndianWords ? bigEndian(bytes + i) : littleEndian(bytes + i);
        const std::uint32_t b =
            bigEndianWords ? bigEndian(bytes + i + 4) : littleEndian(bytes + i + 4);
        // The order matters: `second` takes in the `first` just updated. From {0, 0}, the words 1
        // and 2 give {1, 3}, then 3 and 4 give {7, 14}. The sums wrap modulo 2^32.
        sum.first += a + sum.second;
        sum.second += b + sum.first;
    }
    return sum;
}

Checksum stored(const unsigned char* bytes) {
    return {bigEndian(bytes), bigEndian(bytes + 4)};
}

std::size_t pageSize(std::uint32_t field) {
    // The value 1 stands for 65536. A power of two shares no bit with the number below it: 4096 &
    // 4095 is 0, but 1000 & 999 is 992, so 1000 returns 0, the mark of an invalid size.
    const std::size_t size = field == 1 ? 65536 : field;
    const bool powerOfTwo = size != 0 && (size & (size - 1)) == 0;
    return powerOfTwo && size >= 512 && size <= 65536 ? size : 0;
}

class Scan {
  public:
    explicit Scan(const std::vector<unsigned char>& log) : log_(log) {}

    std::optional<std::string> damage() const {
        const unsigned char* header = log_.data();
        const std::uint32_t magic = bigEndian(header);
        // The lowest magic bit picks the byte order of checksummed words only; header and frame
        // fields are read as big-endian either way.
        const bool bigEndianWords = (magic & 1) != 0;
        const std::size_t page = pageSize(bigEndian(header + 8));
        const bool headerValid = (magic & ~1u) == kMagic &&
                                 bigEndian(header + 4) == kFormatVersion && page != 0 &&
                                 extend({}, header, 24, bigEndianWords) == stored(header + 24);
        if (!headerValid) {
            // SQLite ignores such a log whole; a header torn by a crash has no frames after it.
            const bool holdsFrames = log_.size() >= kHeaderBytes + kFrameHeaderBytes + 512;
            return holdsFrames ? std::optional<std::string>(
                                     "its header is damaged, so none of it was replayed")
                               : std::nullopt;
        }
        const std::size_t frameBytes = kFrameHeaderBytes + page;
        // The division drops an incomplete last frame: with 4096-byte pages a frame takes 4120
        // bytes, so a log of 12400 bytes holds 3 frames and 8 spare bytes.
        const std::size_t frames = (log_.size() - kHeaderBytes) / frameBytes;
        Checksum running = stored(header + 24);
        std::size_t firstBad = frames;
        for (std::size_t i = 0; i < frames && firstBad == frames; ++i) {
            const unsigned char* frame = log_.data() + kHeaderBytes + i * frameBytes;
            if (!sameSalt(frame) || !checks(running, frame, page, bigEndianWords)) {
                firstBad = i;
            } else {
                running = stored(frame + 16);
            }
        }
        // Frames written after a damaged one still chain from the checksum stored in the frame
        // before them; a commit among them is one SQLite drops.
        std::size_t lostCommits = 0;
        // If no frame failed, firstBad equals frames and the loop does not run. With 5 frames and
        // index 2 bad it tests 3 and 4; a commit in the bad frame itself is not counted.
        for (std::size_t i = firstBad + 1; i < frames; ++i) {
            const unsigned char* previous = log_.data() + kHeaderBytes + (i - 1) * frameBytes;
            const unsigned char* frame = previous + frameBytes;
            const bool commit = bigEndian(frame + 4) != 0;
            if (commit && sameSalt(frame) &&
                checks(stored(previous + 16), frame, page, bigEndianWords)) {
                ++lostCommits;
            }
        }
        if (lostCommits == 0) {
            return std::nullopt;
        }
        return "frame " + std::to_string(firstBad + 1) + " of " + std::to_string(frames) +
               " is damaged, so the " + std::to_string(lostCommits) +
               " commit(s) after it were not replayed";
    }

  private:
    // Matching the header's salt rules out frames left from before the log was restarted; page
    // number 0 is refused as well.
    bool sameSalt(const unsigned char* frame) const {
        return std::memcmp(frame + 8, log_.data() + 16, 8) == 0 && bigEndian(frame) != 0;
    }

    static bool checks(Checksum from, const unsigned char* frame, std::size_t page,
                       bool bigEndianWords) {
        // Covers the first 8 frame bytes and the page, skipping the salt and stored checksum
        // between them.
        Checksum sum = extend(from, frame, 8, bigEndianWords);
        sum = extend(sum, frame + kFrameHeaderBytes, page, bigEndianWords);
        return sum == stored(frame + 16);
    }

    // Borrowed, so the log must outlive the scan.
    const std::vector<unsigned char>& log_;
};

}  // namespace

std::optional<std::string> WriteAheadLog::findDamage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::vector<unsigned char> log{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    // damage() reads the header without checking the size itself.
    if (log.size() < kHeaderBytes) {
        return std::nullopt;
    }
    return Scan(log).damage();
}

}  // namespace quorvik

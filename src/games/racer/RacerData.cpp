/*
 * Forwards the racer's reads and writes to SavedValues, and turns a refused write into an error
 * line in the log. The setters return nothing, so a caller cannot tell that its value was lost.
 */
#include "racer/RacerData.h"

#include "platform/core/Log.h"

namespace quorvik {

namespace {

// Takes the result of the write just tried; the line names the key but not the value.
void reportDropped(bool written, std::string_view key) {
    if (!written) {
        Log::errorf("RacerData: no settings store is installed; the write of \"{}\" is dropped",
                    key);
    }
}

}  // namespace

int RacerData::getInt(std::string_view key) {
    return SavedValues::getInt(key);
}

void RacerData::setInt(std::string_view key, int value) {
    reportDropped(SavedValues::setInt(key, value), key);
}

float RacerData::getFloat(std::string_view key) {
    return SavedValues::getFloat(key);
}

void RacerData::setFloat(std::string_view key, float value) {
    reportDropped(SavedValues::setFloat(key, value), key);
}

void RacerData::setString(std::string_view key, std::string_view value) {
    reportDropped(SavedValues::setString(key, value), key);
}

}  // namespace quorvik

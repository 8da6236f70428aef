/*
 * Lets fields that hold shared ad objects be read by name as text, through a FieldTraits
 * specialization for each of five ad classes. A read checks for null and then asks the object for
 * its state, so the word is worked out anew each time. A write returns false and ignores its
 * arguments, so the field keeps the pointer it had.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/PrimaryBanner.h"
#include "platform/ads/PrimaryInterstitial.h"
#include "platform/ads/PrimaryRewardedVideo.h"
#include "platform/ads/SecondaryAd.h"
#include "platform/ads/SecondaryBanner.h"
#include "platform/core/Value.h"

namespace quorvik {

// Declaring the template is enough to specialize it; the second argument is spelled out as void
// below.
template <typename T, typename Enable>
struct FieldTraits;

// Fields that hold a network's ad object read as the ad's state in a word ("" while the field
// is empty), so that a scenario can follow them; they are filled by the code, never by name.
template <>
struct FieldTraits<std::shared_ptr<PrimaryInterstitial>, void> {
    static constexpr const char* kName = "interstitial";
    static Value read(const std::shared_ptr<PrimaryInterstitial>& v) {
        return v == nullptr ? std::string() : std::string(v->isLoaded() ? "loaded" : "not loaded");
    }
    static bool write(std::shared_ptr<PrimaryInterstitial>&, const Value&) { return false; }
};

template <>
struct FieldTraits<std::shared_ptr<PrimaryRewardedVideo>, void> {
    static constexpr const char* kName = "rewardedVideo";
    static Value read(const std::shared_ptr<PrimaryRewardedVideo>& v) {
        // Whatever makes isLoaded() false reads as "not loaded", so the word does not tell the
        // reason.
        return v == nullptr ? std::string() : std::string(v->isLoaded() ? "loaded" : "not loaded");
    }
    static bool write(std::shared_ptr<PrimaryRewardedVideo>&, const Value&) { return false; }
};

template <>
struct FieldTraits<std::shared_ptr<PrimaryBanner>, void> {
    static constexpr const char* kName = "banner";
    // Reports visibility, not loading: a banner that is held but not up reads "not showing", which
    // differs from the empty string of a null field.
    static Value read(const std::shared_ptr<PrimaryBanner>& v) {
        return v == nullptr ? std::string()
                            : std::string(v->isShowing() ? "showing" : "not showing");
    }
    static bool write(std::shared_ptr<PrimaryBanner>&, const Value&) { return false; }
};

template <>
struct FieldTraits<std::shared_ptr<SecondaryAd>, void> {
    static constexpr const char* kName = "secondaryAd";
    static Value read(const std::shared_ptr<SecondaryAd>& v) {
        return v == nullptr ? std::string() : std::string(v->isDisposed() ? "disposed" : "live");
    }
    static bool write(std::shared_ptr<SecondaryAd>&, const Value&) { return false; }
};

template <>
struct FieldTraits<std::shared_ptr<SecondaryBanner>, void> {
    static constexpr const char* kName = "secondaryBanner";
    static Value read(const std::shared_ptr<SecondaryBanner>& v) {
        return v == nullptr ? std::string()
                            : std::string(v->isShowing() ? "showing" : "not showing");
    }
    static bool write(std::shared_ptr<SecondaryBanner>&, const Value&) { return false; }
};

}  // namespace quorvik

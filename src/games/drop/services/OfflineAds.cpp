/*
 * Publishes the house-ad pictures and store links as named fields and makes the started component
 * reachable through instance(). The handle is kept in DropSession, not here, so a later OfflineAds
 * that starts replaces the earlier one for whoever asks next.
 */
#include "drop/services/OfflineAds.h"

#include "drop/DropSession.h"
#include "platform/core/ClassInfo.h"

namespace quorvik {

void OfflineAds::describe(ClassInfo& c) {
    c.staticField("instance", &OfflineAds::instance)
        .field("topAppsIcons", &OfflineAds::topAppsIcons)
        .field("topAppsBanner", &OfflineAds::topAppsBanner)
        .field("topAppsFullScreen", &OfflineAds::topAppsFullScreen)
        .field("newAppsIcons", &OfflineAds::newAppsIcons)
        .field("newAppsBanner", &OfflineAds::newAppsBanner)
        .field("newAppsFullScreen", &OfflineAds::newAppsFullScreen)
        .field("topAppsLink", &OfflineAds::topAppsLink)
        .field("newAppLink", &OfflineAds::newAppLink);
}

void OfflineAds::onStarted() {
    instance() = this;
}

Handle<OfflineAds>& OfflineAds::instance() {
    return DropSession::current().houseAds;
}

}  // namespace quorvik

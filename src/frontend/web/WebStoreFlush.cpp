/*
 * Puts a captureless listener on the store that passes its commit signal to the page.
 */
#include "frontend/web/WebStoreFlush.h"

#include "frontend/web/WebPage.h"
#include "platform/store/SettingsStore.h"

namespace quorvik {

void WebStoreFlush::attach(SettingsStore& store) {
    store.setCommitListener([] { quorvik_web_store_committed(); });
}

}  // namespace quorvik

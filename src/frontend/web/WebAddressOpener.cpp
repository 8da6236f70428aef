/*
 * Asks the page to open an address and turns an answer of zero into false, with a message if the
 * caller passed a place for one.
 */
#include "frontend/web/WebAddressOpener.h"

#include "frontend/web/WebPage.h"

namespace quorvik {

bool WebAddressOpener::launch(const std::string& address, std::string* error) {
    if (quorvik_web_open_address(address.c_str()) != 0) {
        return true;
    }
    if (error != nullptr) {
        *error = "the browser did not open a tab";
    }
    return false;
}

}  // namespace quorvik

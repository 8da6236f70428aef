#pragma once

#include <cstddef>
#include <cstdint>

// The page's functions the web front end calls (web/quorvik.lib.js); strings are UTF-8.
extern "C" {
int quorvik_web_open_address(const char* address);
void quorvik_web_share(const char* subject, const char* text);
void quorvik_web_clipboard_set(const char* text);
// A copy from the heap: the caller frees it.
char* quorvik_web_clipboard_get();
void quorvik_web_download_png(const char* name, const std::uint8_t* bytes, std::size_t length);
void quorvik_web_store_committed();
void quorvik_web_notice(const char* text);
void quorvik_web_closed();
}

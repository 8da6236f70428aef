#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quorvik {

// A class-wide event: handlers run synchronously in the order they subscribed. Raising with no
// handler does nothing. A handler may subscribe or unsubscribe while the event is being raised;
// the change applies from the next raise, and an unsubscribed handler is not called again.
template <typename... Args>
class Event {
  public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Token subscribe(Handler handler) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }

    void unsubscribe(Token token) {
        for (auto& entry : handlers_) {
            if (entry.token == token) {
                entry.token = 0;
            }
        }
        if (raising_ == 0) {
            prune();
        }
    }

    void raise(Args... args) {
        ++raising_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].token != 0) {
                // Copy so a handler that subscribes (and grows the list) cannot invalidate it.
                Handler handler = handlers_[i].handler;
                handler(args...);
            }
        }
        if (--raising_ == 0) {
            prune();
        }
    }

    std::size_t handlerCount() const {
        std::size_t n = 0;
        for (const auto& entry : handlers_) {
            n += entry.token != 0 ? 1 : 0;
        }
        return n;
    }
    void clear() {
        for (auto& entry : handlers_) {
            entry.token = 0;
        }
        if (raising_ == 0) {
            prune();
        }
    }

  private:
    struct Entry {
        Token token;
        Handler handler;
    };

    void prune() {
        std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
    }

    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
    int raising_ = 0;
};

}  // namespace quorvik

#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Text3D;

// The racer's coin wallet: the stored "TotalCoins" and its display on the menu.
class TotalCoins : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The wallet of the loaded menu scene.
    static Handle<TotalCoins>& staticInstance();

    // The last value read from the store.
    int totalCoins = 0;
    Handle<Text3D> coinsTxt;

    void onStarted() override;

    void AddCoins(int coins);
    // Takes coins out; the wallet never goes below zero (a deduction beyond it is refused).
    void deductCoins(int coins);
    int getCoinCount() const;
    // Re-reads the wallet for the display; it changes nothing.
    void ClearCoins();

  private:
    void UpdateCoins();
};

}  // namespace quorvik

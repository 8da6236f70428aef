#pragma once

namespace quorvik {

// Told when a watched transform's world stamp may have moved past the one last read: the
// transform itself changed, or an ancestor did while the watched one kept its world stamp.
// Reading worldStamp() after a report keeps it, so that the next ancestor's change is reported
// too. Services that follow many still objects hear of the few that move instead of asking
// every one each step.
class TransformWatcher {
  public:
    virtual void transformMoved() = 0;

  protected:
    TransformWatcher() = default;
    ~TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = default;
    TransformWatcher& operator=(const TransformWatcher&) = default;
};

}  // namespace quorvik

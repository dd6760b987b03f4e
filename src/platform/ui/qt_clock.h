#pragma once

#include "platform/clock.h"

// The monotonic clock: milliseconds since the system started.
class QtClock : public Clock {
  public:
    qint64 tickCount() override;
};

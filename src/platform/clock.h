#pragma once

#include <QtGlobal>

// Milliseconds since the system started.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual qint64 tickCount() = 0;
};

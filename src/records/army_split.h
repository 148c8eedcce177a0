// "T ": new armies split off one army of the first realm of the realm range,
// each taking part of its head count and of its leaders.
#pragma once

#include "console/session.h"

namespace vardun {

void SplitArmy(Session& s);

}  // namespace vardun

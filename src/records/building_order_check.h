// "(7) Bau checken": the building orders of bau.dat checked against the
// territory of the realm named by each order's realm marker. The game
// master's file is kept as bau.org, the valid orders form the new bau.dat,
// the rejected ones go to bau.err and to the realms' reports.
#pragma once

#include "console/session.h"

namespace vardun {

void CheckBuildingOrders(Session& s);

}  // namespace vardun

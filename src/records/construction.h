// "(13) bauen": the building orders left in bau.dat carried out (roads and
// bridges on the map, new buildings founded, months of work added, finished
// buildings reported), the report marks of the realms that know a changed
// field updated, and the sight range of every army of A to P renewed.
#pragma once

#include "console/session.h"

namespace vardun {

void BuildFromOrders(Session& s);

}  // namespace vardun

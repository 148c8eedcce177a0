// " (8) (11) Teleport ": the wizards jump towards their target fields, at most
// six fields, before the movement (tele1.dat) or after it (tele2.dat); what
// they see around the landing enters the realm's territory list, and a
// landing on water, on a volcano or short of the target is reported.
#pragma once

#include "console/session.h"

namespace vardun {

void Teleport(Session& s);

}  // namespace vardun

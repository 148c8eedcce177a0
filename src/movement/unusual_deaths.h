// The unusual deaths at the end of the movement: chance takes one man from one
// to three armies of workers, warriors or riders of the realms A to P, and the
// realm reads in its report how he died.
#pragma once

#include "console/session.h"

namespace vardun {

// Runs the deaths when the game master answered the movement's last but one
// question with yes. Without any candidate army nobody dies; an army with no
// men left is no candidate, so no count ever drops below 0.
void UnusualDeaths(Session& s);

}  // namespace vardun

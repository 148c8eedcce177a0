// A picture of the map without any window: the graphics screen of the map
// command with the plain terrain or one highlight view drawn, as a PNG for the
// game master (the menu column only when asked for). The players' maps are
// player_map's.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "console/framebuffer.h"
#include "console/shared_state.h"
#include "platform/game_dir.h"

namespace vardun {

struct MapPictureRequest {
  std::string view = "Gelände";  // a name ViewByName takes (UTF-8)
  std::string realm;             // the realm of "Reiche" or "Sichtbereich"
  bool menu = false;             // the menu column and its swatches too
};

// Draws the screen: terrain, with `menu` the menu (the view's entry in
// yellow) and swatches, then the view. "Reiche" without a realm shows every owned field in yellow,
// with a realm that realm's fields; "Sichtbereich" needs a realm. False, with
// the reason in `problem` (UTF-8), for a bad request, a missing land.dat or
// missing fonts.
bool DrawMapPicture(const GameDir& dir, const MapPictureRequest& request, Framebuffer& fb,
                    std::string& problem);

// The subcommand map-picture: draws and writes the PNG. Returns the exit
// status (0 done, 1 the picture could not be written, 2 a bad request);
// messages go to `err`.
int MapPictureCommand(const GameDir& dir, const MapPictureRequest& request,
                      const std::filesystem::path& output, int scale, std::ostream& err);

}  // namespace vardun

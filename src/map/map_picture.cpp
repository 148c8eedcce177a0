/*
 * Draws one view of the whole map into a framebuffer and, for the command, writes it as a PNG.
 * DrawMapPicture first checks the view, the realm, the font and land.dat, then paints terrain,
 * menu and view in that order. MapPictureCommand wraps it with the checks of scale and output file
 * and turns each outcome into a message and an exit status.
 */
#include "map/map_picture.h"

#include "devices/png_writer.h"
#include "devices/psf_font.h"
#include "map/graphics_map_draw.h"
#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/output_guard.h"

namespace vardun {
namespace {

constexpr int kRealmColour = 14;

}  // namespace

bool DrawMapPicture(const GameDir& dir, const MapPictureRequest& request, Framebuffer& fb,
                    std::string& problem) {
  const auto entry = ViewByName(request.view);
  if (!entry) {
    problem = "Unbekannte Ansicht \"" + request.view + "\"; möglich sind: " + ViewNames() + ".";
    return false;
  }
  std::optional<RealmLetter> realm;
  if (!request.realm.empty()) {
    realm = RealmLetter::Parse(Utf8ToCp437(request.realm));
    if (!realm) {
      problem = "Ein Reich ist ein Großbuchstabe von A bis Z, nicht \"" + request.realm + "\".";
      return false;
    }
    // A realm given for another view is refused rather than ignored.
    if (*entry != kEntryRealms && *entry != kEntrySightRange) {
      problem = "--realm gilt nur für die Ansichten Reiche und Sichtbereich.";
      return false;
    }
  }
  if (*entry == kEntrySightRange && !realm) {
    problem = "Der Sichtbereich braucht ein Reich (--realm).";
    return false;
  }
  std::string fontProblem;
  const CellFont* font = SystemCellFont(fontProblem);
  if (!font) {
    problem = Cp437ToUtf8(fontProblem);
    return false;
  }
  if (!dir.Exists(kLandFile)) {
    problem = "Die Karte land.dat fehlt im Spielverzeichnis " + dir.root().string() + ".";
    return false;
  }
  LandFile land(dir, FileAccess::kReadOnly);
  MapScreen screen;
  screen.font = font;
  // The views paint only selected fields, so the terrain must already be there beneath them.
  DrawTerrain(screen.fb, land, nullptr);
  if (request.menu) {
    // The plain terrain picture has no highlighted view, so -1 leaves the whole menu in red.
    DrawMenu(screen, *entry == kEntryRedraw ? -1 : *entry);
    DrawSwatches(screen);
  }
  switch (*entry) {
    case kEntryRedraw:
      break;
    case kEntryRealms:
      DrawRealmFields(screen.fb, land, realm ? std::optional<char>(realm->value()) : std::nullopt,
                      kRealmColour, nullptr);
      break;
    case kEntrySightRange:
      DrawSightRange(screen.fb, dir, land, *realm);
      break;
    default:
      DrawHighlight(screen.fb, land, *entry, nullptr);
      break;
  }
  // The caller's buffer is set only here; after a false return it is unchanged.
  fb = screen.fb;
  return true;
}

int MapPictureCommand(const GameDir& dir, const MapPictureRequest& request,
                      const std::filesystem::path& output, int scale, std::ostream& err) {
  if (scale < 1 || scale > kMaxPictureScale) {
    err << "vardun: --scale muss zwischen 1 und " << kMaxPictureScale << " liegen.\n";
    return 2;
  }
  Framebuffer fb;
  std::string problem;
  // The output is checked before the drawing, so that a refusal comes at once.
  OutputTarget target;
  if (!CheckOutput(output, OutputKind::kPng, &dir, target, problem)) {
    err << "vardun: " << problem << "\n";
    return 1;
  }
  try {
    if (!DrawMapPicture(dir, request, fb, problem)) {
      err << "vardun: " << problem << "\n";
      // Any false result ends in 2, a missing font or land.dat included; exceptions end in 1.
      return 2;
    }
  } catch (const GameError& e) {
    // GameError has its own handler because its text is in code page 437; other exceptions' text
    // is printed as it stands.
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << "vardun: " << e.what() << "\n";
    return 1;
  }
  if (!WritePng(output, fb, scale, problem, &dir)) {
    err << "vardun: " << Cp437ToUtf8(problem) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vardun

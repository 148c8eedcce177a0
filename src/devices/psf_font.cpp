/*
 * Reads PSF1 console fonts, plain or gzip-compressed, and builds from two of them the 256 glyphs
 * of code page 437 for the graphics screen. A font file becomes a list of glyph bitmaps and a map
 * from code point to glyph number; the cell font is then filled by translating each character code
 * to Unicode and looking it up. SystemCellFont does this once per run and keeps the result.
 * Loading is all or nothing: one missing glyph fails it.
 */
#include "devices/psf_font.h"

#include <zlib.h>

#include <mutex>

#include "platform/cp437.h"

namespace vardun {
namespace {

constexpr uint8_t kPsf1Magic0 = 0x36;
constexpr uint8_t kPsf1Magic1 = 0x04;
constexpr uint8_t kModeHas512 = 0x01;
constexpr uint8_t kModeHasTable = 0x02;
constexpr uint8_t kModeHasSequences = 0x04;
constexpr uint16_t kSequenceStart = 0xFFFE;
constexpr uint16_t kGlyphEnd = 0xFFFF;

// Reads the whole file through zlib, which passes an uncompressed file through
// unchanged. A console font is small; anything past 1 MiB is no font.
std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& file) {
  gzFile f = gzopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t buf[8192];
  for (;;) {
    int n = gzread(f, buf, sizeof buf);
    if (n < 0) {
      gzclose(f);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
    // The limit applies to the unpacked size and is tested after every block, so a small file that
    // unpacks to a huge one is given up early.
    if (data.size() > (1u << 20)) {
      gzclose(f);
      return std::nullopt;
    }
  }
  gzclose(f);
  return data;
}

// Gives the path in code page 437, to match the message texts it is joined to.
std::string Utf8Path(const std::filesystem::path& p) {
  return Utf8ToCp437(p.string());
}

}  // namespace

std::optional<PsfFont> ReadPsfFont(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "Schriftdatei fehlt: "_cp + Utf8Path(file);
    return std::nullopt;
  }
  auto data = ReadAll(file);
  if (!data) {
    problem = "Schriftdatei nicht lesbar: "_cp + Utf8Path(file);
    return std::nullopt;
  }
  const std::vector<uint8_t>& d = *data;
  // The size is tested first, so the four header bytes can be read without running past the end.
  if (d.size() < 4 || d[0] != kPsf1Magic0 || d[1] != kPsf1Magic1) {
    problem = "Keine PSF1-Schrift: "_cp + Utf8Path(file);
    return std::nullopt;
  }
  const uint8_t mode = d[2];
  const int height = d[3];
  const int count = (mode & kModeHas512) ? 512 : 256;
  const std::size_t glyphBytes = static_cast<std::size_t>(count) * height;
  // Each glyph row is one byte: 256 glyphs of 16 rows need 4 + 4096 = 4100 bytes. Bytes beyond
  // that are allowed, as the Unicode table follows there.
  if (height == 0 || d.size() < 4 + glyphBytes) {
    problem = "Schriftdatei beschädigt: "_cp + Utf8Path(file);
    return std::nullopt;
  }
  PsfFont font;
  font.height = height;
  font.glyphs.reserve(count);
  for (int g = 0; g < count; ++g) {
    // Glyphs follow the four header bytes without gaps: at height 16, glyph 65 starts at 4 + 65 *
    // 16 = 1044.
    auto first = d.begin() + 4 + static_cast<std::ptrdiff_t>(g) * height;
    font.glyphs.emplace_back(first, first + height);
  }
  if (mode & (kModeHasTable | kModeHasSequences)) {
    // Per glyph: single code points, then sequences (after 0xFFFE) that
    // combine several code points, up to 0xFFFF. Only the single ones count.
    std::size_t p = 4 + glyphBytes;
    int glyph = 0;
    bool inSequence = false;
    // A table that ends early is no error; the glyphs it did not reach simply have no code point.
    while (glyph < count && p + 1 < d.size()) {
      // Table values are stored low byte first: the bytes 0x41 0x00 give 0x0041.
      const uint16_t v = static_cast<uint16_t>(d[p] | (d[p + 1] << 8));
      p += 2;
      if (v == kGlyphEnd) {
        ++glyph;
        inSequence = false;
      } else if (v == kSequenceStart) {
        inSequence = true;
      } else if (!inSequence) {
        // A code point listed twice keeps the first glyph, since emplace does not replace an
        // entry.
        font.glyphFor.emplace(static_cast<char32_t>(v), glyph);
      }
    }
  } else {
    // Without a table the glyph index is the code point.
    for (int g = 0; g < count; ++g) font.glyphFor.emplace(static_cast<char32_t>(g), g);
  }
  return font;
}

// The pointer leads into `font` itself, so it is valid only while that font lives and its glyphs
// are unchanged.
const std::vector<uint8_t>* FindGlyph(const PsfFont& font, char32_t cp) {
  auto it = font.glyphFor.find(cp);
  if (it == font.glyphFor.end()) return nullptr;
  return &font.glyphs[static_cast<std::size_t>(it->second)];
}

std::optional<CellFont> LoadCellFont(const std::filesystem::path& dir, std::string& problem) {
  const std::string hint = " Die Konsolenschriften kommen mit dem Paket console-setup-linux."_cp;
  std::vector<PsfFont> fonts;
  // The order is a priority: the second font is asked only for characters the first one lacks.
  for (const char* name : {"Uni2-VGA16.psf.gz", "FullGreek-VGA16.psf.gz"}) {
    auto font = ReadPsfFont(dir / name, problem);
    if (!font) {
      problem += hint;
      return std::nullopt;
    }
    // The copy below takes kCellHeight rows from every glyph, so a font of another height cannot
    // be used.
    if (font->height != Framebuffer::kCellHeight) {
      problem = "Schrift hat nicht 16 Zeilen: "_cp + Utf8Path(dir / name);
      return std::nullopt;
    }
    fonts.push_back(std::move(*font));
  }
  CellFont cells;
  for (int ch = 0; ch < 256; ++ch) {
    const char32_t cp = Cp437ToUnicode(static_cast<uint8_t>(ch));
    // The two triangles 0x10 and 0x11 are in neither font under their usual
    // code points; their other common forms stand in.
    const char32_t alt = ch == 0x10 ? U'\u25B6' : ch == 0x11 ? U'\u25C0' : cp;
    const std::vector<uint8_t>* glyph = nullptr;
    for (const PsfFont& f : fonts) {
      // Both code points are tried in one font before the next font is asked.
      glyph = FindGlyph(f, cp);
      if (!glyph) glyph = FindGlyph(f, alt);
      if (glyph) break;
    }
    if (!glyph) {
      problem = "Zeichen "_cp + std::to_string(ch) + " fehlt in den Konsolenschriften."_cp;
      return std::nullopt;
    }
    for (int r = 0; r < Framebuffer::kCellHeight; ++r)
      cells.glyphs[ch][r] = (*glyph)[static_cast<std::size_t>(r)];
  }
  return cells;
}

const CellFont* SystemCellFont(std::string& problem) {
  static std::once_flag once;
  static std::optional<CellFont> font;
  static std::string loadProblem;
  // A failure is remembered as well: later calls do not try again but return the same text from
  // `loadProblem`. The returned font is static, so callers may keep the pointer and must not free
  // it.
  std::call_once(once, [] { font = LoadCellFont(kConsoleFontDir, loadProblem); });
  if (!font) {
    problem = loadProblem;
    return nullptr;
  }
  return &*font;
}

}  // namespace vardun

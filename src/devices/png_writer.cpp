/*
 * Encodes pictures as palette PNGs with libpng and delivers them to a file or to standard output.
 * Both writers first have the target checked, then encode, and for a file hand the finished bytes
 * to the durable write, so an encoding failure never touches the target file. The graphics screen
 * is packed at four bits a pixel and enlarged on the way; other pictures go out at eight bits a
 * pixel in their own palette. Failures come back as false with a text in `problem`.
 */
#include "devices/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/output_guard.h"

namespace vardun {
namespace {

// Writes header, palette and rows; libpng reports an error by jumping back
// here, so this frame holds nothing that needs destroying.
[[gnu::noinline]] bool WriteImage(png_structp png, png_infop info, std::FILE* out,
                                  const Framebuffer& fb, int scale, png_bytep row,
                                  std::size_t rowBytes) {
  // Any libpng error in the calls below resumes here with a nonzero value, so one test covers them
  // all. It must come before the first call that can fail.
  if (setjmp(png_jmpbuf(png))) return false;
  const int width = Framebuffer::kWidth * scale;
  const int height = Framebuffer::kHeight * scale;
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = {kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b};
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    // The pixels are combined into the row with OR, which can only add bits, so the previous
    // line's colours must be cleared first.
    std::memset(row, 0, rowBytes);
    for (int x = 0; x < width; ++x) {
      // Dividing by the scale repeats each source pixel sideways: at scale 3, x = 0, 1 and 2 all
      // read column 0. At scale 1, neighbouring colours 1 and 2 make the byte 0x12.
      const png_byte c = fb.Pixel(x / scale, y);
      row[x / 2] |= (x % 2 == 0) ? static_cast<png_byte>(c << 4) : c;
    }
    // The enlargement downwards writes the same packed row again, so each screen line is packed
    // only once.
    for (int i = 0; i < scale; ++i) png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

// Runs libpng on an open file; false when libpng reports an error.
bool Encode(std::FILE* out, const Framebuffer& fb, int scale) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Four bits per pixel, two pixels a byte, the left one in the high half.
  std::vector<png_byte> row(static_cast<std::size_t>((Framebuffer::kWidth * scale + 1) / 2));
  // The row buffer belongs to this frame, not to WriteImage, so it is still released normally
  // after libpng has jumped back there.
  const bool ok = WriteImage(png, info, out, fb, scale, row.data(), row.size());
  png_destroy_write_struct(&png, &info);
  return ok;
}

// libpng calls this for each piece of output; the string comes back through the pointer given to
// png_set_write_fn, and the pieces are appended in order.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// A string has nothing to flush, but the function must be given: with a null pointer libpng would
// use its own flush, which treats the output pointer as a FILE.
void NoFlush(png_structp) {}

// Writes the palette image into `out`; as WriteImage, nothing here needs
// destroying when libpng jumps back.
[[gnu::noinline]] bool WriteIndexed(png_structp png, png_infop info, const IndexedImage& image,
                                    std::string* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendToString, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Palette pictures of large flat areas pack best and fastest unfiltered.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  std::vector<png_color> palette;
  for (const Rgb& c : image.palette()) palette.push_back({c.r, c.g, c.b});
  if (palette.empty()) palette.push_back({0, 0, 0});
  // An 8-bit pixel can name 256 colours at most, so palette entries beyond that are left out.
  png_set_PLTE(png, info, palette.data(),
               static_cast<int>(std::min<std::size_t>(palette.size(), 256)));
  png_write_info(png, info);
  // The pixels lie row after row, one byte each, so adding the width moves to the next line.
  const uint8_t* row = image.pixels().data();
  for (int y = 0; y < image.height(); ++y, row += image.width())
    png_write_row(png, const_cast<png_bytep>(row));
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const IndexedImage& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  std::string out;
  const bool ok = WriteIndexed(png, info, image, &out);
  png_destroy_write_struct(&png, &info);
  // Bytes collected before the error are dropped, so a caller never receives half a picture.
  if (!ok) return std::nullopt;
  return out;
}

bool WriteIndexedPng(const std::filesystem::path& file, const IndexedImage& image,
                     std::string& problem, const GameDir* game) {
  const std::string name = Utf8ToCp437(file.string());
  OutputTarget target;
  std::string refused;
  // Checked before encoding, so a refused target costs no encoding work.
  if (!CheckOutput(file, OutputKind::kPng, game, target, refused)) {
    problem = Utf8ToCp437(refused);
    return false;
  }
  const auto bytes = EncodePng(image);
  if (!bytes) {
    problem = "Das Bild konnte nicht kodiert werden."_cp;
    return false;
  }
  if (target.toStdout) {
    // Buffered bytes may fail to go out only at the flush, so success is reported after it.
    if (std::fwrite(bytes->data(), 1, bytes->size(), stdout) == bytes->size() &&
        std::fflush(stdout) == 0)
      return true;
    problem = "Das Bild konnte nicht auf die Standardausgabe geschrieben werden."_cp;
    return false;
  }
  try {
    WriteFileDurably(ProgramFileSystem(), target.path, *bytes);
  } catch (const GameError& e) {
    problem = "Bilddatei konnte nicht geschrieben werden: "_cp + name + " (" + e.what() + ")";
    return false;
  }
  return true;
}

bool WritePng(const std::filesystem::path& file, const Framebuffer& fb, int scale,
              std::string& problem, const GameDir* game) {
  const std::string name = Utf8ToCp437(file.string());
  // Tested first because the scale is both a factor of the picture size and a divisor in
  // WriteImage.
  if (scale < 1 || scale > kMaxPictureScale) {
    problem =
        "Vergrößerung muss zwischen 1 und "_cp + std::to_string(kMaxPictureScale) + " liegen."_cp;
    return false;
  }
  OutputTarget target;
  std::string refused;
  if (!CheckOutput(file, OutputKind::kPng, game, target, refused)) {
    problem = Utf8ToCp437(refused);
    return false;
  }
  if (target.toStdout) {
    if (Encode(stdout, fb, scale) && std::fflush(stdout) == 0) return true;
    problem = "Das Bild konnte nicht auf die Standardausgabe geschrieben werden."_cp;
    return false;
  }
  // Encoded in memory, then put in place through the durable write.
  char* buffer = nullptr;
  std::size_t length = 0;
  std::FILE* out = ::open_memstream(&buffer, &length);
  if (!out) {
    problem = "Bilddatei kann nicht angelegt werden: "_cp + name;
    return false;
  }
  const bool encoded = Encode(out, fb, scale);
  // The stream must be closed before `buffer` and `length` are read: open_memstream brings them up
  // to date only on a flush or close. The buffer then belongs to the caller, so it is copied and
  // freed before the result is tested, on failure as well.
  const bool closed = std::fclose(out) == 0;
  const std::string bytes = buffer != nullptr ? std::string(buffer, length) : std::string();
  std::free(buffer);
  if (!encoded || !closed) {
    problem = "Bilddatei konnte nicht geschrieben werden: "_cp + name;
    return false;
  }
  try {
    WriteFileDurably(ProgramFileSystem(), target.path, bytes);
  } catch (const GameError& e) {
    std::error_code ec;
    // The text depends on whether the target exists after the failure: an existing file could not
    // be written, a missing one could not be created. The error code keeps this lookup from
    // throwing inside the handler.
    problem =
        (std::filesystem::exists(target.path, ec) ? "Bilddatei konnte nicht geschrieben werden: "_cp
                                                  : "Bilddatei kann nicht angelegt werden: "_cp) +
        name + " (" + e.what() + ")";
    return false;
  }
  return true;
}

}  // namespace vardun

// The sighting lines one watching realm wrote during a movement run, in
// order, held in one buffer the way sichtung.x takes them (each line followed
// by CR LF): a pass appends its lines in place and hands them to the file as
// one piece; the crossing pass reads them back as views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vardun {

class SightingLines {
 public:
  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }

  // Line i without its line end; valid until the next Add.
  std::string_view operator[](std::size_t i) const {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
    return std::string_view(text_).substr(starts_[i], end - 2 - starts_[i]);
  }
  // Lines [from, size()) with their line ends, as one text.
  std::string_view TextFrom(std::size_t from) const {
    return std::string_view(text_).substr(from < starts_.size() ? starts_[from] : text_.size());
  }
  // Lines [from, size()) as views; valid until the next Add.
  std::vector<std::string_view> Views(std::size_t from = 0) const {
    std::vector<std::string_view> out;
    out.reserve(size() > from ? size() - from : 0);
    for (std::size_t i = from; i < size(); ++i) out.push_back((*this)[i]);
    return out;
  }

  // The crossing pass's order of the lines it took last time (those of the
  // week before it and later), kept so that the next pass sorts only the
  // lines added since and merges them in: a line's first sixteen bytes as
  // two big-endian numbers, its index, its week and the key of the pair of
  // armies it is about.
  struct Sorted {
    uint64_t high = 0, low = 0;
    uint64_t pairKey = 0;
    uint32_t index = 0;
    int32_t week = 0;
  };
  std::vector<Sorted> sorted;
  // The lines [0, sortedUpTo) were looked at for `sorted`.
  std::size_t sortedUpTo = 0;

  // Room for about as many lines again as the last pass added (the buffer
  // then grows without copying itself over and over).
  void ReserveForPass() {
    text_.reserve(text_.size() + (text_.size() - passStart_) * 5 / 4 + 4096);
    passStart_ = text_.size();
  }

  void Add(std::string_view line) {
    starts_.push_back(text_.size());
    text_.append(line);
    text_.append("\r\n", 2);
  }

 private:
  std::string text_;
  std::vector<std::size_t> starts_;
  std::size_t passStart_ = 0;
};

}  // namespace vardun

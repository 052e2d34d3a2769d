// The row-streaming resampler: output rows summed by weight as their source rows arrive.
#include "core/resampler.h"

#include <algorithm>
#include <utility>

#include "core/exif_orientation.h"

namespace {

constexpr int kRgb = 3;

// Shrinking, each output position averages the source span it covers, by overlap; enlarging, it
// interpolates linearly between the two nearest source positions.
std::vector<Share> axisShares(int source, int target) {
  std::vector<Share> shares;
  const double step = static_cast<double>(source) / target;
  for (int t = 0; t < target; ++t) {
    if (source >= target) {
      const double from = t * step, to = (t + 1) * step;
      // When a span ends on a whole number, the position past it has no overlap and is dropped
      // below; the min keeps the last span inside the source. Five to two has a step of 2.5:
      // target 0 takes sources 0, 1 and 2 with weights 0.4, 0.4 and 0.2.
      const int last = std::min(source, static_cast<int>(to) + 1);
      for (int s = static_cast<int>(from); s < last; ++s) {
        const double overlap = std::min<double>(to, s + 1) - std::max<double>(from, s);
        if (overlap > 0) shares.push_back({s, t, static_cast<float>(overlap / step)});
      }
    } else {
      // Pixel centres are matched, not edges. Two to four has a step of 0.5: target 1 lands on
      // 0.25 and mixes sources 0 and 1 as 0.75 and 0.25. Targets 0 and 3 are clamped to 0 and 1,
      // where the fraction is zero, so no share names a source past the end.
      const double centre = std::clamp((t + 0.5) * step - 0.5, 0.0, source - 1.0);
      const int s = static_cast<int>(centre);
      const double frac = centre - s;
      shares.push_back({s, t, static_cast<float>(1 - frac)});
      if (frac > 0) shares.push_back({s + 1, t, static_cast<float>(frac)});
    }
  }
  return shares;
}

// Where the pixel seen at (x, y) lies in the stored width x height picture.
std::pair<int, int> storedPlace(int orientation, int x, int y, int width, int height) {
  // A stored 4 x 3 picture seen turned a quarter right is 3 x 4, and its top-left pixel comes from
  // (0, 2), the stored bottom-left.
  switch (orientation) {
    case kMirrored: return {width - 1 - x, y};
    case kHalfTurn: return {width - 1 - x, height - 1 - y};
    case kUpsideDownMirror: return {x, height - 1 - y};
    case kTransposed: return {y, x};
    case kQuarterRight: return {y, height - 1 - x};
    case kTransverse: return {width - 1 - y, height - 1 - x};
    case kQuarterLeft: return {width - 1 - y, x};
    default: return {x, y};
  }
}

// A counting sort: group g fills the shares from first[g] up to, but not including, first[g + 1].
// Keys 0, 0, 2 in three groups give first = 0, 2, 2, 3, so group 1 is empty.
Axis groupBy(const std::vector<Share>& shares, int groups, int Share::*key) {
  Axis axis;
  axis.first.assign(groups + 1, 0);
  for (const Share& s : shares) ++axis.first[s.*key + 1];
  for (int g = 0; g < groups; ++g) axis.first[g + 1] += axis.first[g];
  std::vector<int> next(axis.first.begin(), axis.first.end() - 1);
  axis.shares.resize(shares.size());
  for (const Share& s : shares) axis.shares[next[s.*key]++] = s;
  return axis;
}

}  // namespace

// The width and height passed in are those of the seen picture, so they swap for a sideways
// orientation; the resampling itself runs in the stored layout. Columns are grouped by target
// because a whole source row is at hand, rows by source because an arriving row must find the
// output rows it feeds.
Resampler::Resampler(int sourceWidth, int sourceHeight, int width, int height, int orientation)
    : orientation_(orientation),
      width_(turnsSideways(orientation) ? height : width),
      height_(turnsSideways(orientation) ? width : height),
      sameSize_(sourceWidth == width_ && sourceHeight == height_),
      columns_(groupBy(axisShares(sourceWidth, width_), width_, &Share::target)),
      rows_(groupBy(axisShares(sourceHeight, height_), sourceHeight, &Share::source)),
      across_(static_cast<std::size_t>(width_) * kRgb),
      lastSource_(height_, 0),
      bitmap_(std::make_shared<Bitmap>()) {
  std::vector<int> firstSource(height_, sourceHeight);
  for (const Share& s : rows_.shares) {
    firstSource[s.target] = std::min(firstSource[s.target], s.source);
    lastSource_[s.target] = std::max(lastSource_[s.target], s.source);
  }
  // As many slots as output rows can be in progress at once.
  int inFlight = 1;
  // Here oldest is the first output row still open when row t begins. Five rows to two: source row
  // 2 feeds both outputs, so two slots are needed; four to two shares no row and needs one.
  for (int t = 0, oldest = 0; t < height_; ++t) {
    while (lastSource_[oldest] < firstSource[t]) ++oldest;
    inFlight = std::max(inFlight, t - oldest + 1);
  }
  slots_ = inFlight;
  sums_.assign(static_cast<std::size_t>(slots_) * across_.size(), 0.0f);
  bitmap_->Width = width_;
  bitmap_->Height = height_;
  bitmap_->Rgb.resize(static_cast<std::size_t>(width_) * height_ * kRgb);
}

// Rows must come from the top down, each sourceWidth pixels long: row_ alone says which source row
// this is.
void Resampler::addRow(const std::uint8_t* rgb) {
  if (sameSize_) {
    // Decoded at the size shown (the DCT scale often lands on it): the row is the picture's row.
    std::copy_n(rgb, across_.size(),
                bitmap_->Rgb.begin() + static_cast<std::ptrdiff_t>(row_++ * across_.size()));
    return;
  }
  float* across = across_.data();
  for (int x = 0; x < width_; ++x, across += kRgb) {
    float r = 0, g = 0, b = 0;
    for (int i = columns_.first[x]; i < columns_.first[x + 1]; ++i) {
      const Share& s = columns_.shares[i];
      const std::uint8_t* pixel = rgb + static_cast<std::size_t>(s.source) * kRgb;
      r += s.weight * pixel[0];
      g += s.weight * pixel[1];
      b += s.weight * pixel[2];
    }
    across[0] = r;
    across[1] = g;
    across[2] = b;
  }
  const std::size_t rowSize = across_.size();
  for (int i = rows_.first[row_]; i < rows_.first[row_ + 1]; ++i) {
    const Share& s = rows_.shares[i];
    // Open rows are consecutive and no more than slots_, so the remainder gives each its own slot.
    float* out = &sums_[static_cast<std::size_t>(s.target % slots_) * rowSize];
    const float* in = across_.data();
    for (const float* end = in + rowSize; in != end;) *out++ += s.weight * *in++;
  }
  while (done_ < height_ && lastSource_[done_] <= row_) finish(done_++);
  ++row_;
}

// Same-size rows were copied straight in; finishing them would overwrite them with empty sums.
BitmapPtr Resampler::picture() {
  // Rows the decoder never gave, or that no source row reached, stay black.
  if (!sameSize_) {
    while (done_ < height_) finish(done_++);
  }
  return orientation_ == kAsStored ? bitmap_ : turned();
}

BitmapPtr Resampler::turned() const {
  const bool sideways = turnsSideways(orientation_);
  auto seen = std::make_shared<Bitmap>();
  seen->Width = sideways ? height_ : width_;
  seen->Height = sideways ? width_ : height_;
  seen->Rgb.resize(bitmap_->Rgb.size());
  std::uint8_t* out = seen->Rgb.data();
  for (int y = 0; y < seen->Height; ++y) {
    for (int x = 0; x < seen->Width; ++x, out += kRgb) {
      const auto [storedX, storedY] = storedPlace(orientation_, x, y, width_, height_);
      std::copy_n(bitmap_->pixel(storedX, storedY), kRgb, out);
    }
  }
  return seen;
}

void Resampler::finish(int target) {
  const std::size_t rowSize = across_.size();
  float* sums = &sums_[static_cast<std::size_t>(target % slots_) * rowSize];
  // The weights are positive and add up to one: only rounding can pass 255.
  std::transform(sums, sums + rowSize, bitmap_->Rgb.begin() + static_cast<std::ptrdiff_t>(target * rowSize),
                 [](float v) { return static_cast<std::uint8_t>(std::min(v + 0.5f, 255.0f)); });
  // The slot next serves row target + slots_, whose sums must start from zero.
  std::fill(sums, sums + rowSize, 0.0f);
}

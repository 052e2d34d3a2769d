// WIC decodes the frame a band of rows at a time into 32-bit BGRA; the bands stream through the
// core's resampler, which stands the picture as its EXIF orientation says, so only one band and the
// rows in progress are held beside the decoder.
#include "windows/wic_pictures.h"

#include <windows.h>
// After windows.h, which it needs.
#include <wincodec.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/file_errors.h"
#include "core/jpeg_header.h"
#include "core/resampler.h"
#include "windows/com_apartment.h"
#include "windows/read_only_file.h"
#include "windows/system_error_text.h"
#include "windows/wide_text.h"

namespace {

// A file up to this size is read whole for the header check and decoded from memory; a larger
// one has its start checked (and, where its header runs past that, this much of it) and is decoded
// from disk.
constexpr std::uint64_t kWholeFile = 64u << 20;
constexpr UINT kBandRows = 32;
constexpr UINT kBgra = 4;

template <class T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p != nullptr) p->Release();
  }
  T* operator->() const { return p; }
  T** out() { return &p; }
};

[[noreturn]] void refuse(int code) { throw PictureError(jpegErrorText(code)); }

// A failing WIC call on a picture whose header passed: data the decoder cannot use.
void check(HRESULT result) {
  if (FAILED(result)) {
    if (result == E_OUTOFMEMORY) refuse(kJpegNoBackingStore);
    throw PictureError("Cannot decode the picture (WIC error 0x" + [&] {
      char hex[9];
      std::snprintf(hex, sizeof hex, "%08lX", static_cast<unsigned long>(result));
      return std::string(hex);
    }() + ")");
  }
}

// The file read and its header checked: all of it when it is small enough to decode from memory.
struct CheckedFile {
  std::vector<unsigned char> bytes;
  bool whole = false;
  int orientation = 1;
};

CheckedFile readChecked(const std::string& path) {
  CheckedFile checked;
  {
    const ReadOnlyFile file(path);
    if (!file.opened()) throw FileError(cannotOpenFile(path, systemErrorText(GetLastError())));
    const std::int64_t size = file.size();
    if (size < 0) throw FileError(cannotReadFile(path, systemErrorText(GetLastError())));
    checked.whole = static_cast<std::uint64_t>(size) <= kWholeFile;
    if (!file.readStart(checked.whole ? static_cast<std::uint64_t>(size) : kJpegHeaderWindow, checked.bytes))
      throw FileError(cannotReadFile(path, systemErrorText(GetLastError())));
  }
  // Refused before the decoder sees it, which holds the whole frame: a picture larger than any view
  // decodes among the rest.
  const auto readMore = [&path] {
    std::vector<unsigned char> bytes;
    if (!ReadOnlyFile(path).readStart(kWholeFile, bytes))
      throw FileError(cannotReadFile(path, systemErrorText(GetLastError())));
    return bytes;
  };
  checked.orientation = checkJpegHeaderOfStart(checked.bytes, checked.whole, readMore, path).orientation;
  return checked;
}

BitmapPtr decode(CheckedFile checked, const std::string& path, int width, int height) {
  std::vector<unsigned char>& bytes = checked.bytes;
  const bool whole = checked.whole;
  Com<IWICImagingFactory> factory;
  check(createComObject(CLSID_WICImagingFactory, IID_PPV_ARGS(factory.out())));
  Com<IWICBitmapDecoder> decoder;
  Com<IWICStream> stream;
  if (whole) {
    // A picture cut short ends as the desktop's decoder ends it, at a made-up end marker: what is
    // missing comes out gray instead of failing the whole picture.
    const unsigned char endOfImage[] = {0xFF, 0xD9};
    bytes.insert(bytes.end(), std::begin(endOfImage), std::end(endOfImage));
    check(factory->CreateStream(stream.out()));
    check(stream->InitializeFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())));
    check(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, decoder.out()));
  } else {
    check(factory->CreateDecoderFromFilename(widen(path).c_str(), nullptr, GENERIC_READ,
                                             WICDecodeMetadataCacheOnDemand, decoder.out()));
  }
  Com<IWICBitmapFrameDecode> frame;
  check(decoder->GetFrame(0, frame.out()));
  UINT sourceWidth = 0, sourceHeight = 0;
  check(frame->GetSize(&sourceWidth, &sourceHeight));
  if (sourceWidth == 0 || sourceHeight == 0) refuse(kJpegEmptyImage);

  Com<IWICFormatConverter> converter;
  check(factory->CreateFormatConverter(converter.out()));
  check(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                              WICBitmapPaletteTypeCustom));

  Resampler resampler(static_cast<int>(sourceWidth), static_cast<int>(sourceHeight), width, height,
                      checked.orientation);
  const UINT stride = sourceWidth * kBgra;
  std::vector<BYTE> band(static_cast<std::size_t>(stride) * kBandRows);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sourceWidth) * 3);
  for (UINT top = 0; top < sourceHeight; top += kBandRows) {
    const UINT rows = std::min(kBandRows, sourceHeight - top);
    const WICRect rect{0, static_cast<INT>(top), static_cast<INT>(sourceWidth), static_cast<INT>(rows)};
    check(converter->CopyPixels(&rect, stride, stride * rows, band.data()));
    for (UINT r = 0; r < rows; ++r) {
      const BYTE* bgra = &band[static_cast<std::size_t>(r) * stride];
      for (UINT x = 0; x < sourceWidth; ++x, bgra += kBgra) {
        rgb[x * 3] = bgra[2];
        rgb[x * 3 + 1] = bgra[1];
        rgb[x * 3 + 2] = bgra[0];
      }
      resampler.addRow(rgb.data());
    }
  }
  return resampler.picture();
}

}  // namespace

BitmapPtr WicPictureLoader::loadFile(const std::string& path, int width, int height) {
  CheckedFile checked = readChecked(path);
  if (!holding_) return decode(std::move(checked), path, width, height);
  auto picture = std::make_shared<Bitmap>();
  picture->Width = width;
  picture->Height = height;
  // What was read for the check is what is decoded.
  held_[++lastNumber_] = [picture, path, checked = std::move(checked)]() mutable {
    picture->Rgb = decode(std::move(checked), path, picture->Width, picture->Height)->Rgb;
  };
  return picture;
}

void WicPictureLoader::hold() { holding_ = true; }

std::vector<int> WicPictureLoader::stopHolding() {
  holding_ = false;
  std::vector<int> numbers;
  for (const auto& [number, decode] : held_) numbers.push_back(number);
  return numbers;
}

void WicPictureLoader::decodeWaiting(int number) {
  const auto found = held_.find(number);
  if (found == held_.end()) return;
  const std::function<void()> decodeNow = std::move(found->second);
  held_.erase(found);
  decodeNow();
}

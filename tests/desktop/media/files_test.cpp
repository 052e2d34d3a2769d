// Showing picture files and playing sound files through the game's session, on the real JPEG loader and
// SDL sound device: what each kind of bad file does, and the names and sizes that reach them.
#include <gtest/gtest.h>
#include <jerror.h>  // the decoder's error numbers
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "art/kit/jpeg_writer.h"
#include "board/game_session.h"
#include "core/errors.h"
#include "desktop/services/disk_files.h"
#include "desktop/services/jpeg_loader.h"
#include "desktop/services/sdl_sound.h"
#include "doubles/recording_error_box.h"
#include "doubles/recording_url_opener.h"
#include "doubles/scripted_random.h"
#include "game_fixture.h"
#include "tests/support/media_samples.h"

namespace {

constexpr int kTolerance = 8;
constexpr const char* kPicture = "Bin/Image/7.jpg";      // a built name
constexpr const char* kSound = "Bin\\Melody\\03.wav";    // a fixed name, written with "\"
constexpr const char* kSoundFile = "Bin/Melody/03.wav";  // where it lies
constexpr const char* kEarlierSound = "earlier.wav";     // playing when a row begins

bool near(const Bitmap& b, int x, int y, Rgb want) {
  const std::uint8_t* p = b.pixel(x, y);
  return std::abs(p[0] - want.r) <= kTolerance && std::abs(p[1] - want.g) <= kTolerance &&
         std::abs(p[2] - want.b) <= kTolerance;
}

void layBytes(const TempDirectory& dir, const std::string& path, const std::vector<unsigned char>& bytes) {
  dir.write(path, asText(bytes));
}

// Root reads a file whatever its mode, so a root run opens the unreadable file as the user
// "nobody": the effective ids change for the call and come back after.
class AsUnprivileged {
 public:
  AsUnprivileged() : root_(::geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    dropped_ = !root_ || (::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0);
  }
  ~AsUnprivileged() {
    if (root_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
  }
  AsUnprivileged(const AsUnprivileged&) = delete;
  AsUnprivileged& operator=(const AsUnprivileged&) = delete;
  bool dropped() const { return dropped_; }

 private:
  bool root_;
  bool dropped_;
};

enum class Media { Picture, Sound };
enum class Outcome {
  Ignored,   // nothing happens: the picture stays, the earlier sound plays on
  Rejected,  // the error reaches the caller; the picture stays, the earlier sound is cut
  Shown,     // a new picture replaces the old one; a new sound cuts the earlier one and plays
};

struct BadInput {
  const char* name;
  Media media;
  std::function<void(const TempDirectory&)> lay;  // what lies in the current directory
  Outcome outcome;
  const std::type_info* error = nullptr;               // Rejected: the exact error type
  std::string message = "";                            // Rejected: the whole message
  std::function<bool(const Bitmap&)> shows = nullptr;  // Shown: what the new picture looks like
  bool unreadable = false;                             // the file has no read permission
};

// A failing row names itself in words, not as the bytes of the struct.
void PrintTo(const BadInput& row, std::ostream* os) {
  static constexpr const char* kOutcomes[] = {"ignored", "rejected", "shown or played"};
  *os << row.name << " (" << (row.media == Media::Picture ? "picture" : "sound") << ", "
      << kOutcomes[static_cast<int>(row.outcome)] << ")";
}

std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

void layNothing(const TempDirectory&) {}
void layOtherFiles(const TempDirectory& dir) {
  dir.write("Bin/Image/8.jpg");
  dir.write("Bin/Melody/02.wav");
}
std::function<void(const TempDirectory&)> layFolder(const char* path) {
  return [path](const TempDirectory&) { std::filesystem::create_directories(path); };
}
std::function<void(const TempDirectory&)> layFile(const char* path, std::vector<unsigned char> bytes) {
  return [path, bytes](const TempDirectory& dir) { layBytes(dir, path, bytes); };
}
std::function<void(const TempDirectory&)> layUnreadable(const char* path) {
  return [path](const TempDirectory& dir) {
    layBytes(dir, path, encodeJpeg(quadrantImage(32, 32)));
    ::chmod(path, 0);
  };
}

// A file of 8 GiB that takes no disk: a video renamed by mistake, a broken copy.
std::function<void(const TempDirectory&)> layHuge(const char* path) {
  return [path](const TempDirectory& dir) {
    dir.write(path, "");
    std::filesystem::resize_file(path, std::uintmax_t{8} << 30);
  };
}

std::vector<unsigned char> truncatedJpeg() {
  std::vector<unsigned char> jpeg = encodeJpeg(paintedImage(320, 320, [](int, int) {
    return Rgb{0, 0, 255};
  }));
  jpeg.resize(jpeg.size() / 2);
  return jpeg;
}

const std::vector<unsigned char> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                         0,    0,   0,   13,  'I',  'H',  'D',  'R'};

std::vector<BadInput> badInputs() {
  return {
      {"NoBinFolderPicture", Media::Picture, layNothing, Outcome::Ignored},
      {"NoBinFolderSound", Media::Sound, layNothing, Outcome::Ignored},
      {"MissingPicture", Media::Picture, layOtherFiles, Outcome::Ignored},
      {"MissingSound", Media::Sound, layOtherFiles, Outcome::Ignored},
      {"FolderNamedLikeThePicture", Media::Picture, layFolder(kPicture), Outcome::Ignored},
      {"FolderNamed03Wav", Media::Sound, layFolder(kSoundFile), Outcome::Ignored},
      {"EmptyPicture", Media::Picture, layFile(kPicture, {}), Outcome::Rejected, &typeid(PictureError),
       jpegError(JERR_INPUT_EMPTY)},
      {"EmptySound", Media::Sound, layFile(kSoundFile, {}), Outcome::Rejected, &typeid(SoundError),
       "Cannot play file \"Bin/Melody/03.wav\". It is not a wave sound."},
      // Decoded as far as the data goes, gray below, as the decoder does with a picture cut short.
      {"TruncatedJpeg", Media::Picture, layFile(kPicture, truncatedJpeg()), Outcome::Shown, nullptr, "",
       [](const Bitmap& b) {
         return near(b, 0, 0, {0, 0, 255}) && near(b, 319, 319, {128, 128, 128});
       }},
      {"PngNamedJpg", Media::Picture, layFile(kPicture, kPng), Outcome::Rejected, &typeid(PictureError),
       jpegError(JERR_NO_SOI)},
      {"UnreadablePicture", Media::Picture, layUnreadable(kPicture), Outcome::Rejected,
       &typeid(FileError), "Cannot open file \"Bin/Image/7.jpg\". Permission denied", nullptr, true},
      {"UnreadableSound", Media::Sound, layUnreadable(kSoundFile), Outcome::Rejected,
       &typeid(SoundError), "Cannot open file \"Bin/Melody/03.wav\". Permission denied", nullptr, true},
      {"WavWithBrokenHeader", Media::Sound, layFile(kSoundFile, brokenHeaderWav()), Outcome::Rejected,
       &typeid(SoundError),
       "Cannot play file \"Bin/Melody/03.wav\". Its sound format describes no sound."},
      // The header claims 65,500 x 65,500: larger than any view decodes, refused before decoding.
      {"JpegClaiming65500Square", Media::Picture,
       layFile(kPicture, claimSize(encodeJpeg(quadrantImage(16, 16)), 65500, 65500)), Outcome::Rejected,
       &typeid(FileError),
       "Cannot show file \"Bin/Image/7.jpg\". Its picture of 65500 x 65500 pixels is larger than 64 "
       "megapixels."},
      // Refused at its first bytes, without reading the rest.
      {"SparsePictureOf8GiB", Media::Picture, layHuge(kPicture), Outcome::Rejected, &typeid(PictureError),
       jpegError(JERR_NO_SOI)},
      {"SparseSoundOf8GiB", Media::Sound, layHuge(kSoundFile), Outcome::Rejected, &typeid(SoundError),
       "Cannot play file \"Bin/Melody/03.wav\". It is larger than 64 MiB."},
      // Read as far as the file holds and played: the claim neither stalls nor fails the game.
      {"WavClaimingGigabytes", Media::Sound, layFile(kSoundFile, wavClaimingGigabytes()), Outcome::Shown},
      {"PictureNamedInCapitals", Media::Picture,
       layFile("BIN/IMAGE/7.JPG", encodeJpeg(quadrantImage(32, 32))), Outcome::Shown, nullptr, "",
       [](const Bitmap& b) {
         return near(b, 0, 0, {255, 0, 0});
       }},
      {"PictureOfAnotherSizeAndShape", Media::Picture, layFile(kPicture, encodeJpeg(quadrantImage(640, 200))),
       Outcome::Shown, nullptr, "",
       [](const Bitmap& b) {
         return near(b, 0, 0, {255, 0, 0}) && near(b, 319, 0, {0, 255, 0}) && near(b, 0, 319, {0, 0, 255}) &&
                near(b, 319, 319, {255, 255, 0});
       }},
  };
}

// The game's session with the real loader and sound device, in a fresh current directory.
class MediaFiles : public ::testing::Test {
 protected:
  TempDirectory dir;
  DiskFiles files;
  ScriptedRandom random;
  JpegPictureLoader pictures;
  SdlSoundDevice sound;
  RecordingUrlOpener urls;
  RecordingErrorBox errorBox;
  GameSession session{{files, random, pictures, sound, urls, errorBox}};
  const BoardState& board() const { return session.board(); }
};

class BadMediaFile : public MediaFiles, public ::testing::WithParamInterface<BadInput> {};

}  // namespace

TEST_P(BadMediaFile, IsSkippedRefusedOrShownAsTheGameExpects) {
  const BadInput& row = GetParam();
  layBytes(dir, kEarlierSound, silentWav(5, 1, 8000, 8));
  session.playSound(kEarlierSound);
  ASSERT_TRUE(sound.playing());
  row.lay(dir);

  const auto request = [&] {
    if (row.media == Media::Picture) {
      session.showPicture(kPicture);
    } else {
      session.playSound(kSound);
    }
  };
  std::unique_ptr<AsUnprivileged> unprivileged;
  if (row.unreadable) {
    unprivileged = std::make_unique<AsUnprivileged>();
    if (!unprivileged->dropped()) GTEST_SKIP() << "root that cannot become another user reads every file";
  }
  if (row.outcome == Outcome::Rejected) {
    try {
      request();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(typeid(e), *row.error) << e.what();
      EXPECT_EQ(e.what(), row.message);
    }
  } else {
    request();
  }
  unprivileged.reset();

  // The window's built-in picture stays on show until a file brings one.
  if (row.media == Media::Picture) {
    if (row.outcome == Outcome::Shown) {
      ASSERT_NE(board().picture, nullptr);
      ASSERT_EQ(board().picture->Width, 320);
      ASSERT_EQ(board().picture->Height, 320);
      EXPECT_TRUE(row.shows(*board().picture));
    } else {
      EXPECT_EQ(board().picture, nullptr);
    }
  } else {
    const bool ignored = row.outcome == Outcome::Ignored;
    EXPECT_EQ(board().sound, ignored ? kEarlierSound : kSound);
    EXPECT_EQ(sound.playing(), row.outcome != Outcome::Rejected);
    EXPECT_EQ(board().picture, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, BadMediaFile, ::testing::ValuesIn(badInputs()),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

TEST_F(MediaFiles, DecodesPicturesAtTheImagesSizeTimesThePictureScale) {
  layBytes(dir, "Bin/Image/26.jpg", encodeJpeg(quadrantImage(200, 300)));
  for (double scale : {1.0, 1.25, 1.5, 2.0}) {
    session.rescale(scale);
    session.showPicture("Bin\\Image\\26.jpg");  // read with "/" as the separator
    ASSERT_NE(board().picture, nullptr);
    EXPECT_EQ(board().picture->Width, std::lround(320 * scale)) << scale;
    EXPECT_EQ(board().picture->Height, std::lround(320 * scale)) << scale;
  }
}

// Photos as phones store them, one for each EXIF orientation, all of the same upright scene.
TEST_F(MediaFiles, ShowsEveryPhotoStandingAsItWasTaken) {
  ASSERT_EQ(std::system(KELMORA_MAKE_PHOTOS " photos"), 0) << "the photos could not be made";
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE("orientation " + std::to_string(orientation));
    std::filesystem::create_directories("Bin/Image");
    std::filesystem::copy_file("photos/orientation-" + std::to_string(orientation) + ".jpg", kPicture,
                               std::filesystem::copy_options::overwrite_existing);
    session.showPicture(kPicture);
    ASSERT_NE(board().picture, nullptr);
    const Bitmap& b = *board().picture;
    ASSERT_EQ(b.Width, 320);
    ASSERT_EQ(b.Height, 320);
    EXPECT_TRUE(near(b, 4, 4, {255, 0, 0}));
    EXPECT_TRUE(near(b, 315, 4, {0, 255, 0}));
    EXPECT_TRUE(near(b, 4, 315, {0, 0, 255}));
    EXPECT_TRUE(near(b, 315, 315, {255, 255, 0}));
    EXPECT_TRUE(near(b, 80, 80, {255, 0, 0}));
    EXPECT_TRUE(near(b, 240, 240, {255, 255, 0}));
  }
}

TEST_F(MediaFiles, PlaysASoundKeepingItsNameAsTheGameWroteIt) {
  for (const char* file : {kSoundFile, "bin/MELODY/03.Wav"}) {
    TempDirectory inner;
    layBytes(inner, file, silentWav(5, 1, 8000, 8));
    GameSession fresh{{files, random, pictures, sound, urls, errorBox}};
    fresh.playSound(kSound);
    EXPECT_EQ(fresh.board().sound, kSound) << file;
    EXPECT_TRUE(sound.playing()) << file;
  }
}

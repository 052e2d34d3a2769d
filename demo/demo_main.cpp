// kelmora-demo: writes the demo content (a Bin folder of pictures and melodies) or the fuzzers' seed files.
#include <cstdio>
#include <exception>
#include <string_view>

#include "demo/demo_content.h"
#include "demo/fuzz_seeds.h"

int main(int argc, char** argv) {
  const bool seeds = argc == 3 && std::string_view(argv[1]) == "--seeds";
  const bool folderOnly = argc == 2 && argv[1][0] != '-';
  if (!folderOnly && !seeds) {
    std::fprintf(
        stderr,
        "usage: kelmora-demo <folder>          writes <folder>/Bin/Image and <folder>/Bin/Melody\n"
        "       kelmora-demo --seeds <folder>  writes fuzzing seeds to <folder>/jpeg and <folder>/wav\n");
    return 2;
  }
  try {
    if (seeds) {
      writeFuzzSeeds(argv[2]);
    } else {
      writeDemoContent(argv[1]);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelmora-demo: %s\n", error.what());
    return 1;
  }
  return 0;
}

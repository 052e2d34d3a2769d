// The files of the Bin folder the game may open, named once: the game opens them by these names, and
// a view that fetches ahead takes the list from here, in the order a game needs them.
#pragma once

#include <string>
#include <vector>

// The rounds' pictures and melodies are numbered 0 to 24; the final's picture and the victory are 26.
constexpr int kRoundPictures = 25;
constexpr int kFinalPicture = 26;

// The picture and the melody numbered 7 are Bin/Image/7.jpg and Bin/Melody/7.wav.
std::string picturePath(int number);
std::string melodyPath(int number);
// The four sounds that are not a picture's melody, named with "\\" as the game has always named them.
inline constexpr char kGoSound[] = "Bin\\Melody\\01.wav";       // the Go button
inline constexpr char kWrongSound[] = "Bin\\Melody\\02.wav";    // a wrong answer
inline constexpr char kRightSound[] = "Bin\\Melody\\03.wav";    // a right answer
inline constexpr char kVictorySound[] = "Bin\\Melody\\26.wav";  // the end of the final

// A teacher's course, read at start-up where the view's files hold it (game/course_text.h).
inline constexpr char kCourseFile[] = "Bin\\course.txt";

// The sounds a tap may play at once, with "/" separators: a right answer's, a wrong answer's and the
// Go button's.
std::vector<std::string> tapSounds();

// Every file the game may open, each once, with "/" separators: the tap sounds first, then the rounds'
// pictures with their melodies by number, then the final's picture and the victory.
std::vector<std::string> binFiles();

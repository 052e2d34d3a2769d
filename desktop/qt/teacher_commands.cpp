// Runs a teacher's command: makes the report and its CSV and opens the page, or erases records,
// and says on the terminal what it did.
#include "desktop/qt/teacher_commands.h"

#include <QLocale>
#include <QUrl>
#include <cstdio>
#include <fstream>

#include "board/progress_book.h"
#include "desktop/services/system_progress_clock.h"
#include "game/progress_report.h"

namespace {

// Matches the first argument after the program's name to a command and runs it on a ProgressBook
// over the given records. The exit status is 0 when it worked, 1 when writing or erasing failed or
// no such record is kept, and 2 when --erase lacks a name; without a known command there is no
// status, and a game is wanted. Results go to standard output, failures to standard error.
Language desktopLanguage() {
  switch (QLocale::system().language()) {
    case QLocale::Russian: return Language::Russian;
    case QLocale::Ukrainian: return Language::Ukrainian;
    default: return Language::English;
  }
}

bool writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  // Closing flushes what is still buffered, so the test below also catches a write that fails at
  // the very end, as well as a file that never opened.
  file.close();
  if (file) return true;
  std::fprintf(stderr, "kelmora: %s could not be written\n", path.c_str());
  return false;
}

int report(DiskRecords& records, UrlOpener& urls) {
  ProgressBook book(records);
  const std::vector<ChildRecord> children = book.records();
  std::error_code error;
  // The error is not looked at here: without the folder, writeFile fails and reports it.
  std::filesystem::create_directories(records.folder(), error);
  const std::filesystem::path page = records.folder() / "report.html", csv = records.folder() / "report.csv";
  // The page comes first; if it fails, the CSV is not tried.
  if (!writeFile(page,
                 progressReportHtml(children, desktopLanguage(), SystemProgressClock().localDateTime())) ||
      !writeFile(csv, progressCsv(children)))
    return 1;
  std::printf("%s\n%s\n", page.c_str(), csv.c_str());
  urls.open(QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString());
  return 0;
}

int erase(DiskRecords& records, const std::optional<std::string>& name) {
  ProgressBook book(records);
  try {
    // No name means every record; an empty string still counts as a name here and goes to
    // eraseChild.
    if (!name) {
      book.eraseAll();
      std::printf("kelmora: every record erased from %s\n", records.folder().c_str());
    } else if (book.eraseChild(*name)) {
      std::printf("kelmora: the record of \"%s\" erased\n", name->c_str());
    } else {
      std::fprintf(stderr, "kelmora: no record is kept under \"%s\"\n", name->c_str());
      return 1;
    }
  } catch (const RecordError& e) {
    std::fprintf(stderr, "kelmora: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> runTeacherCommand(const QStringList& arguments, DiskRecords& records, UrlOpener& urls) {
  if (arguments.size() < 2) return std::nullopt;
  const QString& command = arguments[1];
  if (command == QLatin1String("--report")) return report(records, urls);
  if (command == QLatin1String("--erase-all")) return erase(records, std::nullopt);
  if (command == QLatin1String("--erase-no-name")) return erase(records, std::string());
  if (command == QLatin1String("--erase")) {
    if (arguments.size() < 3) {
      std::fprintf(stderr, "kelmora: --erase needs the child's name\n");
      return 2;
    }
    return erase(records, arguments[2].toStdString());
  }
  return std::nullopt;
}

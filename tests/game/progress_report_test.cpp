// The teacher's report: the page stands alone and shows every fact asked with its first try and
// time, the weakest first; the CSV opens in a spreadsheet with its names intact.
#include "game/progress_report.h"

#include <gtest/gtest.h>

namespace {

AnswerRecord answer(int dividend, int divisor, bool right, bool firstTry, std::int64_t ms) {
  return {Problem{dividend, divisor}, right ? dividend / divisor : 1, right, firstTry, ms, 9};
}

// Маша misses 56 : 8 at first and is slow on 63 : 9; an unnamed player answers one fact.
const std::vector<ChildRecord> kClass = {
    {"Маша",
     {{"2027-01-05 09:40",
       "progress=keep",
       {answer(56, 8, false, true, 4000), answer(56, 8, true, false, 2500), answer(63, 9, true, true, 7300),
        answer(16, 8, true, true, 1200)}},
      {"2027-01-06 10:02", "progress=keep", {answer(56, 8, true, true, 1800)}}}},
    {"<b>Tom & \"Jo\"</b>", {{"2027-01-06 11:00", "", {answer(6, 2, true, true, 900)}}}},
    {"", {{"2027-01-06 12:00", "", {answer(8, 2, true, true, 1100)}}}},
};

std::size_t at(const std::string& text, const std::string& part) {
  const std::size_t where = text.find(part);
  EXPECT_NE(where, std::string::npos) << part;
  return where;
}

TEST(ProgressReport, ThePageNeedsNothingButItself) {
  const std::string html = progressReportHtml(kClass, Language::English, "2027-01-07 08:00");
  for (const char* outside : {"<script", "src=", "href=", "http:", "https:", "url(", "@import"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  at(html, "<meta charset=\"utf-8\">");
  at(html, "Made 2027-01-07 08:00");
}

TEST(ProgressReport, ShowsEveryFactAskedWithItsFirstTriesAndMedianTime) {
  const std::string html = progressReportHtml(kClass, Language::English, "2027-01-07 08:00");
  const std::string masha =
      html.substr(at(html, "<h2>Маша</h2>"), at(html, "<h2>&lt;b&gt;") - at(html, "<h2>Маша</h2>"));
  // 56 : 8 asked twice, right once at first try; the lower middle of 4.0 s and 1.8 s.
  at(masha, "title=\"56 : 8 = 7\">50%<br><small>1.8 s</small>");
  at(masha, "title=\"63 : 9 = 7\">100%<br><small>7.3 s</small>");
  at(masha, "title=\"16 : 8 = 2\">100%<br><small>1.2 s</small>");
  // The grid's rows are the divisors asked, its columns the quotients.
  at(masha, "<th>:8</th>");
  at(masha, "<th>:9</th>");
  EXPECT_EQ(masha.find("<th>:2</th>"), std::string::npos);
  // Weakest first: the fact missed, then the slowest of those always right.
  const std::size_t list = at(masha, "The hardest facts first");
  EXPECT_LT(masha.find("56 : 8 = 7</td>", list), masha.find("63 : 9 = 7</td>", list));
  EXPECT_LT(masha.find("63 : 9 = 7</td>", list), masha.find("16 : 8 = 2</td>", list));
  // Sessions by date: the problems asked and how many were right at first try.
  at(masha, "<tr><td>2027-01-05 09:40</td><td>3</td><td>67%</td></tr>");
  at(masha, "<tr><td>2027-01-06 10:02</td><td>1</td><td>100%</td></tr>");
}

TEST(ProgressReport, TheListOfTheWeakestStopsAtTenWhileTheGridShowsEveryFact) {
  AnswerRecords answers;
  for (int q = 1; q <= 9; ++q) answers.push_back(answer(7 * q, 7, true, true, 1000 * q));
  for (int q = 1; q <= 3; ++q) answers.push_back(answer(8 * q, 8, true, true, 500));
  const std::string html =
      progressReportHtml({{"Olga", {{"2027-01-05 09:40", "", answers}}}}, Language::English, "");
  const std::size_t list = at(html, "The hardest facts first");
  std::size_t cells = 0, rows = 0;
  for (std::size_t i = html.find("title=\""); i < list; i = html.find("title=\"", i + 1)) ++cells;
  for (std::size_t i = html.find("<tr class=", list); i != std::string::npos;
       i = html.find("<tr class=", i + 1))
    ++rows;
  EXPECT_EQ(cells, 12u);
  EXPECT_EQ(rows, 10u);
  // The slowest first, all being right: 63 : 7 at 9 s heads the list; of the 8s at 0.5 s only the first
  // by quotient is listed.
  EXPECT_LT(html.find("63 : 7 = 9</td>", list), html.find("56 : 7 = 8</td>", list));
  EXPECT_NE(html.find(">8 : 8 = 1</td>", list), std::string::npos);
  EXPECT_EQ(html.find(">16 : 8 = 2</td>", list), std::string::npos);
}

TEST(ProgressReport, ANameIsShownAsTextAndPlayWithNoNameIsNamedSo) {
  const std::string html = progressReportHtml(kClass, Language::Russian, "2027-01-07 08:00");
  at(html, "<h2>&lt;b&gt;Tom &amp; &quot;Jo&quot;&lt;/b&gt;</h2>");
  EXPECT_EQ(html.find("<b>Tom"), std::string::npos);
  at(html, "<h2>Без имени</h2>");
  at(html, "Сначала самые трудные примеры");
  at(html, "<small>0,9 с</small>");  // a decimal comma, as Russian writes it
}

TEST(ProgressReport, SaysSoWhenNothingIsKept) {
  for (const std::vector<ChildRecord>& none :
       {std::vector<ChildRecord>{}, std::vector<ChildRecord>{{"Olga", {{"2027-01-05 09:40", "", {}}}}}}) {
    const std::string html = progressReportHtml(none, Language::Ukrainian, "2027-01-07 08:00");
    at(html, "Ще не записано жодної відповіді.");
    EXPECT_EQ(html.find("<section>"), std::string::npos);
  }
}

TEST(ProgressReport, TheCsvHasOneRowPerAnswerWithItsNameIntact) {
  const std::string csv = progressCsv(kClass);
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                      "name,session,course,dividend,divisor,quotient,chosen,right,first try,"
                      "milliseconds,tiles left\r\n",
                      0),
            0u);
  at(csv, "\r\nМаша,2027-01-05 09:40,progress=keep,56,8,7,1,0,1,4000,9\r\n");
  at(csv, "\r\nМаша,2027-01-05 09:40,progress=keep,56,8,7,7,1,0,2500,9\r\n");
  at(csv, "\r\n\"<b>Tom & \"\"Jo\"\"</b>\",2027-01-06 11:00,,6,2,3,3,1,1,900,9\r\n");
  at(csv, "\r\n,2027-01-06 12:00,,8,2,4,4,1,1,1100,9\r\n");
  std::size_t rows = 0, lineFeeds = 0;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    if (csv[i] != '\n') continue;
    ++lineFeeds;
    if (i > 0 && csv[i - 1] == '\r') ++rows;
  }
  EXPECT_EQ(lineFeeds, rows);  // every line ends in CRLF
  EXPECT_EQ(rows, 1u + 7u);    // the column names, and the seven answers
}

TEST(ProgressReport, ANameASpreadsheetWouldTakeForAFormulaIsWrittenAsText) {
  struct Case {
    const char* name;
    const char* cell;
  };
  const Case cases[] = {
      {"=HYPERLINK(\"http://x\",\"Маша\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"Маша\"\")\""},
      {"+7", "'+7"},
      {"-Оля", "'-Оля"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"Маша-2", "Маша-2"},  // only the first character makes a formula
  };
  for (const Case& c : cases) {
    const std::vector<ChildRecord> child = {
        {c.name, {{"2027-01-05 09:40", "", {{Problem{6, 2}, 3, true, true, 900, 9}}}}}};
    at(progressCsv(child), std::string("\r\n") + c.cell + ",2027-01-05 09:40,,6,2,3,3,1,1,900,9\r\n");
  }
}

}  // namespace

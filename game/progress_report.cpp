// The report made from the children's records: the page's grid, weakest facts and sessions, and
// the CSV of every answer.
#include "game/progress_report.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "game/fact_stats.h"

namespace {

// Replaces characters in a single pass, so the ampersand of an entity just written is not escaped
// again. Bytes of multi-byte UTF-8 letters match no case and pass through unchanged. The single
// quote is left as it is, so an attribute filled from here must stand in double quotes, as the
// title in grid does.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Adding half of the whole before the integer division rounds to the nearest percent: 2 of 3 gives
// (200 + 1) / 3 = 67. A whole of zero gets a dash, which also avoids dividing by zero.
std::string percent(int part, int whole) {
  return whole == 0 ? "—" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

// Rounds to the nearest tenth: 1250 ms gives 1300 / 100 = 13 tenths, printed as 1.3, while 1249 ms
// gives 1.2.
std::string seconds(std::int64_t milliseconds, const ProgressTexts& t) {
  char text[32];
  // Whole numbers only: the C library's own decimal point follows the desktop's locale.
  const long long tenths = (milliseconds + 50) / 100;
  std::snprintf(text, sizeof text, "%lld.%lld", tenths / 10, tenths % 10);
  std::string said = text;
  // The format above always writes one point, so the search cannot fail.
  said[said.find('.')] = t.decimalMark;
  return said + t.seconds;
}

std::string factName(const Problem& p) {
  return std::to_string(p.dividend) + " : " + std::to_string(p.divisor) + " = " +
         std::to_string(p.quotient());
}

// The colour of a cell by its accuracy: green when every first try was right, then amber, red.
const char* shade(const FactStats& f) {
  // Compares the counts, not the rounded percentage: 199 of 200 is "fair" although percent prints
  // 100%. Exactly half right is still "fair", 1 of 3 is "poor". The names returned must match the
  // classes in kStyle.
  if (f.firstTriesRight == f.firstTries) return "good";
  if (f.firstTriesRight * 2 >= f.firstTries) return "fair";
  return "poor";
}

// Joins the sessions in their stored order, so that factStats takes its counts and medians over
// all of them together, not session by session.
AnswerRecords allAnswers(const ChildRecord& child) {
  AnswerRecords answers;
  for (const SessionRecord& s : child.sessions)
    answers.insert(answers.end(), s.answers.begin(), s.answers.end());
  return answers;
}

// Rows and columns come from the facts themselves, and the sets put them in ascending order
// without repeats. With only 6 : 2 and 12 : 3 on record, the rows are 2 and 3 and the columns 3
// and 4.
void grid(std::string& html, const std::vector<FactStats>& facts, const ProgressTexts& t) {
  std::set<int> divisors, quotients;
  for (const FactStats& f : facts) {
    divisors.insert(f.fact.divisor);
    quotients.insert(f.fact.quotient());
  }
  html += "<table class=\"grid\"><caption>" + escaped(t.grid) + "</caption><tr><th></th>";
  for (const int q : quotients) html += "<th>×" + std::to_string(q) + "</th>";
  html += "</tr>\n";
  for (const int d : divisors) {
    html += "<tr><th>:" + std::to_string(d) + "</th>";
    for (const int q : quotients) {
      const auto f = std::find_if(facts.begin(), facts.end(), [&](const FactStats& s) {
        return s.fact.divisor == d && s.fact.quotient() == q;
      });
      // A divisor and a quotient can each occur without their pair having been asked; the empty
      // cell keeps the later ones in their columns.
      if (f == facts.end()) {
        html += "<td></td>";
        continue;
      }
      html += std::string("<td class=\"") + shade(*f) + "\" title=\"" + escaped(factName(f->fact)) + "\">" +
              percent(f->firstTriesRight, f->firstTries) + "<br><small>" + seconds(f->medianMilliseconds, t) +
              "</small></td>";
    }
    html += "</tr>\n";
  }
  html += "</table>\n<p class=\"note\">" + escaped(t.gridNote) + "</p>\n";
}

// The list is short enough to read at a glance; the grid shows every fact.
constexpr std::size_t kWeakestListed = 10;

// Weakest first: the lowest share right at first try, then the slowest.
void weakest(std::string& html, std::vector<FactStats> facts, const ProgressTexts& t) {
  // Cross-multiplying compares the shares exactly, without fractions: 1 of 3 against 2 of 5
  // compares 1 * 5 with 2 * 3, and 5 < 6 puts 1 of 3 first. The sort works on the function's own
  // copy, and being stable it leaves full ties in factStats' order, by divisor and then quotient.
  std::stable_sort(facts.begin(), facts.end(), [](const FactStats& a, const FactStats& b) {
    const long long left = static_cast<long long>(a.firstTriesRight) * b.firstTries;
    const long long right = static_cast<long long>(b.firstTriesRight) * a.firstTries;
    if (left != right) return left < right;
    return a.medianMilliseconds > b.medianMilliseconds;
  });
  html += "<h3>" + escaped(t.weakest) + "</h3>\n<table class=\"list\"><tr><th>" + escaped(t.fact) +
          "</th><th>" + escaped(t.firstTries) + "</th><th>" + escaped(t.firstTriesRight) + "</th><th>" +
          escaped(t.medianTime) + "</th></tr>\n";
  // Taking the smaller size means resize only ever cuts; it never pads a short list with default
  // facts.
  facts.resize(std::min(facts.size(), kWeakestListed));
  for (const FactStats& f : facts)
    html += std::string("<tr class=\"") + shade(f) + "\"><td>" + escaped(factName(f.fact)) + "</td><td>" +
            std::to_string(f.firstTries) + "</td><td>" + percent(f.firstTriesRight, f.firstTries) +
            "</td><td>" + seconds(f.medianMilliseconds, t) + "</td></tr>\n";
  html += "</table>\n";
}

void sessions(std::string& html, const ChildRecord& child, const ProgressTexts& t) {
  html += "<h3>" + escaped(t.sessions) + "</h3>\n<table class=\"list\"><tr><th>" + escaped(t.date) +
          "</th><th>" + escaped(t.problems) + "</th><th>" + escaped(t.firstTriesRight) + "</th></tr>\n";
  for (const SessionRecord& s : child.sessions) {
    int asked = 0, right = 0;
    for (const AnswerRecord& a : s.answers) {
      // Later tries at a problem are skipped, so the count is of problems met, not of answers
      // given. A session without first tries shows 0 and a dash.
      if (!a.firstTry) continue;
      ++asked;
      if (a.right) ++right;
    }
    html += "<tr><td>" + escaped(s.started) + "</td><td>" + std::to_string(asked) + "</td><td>" +
            percent(right, asked) + "</td></tr>\n";
  }
  html += "</table>\n";
}

// Written into the page itself, so the report needs no separate style sheet. When printed, each
// child's section starts a new page, except the first, which follows the heading.
constexpr std::string_view kStyle =
    "body{font-family:'Liberation Sans',Arial,sans-serif;margin:1.5em;color:#111}"
    "h1{font-size:1.5em;margin:0}h2{font-size:1.25em;margin:1.5em 0 .5em;border-bottom:2px solid #333}"
    "h3{font-size:1em;margin:1em 0 .3em}.made{color:#555;margin:.2em 0 1em}"
    "table{border-collapse:collapse}td,th{border:1px solid #999;padding:.2em .45em;text-align:center}"
    ".grid td{min-width:3.2em;line-height:1.2}.list td:first-child{text-align:left}"
    ".good{background:#d7f0d2}.fair{background:#fbe8b0}.poor{background:#f6c3bd}"
    ".note{font-size:.85em;color:#444}section{break-inside:avoid-page}"
    "@media print{body{margin:0}section{break-before:page}section:first-of-type{break-before:auto}}";

// A spreadsheet reads a cell that begins with "=", "+", "-", "@", a tab or a carriage return as a
// formula: such a text (a child's name typed as "=HYPERLINK(…)") is written after an apostrophe,
// which the spreadsheet shows as text.
std::string csvField(std::string_view text) {
  std::string cell(text);
  // The apostrophe goes in before the quoting below, so it ends up inside the quotes: =A1,B1
  // becomes "'=A1,B1".
  if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
    cell.insert(0, "'");
  // Only a comma, a quote or a line break calls for quoting; inner quotes are then doubled, so a"b
  // becomes "a""b".
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string out = "\"";
  for (const char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string progressReportHtml(const std::vector<ChildRecord>& children, Language language,
                               std::string_view made) {
  const ProgressTexts& t = progressTextsOf(language);
  const char* lang = language == Language::Ukrainian ? "uk" : language == Language::English ? "en" : "ru";
  std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") + lang +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>Kelmora — " + escaped(t.reportTitle) +
                     "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>" +
                     escaped(t.reportTitle) + "</h1>\n<p class=\"made\">" + escaped(t.made) + " " +
                     escaped(made) + "</p>\n";
  bool any = false;
  for (const ChildRecord& child : children) {
    const std::vector<FactStats> facts = factStats(allAnswers(child));
    // A child without a single first try gets no section; the nothing-kept line appears only when
    // this holds for all the children.
    if (facts.empty()) continue;
    any = true;
    html += "<section>\n<h2>" + escaped(child.name.empty() ? t.noName : child.name) + "</h2>\n";
    grid(html, facts, t);
    weakest(html, facts, t);
    sessions(html, child, t);
    html += "</section>\n";
  }
  if (!any) html += "<p>" + escaped(t.nothingKept) + "</p>\n";
  return html + "</body>\n</html>\n";
}

// Writes one row for each answer, later tries included, so it can hold rows for a child the page
// leaves out. The leading three bytes are the UTF-8 byte order mark, by which spreadsheets
// recognise the encoding. Text fields go through csvField; numbers need no quoting.
std::string progressCsv(const std::vector<ChildRecord>& children) {
  std::string csv =
      "\xEF\xBB\xBFname,session,course,dividend,divisor,quotient,chosen,right,first try,milliseconds,tiles "
      "left\r\n";
  for (const ChildRecord& child : children)
    for (const SessionRecord& s : child.sessions)
      for (const AnswerRecord& a : s.answers)
        csv += csvField(child.name) + "," + csvField(s.started) + "," + csvField(s.course) + "," +
               std::to_string(a.problem.dividend) + "," + std::to_string(a.problem.divisor) + "," +
               std::to_string(a.problem.quotient()) + "," + std::to_string(a.chosen) + "," +
               (a.right ? "1" : "0") + "," + (a.firstTry ? "1" : "0") + "," + std::to_string(a.milliseconds) +
               "," + std::to_string(a.tilesLeft) + "\r\n";
  return csv;
}

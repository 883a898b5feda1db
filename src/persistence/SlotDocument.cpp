/*
 * Turns a slot's progress into line-based text and back. Write emits the seven sections in a fixed
 * order, and Read walks the text line by line, letting each marker switch the current section and
 * each data line fill the next entry of that section's list. The caller must size the lists before
 * reading, because Read never grows them. Problems go into the report while reading continues, so
 * the caller decides what an incomplete document means.
 */
#include "persistence/SlotDocument.h"
#include "persistence/ItemState.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace powderline {
namespace {

// The values double as indexes into Read's per-section arrays, with None at 0 for lines before the
// first marker.
enum class Section { None, Tokens, Missions, Scores, Medals, Boards, Outfits, Grabs };

// The order must match the lists array at the end of Read, which pairs each marker with its list
// by position.
constexpr std::array<std::pair<std::string_view, Section>, 7> kMarkers{{
    {":tokens:", Section::Tokens},
    {":missions:", Section::Missions},
    {":scores:", Section::Scores},
    {":medals:", Section::Medals},
    {":boards:", Section::Boards},
    {":outfits:", Section::Outfits},
    {":grabs:", Section::Grabs},
}};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Each piece puts its line feed in front, so the document ends without one. An empty list still
// writes its marker.
void AppendList(std::string& out, std::string_view marker, const std::vector<int>& list) {
  out += '\n';
  out += marker;
  for (int v : list) {
    out += '\n';
    out += std::to_string(v);
  }
}

}  // namespace

bool SlotDocument::ParseNumber(std::string_view line, int& out) {
  size_t b = 0, e = line.size();
  while (b < e && IsSpace(line[b])) ++b;
  while (e > b && IsSpace(line[e - 1])) --e;
  std::string_view s = line.substr(b, e - b);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);  // from_chars takes '-' only
  if (s.empty() || s[0] == '+') return false;
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Rejects trailing text such as "12x" and values outside 32 bits such as 2147483648.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

std::string SlotDocument::Write(const SlotContent& c) {
  std::string out = ":tokens:\n" + std::to_string(c.tokens);
  AppendList(out, ":missions:", c.missions);
  AppendList(out, ":scores:", c.scores);
  AppendList(out, ":medals:", c.medals);
  AppendList(out, ":boards:", c.boards);
  AppendList(out, ":outfits:", c.outfits);
  AppendList(out, ":grabs:", c.grabs);
  return out;
}

SlotReadReport SlotDocument::Read(std::string_view text, SlotContent& c) {
  SlotReadReport report;
  Section section = Section::None;
  size_t index = 0;
  // Lines seen per section, to find the sections that never appeared or
  // ended early.
  std::array<size_t, kMarkers.size() + 1> lines{};
  std::array<bool, kMarkers.size() + 1> seen{};
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNumber;
    // A document saved with CR LF line ends reads like one with LF alone;
    // otherwise no marker would match and the whole slot would be lost.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line feed after the last line ends the document; it starts no line.
    if (line.empty() && nl == text.size() && lineNumber > 1) break;

    bool marker = false;
    for (auto& [name, s] : kMarkers) {
      if (line == name) {
        section = s;
        index = 0;
        seen[static_cast<size_t>(s)] = true;
        marker = true;
        break;
      }
    }
    if (marker) continue;

    int value = 0;
    auto apply = [&](std::vector<int>& list, int* activeId) {
      // Extra lines return before parsing, so even unreadable ones there are not reported.
      if (index >= list.size()) return;
      if (!ParseNumber(line, value)) {
        report.unreadLines.push_back(lineNumber);
        return;
      }
      list[index] = value;
      // If no entry reads as 10, the caller's active id stays as it was; with two, the later one
      // wins.
      if (activeId && value == ItemState::inUse) *activeId = static_cast<int>(index);
    };
    switch (section) {
      case Section::None:
        if (!line.empty()) report.unreadLines.push_back(lineNumber);
        break;
      case Section::Tokens:
        if (ParseNumber(line, value))
          c.tokens = value;
        else
          report.unreadLines.push_back(lineNumber);
        break;
      case Section::Missions: apply(c.missions, nullptr); break;
      case Section::Scores: apply(c.scores, nullptr); break;
      case Section::Medals: apply(c.medals, nullptr); break;
      case Section::Boards: apply(c.boards, &c.activeBoard); break;
      case Section::Outfits: apply(c.outfits, &c.activeOutfit); break;
      case Section::Grabs:
        // An empty grab line is skipped but still takes an entry position.
        if (!line.empty()) apply(c.grabs, nullptr);
        break;
    }
    ++index;
    // index restarts when a marker is repeated, so the longest run counts.
    lines[static_cast<size_t>(section)] = std::max(lines[static_cast<size_t>(section)], index);
    if (nl == text.size()) break;
  }
  const std::vector<int>* lists[] = {nullptr, &c.missions, &c.scores, &c.medals, &c.boards, &c.outfits, &c.grabs};
  for (size_t i = 0; i < kMarkers.size(); ++i) {
    size_t s = static_cast<size_t>(kMarkers[i].second);
    // Tokens has no list and needs one line. A five-entry list with three lines after its marker
    // is reported as short; an empty list needs only the marker.
    size_t want = lists[i] ? lists[i]->size() : 1;
    if (!seen[s])
      report.missingSections.emplace_back(kMarkers[i].first);
    else if (lines[s] < want)
      report.shortSections.emplace_back(kMarkers[i].first);
  }
  return report;
}

}  // namespace powderline

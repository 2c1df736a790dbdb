/*
 * Turns the indented lines below a plist entry into nested dicts, arrays and strings. AddLines
 * walks one level and hands its items to AddValue, which calls back for the lines below them. A
 * table heading changes how the rows after it are read: KeyedCells gives them keys first, so rows
 * and ordinary lines share the rest of the path. The first line of a level decides between array
 * and dict, and the others must agree.
 */
#include <fmt/format.h>

#include <set>
#include <span>

#include "tools/bake/data/Data.h"
#include "tools/bake/text/PropertyList.h"

namespace bake {
namespace {

// Items of an array begin with "-", and so does the heading of a table of them.
const char* TypeOf(const std::vector<Branch>& lines) {
  if (lines.empty()) return "dict";
  const std::vector<Word>& words = lines.front().words;
  // The comparison serves as an index: 1 looks past the word "table" at its first column, 0 at the
  // line's own first word.
  return words[words[0].is("table") && words.size() > 1].is("-") ? "array" : "dict";
}

void AddLines(Job& job, pugi::xml_node parent, const std::vector<Branch>& lines);

// A text, `[ a b ]`, or a dict of `key=value` words and indented lines.
void AddValue(Job& job, pugi::xml_node parent, const std::string& key, std::span<const Word> words,
              const Branch& line) {
  if (words.size() == 1 && words[0].key.empty() && line.children.empty()) {
    return PropertyList::addString(parent, key, words[0].text);
  }
  if (words.size() >= 2 && words.front().is("[") && words.back().is("]")) {
    const pugi::xml_node array = PropertyList::add(parent, key, "array");
    for (const Word& word : words.subspan(1, words.size() - 2)) {
      PropertyList::addString(array, "", word.text);
    }
    return;
  }
  // With nothing after the key, the lines below choose the type; none at all gives an empty dict.
  const char* type = words.empty() ? TypeOf(line.children) : "dict";
  const pugi::xml_node value = PropertyList::add(parent, key, type);
  for (const Word& word : words) {
    if (word.key.empty()) job.fail(line.place, fmt::format("\"{}\" has no key", word.text));
    PropertyList::addString(value, word.key, word.text);
  }
  AddLines(job, value, line.children);
}

// Gives a row's cells the keys in the table's heading. "_" leaves a cell out.
std::vector<Word> KeyedCells(Job& job, const Line& row, std::span<const Word> columns) {
  // Under the heading "table id name cost" the row "7 iron 30" becomes "7 name=iron cost=30";
  // under "table - name cost" the row "iron 30" becomes "- name=iron cost=30". A cell that already
  // has a key uses up no column.
  const bool hasKey = !columns[0].is("-");
  std::vector<Word> words{hasKey ? row.words[0] : columns[0]};
  size_t column = 1;
  for (const Word& cell : std::span(row.words).subspan(hasKey)) {
    if (!cell.key.empty()) {
      words.push_back(cell);
    } else if (column++ < columns.size() && !cell.is("_")) {
      words.push_back({columns[column - 1].text, cell.text});
    }
  }
  // The count goes on past the last column, so a row that is too long is caught as well as a short
  // one.
  if (column != columns.size()) job.fail(row.place, "the row does not match the table's heading");
  return words;
}

void AddLines(Job& job, pugi::xml_node parent, const std::vector<Branch>& lines) {
  const bool inArray = parent.name() == std::string_view("array");
  std::span<const Word> columns;
  std::set<std::string> keys;
  for (const Branch& line : lines) {
    if (line.words[0].is("table")) {
      columns = std::span(line.words).subspan(1);
      continue;
    }
    const std::vector<Word> words = columns.empty() ? line.words : KeyedCells(job, line, columns);
    // Such a line has no key of its own: its values go straight into the parent.
    if (!words[0].key.empty() && !inArray) {
      for (const Word& word : words) PropertyList::addString(parent, word.key, word.text);
    } else if (words[0].is("-") != inArray) {
      job.fail(line.place, "a list has either keys or \"-\" items, not both");
    } else if (!inArray && !keys.insert(words[0].text).second) {
      job.fail(line.place, fmt::format("the key \"{}\" is used twice", words[0].text));
    } else {
      AddValue(job, parent, words[0].text, std::span(words).subspan(1), line);
    }
  }
}

}  // namespace

std::string TableList(Job& job, const Branch& entry) {
  PropertyList list;
  AddLines(job, list.addRoot(TypeOf(entry.children)), entry.children);
  return list.text();
}

}  // namespace bake

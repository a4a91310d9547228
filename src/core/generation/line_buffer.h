#pragma once
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/line_text.h"

namespace zindora {

// The lines of one generated file (a page's document, style sheet or script, or a part of one),
// kept as the file's text: every line followed by CR LF, all in one string, with the position
// where each line starts. A page has thousands of lines; they are written straight into the
// text, and a buffer emptied for the next page keeps its memory, so a build makes no string per
// line and reuses the same memory from page to page.
//
// A line may itself hold a line break (a text the user typed); it stays one line of the buffer
// until SplitLineBreaks splits it.
class TLineBuffer {
public:
  static constexpr std::string_view LineEnd = "\r\n";

  TLineBuffer() = default;
  TLineBuffer(std::initializer_list<std::string_view> lines) { AddLines(lines); }

  // Appends one line: the parts one after the other (string literals, or anything a
  // std::string_view can be made of; see AppendText). Add() appends an empty line.
  template <class... TParts>
  void Add(const TParts&... parts) {
    AppendText(StartLine(), parts..., LineEnd);
  }

  // Appends a line put together piece by piece: StartLine returns the text to append its
  // pieces to (appending is all it may be used for), EndLine ends the line.
  std::string& StartLine() {
    Starts.push_back(Chars.size());
    return Chars;
  }
  void EndLine() { Chars += LineEnd; }

  // Appends the lines, in their order.
  void AddLines(std::initializer_list<std::string_view> lines);
  void AddLines(const TLineBuffer& lines);
  // Appends the lines of a text: it is split at every line break (CR LF, or a lone CR or LF),
  // and a break at its end ends its last line. An empty text adds no line.
  void AddText(std::string_view text);

  // Puts the line, or the lines, before the line at `index` (at the end when `index` is the
  // line count or more).
  void Insert(std::size_t index, std::string_view line);
  void Insert(std::size_t index, const TLineBuffer& lines);
  // Puts `line` in place of the line at `index` (nothing happens for an index past the end).
  void Replace(std::size_t index, std::string_view line);
  // Removes the last line, if there is one.
  void RemoveLast();

  // Splits each line from `first` on that holds a line break into the lines the breaks
  // separate (CR LF, a lone CR and a lone LF each end one): the text stays the same but for
  // every break written as CR LF. Returns where the line at `follow` stands afterwards.
  std::size_t SplitLineBreaks(std::size_t first = 0, std::size_t follow = 0);

  // Empties the buffer; its memory is kept for the lines that follow.
  void Clear() {
    Chars.clear();
    Starts.clear();
  }

  std::size_t Count() const { return Starts.size(); }
  bool Empty() const { return Starts.empty(); }
  // The line at `index` (below Count()), without its CR LF.
  std::string_view operator[](std::size_t index) const;
  std::string_view Last() const { return (*this)[Count() - 1]; }
  // True when one of the lines is `line`.
  bool Contains(std::string_view line) const;

  // The lines in order, each without its CR LF.
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const TLineBuffer* lines, std::size_t index) : Lines(lines), Index(index) {}
    std::string_view operator*() const { return (*Lines)[Index]; }
    const_iterator& operator++() {
      ++Index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++Index;
      return before;
    }
    bool operator==(const const_iterator& other) const { return Index == other.Index; }

  private:
    const TLineBuffer* Lines = nullptr;
    std::size_t Index = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }

  // The file text: every line followed by CR LF.
  std::string_view Text() const { return Chars; }
  // The lines as strings, for comparing and printing.
  std::vector<std::string> ToVector() const;

  bool operator==(const TLineBuffer& other) const { return Chars == other.Chars && Starts == other.Starts; }

private:
  // True when a line of those from `from` up to (not including) `to` holds a line break.
  bool HoldBreaks(std::size_t from, std::size_t to) const;
  // Splits the line at `index` at its breaks.
  void SplitLine(std::size_t index);
  std::size_t EndOf(std::size_t index) const { return index + 1 < Starts.size() ? Starts[index + 1] : Chars.size(); }
  std::string Chars;                // the file text
  std::vector<std::size_t> Starts;  // where each line begins in Chars
};

}  // namespace zindora
